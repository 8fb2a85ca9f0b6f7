/*
 * Checks the arithmetic behind the combo box's layout and its list, along with the colour and
 * number prefix of a row, by calling free functions with plain numbers. The results feed one
 * another: the drop button's x limits the edit box, and the row height decides how many rows fit
 * and which one lies under the pointer. Many inputs sit on both sides of a limit, so a changed
 * rounding or comparison shows up at once.
 */
#include <gtest/gtest.h>

#include "components/combo/ComboGeometry.h"
#include "components/combo/ComboRows.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

TEST(ComboGeometry, DropButtonStartsInsideOrPastTheRightEdge) {
    EXPECT_EQ(DropButtonX(300, 30, true), 290);  // 300 - 3 - 7
    // Without a button the x lies past the face, which lets the edit box reach almost to the right
    // edge.
    EXPECT_EQ(DropButtonX(300, 30, false), 302);  // 300 + 3 - 1
    // At height 3 both amounts taken off the width round down to 0, so x equals the width.
    EXPECT_EQ(DropButtonX(100, 3, true), 100);
}

TEST(ComboGeometry, DropButtonSquaresAreCentredInTheFace) {
    const DropSquares squares = DropButtonSquares(290, 0, 30);
    ASSERT_EQ(squares.count, 3);
    // side 7, gap 7 / 6 = 1, first top (30 - 21 - 2) / 2 = 3
    const RECT expected[3] = {{290, 3, 297, 10}, {290, 11, 297, 18}, {290, 19, 297, 26}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(squares.squares[i].left, expected[i].left) << i;
        EXPECT_EQ(squares.squares[i].top, expected[i].top) << i;
        EXPECT_EQ(squares.squares[i].right, expected[i].right) << i;
        EXPECT_EQ(squares.squares[i].bottom, expected[i].bottom) << i;
    }
    // An upward list puts the face lower: the squares follow its top.
    EXPECT_EQ(DropButtonSquares(290, 100, 30).squares[0].top, 103);
    // side 12, gap 2: (48 - 36 - 4) / 2 = 4, then 12 + 2 further down each
    const DropSquares tall = DropButtonSquares(0, 0, 48);
    EXPECT_EQ(tall.squares[1].top, 18);
    EXPECT_EQ(tall.squares[2].bottom, 44);
}

TEST(ComboGeometry, AFaceTooLowHasNoDropSquares) {
    // The sides above are a quarter of the face height, rounded down. Height 3 gives 0 and
    // therefore no squares, while 4 gives 1 and all three.
    EXPECT_EQ(DropButtonSquares(10, 0, 3).count, 0);
    EXPECT_EQ(DropButtonSquares(10, 0, 4).count, 3);
}

struct EditCase {
    int32_t pictureWidth;
    int32_t captionWidth;
    bool dropButton;
    int32_t divider;
    int32_t x;
    int32_t width;
};

class ComboEditPlace : public testing::TestWithParam<EditCase> {};

// A 400 x 30 face with margin 5.
TEST_P(ComboEditPlace, SitsBetweenCaptionAndDropButton) {
    const EditCase& c = GetParam();
    // The edit box leaves one pixel of the face free above and below, hence y 1 and height 28 for
    // a face of 30.
    const EditBoxPlace place = PlaceEditBox(c.pictureWidth, c.captionWidth, 5, DropButtonX(400, 30, c.dropButton), 0, 30);
    EXPECT_EQ(place.dividerX, c.divider);
    EXPECT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, 1);
    EXPECT_EQ(place.width, c.width);
    EXPECT_EQ(place.height, 28);
}

// A picture takes its width and a margin on each side, 5 + 24 + 5 = 34, and the caption adds 80 +
// 5, which puts the divider at 119. The box starts one pixel further right and ends 3 before the
// drop button's x. For the path box that x is 402, so the width is 402 - 3 - 120 = 279. With
// neither picture nor caption the divider is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComboEditPlace,
    testing::Values(
        // The path box: picture 24, caption 80, no button: right edge at 399.
        EditCase{24, 80, false, 119, 120, 279},
        // Caption without a picture: two margins after it.
        EditCase{0, 100, true, 110, 111, 390 - 3 - 110 - 1},
        EditCase{24, 0, true, 34, 35, 390 - 3 - 34 - 1},
        EditCase{0, 0, true, 0, 1, 390 - 3 - 1}));

TEST(ComboGeometry, RowsAndVisibleRows) {
    // The taller of text and picture counts, plus one margin: 24 + 5 here, and 20 + 5 without a
    // picture.
    EXPECT_EQ(ListRowHeight(16, 24, 5), 29);
    EXPECT_EQ(ListRowHeight(20, 0, 5), 25);
    EXPECT_EQ(VisibleRowCount(105, 5, 25), 4);  // (105 - 2) / 25
    // Only whole rows count: 102 - 2 is exactly four rows of 25, and one pixel less leaves three.
    EXPECT_EQ(VisibleRowCount(102, 5, 25), 4);
    EXPECT_EQ(VisibleRowCount(101, 5, 25), 3);
    EXPECT_EQ(VisibleRowCount(5, 5, 25), 0);
}

struct FitCase {
    int32_t parentHeight;
    int32_t top;
    int32_t wanted;
    int32_t height;
    bool upward;
};

class ComboListFit : public testing::TestWithParam<FitCase> {};

// Face 30 high.
TEST_P(ComboListFit, FollowsTheRoomInTheParent) {
    const FitCase& c = GetParam();
    // The height is that of the list alone, so the 30 of the face has to fit into the parent as
    // well.
    const ListFit fit = FitList(c.parentHeight, c.top, 30, c.wanted);
    EXPECT_EQ(fit.height, c.height);
    EXPECT_EQ(fit.upward, c.upward);
}

// A list that does not fit below goes to the side with more room. With parent height 234 that is
// 104 below against 100 above, so it stays down and is cut. With 200 it is 70 against 100, so it
// opens upward. The height never drops below 0, even when the face itself does not fit.
INSTANTIATE_TEST_SUITE_P(Cases, ComboListFit,
                         testing::Values(FitCase{400, 100, 105, 105, false},   // fits below
                                         FitCase{235, 100, 105, 105, false},   // exactly fits
                                         FitCase{234, 100, 105, 104, false},   // room 134 < 135, cut to 134 - 30
                                         FitCase{250, 50, 300, 170, false},    // cut to the room below
                                         FitCase{100, 0, 200, 70, false},
                                         FitCase{200, 100, 105, 100, true},    // up, at most the space above
                                         FitCase{400, 350, 105, 105, true},    // up at full height
                                         FitCase{20, 0, 50, 0, true},          // no room at all
                                         FitCase{10, -15, 50, 0, false}));     // 25 - 30 < 0 becomes 0

TEST(ComboGeometry, RowUnderThePointer) {
    // Downward: rows start below the 30-pixel face, half a margin in.
    EXPECT_EQ(RowAtPointer(31, 5, 30, false, 105, 25, 0), -1);
    EXPECT_EQ(RowAtPointer(32, 5, 30, false, 105, 25, 0), 0);
    EXPECT_EQ(RowAtPointer(56, 5, 30, false, 105, 25, 0), 0);
    // Rows start at 30 + 2 = 32, so y 57 is 25 further down and in the second visible row. The
    // last argument is the first item shown, which makes it 3 + 1 = 4.
    EXPECT_EQ(RowAtPointer(57, 5, 30, false, 105, 25, 3), 4);
    EXPECT_EQ(RowAtPointer(10, 5, 30, false, 105, 25, 0), -1);  // on the face
    // Upward: rows from the top; the face below the list gives none.
    EXPECT_EQ(RowAtPointer(1, 5, 30, true, 100, 25, 0), -1);
    EXPECT_EQ(RowAtPointer(2, 5, 30, true, 100, 25, 0), 0);
    // The offset shifts the end along with the start: 102 still counts, (102 - 2) / 25 = 4 plus
    // the first item 1, and 103 is outside.
    EXPECT_EQ(RowAtPointer(102, 5, 30, true, 100, 25, 1), 5);
    EXPECT_EQ(RowAtPointer(103, 5, 30, true, 100, 25, 0), -1);
}

TEST(ComboGeometry, ScrollBringsTheSelectionIntoView) {
    // Item 5 becomes the last of four visible rows, 5 - 4 + 1 = 2. An item above the view becomes
    // the first row instead, as 1 does on the next line.
    EXPECT_EQ(ScrollToShow(5, 0, 4), 2);
    EXPECT_EQ(ScrollToShow(1, 3, 4), 1);
    // With first item 2 the rows show 2 to 5, so neither 4 nor 2 moves the list.
    EXPECT_EQ(ScrollToShow(4, 2, 4), 2);
    EXPECT_EQ(ScrollToShow(2, 2, 4), 2);
}

TEST(ComboRows, TextColours) {
    EXPECT_EQ(RowTextColor(0, false, false), 0x000000u);
    EXPECT_EQ(RowTextColor(0, true, false), 0x0000FFu);
    EXPECT_EQ(RowTextColor(1, false, false), 0x808080u);
    EXPECT_EQ(RowTextColor(1, true, false), 0x808080u);
    // The third argument overrides everything else and gives grey. The second changes only the
    // colour 0, from black to 0x0000FF; the stored colour 1 means grey, while 2 is already used as
    // an ordinary colour.
    EXPECT_EQ(RowTextColor(0, true, true), 0x808080u);
    EXPECT_EQ(RowTextColor(0x00AA33, false, false), 0x00AA33u);
    EXPECT_EQ(RowTextColor(0x00AA33, true, false), 0x00AA33u);
    EXPECT_EQ(RowTextColor(0x00AA33, false, true), 0x808080u);
    EXPECT_EQ(RowTextColor(2, false, false), 0x000002u);
}

TEST(ComboRows, NumberPrefix) {
    // The number is padded with zeros to as many digits as the total has: 11 gives 01 and 100
    // gives 007, while a total of 9 needs no padding.
    EXPECT_EQ(RowNumberPrefix(1, 11, true), L"01.");
    EXPECT_EQ(RowNumberPrefix(11, 11, true), L"11.");
    EXPECT_EQ(RowNumberPrefix(1, 11, false), L"1.");
    EXPECT_EQ(RowNumberPrefix(5, 9, true), L"5.");
    EXPECT_EQ(RowNumberPrefix(7, 100, true), L"007.");
    // Numbers below 1 get no prefix at all, not even the dot.
    EXPECT_EQ(RowNumberPrefix(0, 11, true), L"");
    EXPECT_EQ(RowNumberPrefix(-1, 11, true), L"");
}

}  // namespace
