// The selection of the list box, with no window: the current row of single
// selection, the selection list of multiple selection and the rules that
// clicks, Shift ranges, drags and keys change them by. Rows are positions:
// a sort or a deletion leaves the selection naming whatever rows now stand
// there.
#pragma once

#include <cstdint>

#include "base/Containers.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class ListBoxSelection {
public:
    int32_t rg_DuoXuan = 0;         // non-zero: several rows may be selected
    int32_t rg_DangQianHang = -1;   // the selected row of single selection; -1 = none
    // The first counts as the selected row; a range is added ascending.
    CIntArray rg_XuanZhongLieBiao;  // multiple selection: the selected rows in the order selected

    // The selected row; a current row outside the rows is reset to -1 first.
    int32_t SelectedRow(int32_t rowCount);
    // The row alone becomes selected (-1 or out of range: none).
    void SelectOnly(int32_t row, int32_t rowCount);
    // A press on row `row` (-1 when the press hit no row).
    void Press(int32_t row, int32_t rowCount, bool ctrl, bool shift, bool emptyClickClears);
    // Multiple selection: the rows from the smaller to the larger of a and
    // b that exist, ascending.
    void SelectRange(int32_t a, int32_t b, int32_t rowCount);
    // Multiple selection: every row.
    void SelectAll(int32_t rowCount);
    // Up (-1) or Down (+1): the row next to the selected one becomes the
    // only one selected. Returns it, or -1 when nothing changed (no such
    // row).
    int32_t Step(int32_t delta, int32_t rowCount);
    // One flag per line from `top`: 1 where the row on it is selected.
    CIntArray LineFlags(int32_t top, int32_t lines) const;
    bool IsSelected(int32_t row) const;
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
