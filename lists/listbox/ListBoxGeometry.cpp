#include "lists/listbox/ListBoxGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Seams.h"
#include "services/window/DpiScaling.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using rg_Orvane_MingLingJi::rg_DPISuoFang;

int32_t ListBoxGeometry::RowHeight(int32_t setting, int32_t textHeight, int32_t checkBoxSize, int32_t pictureSize) {
    // Only the setting and the 6 are scaled; the other sizes count as pixels already. Unscaled,
    // setting 0 with text height 16 gives 22, and a check box of 24 raises it to 24.
    int32_t height = setting >= 1 ? rg_DPISuoFang(setting) : textHeight + rg_DPISuoFang(6);
    return std::max({height, checkBoxSize, textHeight, pictureSize});
}

int32_t ListBoxGeometry::VisibleRows(int32_t canvasHeight, int32_t rowHeight, int32_t spacing) {
    const int32_t pitch = spacing + rowHeight;
    if (pitch <= 0) return 0;
    // Rounded up, so a cut-off line counts: at pitch 25 a canvas of 302 gives 12 lines and one of
    // 303 gives 13.
    const double lines = std::ceil(static_cast<double>(canvasHeight - 2) / pitch);
    return lines > 0 ? static_cast<int32_t>(lines) : 0;
}

int32_t ListBoxGeometry::HeaderHeight(int32_t setting, int32_t textHeight, int32_t checkBoxSize,
                                      int32_t headerPictureSize, int32_t spacing) {
    const int32_t base = setting >= 1 ? rg_DPISuoFang(setting) : rg_DPISuoFang(6) + textHeight;
    return std::max({base, checkBoxSize, textHeight, headerPictureSize}) + spacing;
}

int32_t ListBoxGeometry::ShownWidth(const rg_OrvaneChaoLieKuangBiaoTouLie& column) {
    return column.Hidden() ? 0 : rg_DPISuoFang(column.rg_KuanDu);
}

int32_t ListBoxGeometry::TotalWidth(const ColumnArray& columns) {
    int32_t total = 0;
    for (int i = 0; i < columns.Count(); ++i) total += rg_DPISuoFang(columns[i].rg_KuanDu);
    return total;
}

bool ListBoxGeometry::HorizontalShown(const ColumnArray& columns, int32_t canvasWidth) {
    return TotalWidth(columns) >= canvasWidth;
}

bool ListBoxGeometry::VerticalShown(int32_t rowCount, bool horizontal, int32_t visibleRows) {
    // With 12 visible lines and no horizontal bar, 11 rows need no vertical bar and 12 do, since
    // the last line may be cut off.
    return rowCount + (horizontal ? 1 : 0) + 1 > visibleRows;
}

int32_t ListBoxGeometry::HorizontalMaximum(const ColumnArray& columns, int32_t canvasWidth) {
    int32_t shown = 0;
    for (int i = 0; i < columns.Count(); ++i)
        if (columns[i].rg_KuanDu > 0) ++shown;
    int32_t fitting = 0;
    int32_t used = 0;
    // Counts from the right how many columns fit together, which tells how far scrolling must go
    // to reveal the last one. Five columns of 100 on a canvas of 250 leave 2 fitting and a maximum
    // of 20, where FirstColumnAt gives index 3.
    for (int i = columns.Count() - 1; i >= 0; --i) {
        if (columns[i].rg_KuanDu <= 0) continue;
        used += rg_DPISuoFang(columns[i].rg_KuanDu);
        if (used > canvasWidth) break;
        ++fitting;
    }
    return (shown - fitting + 1) * kHorizontalStep;
}

int32_t ListBoxGeometry::VerticalMaximum(int32_t rowCount, bool horizontal, int32_t visibleRows) {
    // Counted from 1: 100 rows with 12 visible lines give 90, thus top row 89, which puts row 99
    // on the last full line.
    return rowCount + (horizontal ? 1 : 0) - visibleRows + 2;
}

int32_t ListBoxGeometry::TopShowing(int32_t row, int32_t top, int32_t visibleRows, bool horizontal) {
    const int32_t h = horizontal ? 1 : 0;
    const int32_t last = top + visibleRows - 2 - h;
    // A row above the top also goes to the last full line, not the first. With 12 lines and no
    // horizontal bar, row 30 gives top row 20, and row 5 gives 0.
    if (row < top || row > last) return std::max(0, row - visibleRows + 2 + h);
    return top;
}

int32_t ListBoxGeometry::RowAt(int32_t y, int32_t pitch, int32_t top) {
    if (pitch <= 0) return -1;
    // Division truncates toward zero, so at pitch 25 a y of -10 still gives the top row.
    return y / pitch + top;
}

bool ListBoxGeometry::OnRowCheckBox(int32_t x, int32_t y, int32_t pitch, int32_t margin, int32_t checkBoxSize) {
    if (pitch <= 0 || x < margin || x >= margin + checkBoxSize) return false;
    // The box sits one pixel below the centred position: pitch 25 and box 15 accept offsets 6 to
    // 20 within the line.
    const int32_t inLine = y % pitch - 1;
    const int32_t boxTop = (pitch - checkBoxSize) / 2;
    return inLine >= boxTop && inLine < boxTop + checkBoxSize;
}

bool ListBoxGeometry::OnHeaderCheckBox(int32_t x, int32_t y, int32_t headerHeight, int32_t margin,
                                       int32_t checkBoxSize) {
    if (x < margin || x >= margin + checkBoxSize) return false;
    const int32_t boxTop = (headerHeight - checkBoxSize) / 2 + 1;
    return y >= boxTop && y < boxTop + checkBoxSize;
}

int32_t ListBoxGeometry::FirstColumnAt(const ColumnArray& columns, int32_t position) {
    // Positions 1 to 5 mean the first shown column, 6 to 10 the second; 0 also ends at the first.
    const int32_t wanted = static_cast<int32_t>(std::ceil(static_cast<double>(position) / kHorizontalStep));
    int32_t counted = 0;
    for (int i = 0; i < columns.Count(); ++i) {
        if (columns[i].rg_KuanDu <= 0) continue;
        if (++counted >= wanted) return i;
    }
    // Column 0 while there are none yet.
    return columns.Count() > 0 ? columns.Count() - 1 : 0;
}

int32_t ListBoxGeometry::ShownColumnsUpTo(const ColumnArray& columns, int32_t firstShown) {
    int32_t shown = 0;
    for (int i = 0; i <= firstShown && i < columns.Count(); ++i)
        if (columns[i].rg_KuanDu > 0) ++shown;
    return shown;
}

int32_t ListBoxGeometry::DraggedWidth(int32_t startWidth, int32_t cursorX, int32_t startX, int32_t cap) {
    // Works in pixels, then converts to 96 dpi before the cap applies. A start of 150 dragged 30
    // left at scale 1.5 gives 120 / 1.5 = 80.
    const int32_t pixels = std::max(0, startWidth + cursorX - startX);
    const int32_t width = static_cast<int32_t>(pixels / ProcessDpiScale());
    return std::min(width, cap);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
