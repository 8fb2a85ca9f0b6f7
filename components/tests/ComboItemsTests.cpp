/*
 * Checks the lookups, insertions, removals and wheel stepping that work on an array of combo
 * items, with no window involved. The arrays come from list text through ReadListText, so a change
 * in that parser can fail these tests too. The wheel is covered in two halves: WheelStep turns a
 * message's wParam into 1, -1 or 0, and WheelSelection applies such a step to an index and an item
 * count.
 */
#include <gtest/gtest.h>

#include "components/combo/ComboItems.h"
#include "components/combo/ComboListText.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

// The separator is a local variable because ReadListText takes it by reference and a header line
// can change it; the changed value is dropped here.
ComboItemArray ItemsOf(const std::wstring& listText) {
    ComboItemArray items;
    std::wstring separator = L"|";
    ReadListText(listText, separator, true, items);
    return items;
}

TEST(ComboItems, LookUps) {
    // Gives five rows: a=1, B=2, separator, b=3, separator. Index 5 is therefore the first one
    // past the end.
    const ComboItemArray items = ItemsOf(L"a|1\r\nB|2\r\n[-]\r\nb|3\r\n[-]");
    EXPECT_EQ(FindItemByText(items, L"b"), 3);  // exact, letter case counts
    EXPECT_EQ(FindItemByText(items, L"B"), 1);
    EXPECT_EQ(FindItemByText(items, L"c"), -1);
    EXPECT_EQ(FindItemByText(items, L""), -1);
    EXPECT_EQ(FirstSeparatorRow(items), 2);
    // The trailing space turns "[-] " into an ordinary row, so no separator is found.
    EXPECT_EQ(FirstSeparatorRow(ItemsOf(L"a\r\n[-] ")), -1);
    EXPECT_EQ(CountNonSeparatorRows(items), 3);
    EXPECT_EQ(ItemTextAt(items, 1), L"B");
    EXPECT_EQ(ItemTextAt(items, 5), L"");
    EXPECT_EQ(ItemTextAt(items, -1), L"");
    EXPECT_EQ(ItemValueAt(items, 3), 3);
    // A value of 0 alone does not tell a missing row from a row whose value is 0.
    EXPECT_EQ(ItemValueAt(items, 5), 0);
    EXPECT_EQ(ItemValueAt(items, -1), 0);
}

TEST(ComboItems, InsertedItemsGoInFrontWithTheirDataTextIndex) {
    ComboItemArray items = ItemsOf(L"old|42");
    CTextArray dataTexts;
    // The value of an inserted item is the index of its data text. x is stored at 0 and y at 1,
    // the second x reuses 0, and the empty text stores nothing and gives 0 as well. Each insertion
    // goes to row 0, so the rows read in reverse order of the calls and the old row keeps its 42.
    InsertItemInFront(items, dataTexts, L"first", 3, L"x");
    InsertItemInFront(items, dataTexts, L"second", 4, L"y");
    InsertItemInFront(items, dataTexts, L"third", 5, L"x");
    InsertItemInFront(items, dataTexts, L"fourth", 6, L"");
    ASSERT_EQ(items.Count(), 5);
    EXPECT_EQ(dataTexts, (CTextArray{L"x", L"y"}));
    const wchar_t* texts[] = {L"fourth", L"third", L"second", L"first", L"old"};
    const int32_t values[] = {0, 0, 1, 0, 42};
    const int32_t pictures[] = {6, 5, 4, 3, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i].rg_WenBen, texts[i]) << i;
        EXPECT_EQ(items[i].rg_ShuZhi, values[i]) << i;
        EXPECT_EQ(items[i].rg_TuPianXuHao, pictures[i]) << i;
        EXPECT_EQ(items[i].rg_BeiYongZhi, -1) << i;
        EXPECT_EQ(items[i].rg_ZhuangTai, 0) << i;
    }
}

TEST(ComboItems, RemovingOutsideTheItemsChangesNothing) {
    ComboItemArray items = ItemsOf(L"a\r\nb\r\nc");
    EXPECT_FALSE(RemoveItemAt(items, 3));
    EXPECT_FALSE(RemoveItemAt(items, -1));
    EXPECT_EQ(items.Count(), 3);
    EXPECT_TRUE(RemoveItemAt(items, 1));
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items[1].rg_WenBen, L"c");
}

TEST(ComboItems, OnlyNormalRowsCanBePicked) {
    // The fifth field is the state. Both 1 and 255 keep a row from being picked, as does being a
    // separator.
    const ComboItemArray items = ItemsOf(L"a\r\n[-]\r\ngrey|0|0|0|1\r\nred|0|0|0|255\r\nb");
    EXPECT_TRUE(CanPickItem(items, 0));
    EXPECT_FALSE(CanPickItem(items, 1));
    EXPECT_FALSE(CanPickItem(items, 2));
    EXPECT_FALSE(CanPickItem(items, 3));
    EXPECT_TRUE(CanPickItem(items, 4));
    EXPECT_FALSE(CanPickItem(items, 5));
    EXPECT_FALSE(CanPickItem(items, -1));
}

struct WheelCase {
    WPARAM wParam;
    int32_t step;
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << "wParam 0x" << std::hex << c.wParam; }

class ComboWheelStep : public testing::TestWithParam<WheelCase> {};

// The direction comes from the sign of the delta whatever else the message
// carries: keys held, several notches, a fine-grained wheel.
TEST_P(ComboWheelStep, FollowsTheSignOfTheDelta) { EXPECT_EQ(WheelStep(GetParam().wParam), GetParam().step); }

// The high word of wParam is the signed delta and the low word holds the key flags: 0x0078 is 120,
// 0xFF88 is -120 and 0xFFF8 is -8. A delta of 8 must still give a whole step, so dividing by 120
// would not do.
INSTANTIATE_TEST_SUITE_P(Cases, ComboWheelStep,
                         testing::Values(WheelCase{0x00780000, 1},   // one notch away
                                         WheelCase{0xFF880000, -1},  // one notch towards
                                         WheelCase{0x00780008, 1},   // Ctrl held, away
                                         WheelCase{0x00780004, 1},   // Shift held, away
                                         WheelCase{0xFF880008, -1},  // Ctrl held, towards
                                         WheelCase{0x00F00000, 1},   // two notches in one message
                                         WheelCase{0x00080000, 1},   // high resolution, away
                                         WheelCase{0xFFF80000, -1},  // high resolution, towards
                                         WheelCase{0x00000000, 0}));

TEST(ComboItems, WheelSelectionWrapsAround) {
    // The delay chooser: item 1 selected, away from the user gives 0, then 3.
    EXPECT_EQ(WheelSelection(1, 1, 4), 0);
    // A step of 1 lowers the index, so 0 wraps to the last of the four items.
    EXPECT_EQ(WheelSelection(0, 1, 4), 3);
    EXPECT_EQ(WheelSelection(3, -1, 4), 0);
    EXPECT_EQ(WheelSelection(2, -1, 4), 3);
    // Nothing selected counts as just before item 0.
    EXPECT_EQ(WheelSelection(-1, -1, 4), 0);
    EXPECT_EQ(WheelSelection(-1, 1, 4), 3);
    EXPECT_EQ(WheelSelection(7, -1, 4), 0);
    EXPECT_EQ(WheelSelection(0, 1, 1), 0);
    // With no items the answer is -1; wrapping by a count of 0 has no defined result.
    EXPECT_EQ(WheelSelection(-1, 1, 0), -1);
}

}  // namespace
