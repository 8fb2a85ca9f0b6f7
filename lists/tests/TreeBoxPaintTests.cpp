// What the tree box's refresh lays out and draws, read from its line records
// and from pixels of its canvas.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "lists/tests/TreeBoxTestSupport.h"

using namespace treetest;
using testsupport::PumpUntil;

namespace {

constexpr COLORREF kHighlightPixel = 0xC06000;  // 0x00BBGGRR, as the canvas reads back
// This is both the plain background and the text colour on a highlight, so a test has to pick its
// pixels with care to tell the two apart.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0x808080;
constexpr COLORREF kTreeLine = 0xC0C0C0;

class TreePaintTest : public TreeBoxTest {
protected:
    // Tahoma 10 has a text height of 15 here.
    void CreateTahoma(int width = 300, int height = 200) {
        // The font fields are set before Create makes the window, so the first layout already uses
        // the font on which the pixel positions in these tests depend.
        box.rg_ZiTiMingCheng = L"Tahoma";
        box.rg_ZiTiDaXiao = 10;
        Create(width, height);
    }
    // Right and bottom are exclusive, and one exact match is enough. Expecting false is therefore
    // the stronger claim, as it covers each pixel of the rectangle, but an empty rectangle also
    // gives false.
    bool RectHolds(int left, int top, int right, int bottom, COLORREF colour) const {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (CanvasPixel(x, y) == colour) return true;
        return false;
    }
    // Takes an index of a displayed line, not a node number; the two differ once a collapsed node
    // hides others or the box is scrolled. The match is exact, so blended edge pixels of a glyph
    // do not count.
    bool LineTextHolds(int line, COLORREF colour) const {
        return RectHolds(box.m_lineAreaLeft[line], LineY(line), box.m_lineAreaRight[line],
                         LineY(line) + box.m_rowHeight, colour);
    }
};

// Catches the text of each painted line.
class LineTexts : public Generated<LineTexts, CBaseObject> {
public:
    static constexpr char kClassName[] = "LineTexts";
    std::vector<std::wstring> texts;
    // Must be set before refreshesLeft is raised above zero, because OnLine then calls through it.
    rg_OrvaneShuXingKuang* box = nullptr;
    int depth = 0;
    int deepest = 0;
    int refreshesLeft = 0;
    // Records the text and, while refreshesLeft lasts, asks the box for a refresh from inside its
    // own drawing. Depth is raised on entry and lowered on exit, so deepest goes above 1 if that
    // refresh calls the handler again before it has returned.
    int OnLine(CBaseObject*, int, TreeLineTextArgs& args) {
        ++depth;
        deepest = std::max(deepest, depth);
        texts.push_back(args.text);
        if (refreshesLeft > 0) {
            // Counted down before the call, so that a nested pass would find the count already
            // lowered and the requests could not go on without end.
            --refreshesLeft;
            box->rg_ZhongHuaJieDian(-1);
        }
        --depth;
        return 0;
    }
};

TEST_F(TreePaintTest, ThreeTopLevelLinesAsLaidOutAtScaleOne) {
    CreateTahoma();
    box.rg_JiaRuGenJieDian(L"first", 0, 0);
    box.rg_JiaRuGenJieDian(L"second", 0, 1);
    box.rg_JiaRuGenJieDian(L"third", 0, 2);
    // Asserted rather than expected, since each coordinate below is worked out from a row of 15
    // pixels.
    ASSERT_EQ(box.m_textHeight, 15);
    EXPECT_EQ(box.m_boxSize, 15);
    EXPECT_EQ(box.m_rowHeight, 15);
    EXPECT_EQ(box.m_expandBoxWidth, 15);
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1, 2}));
    // 25 is the margin of 6, an expand box of 15 and a gap of 4. The expand column is reserved
    // although no line here has a box in it.
    EXPECT_EQ(box.m_lineAreaLeft, (CIntArray{25, 25, 25}));
    const int32_t none = rg_OrvaneShuXingKuang::kNone;
    EXPECT_EQ(box.m_lineExpandX, (CIntArray{none, none, none}));
    EXPECT_EQ(box.m_lineCheckX, (CIntArray{none, none, none}));
    // Lines at 6, 24 and 42: the selection's highlight covers its row.
    box.rg_ZhiXuanZhongJieDian(1);
    EXPECT_TRUE(RectHolds(23, 24, 25, 39, kHighlightPixel));
    EXPECT_FALSE(RectHolds(23, 43, 25, 57, kHighlightPixel));
    // The rectangle from y - spacing / 2 is outlined in the background.
    EXPECT_EQ(CanvasPixel(24, 23), kWhite);
    EXPECT_EQ(CanvasPixel(24, 24), kHighlightPixel);
    EXPECT_EQ(CanvasPixel(24, 38), kHighlightPixel);
    // Row 39 is 24 + 15, the first one below the text row; with row 23 above, it bounds a
    // highlight exactly 15 rows high.
    EXPECT_EQ(CanvasPixel(24, 39), kWhite);
    EXPECT_FALSE(RectHolds(0, 0, 300, 200, kTreeLine));

    box.rg_WenBenPianYi = -10;
    // The offset is a plain field, so the new value shows after a refresh: 25 - 10 = 15 on each
    // line.
    box.rg_ZhongHuaJieDian(-1);
    EXPECT_EQ(box.m_lineAreaLeft, (CIntArray{15, 15, 15}));
}

TEST_F(TreePaintTest, LongTextsAreCutAndLineEndsDropped) {
    CreateTahoma();
    LineTexts lines;
    box.m_lineTextEvent = 1;
    box.rg_JieDianJiangHuiZhi.Bind<&LineTexts::OnLine>(&lines);
    // Automatic redraw is off while nodes are added, so the batch is laid out by the explicit
    // refresh further down.
    box.m_autoRedraw = 0;
    box.rg_JiaRuGenJieDian(std::wstring(1200, L'x'), 0, 0);
    box.rg_JiaRuGenJieDian(L"one\r\ntwo\n", 0, 1);
    box.m_autoRedraw = 1;
    box.rg_ZhongHuaJieDian(-1);  // drawn again at the wider canvas
    // A refresh that changes the canvas width may draw its lines more than once. Clearing here and
    // refreshing at a settled width leaves exactly one text for each line.
    lines.texts.clear();
    box.rg_ZhongHuaJieDian(-1);
    ASSERT_EQ(lines.texts.size(), 2u);
    // Of the 1200 characters 1000 are kept and two dots added, 1002 in all. The tooltip holds the
    // same cut text, not the full one.
    const std::wstring cut = std::wstring(1000, L'x') + L"..";
    EXPECT_EQ(lines.texts[0], cut);
    // Both the carriage return and the line feeds are removed with nothing put in their place, so
    // the two words run together.
    EXPECT_EQ(lines.texts[1], L"onetwo");
    EXPECT_EQ(box.m_lineTooltips[0], cut);
    EXPECT_EQ(box.m_lineTooltips[1], L"");  // fits
}

TEST_F(TreePaintTest, TheCountedLevelShowsHowManyNodesLieBelow) {
    CreateTahoma();
    LineTexts lines;
    box.m_lineTextEvent = 1;
    box.m_countedLevel = 0;
    box.rg_JieDianJiangHuiZhi.Bind<&LineTexts::OnLine>(&lines);
    box.m_autoRedraw = 0;
    AddLevels({0, 1, 1, 2, 0});
    box.m_autoRedraw = 1;
    box.rg_ZhongHuaJieDian(-1);
    // n1, n2 and n3 lie below n0, so the count takes in the grandchild n3 as well as the children,
    // although all three are hidden by the collapsed n0. n4 has nothing below it and gets no
    // "(0)".
    EXPECT_EQ(lines.texts, (std::vector<std::wstring>{L"n0 (3)", L"n4"}));
}

TEST_F(TreePaintTest, ARefreshAskedForWhileALineIsDrawnStartsAnotherPassAfterIt) {
    CreateTahoma();
    box.m_autoRedraw = 0;
    // Added before the handler is bound, so that texts holds nothing but what the refresh below
    // draws.
    AddLevels({0, 0, 0});
    box.m_autoRedraw = 1;
    LineTexts lines;
    lines.box = &box;
    lines.refreshesLeft = 1;
    box.m_lineTextEvent = 1;
    box.rg_JieDianJiangHuiZhi.Bind<&LineTexts::OnLine>(&lines);
    box.rg_ZhongHuaJieDian(-1);
    EXPECT_EQ(lines.deepest, 1);
    // The first n0 belongs to the pass in which the handler asked for a refresh. That pass is
    // given up after the line, and a new one draws all three from the start.
    EXPECT_EQ(lines.texts, (std::vector<std::wstring>{L"n0", L"n0", L"n1", L"n2"}));
    // The guard has to be back at zero after the restarted pass, or the box would still count as
    // being in a refresh.
    EXPECT_EQ(box.m_refreshGuard.rg_ZhengZaiChuLi, 0);
}

TEST_F(TreePaintTest, OnlyTheTextOfACollapsedSelectionIsHighlightedUnlessFullRow) {
    CreateTahoma();
    AddLevels({0, 1, 0});
    box.rg_ZhiXuanZhongJieDian(0);
    ASSERT_EQ(box.m_lineNodes, (CIntArray{0, 2}));
    // Node 0 has a child, so its line carries an expand box even while collapsed; node 1 is the
    // one missing from the displayed lines.
    ASSERT_NE(box.m_lineExpandX[0], rg_OrvaneShuXingKuang::kNone);
    EXPECT_TRUE(LineTextHolds(0, kHighlightPixel));
    EXPECT_TRUE(LineTextHolds(0, kWhite));  // white text on it
    // Column 2 is left of the margin of 6, and 7 rows down is the middle of the line, so this
    // pixel is coloured only if the highlight spans the row.
    EXPECT_EQ(CanvasPixel(2, LineY(0) + 7), kWhite);
    EXPECT_FALSE(LineTextHolds(1, kHighlightPixel));
    box.m_fullRowHighlight = 1;
    box.rg_ZhongHuaJieDian(-1);
    EXPECT_EQ(CanvasPixel(2, LineY(0) + 7), kHighlightPixel);
    // With full-row highlight the line's recorded area itself grows to the whole canvas width, so
    // LineTextHolds would then search the entire row.
    EXPECT_EQ(box.m_lineAreaLeft[0], 0);
    EXPECT_EQ(box.m_lineAreaRight[0], box.m_canvas.Width());
}

TEST_F(TreePaintTest, RelationModeTwoColoursTheChildrenOfASelectedTopLevelNode) {
    CreateTahoma();
    box.m_autoRedraw = 0;
    AddLevels({0, 1, 1, 0, 1});
    CIntArray location;
    // The null text goes with a change of state alone: state 2 shows the children, as the five
    // displayed lines below confirm.
    box.rg_ZhiJieDianShuXing(0, nullptr, 2, -1, location, 1);
    // Emptied so that the call for node 3 starts with a blank location, as the call for node 0
    // did.
    location.clear();
    box.rg_ZhiJieDianShuXing(3, nullptr, 2, -1, location, 1);
    box.m_autoRedraw = 1;
    box.m_relationMode = 2;
    box.rg_ZhiXuanZhongJieDian(0);
    ASSERT_EQ(box.m_lineNodes, (CIntArray{0, 1, 2, 3, 4}));
    for (int line : {1, 2}) {
        EXPECT_TRUE(LineTextHolds(line, 0x000000)) << line;  // own colour -1: the default text colour
        EXPECT_FALSE(LineTextHolds(line, kGrey)) << line;
    }
    for (int line : {3, 4}) {
        EXPECT_TRUE(LineTextHolds(line, kGrey)) << line;
        EXPECT_FALSE(LineTextHolds(line, 0x000000)) << line;
    }
}

TEST_F(TreePaintTest, LinesThatAllFitHideTheVerticalBarAndGoBackToTheTop) {
    CreateTahoma();
    AddLevels({0, 0, 0, 0});
    // Asks for node 2 at the top. Four lines need 6 + 4 * 18 = 78 of the 198 pixels, so the
    // request gives way and node 0 stays first.
    box.rg_ZhongHuaJieDian(2);
    EXPECT_EQ(box.m_topNode, 0);
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1, 2, 3}));
    EXPECT_EQ(box.m_verticalBarShown, 0);
    EXPECT_FALSE(box.m_verticalBar.Visible());
    // Bar positions count from 1, so 1 stands for node 0 at the top.
    EXPECT_EQ(box.m_verticalBar.rg_WeiZhi, 1);
    EXPECT_EQ(box.m_refreshGuard.rg_ZhengZaiChuLi, 0);
}

TEST_F(TreePaintTest, ManyLinesShowTheVerticalBarWithItsRange) {
    CreateTahoma(300, 200);
    box.m_autoRedraw = 0;
    for (int i = 0; i < 40; ++i) box.rg_JiaRuGenJieDian(L"line " + std::to_wstring(i), 0, i);
    box.m_autoRedraw = 1;
    box.rg_ZhongHuaJieDian(-1);
    // Client height 198 (the static edge takes one pixel a side) over a pitch of 18.
    ASSERT_EQ(box.ClientHeight(), 198);
    // 198 / 18 is exactly 11.
    EXPECT_EQ(box.m_lineCapacity, 11);
    EXPECT_EQ(box.m_verticalBarShown, 1);
    EXPECT_TRUE(box.m_verticalBar.Visible());
    EXPECT_TRUE(box.m_verticalStrip.Visible());
    // 40 - 11 + 2 = 31. Position 31 puts node 30 at the top, which leaves ten lines for eleven
    // places, so the last line can be scrolled fully into view with a row to spare.
    EXPECT_EQ(box.m_verticalBar.rg_ZuiDaZhi, 40 - box.m_lineCapacity + 2);
    EXPECT_EQ(box.m_verticalBar.rg_NeiRongChiCun, 40);
    EXPECT_EQ(box.m_verticalBar.Left(), box.ClientWidth() - box.m_verticalBar.Width() - 1);
    // Setting the position is enough to scroll: the box follows without an explicit refresh, and
    // position 11 gives top node 10.
    box.m_verticalBar.rg_ZhiWeiZhi(11);
    EXPECT_EQ(box.m_topNode, 10);
    EXPECT_EQ(box.m_lineNodes.front(), 10);
}

TEST_F(TreePaintTest, WithoutAHorizontalBarAWideTextWidensTheCanvasAndBecomesATooltip) {
    CreateTahoma();
    box.rg_JinYongHengXiangGunDongTiao = 1;
    const std::wstring wide(120, L'W');
    box.rg_JiaRuGenJieDian(wide, 0, 0);
    EXPECT_GT(box.m_canvas.Width(), box.ClientWidth());
    EXPECT_EQ(box.m_surface.Width(), box.m_canvas.Width());
    // The canvas ends one margin past the longest text, which keeps the right side as wide as the
    // margin at the top.
    EXPECT_EQ(box.m_canvas.Width(), box.m_lineAreaRight[0] + box.m_margin);
    EXPECT_EQ(box.m_horizontalBarShown, 0);
    EXPECT_FALSE(box.m_horizontalBar.Visible());
    // The text is wider than the client area but under the 1000-character limit, so the tooltip
    // has it whole.
    EXPECT_EQ(box.m_lineTooltips[0], wide);
}

// A hidden horizontal bar must not leave the surface scrolled left.
TEST_F(TreePaintTest, HidingTheHorizontalBarPutsTheSurfaceBackAtTheLeft) {
    CreateTahoma();
    box.rg_JiaRuGenJieDian(std::wstring(120, L'W'), 0, 0);
    ASSERT_EQ(box.m_horizontalBarShown, 1);
    ASSERT_TRUE(box.m_horizontalBar.Visible());
    const int32_t maximum = box.m_horizontalBar.rg_ZuiDaZhi;
    ASSERT_GT(maximum, 3);
    box.m_horizontalBar.rg_ZhiWeiZhi(3);
    // One step of the bar is 15 pixels and positions start at 1, so position 3 gives 15 * (1 - 3)
    // = -30.
    EXPECT_EQ(box.m_surface.Left(), 15 * (1 - 3));
    box.m_horizontalBar.rg_ZhiWeiZhi(maximum);
    // The last position does not follow the 15-pixel step but aligns the right edges, so no empty
    // strip shows beyond the canvas.
    EXPECT_EQ(box.m_surface.Left(), box.ClientWidth() - box.m_surface.Width());
    CIntArray location;
    const std::wstring shorter = L"short";
    // Replacing the text of the only line makes everything fit, which has to hide the bar, reset
    // its position and bring the surface back from its negative offset.
    box.rg_ZhiJieDianShuXing(0, &shorter, -1, -1, location, 0);
    EXPECT_EQ(box.m_horizontalBarShown, 0);
    EXPECT_EQ(box.m_horizontalBar.rg_WeiZhi, 1);
    EXPECT_EQ(box.m_surface.Left(), 0);
    EXPECT_EQ(box.m_canvas.Width(), box.ClientWidth());
}

// A narrower canvas is drawn again at its new width, not copied from the
// wider frame: the full-row highlight ends at the new right edge.
TEST_F(TreePaintTest, ShrinkingTheCanvasDrawsTheLinesAgainAtTheNewWidth) {
    CreateTahoma();
    box.rg_JinYongHengXiangGunDongTiao = 1;
    box.m_fullRowHighlight = 1;
    box.rg_JiaRuGenJieDian(std::wstring(120, L'W'), 0, 0);
    box.rg_JiaRuGenJieDian(L"b", 0, 1);
    box.rg_ZhiXuanZhongJieDian(1);
    const int32_t wide = box.m_canvas.Width();
    ASSERT_GT(wide, box.ClientWidth());
    CIntArray location;
    const std::wstring shorter = L"a";
    box.rg_ZhiJieDianShuXing(0, &shorter, -1, -1, location, 0);
    EXPECT_EQ(box.m_canvas.Width(), box.ClientWidth());
    EXPECT_EQ(box.m_lineAreaRight[1], box.ClientWidth());
    const int32_t edge = box.ClientWidth() - 2;  // the last pixel is the outline, in the background
    EXPECT_EQ(box.m_canvas.Surface().PixelAt(edge, LineY(1) + 7), kHighlightPixel);
    // The canvas and the visible surface are checked separately, as a correct canvas does not show
    // that its picture reached the surface.
    EXPECT_EQ(box.m_surface.Surface().PixelAt(edge, LineY(1) + 7), kHighlightPixel);
}

TEST_F(TreePaintTest, CheckBoxesOfTheThreeStatesAndNoneForTheFourth) {
    CreateTahoma();
    box.m_checkBoxes = 1;
    box.m_autoRedraw = 0;
    for (uint8_t check : {0, 1, 2, 3}) {
        rg_ShuXingJieDianJiLu record;
        record.text = L"c" + std::to_wstring(check);
        record.check = check;
        box.AppendNodeRecord(record);
    }
    box.m_autoRedraw = 1;
    box.rg_ZhongHuaJieDian(-1);
    const int32_t x = 6 + 15 + 4;  // indentation, expand box, gap
    // The value 3 removes the box, but the first three lines share one column at 6 + 15 + 4 = 25.
    EXPECT_EQ(box.m_lineCheckX, (CIntArray{x, x, x, rg_OrvaneShuXingKuang::kNone}));
    // The text starts after the check box of 15 and a gap of 6: 25 + 15 + 6 = 46.
    EXPECT_EQ(box.m_lineAreaLeft[0], x + 15 + 6);
    const COLORREF red = 0x0000FF;
    EXPECT_EQ(CanvasPixel(x, LineY(0)), 0xFF0000);  // the frame, pen 0xFF0000
    // State 0 is an empty frame, state 1 has a red centre, and state 2 is red in the lower left
    // half and white in the upper right, hence the two samples on either side of the diagonal.
    EXPECT_EQ(CanvasPixel(x + 7, LineY(0) + 7), kWhite);
    EXPECT_EQ(CanvasPixel(x + 7, LineY(1) + 7), red);
    EXPECT_EQ(CanvasPixel(x + 4, LineY(2) + 11), red);  // the triangle's lower left
    EXPECT_EQ(CanvasPixel(x + 11, LineY(2) + 4), kWhite);
    EXPECT_EQ(CanvasPixel(x + 7, LineY(3) + 7), kWhite);
    EXPECT_NE(CanvasPixel(x, LineY(3)), 0xFF0000);
}

TEST_F(TreePaintTest, CheckBoxClickTogglesAndAskingFirstCanRefuse) {
    CreateTahoma();
    box.m_checkBoxes = 1;
    box.rg_JiaRuGenJieDian(L"a", 0, 0);
    // Five pixels into the 15-pixel box, well clear of its edges.
    const int32_t x = box.m_lineCheckX[0] + 5;
    box.rg_ShuBiaoAnXia(&box.m_surface, 0, x, LineY(0) + 5, 0);
    CIntArray location;
    EXPECT_EQ(box.Nodes().Check(0, location), 1);
    // The press raises no "clicked" event: hitting the check box is handled apart from hitting the
    // node.
    EXPECT_EQ(events.events, (std::vector<std::string>{"check-changing(0)", "check-changed(0)"}));
    events.Clear();
    // A nonzero answer refuses the change, so the state stays 1 and "check-changed" is not raised.
    // With the answer 0 above, the change went through.
    events.checkAnswer = 1;
    box.rg_ShuBiaoAnXia(&box.m_surface, 0, x, LineY(0) + 5, 0);
    EXPECT_EQ(box.Nodes().Check(0, location), 1);
    EXPECT_EQ(events.events, (std::vector<std::string>{"check-changing(0)"}));
}

TEST_F(TreePaintTest, PicturesSitCentredInTheColumnOfTheLastOnesSize) {
    CreateTahoma();
    const CByteBuffer red = PlainBmp(16, 16, 0xFF0000);
    const CByteBuffer green = PlainBmp(40, 20, 0x00FF00);
    box.rg_JiaRuTuPian(&red);
    box.rg_JiaRuTuPian(&green);
    box.rg_JiaRuGenJieDian(L"red", 0, 0);
    box.rg_JiaRuGenJieDian(L"green", 1, 1);
    box.rg_JiaRuGenJieDian(L"none", 7, 2);
    // The last picture is 40 by 20, yet the row is 40 high: the column is a square of the larger
    // side.
    ASSERT_EQ(box.m_rowHeight, 40);
    const int32_t column = 6 + 15 + 4;
    // The line's area begins at the picture column, not at the text, so it takes in the picture.
    EXPECT_EQ(box.m_lineAreaLeft[0], column);
    EXPECT_EQ(box.m_lineAreaLeft[0] + 40 + 6, column + 46);
    // The red one: 12 pixels in from the column's left and top.
    EXPECT_EQ(CanvasPixel(column + 12, LineY(0) + 12), 0x0000FF);
    // (40 - 16) / 2 = 12, so the red picture covers offsets 12 to 27 both ways; 11 and 28 are the
    // first pixels outside it.
    EXPECT_EQ(CanvasPixel(column + 27, LineY(0) + 27), 0x0000FF);
    EXPECT_EQ(CanvasPixel(column + 11, LineY(0) + 20), kWhite);
    EXPECT_EQ(CanvasPixel(column + 28, LineY(0) + 20), kWhite);
    // The green picture fills the column's width and is centred in height only: (40 - 20) / 2 =
    // 10, which leaves row 9 white.
    EXPECT_EQ(CanvasPixel(column, LineY(1) + 10), 0x00FF00);
    EXPECT_EQ(CanvasPixel(column + 20, LineY(1) + 9), kWhite);
    EXPECT_EQ(CanvasPixel(column + 20, LineY(2) + 20), kWhite);  // index 7: no picture
}

TEST_F(TreePaintTest, ExpandBoxesShowPlusOrMinusAndTreeLinesJoinSiblings) {
    CreateTahoma();
    box.m_autoRedraw = 0;
    AddLevels({0, 1, 2, 1, 0});
    box.m_autoRedraw = 1;
    CIntArray location;
    box.rg_QieHuanZhanKai(0, 1, 0, location);
    ASSERT_EQ(box.m_lineNodes, (CIntArray{0, 1, 3, 4}));
    const int32_t x0 = 6;
    // (15 - 4) / 2 + 2 = 7 in whole numbers, the centre of a box with offsets 0 to 14.
    const int32_t mid = (15 - 4) / 2 + 2;
    EXPECT_EQ(box.m_lineExpandX[0], x0);
    // Each level moves the box 21 pixels to the right.
    EXPECT_EQ(box.m_lineExpandX[1], x0 + 21);
    EXPECT_EQ(box.m_lineExpandX[2], rg_OrvaneShuXingKuang::kNone);
    EXPECT_EQ(CanvasPixel(x0 + mid, LineY(0) + mid), 0x000000);  // the minus
    // Two rows above the centre, a spot the upright of a plus would cover and a minus leaves free.
    EXPECT_NE(CanvasPixel(x0 + mid, LineY(0) + 5), 0x000000);  // no upright: expanded
    EXPECT_EQ(CanvasPixel(x0 + 21 + mid, LineY(1) + 5), 0x000000);  // node 1 collapsed: plus
    EXPECT_EQ(CanvasPixel(x0 + 2, LineY(0) + 2), 0xFF8080);
    // Nodes 1 and 3 are siblings: a line at their connector joins them.
    const int32_t connector = 6 + 21 - 6;
    EXPECT_EQ(CanvasPixel(connector, LineY(1) + 7 + 9), kTreeLine);
    EXPECT_EQ(CanvasPixel(connector, LineY(3) + 7 + 9), kWhite);
}

TEST_F(TreePaintTest, TheDisabledLookIsGreyOnGreyWithoutHighlight) {
    CreateTahoma();
    box.m_disabledLook = 1;
    AddLevels({0, 0});
    box.rg_ZhiXuanZhongJieDian(0);
    EXPECT_EQ(CanvasPixel(1, 1), 0xECECEC);
    EXPECT_TRUE(LineTextHolds(0, kGrey));
    EXPECT_FALSE(LineTextHolds(0, kHighlightPixel));
    EXPECT_TRUE(LineTextHolds(1, kGrey));
}

class ColourAnswers : public Generated<ColourAnswers, CBaseObject> {
public:
    static constexpr char kClassName[] = "ColourAnswers";
    std::vector<int32_t> asked;
    int OnText(CBaseObject*, int, TreeTextColourArgs& args) {
        asked.push_back(args.node);
        return 0x0000FF;
    }
    int OnHighlight(CBaseObject*, int, TreeHighlightArgs& args) {
        // The offset of 1000 lets one list keep the order of both queries and still tell them
        // apart.
        asked.push_back(1000 + args.node);
        return 0x00FF00;
    }
};

TEST_F(TreePaintTest, ColourQueriesDecideTextAndHighlightColours) {
    CreateTahoma();
    ColourAnswers answers;
    box.rg_JieDianWenBenSe.Bind<&ColourAnswers::OnText>(&answers);
    box.rg_JieDianBeiJingSe.Bind<&ColourAnswers::OnHighlight>(&answers);
    box.m_textColourQuery = 1;
    box.m_highlightQuery = 1;
    AddLevels({0, 0});
    box.rg_ZhiXuanZhongJieDian(0);
    // Adding the nodes and selecting one have already asked for colours, so the list is emptied to
    // hold a single refresh.
    answers.asked.clear();
    box.rg_ZhongHuaJieDian(-1);
    // The selected node 0 is asked about its highlight and not its text colour; node 1 is asked
    // about its text colour and not a highlight.
    EXPECT_EQ(answers.asked, (std::vector<int32_t>{1000, 1}));
    EXPECT_TRUE(LineTextHolds(1, 0x0000FF));
    EXPECT_TRUE(LineTextHolds(0, 0x00FF00));  // the text background the query gave
    // Beside the text the rectangle keeps the highlight.
    EXPECT_EQ(CanvasPixel(box.m_lineAreaLeft[0] - 1, LineY(0) + 7), kHighlightPixel);
}

TEST_F(TreePaintTest, ScreenshotOfATreeWithPicturesAndNestedNodes) {
    box.rg_ZiTiMingCheng = L"微软雅黑";
    box.rg_ZiTiDaXiao = 11;
    box.m_checkBoxes = 1;
    Create(360, 300);
    box.m_autoRedraw = 0;
    const uint32_t colours[] = {0x3070C0, 0xC05030, 0x30A040};
    for (uint32_t colour : colours) {
        const CByteBuffer picture = PlainBmp(20, 20, colour);
        box.rg_JiaRuTuPian(&picture);
    }
    const struct {
        const wchar_t* text;
        int level;
        int picture;
        uint8_t state;
        uint8_t check;
    } nodes[] = {
        {L"Programs", 0, 0, 2, 1}, {L"Kestrum.exe", 1, 1, 0, 1}, {L"Tools", 1, 0, 2, 2},
        {L"editor.exe", 2, 2, 0, 0}, {L"viewer.exe", 2, 2, 0, 1}, {L"Games (collapsed)", 1, 0, 0, 0},
        {L"chess.exe", 2, 2, 0, 0}, {L"Services", 0, 0, 3, 3}, {L"watcher.exe", 1, 1, 0, 1},
        {L"进程名称.exe", 0, 1, 0, 0},
    };
    for (const auto& n : nodes) {
        rg_ShuXingJieDianJiLu record;
        record.text = n.text;
        record.level = n.level;
        record.picture = n.picture;
        record.state = n.state;
        record.check = n.check;
        box.AppendNodeRecord(record);
    }
    box.m_autoRedraw = 1;
    box.rg_ZhiXuanZhongJieDian(4);
    ASSERT_TRUE(PumpUntil([&] { return box.Nodes().IndexReady(kTreeParentJob); }, 10000));
    box.rg_ZhongHuaJieDian(-1);
    UpdateWindow(host.Hwnd());
    testsupport::PumpPending();
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1, 2, 3, 4, 5, 7, 8, 9}));
    const testsupport::WindowShot shot = testsupport::ShootWindow(host.Hwnd());
    EXPECT_TRUE(testsupport::SavePng(shot.image, testsupport::ArtifactPath(L"tree-box.png")));
    EXPECT_NE(GetFileAttributesW(testsupport::ArtifactPath(L"tree-box.png").c_str()), INVALID_FILE_ATTRIBUTES);

    // What the shot shows, at surface points. The text of 微软雅黑 11 is 21
    // high here, one more than the pictures: lines every 21 + 3 from y 6,
    // boxes 3 and pictures 1 below a line's top. On a line of level L the
    // expand box starts at 6 + 21 L, the check box 15 + 4 further, the
    // picture 15 + 6 after that and the text 20 + 6 after the picture.
    ASSERT_EQ(box.m_textHeight, 21);
    HWND surface = box.m_surface.Hwnd();
    auto pixel = [&](int x, int y) { return shot.At(surface, x, y); };
    const struct {
        int level;
        COLORREF picture;  // its colour above, as the screen gives it back
        uint8_t check;
        char expand;  // '-' expanded, '+' collapsed, ' ' no children
        bool stub;    // a tree line joins it to a sibling
    } lines[] = {
        {0, 0xC07030, 1, '-', false}, {1, 0x3050C0, 1, ' ', true},  {1, 0xC07030, 2, '-', true},
        {2, 0x40A030, 0, ' ', true},  {2, 0x40A030, 1, ' ', true},  {1, 0xC07030, 0, '+', true},
        {0, 0xC07030, 3, '-', false}, {1, 0x3050C0, 1, ' ', false}, {0, 0x3050C0, 0, ' ', false},
    };
    constexpr COLORREF kRed = 0x0000FF;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const int y = 6 + 24 * i;
        const int x0 = 6 + 21 * lines[i].level;
        const int check = x0 + 19;
        const int textX = check + 21 + 26;
        // The expand box, 15 a side from y + 3: its frame, its minus, and the
        // upright of a plus. A line without children shows no box, and the
        // stub of its tree line runs where the minus would be.
        const bool expandBox = lines[i].expand != ' ';
        EXPECT_EQ(pixel(x0 + 2, y + 5), expandBox ? 0xFF8080 : kWhite);
        EXPECT_EQ(pixel(x0 + 9, y + 10), expandBox ? 0x000000 : lines[i].stub ? kTreeLine : kWhite);
        EXPECT_EQ(pixel(x0 + 7, y + 7), lines[i].expand == '+' ? 0x000000 : kWhite);
        // The check box, 15 a side from y + 3, in its state: filled when
        // ticked, its lower left triangle in the third state.
        const uint8_t state = lines[i].check;
        EXPECT_EQ(pixel(check, y + 10), state <= 2 ? 0xFF0000 : kWhite);
        EXPECT_EQ(pixel(check + 7, y + 12), state == 1 || state == 2 ? kRed : kWhite);
        EXPECT_EQ(pixel(check + 4, y + 14), state == 1 || state == 2 ? kRed : kWhite);
        EXPECT_EQ(pixel(check + 11, y + 6), state == 1 ? kRed : kWhite);
        // The picture, filling its column.
        EXPECT_EQ(pixel(check + 21, y + 1), lines[i].picture);
        EXPECT_EQ(pixel(check + 21 + 19, y + 20), lines[i].picture);
        // The text: black ink after the picture, white on the highlight for
        // the selected line 4.
        const bool selected = i == 4;
        EXPECT_GT(shot.CountNear(surface, RECT{textX, y, textX + 40, y + 21}, selected ? kWhite : 0x000000,
                                 testsupport::kInkTolerance),
                  15);
        EXPECT_EQ(shot.CountNear(surface, RECT{textX - 2, y - 1, textX + 40, y + 22}, kHighlightPixel) > 100, selected);
    }
    EXPECT_EQ(pixel(6 + 42 + 19 + 21 + 26 - 1, 6 + 24 * 4 + 10), kHighlightPixel);  // beside "viewer.exe"
    // Tree lines: the level-1 siblings "Kestrum.exe", "Tools" and "Games"
    // hang on one upright at 27 - 6, which ends at the last of them.
    for (int i : {2, 3, 4, 5}) EXPECT_EQ(pixel(21, 6 + 24 * i), kTreeLine) << i;
    EXPECT_EQ(pixel(21, 6 + 24 * 6 + 10), kWhite);
}

// Presses far to the right: the "none" marker of a line without an expand
// or check box is never mistaken for a part.
TEST_F(TreePaintTest, PressesFarRightNeverHitTheNoneMarker) {
    CreateTahoma();
    AddLevels({0, 0});
    // The marker is itself a number that a press could carry, and adding a box's width to a value
    // this near the limit would overflow. Both have to end as a click on no node, -1.
    for (int32_t x : {INT32_MAX, INT32_MAX - 1, INT32_MAX - 8, rg_OrvaneShuXingKuang::kNone + 0}) {
        events.Clear();
        box.rg_ShuBiaoAnXia(&box.m_surface, 0, x, LineY(1) + 3, 0);
        EXPECT_EQ(events.events, (std::vector<std::string>{"clicked(-1)"})) << x;
    }
}

}  // namespace
