/*
 * Computes the combo box's layout from plain numbers, keeping no state. The drop button's position
 * comes first, since the edit box's width is measured back from it. For the list, the row height
 * feeds the visible row count, which in turn feeds the scrolling. Divisions are whole-number ones,
 * so small faces lose gaps before they lose squares.
 */
#include "components/combo/ComboGeometry.h"

#include <algorithm>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// A width of 200 and a face of 32 give 200 - 4 - 8 = 188. Without a button the result is 203, so
// that PlaceEditBox, which takes off faceHeight / 8 again, ends the edit box one pixel before the
// right edge.
int32_t DropButtonX(int32_t width, int32_t faceHeight, bool hasDropButton) {
    return hasDropButton ? width - faceHeight / 8 - faceHeight / 4 : width + faceHeight / 8 - 1;
}

DropSquares DropButtonSquares(int32_t buttonX, int32_t faceTop, int32_t faceHeight) {
    DropSquares result;
    const int32_t side = faceHeight / 4;
    if (side < 1) return result;
    // For a face of 32 the side is 8 and the gap 1, so the squares start 3, 12 and 21 pixels down.
    int32_t top = faceTop + (faceHeight - 3 * side - 2 * (side / 6)) / 2;
    for (RECT& square : result.squares) {
        square = RECT{buttonX, top, buttonX + side, top + side};
        top += side + side / 6;
    }
    result.count = 3;
    return result;
}

EditBoxPlace PlaceEditBox(int32_t largestPictureWidth, int32_t captionWidth, int32_t margin, int32_t dropButtonX,
                          int32_t faceTop, int32_t faceHeight) {
    EditBoxPlace place;
    int32_t a = 0;
    if (largestPictureWidth >= 1) a = largestPictureWidth + 2 * margin;
    // The margin between picture and caption is already counted with the picture, so a caption
    // beside one adds only one more.
    if (captionWidth > 0) a += captionWidth + (largestPictureWidth < 1 ? 2 * margin : margin);
    place.dividerX = a;
    place.x = a + 1;
    place.y = faceTop + 1;
    place.width = dropButtonX - faceHeight / 8 - a - 1;
    place.height = faceHeight - 2;
    return place;
}

int32_t ListRowHeight(int32_t lineHeight, int32_t largestPictureHeight, int32_t margin) {
    return std::max(lineHeight, largestPictureHeight) + margin;
}

int32_t VisibleRowCount(int32_t listHeight, int32_t margin, int32_t rowHeight) {
    if (rowHeight <= 0) return 0;
    return (listHeight - margin / 2) / rowHeight;
}

ListFit FitList(int32_t parentClientHeight, int32_t top, int32_t faceHeight, int32_t wantedHeight) {
    ListFit fit;
    const int32_t room = parentClientHeight - top;
    // room is measured from the component's top, so the face has to fit in it as well as the list.
    if (room >= wantedHeight + faceHeight) {
        fit.height = wantedHeight;
    } else if (top + faceHeight < room) {
        fit.height = room - faceHeight;
    } else {
        fit.upward = true;
        fit.height = std::min(wantedHeight, top);
    }
    if (fit.height < 0) fit.height = 0;
    return fit;
}

int32_t RowAtPointer(int32_t y, int32_t margin, int32_t faceHeight, bool upward, int32_t listHeight,
                     int32_t rowHeight, int32_t firstVisible) {
    const int32_t d = y - margin / 2 - (upward ? 0 : faceHeight);
    // Negative distances must go before the division, which rounds towards zero: -3 / 24 is 0 and
    // would name the first visible row.
    if (d < 0 || (upward && d > listHeight) || rowHeight <= 0) return -1;
    return d / rowHeight + firstVisible;
}

int32_t ScrollToShow(int32_t selected, int32_t first, int32_t visibleRows) {
    if (selected < first) return selected;
    // With first 2 and 5 visible rows, selecting 9 returns 5, so that row 9 becomes the last one
    // shown.
    if (selected > first + visibleRows - 1) return selected - visibleRows + 1;
    return first;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
