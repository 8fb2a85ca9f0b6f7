/*
 * Checks how a list box selection changes under presses, arrow steps and direct calls, with no
 * window involved. The state under test is a mode flag, a list of rows for multiple selection and
 * a current row for single selection; which of the two a call reads or changes depends on the
 * flag. The tests set these public fields directly, make calls that take the row count as an
 * argument, and then compare the fields and the returned value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lists/listbox/ListBoxSelection.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

// Valid rows are 0 to 9, so the 10, 12 and 15 used below lie past the end.
constexpr int32_t kRows = 10;

// A row of -1 stands for a press that hit no row.
struct Press {
    int32_t row;
    bool ctrl;
    bool shift;
};

// Replays the presses in order on a fresh multiple selection and hands back its list; the current
// row is not returned.
CIntArray AfterPresses(std::initializer_list<Press> presses, bool emptyClickClears = true) {
    ListBoxSelection selection;
    selection.rg_DuoXuan = 1;
    for (const Press& p : presses) selection.Press(p.row, kRows, p.ctrl, p.shift, emptyClickClears);
    return selection.rg_XuanZhongLieBiao;
}

TEST(ListBoxSelection, MultipleSelectionByClicks) {
    struct Case {
        const char* what;
        std::vector<Press> presses;
        CIntArray selected;
    };
    // Each expected list is in stored order, not sorted. For the Ctrl removal, 3 then Shift 6
    // gives 3, 4, 5, 6, and Ctrl on 4 leaves 3, 5, 6.
    const Case cases[] = {
        {"a click", {{3, false, false}}, {3}},
        {"Shift range, ascending from the anchor", {{3, false, false}, {6, false, true}}, {3, 4, 5, 6}},
        {"Shift range upwards is still ascending", {{6, false, false}, {3, false, true}}, {3, 4, 5, 6}},
        {"Ctrl removes a selected row", {{3, false, false}, {6, false, true}, {4, true, false}}, {3, 5, 6}},
        {"a plain click leaves one", {{3, false, false}, {6, false, true}, {4, true, false}, {1, false, false}}, {1}},
        {"Ctrl adds in click order", {{5, false, false}, {2, true, false}, {8, true, false}}, {5, 2, 8}},
        {"Shift with nothing selected starts at row 0", {{2, false, true}}, {0, 1, 2}},
        {"Shift on the anchor itself selects it alone", {{4, false, false}, {4, false, true}}, {4}},
        {"a Shift click past the last row is an empty click", {{8, false, false}, {12, false, true}}, {}},
        {"an empty click clears", {{3, false, false}, {-1, false, false}}, {}},
        {"an empty Ctrl click keeps", {{3, false, false}, {-1, true, false}}, {3}},
    };
    for (const Case& c : cases) {
        // A new object per case keeps the anchor and list of one case out of the next.
        ListBoxSelection selection;
        selection.rg_DuoXuan = 1;
        for (const Press& p : c.presses) selection.Press(p.row, kRows, p.ctrl, p.shift, true);
        EXPECT_EQ(selection.rg_XuanZhongLieBiao, c.selected) << c.what;
    }
}

TEST(ListBoxSelection, AnEmptyClickKeepsTheSelectionWithoutTheSwitch) {
    EXPECT_EQ(AfterPresses({{3, false, false}, {-1, false, false}}, false), (CIntArray{3}));
    // The mode flag is left at its default here, so the result is read from the current row.
    ListBoxSelection single;
    single.Press(4, kRows, false, false, false);
    single.Press(-1, kRows, false, false, false);
    EXPECT_EQ(single.rg_DangQianHang, 4);
    // The last argument alone differs from the press before, and now the same empty press drops
    // row 4.
    single.Press(-1, kRows, false, false, true);
    EXPECT_EQ(single.rg_DangQianHang, -1);
}

TEST(ListBoxSelection, SingleSelectionIgnoresModifiers) {
    ListBoxSelection selection;
    selection.Press(3, kRows, false, false, true);
    selection.Press(6, kRows, true, true, true);
    EXPECT_EQ(selection.rg_DangQianHang, 6);
    EXPECT_TRUE(selection.rg_XuanZhongLieBiao.empty());
    EXPECT_EQ(selection.SelectedRow(kRows), 6);
}

// SelectedRow also writes: a current row outside 0 to 9 is set back to -1, not merely reported as
// such.
TEST(ListBoxSelection, TheSelectedRowResetsAnOutOfRangeCurrentRow) {
    ListBoxSelection selection;
    selection.rg_DangQianHang = 12;
    EXPECT_EQ(selection.SelectedRow(kRows), -1);
    EXPECT_EQ(selection.rg_DangQianHang, -1);
    selection.rg_DangQianHang = -5;
    EXPECT_EQ(selection.SelectedRow(kRows), -1);
    selection.rg_DuoXuan = 1;
    // With multiple selection the answer is the first entry in stored order, 7, not the lowest
    // row, 2.
    selection.rg_XuanZhongLieBiao = {7, 2};
    EXPECT_EQ(selection.SelectedRow(kRows), 7);
}

TEST(ListBoxSelection, SelectOnlyReplacesTheList) {
    ListBoxSelection selection;
    selection.rg_DuoXuan = 1;
    selection.rg_XuanZhongLieBiao = {1, 2, 3};
    selection.SelectOnly(5, kRows);
    EXPECT_EQ(selection.rg_XuanZhongLieBiao, (CIntArray{5}));
    EXPECT_EQ(selection.rg_DangQianHang, 5);
    // Row 10 is one past the last, so the call empties the list and resets the current row instead
    // of keeping row 5.
    selection.SelectOnly(10, kRows);
    EXPECT_TRUE(selection.rg_XuanZhongLieBiao.empty());
    EXPECT_EQ(selection.rg_DangQianHang, -1);
}

TEST(ListBoxSelection, UpAndDown) {
    struct Case {
        const char* what;
        int32_t multi;
        CIntArray list;
        int32_t current;
        int32_t delta;
        int32_t result;
        CIntArray listAfter;
        int32_t currentAfter;
    };
    // Step returns the row it moved to, or -1 when nothing moved. From {4, 7, 8} a step of 1
    // counts from the first entry: 4 + 1 = 5. With multiple selection the current row stays at -1
    // throughout.
    const Case cases[] = {
        {"Down with nothing selected takes row 0", 1, {}, -1, 1, 0, {0}, -1},
        {"Up with nothing selected does nothing", 1, {}, -1, -1, -1, {}, -1},
        {"Up at row 0 does nothing", 1, {0}, -1, -1, -1, {0}, -1},
        {"Down at the last row does nothing", 1, {9}, -1, 1, -1, {9}, -1},
        {"Down from the first entry leaves one row", 1, {4, 7, 8}, -1, 1, 5, {5}, -1},
        {"single selection moves the current row", 0, {}, 3, -1, 2, {}, 2},
    };
    for (const Case& c : cases) {
        ListBoxSelection selection;
        selection.rg_DuoXuan = c.multi;
        selection.rg_XuanZhongLieBiao = c.list;
        selection.rg_DangQianHang = c.current;
        EXPECT_EQ(selection.Step(c.delta, kRows), c.result) << c.what;
        EXPECT_EQ(selection.rg_XuanZhongLieBiao, c.listAfter) << c.what;
        EXPECT_EQ(selection.rg_DangQianHang, c.currentAfter) << c.what;
    }
}

TEST(ListBoxSelection, RangesAndAll) {
    ListBoxSelection selection;
    selection.rg_DuoXuan = 1;
    // The ends may come in either order; 7 to 4 is stored as 4, 5, 6, 7.
    selection.SelectRange(7, 4, kRows);
    EXPECT_EQ(selection.rg_XuanZhongLieBiao, (CIntArray{4, 5, 6, 7}));
    // The end is cut to the last row, 9, and the new range replaces the old one.
    selection.SelectRange(8, 15, kRows);
    EXPECT_EQ(selection.rg_XuanZhongLieBiao, (CIntArray{8, 9}));
    selection.SelectAll(4);
    EXPECT_EQ(selection.rg_XuanZhongLieBiao, (CIntArray{0, 1, 2, 3}));
}

TEST(ListBoxSelection, LineFlagsMarkTheSelectedLines) {
    ListBoxSelection selection;
    selection.rg_DuoXuan = 1;
    selection.rg_XuanZhongLieBiao = {2, 5, 9, 0};
    // The four flags stand for rows 2, 3, 4 and 5; the selected rows 9 and 0 fall outside that
    // window.
    EXPECT_EQ(selection.LineFlags(2, 4), (CIntArray{1, 0, 0, 1}));
    selection.rg_DuoXuan = 0;
    selection.rg_DangQianHang = 3;
    // The list still holds 2 and 5, but single selection looks at the current row alone: 3 - 2 = 1
    // is the flagged position.
    EXPECT_EQ(selection.LineFlags(2, 4), (CIntArray{0, 1, 0, 0}));
    EXPECT_TRUE(selection.IsSelected(3));
    EXPECT_FALSE(selection.IsSelected(2));
}

}  // namespace
