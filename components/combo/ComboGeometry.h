// The combo box's sizes and places, as plain numbers: the face, the edit box
// in it, the drop button, the list's rows and the list's fit in its parent.
// Lengths are device pixels; "margin" is the DPI-scaled margin M.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// Where the drop button starts; without a button it lies past the right edge.
int32_t DropButtonX(int32_t width, int32_t faceHeight, bool hasDropButton);

// The three squares of the drop button (left, top, right, bottom); none when
// the face is too low for them (faceHeight / 4 < 1).
struct DropSquares {
    int count = 0;
    std::array<RECT, 3> squares{};
};
DropSquares DropButtonSquares(int32_t buttonX, int32_t faceTop, int32_t faceHeight);

// The edit box inside the face and the divider line left of it.
struct EditBoxPlace {
    int32_t dividerX = 0;  // "a": the picture column and the caption end here
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};
// largestPictureWidth < 1: no picture column; captionWidth 0: no caption.
EditBoxPlace PlaceEditBox(int32_t largestPictureWidth, int32_t captionWidth, int32_t margin, int32_t dropButtonX,
                          int32_t faceTop, int32_t faceHeight);

// A list row: the taller of the line and the largest picture, plus the margin.
int32_t ListRowHeight(int32_t lineHeight, int32_t largestPictureHeight, int32_t margin);
// Rows that fit the list: (list height - margin / 2) / row height.
int32_t VisibleRowCount(int32_t listHeight, int32_t margin, int32_t rowHeight);

// The list's height and direction for a component whose top lies `top`
// pixels below its parent's client top: downward at full height when it
// fits below, downward cut to the room below when that room is larger than
// the space above the face, else upward, at most as high as the space above.
struct ListFit {
    int32_t height = 0;
    bool upward = false;
};
ListFit FitList(int32_t parentClientHeight, int32_t top, int32_t faceHeight, int32_t wantedHeight);

// The row under the pointer at client y, counted from the first visible
// row; -1 above the rows (or below an upward list). It may name a row past
// the last item.
int32_t RowAtPointer(int32_t y, int32_t margin, int32_t faceHeight, bool upward, int32_t listHeight,
                     int32_t rowHeight, int32_t firstVisible);

// The first visible row that brings `selected` into view; `first` when it
// is already visible.
int32_t ScrollToShow(int32_t selected, int32_t first, int32_t visibleRows);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
