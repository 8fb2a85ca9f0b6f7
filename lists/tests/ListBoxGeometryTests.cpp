/*
 * Pins the pixel arithmetic behind a multi-column list with fixed inputs and results worked out by
 * hand, without opening a window. The tests call ListBoxGeometry's static functions directly and
 * share nothing but a constant list of widths. Where the DPI scale matters, a test installs it
 * first and the calls after that use it. Column widths and requested heights go in at 96 dpi;
 * text, check box and view sizes go in as pixels already scaled.
 */
#include <gtest/gtest.h>

#include "lists/listbox/ListBoxGeometry.h"
#include "platform/system/Seams.h"
#include "tests/support/ScaleSeams.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

// Stores widths as given, so 0 and negative ones reach the geometry functions unchanged.
ColumnArray Columns(std::initializer_list<int32_t> widths) {
    ColumnArray columns;
    for (int32_t width : widths) {
        rg_OrvaneChaoLieKuangBiaoTouLie column;
        column.rg_KuanDu = width;
        columns.Add(column);
    }
    return columns;
}

// The main window's four columns.
const std::initializer_list<int32_t> kMainColumns = {400, 300, 150, 1000};

TEST(ListBoxGeometry, AtScaleOne) {
    // Declared before scoped, so it is destroyed after it.
    testsupport::ScaleSeams seams(1.0);
    ScopedSeams scoped(seams);
    // Text 20 high, check box 15, no picture: 20 + 6.
    EXPECT_EQ(ListBoxGeometry::RowHeight(-1, 20, 15, 0), 26);
    // A requested height is a minimum: the tallest of it, the text, the check box and the picture
    // wins, without the 6 pixels that -1 adds.
    EXPECT_EQ(ListBoxGeometry::RowHeight(0, 20, 15, 32), 32);
    EXPECT_EQ(ListBoxGeometry::RowHeight(40, 20, 15, 32), 40);
    EXPECT_EQ(ListBoxGeometry::RowHeight(4, 20, 15, 0), 20);
    // Pitch 36; (400 - 2) / 36 = 11.06 lines.
    EXPECT_EQ(ListBoxGeometry::VisibleRows(400, 26, 10), 12);
    // An exact fit adds no partial line: (362 - 2) / 36 is 10, while 11.06 above rounds up to 12.
    EXPECT_EQ(ListBoxGeometry::VisibleRows(362, 26, 10), 10);
    EXPECT_EQ(ListBoxGeometry::VisibleRows(1, 26, 10), 0);
    // Header: 6 + 21 = 27, plus spacing 10.
    EXPECT_EQ(ListBoxGeometry::HeaderHeight(-1, 21, 15, 0, 10), 37);
    EXPECT_EQ(ListBoxGeometry::HeaderHeight(30, 21, 15, 0, 10), 40);
    // 5 + 6 = 11 is lower than the check box, so 15 counts, plus spacing 10.
    EXPECT_EQ(ListBoxGeometry::HeaderHeight(-1, 5, 15, 0, 10), 25);
}

TEST(ListBoxGeometry, AtScaleOneAndAHalf) {
    testsupport::ScaleSeams seams(1.5);
    ScopedSeams scoped(seams);
    // trunc(6 * 1.5) = 9; check box trunc(15 * 1.5) = 22.
    EXPECT_EQ(ListBoxGeometry::RowHeight(-1, 30, 22, 0), 39);
    // The request is scaled, then truncated: 25 * 1.5 = 37.5 gives 37.
    EXPECT_EQ(ListBoxGeometry::RowHeight(25, 30, 22, 0), 37);
    // Pitch 49; 598 / 49 = 12.2.
    EXPECT_EQ(ListBoxGeometry::VisibleRows(600, 39, 10), 13);
    EXPECT_EQ(ListBoxGeometry::HeaderHeight(-1, 32, 22, 0, 10), 51);
    // 40 * 1.5 + 10: the spacing is not scaled.
    EXPECT_EQ(ListBoxGeometry::HeaderHeight(40, 32, 22, 0, 10), 70);
    const ColumnArray columns = Columns(kMainColumns);
    EXPECT_EQ(ListBoxGeometry::TotalWidth(columns), 600 + 450 + 225 + 1500);
    // In the header a hidden column takes no room, one of negative width none either.
    const ColumnArray hiding = Columns({150, 0, -30});
    EXPECT_EQ(ListBoxGeometry::ShownWidth(hiding[0]), 225);
    EXPECT_EQ(ListBoxGeometry::ShownWidth(hiding[1]), 0);
    EXPECT_EQ(ListBoxGeometry::ShownWidth(hiding[2]), 0);
    // From the last column back: 1500 and 225 fit in 2000, 450 more does not.
    EXPECT_TRUE(ListBoxGeometry::HorizontalShown(columns, 2000));
    // The maximum is 5 * (shown columns - columns that fit + 1), here 5 * (4 - 2 + 1). At 1627
    // pixels 1500 fits but 1725 does not, so 5 * (4 - 1 + 1) = 20.
    EXPECT_EQ(ListBoxGeometry::HorizontalMaximum(columns, 2000), 15);
    EXPECT_EQ(ListBoxGeometry::HorizontalMaximum(columns, 1627), 20);
    // The columns total 2775; a view of exactly the total width would still show the bar.
    EXPECT_FALSE(ListBoxGeometry::HorizontalShown(columns, 2776));
    // Dragged pixels back to 96 dpi: 900 / 1.5 and 601 / 1.5 truncated.
    EXPECT_EQ(ListBoxGeometry::DraggedWidth(600, 700, 400, 5000), 600);
    EXPECT_EQ(ListBoxGeometry::DraggedWidth(600, 401, 400, 5000), 400);
}

TEST(ListBoxGeometry, ScrollBarsWithAndWithoutTheHorizontalOne) {
    testsupport::ScaleSeams seams(1.0);
    ScopedSeams scoped(seams);
    const ColumnArray main = Columns(kMainColumns);
    EXPECT_TRUE(ListBoxGeometry::HorizontalShown(main, 1085));
    // 1000 fits in 1085, 1150 does not: four columns, one fits.
    EXPECT_EQ(ListBoxGeometry::HorizontalMaximum(main, 1085), 20);
    EXPECT_EQ(ListBoxGeometry::HorizontalMaximum(main, 1500), 10);  // 1000 + 150 + 300 fit 1500
    const ColumnArray narrow = Columns({100, 0, 100});
    EXPECT_FALSE(ListBoxGeometry::HorizontalShown(narrow, 500));
    EXPECT_TRUE(ListBoxGeometry::HorizontalShown(narrow, 200));
    // Hidden columns do not count: two shown, both fit.
    EXPECT_EQ(ListBoxGeometry::HorizontalMaximum(narrow, 500), 5);

    // 20 rows and 10 visible lines.
    EXPECT_TRUE(ListBoxGeometry::VerticalShown(20, false, 10));
    // The last visible line counts as cut off, leaving 9 whole ones, or 8 with the horizontal bar.
    // The maximum is rows - whole lines + 1: 20 - 9 + 1 = 12 and 20 - 8 + 1 = 13.
    EXPECT_EQ(ListBoxGeometry::VerticalMaximum(20, false, 10), 12);
    EXPECT_EQ(ListBoxGeometry::VerticalMaximum(20, true, 10), 13);
    EXPECT_FALSE(ListBoxGeometry::VerticalShown(8, false, 10));
    EXPECT_FALSE(ListBoxGeometry::VerticalShown(8, true, 10));
    EXPECT_TRUE(ListBoxGeometry::VerticalShown(9, true, 10));
}

TEST(ListBoxGeometry, TheTopRowThatShowsARow) {
    struct Case {
        int32_t row, top;
        bool horizontal;
        int32_t expected;
    };
    // 10 visible lines: lines 0 to 8 are fully shown (0 to 7 with the bar).
    const Case cases[] = {
        {8, 0, false, 0}, {9, 0, false, 1}, {8, 0, true, 1}, {7, 0, true, 0},
        {15, 20, false, 7}, {5, 7, false, 0}, {20, 12, false, 12}, {21, 12, false, 13},
    };
    // A row already on a whole line leaves the top alone. Any other is brought to the last whole
    // line, even from above: 15 from 20 gives 15 - 8 = 7, and 5 from 7 would give -3, so 0.
    for (const Case& c : cases)
        EXPECT_EQ(ListBoxGeometry::TopShowing(c.row, c.top, 10, c.horizontal), c.expected)
            << c.row << " from " << c.top;
}

TEST(ListBoxGeometry, CheckBoxHits) {
    // Pitch 36, margin 5, box 15: the box spans x 5..19 and, in each line,
    // (y mod 36) - 1 from 10 to 24.
    EXPECT_TRUE(ListBoxGeometry::OnRowCheckBox(5, 11, 36, 5, 15));
    EXPECT_TRUE(ListBoxGeometry::OnRowCheckBox(19, 36 + 25, 36, 5, 15));
    EXPECT_FALSE(ListBoxGeometry::OnRowCheckBox(20, 11, 36, 5, 15));
    EXPECT_FALSE(ListBoxGeometry::OnRowCheckBox(4, 11, 36, 5, 15));
    EXPECT_FALSE(ListBoxGeometry::OnRowCheckBox(10, 10, 36, 5, 15));
    EXPECT_FALSE(ListBoxGeometry::OnRowCheckBox(10, 26, 36, 5, 15));
    // Header 37 high: the box's top at (37 - 15) / 2 + 1 = 12.
    EXPECT_TRUE(ListBoxGeometry::OnHeaderCheckBox(5, 12, 37, 5, 15));
    EXPECT_TRUE(ListBoxGeometry::OnHeaderCheckBox(19, 26, 37, 5, 15));
    EXPECT_FALSE(ListBoxGeometry::OnHeaderCheckBox(19, 27, 37, 5, 15));
    EXPECT_FALSE(ListBoxGeometry::OnHeaderCheckBox(10, 11, 37, 5, 15));
    // 71 / 36 = 1, plus top row 3; y 72 begins the next line.
    EXPECT_EQ(ListBoxGeometry::RowAt(71, 36, 3), 4);
    EXPECT_EQ(ListBoxGeometry::RowAt(72, 36, 3), 5);
}

TEST(ListBoxGeometry, HorizontalPositionsAndColumns) {
    const ColumnArray columns = Columns({100, 0, 100, 100});
    EXPECT_EQ(ListBoxGeometry::FirstColumnAt(columns, 1), 0);
    // Positions start at 1 and take 5 per shown column: (5 - 1) / 5 = 0 is still the first, (6 -
    // 1) / 5 = 1 the second shown.
    EXPECT_EQ(ListBoxGeometry::FirstColumnAt(columns, 5), 0);
    EXPECT_EQ(ListBoxGeometry::FirstColumnAt(columns, 6), 2);  // the hidden column is passed over
    EXPECT_EQ(ListBoxGeometry::FirstColumnAt(columns, 11), 3);
    // (40 - 1) / 5 = 7 is past the end, so the last column is taken.
    EXPECT_EQ(ListBoxGeometry::FirstColumnAt(columns, 40), 3);
    EXPECT_EQ(ListBoxGeometry::FirstColumnAt(ColumnArray(), 1), 0);
    // The column asked about is counted too: 0 and 2 are shown.
    EXPECT_EQ(ListBoxGeometry::ShownColumnsUpTo(columns, 2), 2);
    EXPECT_EQ(ListBoxGeometry::ShownColumnsUpTo(columns, 3), 3);
}

TEST(ListBoxGeometry, DraggedWidths) {
    testsupport::ScaleSeams seams(1.0);
    ScopedSeams scoped(seams);
    // Start width plus pointer travel, 150 + 260 - 200, held between 0 and the last argument: -40
    // gives 0, 1950 gives 1000.
    EXPECT_EQ(ListBoxGeometry::DraggedWidth(150, 260, 200, 1000), 210);
    EXPECT_EQ(ListBoxGeometry::DraggedWidth(150, 10, 200, 1000), 0);
    EXPECT_EQ(ListBoxGeometry::DraggedWidth(150, 2000, 200, 1000), 1000);
}

}  // namespace
