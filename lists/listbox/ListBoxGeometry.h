// The list box's lengths with no window: row and header heights, visible
// lines, which scroll bars show and their maxima, the top row that brings a
// row into view, hit tests of the check boxes, and the column that a
// horizontal scroll position stands for. Lengths at 96 dpi go through
// rg_DPISuoFang; the rest are pixels.
#pragma once

#include <cstdint>

#include "base/Containers.h"
#include "lists/listbox/ListColumn.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using ColumnArray = CObjectArray<rg_OrvaneChaoLieKuangBiaoTouLie>;

struct ListBoxGeometry {
    static constexpr int32_t kHorizontalStep = 5;  // positions of the horizontal bar per column

    // From the setting at 96 dpi when it is 1 or more, else the text height
    // plus 6 (scaled); at least the check box, the text and the picture.
    static int32_t RowHeight(int32_t setting, int32_t textHeight, int32_t checkBoxSize, int32_t pictureSize);
    // Lines that fit the canvas, the last one partly; never below 0.
    static int32_t VisibleRows(int32_t canvasHeight, int32_t rowHeight, int32_t spacing);
    static int32_t HeaderHeight(int32_t setting, int32_t textHeight, int32_t checkBoxSize, int32_t headerPictureSize,
                                int32_t spacing);

    // The room a column takes in the header and the rows: its scaled width,
    // 0 for a hidden one (a negative width takes none either).
    static int32_t ShownWidth(const rg_OrvaneChaoLieKuangBiaoTouLie& column);
    // The scaled widths of all columns, summed.
    static int32_t TotalWidth(const ColumnArray& columns);
    static bool HorizontalShown(const ColumnArray& columns, int32_t canvasWidth);
    // `horizontal`: whether the horizontal bar shows.
    static bool VerticalShown(int32_t rowCount, bool horizontal, int32_t visibleRows);
    static int32_t HorizontalMaximum(const ColumnArray& columns, int32_t canvasWidth);
    static int32_t VerticalMaximum(int32_t rowCount, bool horizontal, int32_t visibleRows);

    // The top row after scrolling `row` into view: unchanged while the row
    // is on a fully shown line, else the row lands on the last one.
    static int32_t TopShowing(int32_t row, int32_t top, int32_t visibleRows, bool horizontal);

    // The row under y on the canvas (may not exist).
    static int32_t RowAt(int32_t y, int32_t pitch, int32_t top);
    // A press at (x, y) on the canvas lies on a row's check box.
    static bool OnRowCheckBox(int32_t x, int32_t y, int32_t pitch, int32_t margin, int32_t checkBoxSize);
    // A press at (x, y) on the header lies on the header check box.
    static bool OnHeaderCheckBox(int32_t x, int32_t y, int32_t headerHeight, int32_t margin, int32_t checkBoxSize);

    // The column the horizontal position shows first: the b-th column of
    // width above 0, b = ceil(position / 5), the last column when fewer (0
    // while there are no columns).
    static int32_t FirstColumnAt(const ColumnArray& columns, int32_t position);
    // Columns of width above 0 among 0 .. firstShown.
    static int32_t ShownColumnsUpTo(const ColumnArray& columns, int32_t firstShown);

    // A column's new width at 96 dpi during a resize drag.
    static int32_t DraggedWidth(int32_t startWidth, int32_t cursorX, int32_t startX, int32_t cap);
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
