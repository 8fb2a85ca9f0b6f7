/*
 * Checks a caption label by reading pixels from its visible surface after redraws at a known line
 * height, and by sending mouse messages to its two surfaces. Each test sets the label's fields
 * first and creates the window itself, because several properties behave differently before and
 * after creation. Fields written directly show only after the redraw call, while the caption and
 * font setters act by themselves. The recorder counts the clicks and moves that the label passes
 * on.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "components/label/SectionLabel.h"
#include "components/tests/ComponentTestHost.h"
#include "components/tests/FixedTextExtent.h"
#include "tests/support/TestSupport.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

constexpr COLORREF kAccent = 0xBC1D41;
constexpr COLORREF kGuide = 0xC0C0C0;

class LabelRecorder : public Generated<LabelRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "LabelRecorder";
    int clicks = 0;
    int moves = 0;
    POINT last{-1, -1};
    int OnClick(CBaseObject*, int, LabelClickedArgs& args) {
        ++clicks;
        last = POINT{args.x, args.y};
        return 0;
    }
    int OnMove(CBaseObject*, int, LabelMouseMovedArgs&) {
        ++moves;
        return 0;
    }
};

// A label 300 x 60, redrawn with a line height of 20 where the test says so.
class SectionLabelTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Open(60, 60, 400, 200)); }
    void TearDown() override {
        label.DestroyNativeWindow();
        host.DestroyNativeWindow();
    }
    // Kept apart from SetUp so that a test can set fields while the label has no window yet. The
    // handlers are bound first and so catch events from the start.
    void Create() {
        label.rg_BeiDanJi.Bind<&LabelRecorder::OnClick>(&recorder);
        label.rg_ShuBiaoYiDong.Bind<&LabelRecorder::OnMove>(&recorder);
        ASSERT_TRUE(host.CreateChild(label, 101, 10, 10, 300, 60));
        // The surface may hold a marker for the button face instead of a real colour. It is
        // resolved here, since pixels can only be compared with an actual colour.
        background = label.rg_HuiTuBan.BackgroundColor() == kColorButtonFace
                         ? GetSysColor(COLOR_BTNFACE)
                         : label.rg_HuiTuBan.BackgroundColor();
    }
    void DrawAtLineHeight20() {
        // Creation measures the line height from the font, so this must come after it. The fixed
        // 20 frees the expected geometry from the installed fonts: a block 4 wide and 26 high,
        // with the underline at y = 26.
        label.rg_HangGao = 20;
        label.rg_ZhongHua();
    }
    COLORREF At(int x, int y) const { return label.rg_XianShiBan.Surface().PixelAt(x, y); }
    // The leftmost and topmost pixel of the caption (drawn in its own colour)
    // within the block's height, right of x0.
    POINT CaptionInk(int x0, COLORREF textColour) const {
        // Starts beyond the label, so a caption that left no matching pixel returns 1000 and fails
        // the upper bounds in the tests.
        POINT ink{1000, 1000};
        // Rows 1 to 25 leave out the overline at 0 and the underline at 26, which may have the
        // caption's colour.
        for (int y = 1; y < 26; ++y)
            for (int x = x0; x < 300; ++x)
                if (At(x, y) == textColour) {
                    ink.x = std::min<LONG>(ink.x, x);
                    ink.y = std::min<LONG>(ink.y, y);
                }
        return ink;
    }

    testsupport::InputSeams seams;
    ScopedSeams scoped{seams};
    testsupport::ShownHost host;
    LabelRecorder recorder;
    rg_OrvaneBiaoQian label;
    COLORREF background = 0;
};

TEST_F(SectionLabelTest, DefaultsDrawBlockUnderlineAndCaption) {
    label.rg_WenBenYanSe = 0x00C000;  // told apart from the block and the line
    label.rg_BiaoTi = L"HHHH";
    Create();
    DrawAtLineHeight20();
    // Block 0.2 x 20 = 4 wide and 20 + 6 = 26 high.
    EXPECT_EQ(At(0, 0), kAccent);
    EXPECT_EQ(At(3, 25), kAccent);
    EXPECT_EQ(At(4, 10), background);
    EXPECT_EQ(At(2, 26), kAccent);  // the underline, at y = 26 across the whole width
    EXPECT_EQ(At(150, 26), kAccent);
    EXPECT_EQ(At(299, 26), kAccent);
    EXPECT_EQ(At(150, 25), background);
    EXPECT_EQ(At(150, 27), background);
    EXPECT_EQ(At(150, 0), background);  // no overline
    EXPECT_EQ(At(299, 40), background);  // no guide line
    // The caption starts at (4 + 4, 4); "H" has ink at its left edge.
    const POINT ink = CaptionInk(4, 0x00C000);
    EXPECT_GE(ink.x, 8);
    EXPECT_LE(ink.x, 10);
    EXPECT_GE(ink.y, 4);
    EXPECT_LE(ink.y, 12);
    // What is shown is the drawing surface's frame.
    EXPECT_EQ(label.rg_HuiTuBan.Surface().PixelAt(0, 0), kAccent);
}

TEST_F(SectionLabelTest, ACaptionInTheDefaultColourTakesTheAccent) {
    label.rg_BiaoTi = L"HHHH";
    Create();
    DrawAtLineHeight20();
    // The search starts at x = 4 because the block in columns 0 to 3 has the accent colour too and
    // would be taken for the caption.
    EXPECT_GE(CaptionInk(4, kAccent).x, 8);
    EXPECT_LT(CaptionInk(4, kAccent).x, 300);
}

TEST_F(SectionLabelTest, BlockWidthMinusOneDrawsNoBlockTenIsTenPixels) {
    label.rg_WenBenYanSe = 0x00C000;
    label.rg_BiaoTi = L"HHHH";
    label.rg_FangKuaiKuanDu = -1;
    Create();
    DrawAtLineHeight20();
    EXPECT_EQ(At(0, 10), background);
    EXPECT_EQ(At(0, 26), kAccent);  // the underline stays
    // Without a block the caption keeps only its gap of 4, so the search can start at the left
    // edge.
    const POINT ink = CaptionInk(0, 0x00C000);
    EXPECT_GE(ink.x, 4);  // at trunc(0.2 x 20) from the left
    EXPECT_LE(ink.x, 6);

    label.rg_FangKuaiKuanDu = 10;
    label.rg_ZhongHua();
    EXPECT_EQ(At(9, 10), kAccent);
    EXPECT_EQ(At(10, 10), background);
    // The caption follows the block's real width: 10 + 4 = 14.
    EXPECT_GE(CaptionInk(10, 0x00C000).x, 14);
}

TEST_F(SectionLabelTest, LineStylesPickUnderlineOverlineBothOrNone) {
    // With no caption, an accent pixel at x = 200 can only come from a line.
    label.rg_BiaoTi = L"";
    Create();
    struct Case {
        int32_t style;
        bool under, over;
    } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {3, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        label.rg_XianXing = c.style;
        DrawAtLineHeight20();
        EXPECT_EQ(At(200, 26) == kAccent, c.under);
        EXPECT_EQ(At(200, 0) == kAccent, c.over);
        EXPECT_EQ(At(299, 0) == kAccent, c.over);
    }
}

TEST_F(SectionLabelTest, TheOverlineCanEndWhereTheCaptionEnds) {
    // Replaces the text measuring with fixed sizes, so that the end of the overline can be checked
    // to the pixel with whatever font is installed.
    FixedTextExtent extent;
    label.rg_ZiTi = L"Overline label test, 11";
    label.rg_BiaoTi = L"abc";  // 30 pixels wide in the fixed extent
    label.rg_XianXing = 1;
    label.rg_ShangXianDaoBiaoTi = 1;
    Create();
    DrawAtLineHeight20();
    EXPECT_EQ(At(37, 0), kAccent);  // 30 + 4 + 4, the end itself excluded
    EXPECT_EQ(At(38, 0), background);
    label.rg_ShangXianDaoBiaoTi = 0;
    label.rg_ZhongHua();
    EXPECT_EQ(At(299, 0), kAccent);
}

TEST_F(SectionLabelTest, GuideLinesDottedBelowTheBlockOrSolidAtTheRightEdge) {
    label.rg_BiaoTi = L"";
    label.rg_DaoXian = 0;
    Create();
    DrawAtLineHeight20();
    // Dotted at x = 4 / 2 from 26 + trunc(0.3 x 26) = 33 down.
    EXPECT_EQ(At(2, 32), background);
    EXPECT_EQ(At(2, 33), kGuide);
    int guide = 0, gaps = 0;
    // The column has 27 pixels below the start. Counting both colours proves that the line is
    // dotted without fixing where each dot falls.
    for (int y = 33; y < 60; ++y) (At(2, y) == kGuide ? guide : gaps)++;
    EXPECT_GT(guide, 5);
    EXPECT_GT(gaps, 5);
    EXPECT_EQ(At(299, 40), background);

    label.rg_DaoXian = 1;
    // -2 makes the guide line take the accent colour instead of a colour of its own.
    label.rg_DaoXianYanSe = -2;
    label.rg_ZhongHua();
    EXPECT_EQ(At(2, 40), background);
    EXPECT_EQ(At(299, 27), kAccent);  // solid from the underline down, in the accent
    EXPECT_EQ(At(299, 59), kAccent);
    EXPECT_EQ(At(299, 25), background);
}

TEST_F(SectionLabelTest, CaptionAndFontSetBeforeCreationAreKeptAsGiven) {
    label.rg_BiaoTi = L"<b>保持运行的程序列表</b>";
    label.rg_ZhiBiaoTi(L"<b>保持运行的程序列表</b>\r\nsecond");
    label.rg_ZhiZiTi(L"微软雅黑, 13, 0, 0, 0, 0, 0");
    EXPECT_EQ(label.rg_BiaoTi, L"<b>保持运行的程序列表</b>\r\nsecond");
    // Zero means not yet measured: without a window, setting a font only stores its text.
    EXPECT_EQ(label.rg_HangGao, 0);
    Create();
    EXPECT_EQ(label.rg_BiaoTi, L"<b>保持运行的程序列表</b>\r\nsecond");
    EXPECT_EQ(label.rg_HuiTuBan.FontText(), L"微软雅黑, 13, 0, 0, 0, 0, 0");
    EXPECT_GT(label.rg_HangGao, 0);  // measured by the created handler
}

TEST_F(SectionLabelTest, ATaggedMultiLineCaptionSetAfterCreationKeepsItsFirstPlainLine) {
    Create();
    // Lines that are blank are skipped, the tags are removed, and the spaces around what remains
    // are trimmed. The text after the first filled line is dropped.
    label.rg_ZhiBiaoTi(L"\r\n   \r\n  <font color=red>第一</font>行  \r\nsecond line");
    EXPECT_EQ(label.rg_BiaoTi, L"第一行");
}

TEST_F(SectionLabelTest, AFontSetAfterCreationIsAppliedAndMeasuredAtOnce) {
    FixedTextExtent extent;
    Create();
    label.rg_ZhiZiTi(L"Label font test, 13");
    EXPECT_EQ(label.rg_ZiTi, L"Label font test, 13");
    EXPECT_EQ(label.rg_HuiTuBan.FontText(), L"Label font test, 13");
    EXPECT_EQ(label.rg_HangGao, 18);  // the fixed extent of the sample, which holds "国"
}

TEST_F(SectionLabelTest, NothingIsDrawnBeforeTheFirstShownEvent) {
    // Hidden before creation, so that the window exists but has not had its first shown event.
    label.SetVisible(false);
    Create();
    EXPECT_EQ(label.rg_YiXianShi, 0);
    label.rg_HangGao = 20;
    // Has no effect while the shown flag is 0, so the pixel stays background. Showing the label
    // then draws the block without another call.
    label.rg_ZhongHua();
    EXPECT_EQ(label.rg_HuiTuBan.Surface().PixelAt(0, 0), background);
    label.SetVisible(true);
    EXPECT_EQ(label.rg_YiXianShi, 1);
    EXPECT_EQ(label.rg_HuiTuBan.Surface().PixelAt(0, 0), kAccent);
}

TEST_F(SectionLabelTest, ClicksFromEitherSurfaceMovesFromTheVisibleOne) {
    Create();
    SendMessageW(label.rg_XianShiBan.Hwnd(), WM_LBUTTONDOWN, 0, ClientPoint(12, 7));
    ASSERT_EQ(recorder.clicks, 1);
    EXPECT_EQ(recorder.last.x, 12);
    EXPECT_EQ(recorder.last.y, 7);
    // Clicks on the hidden drawing surface are passed on as well, unlike the mouse moves below, of
    // which only the visible surface's one counts.
    SendMessageW(label.rg_HuiTuBan.Hwnd(), WM_LBUTTONDOWN, 0, ClientPoint(1, 1));
    EXPECT_EQ(recorder.clicks, 2);
    SendMessageW(label.rg_XianShiBan.Hwnd(), WM_MOUSEMOVE, 0, ClientPoint(3, 3));
    SendMessageW(label.rg_HuiTuBan.Hwnd(), WM_MOUSEMOVE, 0, ClientPoint(3, 3));
    EXPECT_EQ(recorder.moves, 1);
}

TEST_F(SectionLabelTest, SurfacesCoverTheLabelAfterEverySizeChange) {
    Create();
    EXPECT_EQ(label.rg_XianShiBan.Left(), 0);
    EXPECT_EQ(label.rg_XianShiBan.Width(), 300);
    EXPECT_EQ(label.rg_XianShiBan.Height(), 60);
    EXPECT_FALSE(label.rg_HuiTuBan.Visible());
    ASSERT_TRUE(label.Move(10, 10, 200, 40));
    EXPECT_EQ(label.rg_HuiTuBan.Width(), 200);
    EXPECT_EQ(label.rg_XianShiBan.Height(), 40);
    EXPECT_STREQ(label.rg_QuBenLeiXinXi().name, "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneBiaoQian");
    // The design size is fixed and does not follow the label, which is 200 x 40 at this point.
    EXPECT_EQ(label.rg_QuSheJiKuanDu(), 468);
    EXPECT_EQ(label.rg_QuSheJiGaoDu(), 306);
}

}  // namespace
