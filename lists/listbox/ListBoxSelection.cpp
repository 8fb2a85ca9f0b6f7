/*
 * Tracks which rows are selected and turns clicks and key steps into changes of that selection.
 * rg_DuoXuan decides where the state lives: in the list rg_XuanZhongLieBiao when set, otherwise in
 * the single index rg_DangQianHang, where -1 means none. The row count is passed in by the caller,
 * since no rows are held here. LineFlags translates the result into flags for the visible lines.
 */
#include "lists/listbox/ListBoxSelection.h"

#include <algorithm>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

int32_t ListBoxSelection::SelectedRow(int32_t rowCount) {
    // An index left over after rows were removed falls back to -1.
    if (rg_DangQianHang < -1 || rg_DangQianHang >= rowCount) rg_DangQianHang = -1;
    if (rg_DuoXuan) return rg_XuanZhongLieBiao.empty() ? -1 : rg_XuanZhongLieBiao.front();
    return rg_DangQianHang;
}

void ListBoxSelection::SelectOnly(int32_t row, int32_t rowCount) {
    rg_DangQianHang = row >= 0 && row < rowCount ? row : -1;
    if (rg_DuoXuan) {
        rg_XuanZhongLieBiao.clear();
        if (rg_DangQianHang != -1) rg_XuanZhongLieBiao.push_back(rg_DangQianHang);
    }
}

void ListBoxSelection::Press(int32_t row, int32_t rowCount, bool ctrl, bool shift, bool emptyClickClears) {
    const bool isRow = row >= 0 && row < rowCount;
    if (isRow) {
        if (!rg_DuoXuan) {
            rg_DangQianHang = row;
            return;
        }
        // The first entry is the anchor for shift. It is read before the list is cleared, which
        // would lose it.
        const int32_t anchor = rg_XuanZhongLieBiao.empty() ? -1 : rg_XuanZhongLieBiao.front();
        if (!ctrl) rg_XuanZhongLieBiao.clear();
        if (row != anchor && shift) {
            // The range is stored in ascending order, so the anchor can move: with anchor 7, a
            // shift click on 3 selects 3 to 7 and makes 3 the next anchor. With nothing selected,
            // the -1 is clamped and the range starts at row 0.
            SelectRange(anchor, row, rowCount);
        } else if (ctrl) {
            auto found = std::find(rg_XuanZhongLieBiao.begin(), rg_XuanZhongLieBiao.end(), row);
            if (found != rg_XuanZhongLieBiao.end())
                rg_XuanZhongLieBiao.erase(found);
            else
                rg_XuanZhongLieBiao.push_back(row);
        } else {
            rg_XuanZhongLieBiao.assign(1, row);
        }
        return;
    }
    if (!emptyClickClears) return;
    if (rg_DuoXuan) {
        // Holding ctrl keeps the selection when the click misses the rows.
        if (!ctrl) rg_XuanZhongLieBiao.clear();
    } else {
        rg_DangQianHang = -1;
    }
}

void ListBoxSelection::SelectRange(int32_t a, int32_t b, int32_t rowCount) {
    rg_XuanZhongLieBiao.clear();
    const int32_t first = std::max(0, std::min(a, b));
    const int32_t last = std::min(rowCount - 1, std::max(a, b));
    for (int32_t row = first; row <= last; ++row) rg_XuanZhongLieBiao.push_back(row);
}

void ListBoxSelection::SelectAll(int32_t rowCount) {
    rg_XuanZhongLieBiao.clear();
    for (int32_t row = 0; row < rowCount; ++row) rg_XuanZhongLieBiao.push_back(row);
}

int32_t ListBoxSelection::Step(int32_t delta, int32_t rowCount) {
    const int32_t selected = SelectedRow(rowCount);
    const int32_t next = selected + delta;
    // A step past either end is refused, not shortened: from row 8 of 10, a delta of 5 returns -1
    // and changes nothing. With no selection, a delta of 1 selects row 0.
    if (next < 0 || next >= rowCount || next == selected) return -1;
    if (rg_DuoXuan)
        rg_XuanZhongLieBiao.assign(1, next);
    else
        rg_DangQianHang = next;
    return next;
}

CIntArray ListBoxSelection::LineFlags(int32_t top, int32_t lines) const {
    CIntArray flags(lines > 0 ? lines : 0, 0);
    auto mark = [&](int32_t row) {
        const int32_t line = row - top;
        // Selected rows scrolled out of view have no line and are passed over.
        if (line >= 0 && line < static_cast<int32_t>(flags.size())) flags[line] = 1;
    };
    if (rg_DuoXuan) {
        for (int32_t row : rg_XuanZhongLieBiao) mark(row);
    } else if (rg_DangQianHang >= 0) {
        mark(rg_DangQianHang);
    }
    return flags;
}

bool ListBoxSelection::IsSelected(int32_t row) const {
    // Without this, row -1 would match an empty single selection.
    if (row < 0) return false;
    if (rg_DuoXuan)
        return std::find(rg_XuanZhongLieBiao.begin(), rg_XuanZhongLieBiao.end(), row) != rg_XuanZhongLieBiao.end();
    return row == rg_DangQianHang;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
