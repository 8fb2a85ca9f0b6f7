// The colour chooser's grid under the pointer, pinning, the saturation bar,
// and the paste and copy texts of its labels and boxes. The clipboard and
// the Ctrl key come from the test's seams.
#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <vector>

#include "components/tests/ColourChooserTestSupport.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;
using choosertest::OwnerWindow;
using choosertest::RunChooser;
using testsupport::PumpUntil;

namespace {

// Points inside swatches of the 96-dpi grid (785 x 416, gap 3) and the
// colours worked out by hand for them at saturation 240.
constexpr POINT kOnRow2Column3{90, 33};   // swatch 79..101 x 28..38: hue 16, lightness 41
// Columns repeat every 26 pixels: 23 of swatch and 3 of gap. Column 15 therefore covers 391..413,
// which is where the tests that read x = 404 look.
constexpr POINT kOnRow2Column4{115, 33};  // swatch 105..127 x 28..38: hue 16, lightness 49
// The gap between the two swatches is 102..104, and this is its middle.
constexpr POINT kInAGap{103, 33};
// Components are truncated, not rounded: 0.3417 x 255 = 87.1 gives 87, and 0.4 of that, 34.85,
// gives 34. The value is a COLORREF, so red 0x57 is the lowest byte.
constexpr int32_t kRow2Column3Colour = 0x002257;  // q = 0.3417, f = 0.4: red 87, green 34
// Column 78 lies in the gap, so it has the background colour until the swatch is drawn larger.
// That makes this one pixel a test for the highlight.
constexpr int kRow2Column3FrameX = 78;             // its left edge, one pixel out when highlighted
constexpr int kRow2Column4FrameX = 104;

class ChooserFieldsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(owner.Open(300, 200, 200, 30)); }
    void TearDown() override { owner.DestroyNativeWindow(); }

    // The key flags are 0 even in the Ctrl test, because the chooser learns about Ctrl from the
    // seams.
    void Move(POINT at) {
        SendMessageW(chooser.rg_SeGeHuaBan.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    }
    // No button-down message comes first: the chooser acts on the release, left to choose and
    // right to pin.
    void Release(POINT at, bool right = false) {
        SendMessageW(chooser.rg_SeGeHuaBan.Hwnd(), right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    // A left press on a label pastes from the clipboard seam; the right release below copies to
    // it.
    void Press(CLabel& label) { SendMessageW(label.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3)); }
    void RightRelease(CLabel& label) { SendMessageW(label.Hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(3, 3)); }
    COLORREF GridPixel(int x, int y) { return chooser.rg_SeGeHuaBan.Surface().PixelAt(x, y); }

    // The texts of the eight boxes as one value, so a single comparison covers them all and a
    // failure prints them together. The member order must match the braces in BoxTexts and in the
    // tests' tables.
    struct Boxes {
        std::wstring r, g, b, e, s, l, decimal, hex;
        // Compares the text itself, so #00ff80 and #00FF80 are different.
        bool operator==(const Boxes&) const = default;
        // GoogleTest finds this friend by argument-dependent lookup and prints readable texts
        // instead of raw bytes.
        friend void PrintTo(const Boxes& b, std::ostream* os) {
            *os << testing::PrintToString(std::vector<std::wstring>{b.r, b.g, b.b, b.e, b.s, b.l, b.decimal, b.hex});
        }
    };
    Boxes BoxTexts() {
        return {chooser.rg_HongKuang.Text(),     chooser.rg_LvKuang.Text(),         chooser.rg_LanKuang.Text(),
                chooser.rg_SeDiaoKuang.Text(),   chooser.rg_BaoHeDuKuang.Text(),    chooser.rg_LiangDuKuang.Text(),
                chooser.rg_ShiJinZhiKuang.Text(), chooser.rg_ShiLiuJinZhiKuang.Text()};
    }
    // The current-colour label also carries the chooser's messages, such as a refused paste or a
    // finished copy, so tests read those here as well.
    std::wstring Caption() { return chooser.rg_DangQianYanSeBiaoQian.Text(); }

    testsupport::InputSeams seams = choosertest::ChooserSeams();
    ScopedSeams scoped{seams};
    OwnerWindow owner;
    rg_OrvaneYanSeXuanZeChuangKouLei chooser;
};

TEST_F(ChooserFieldsTest, ThePointerShowsItsSwatchInEveryBoxAndAReleaseChoosesIt) {
    // RunChooser returns the chosen colour after the callback has ended and the window is gone, so
    // the result is checked outside the callback.
    const int32_t result = RunChooser(chooser, owner.Hwnd(), 0x808080, [&] {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        ASSERT_EQ(GridPixel(kRow2Column3FrameX, 33), face);
        Move(kOnRow2Column3);
        EXPECT_EQ(chooser.rg_DangQianHang, 2);
        EXPECT_EQ(chooser.rg_DangQianLie, 3);
        // Two sets of components are kept: those of the swatch under the pointer and those the
        // boxes show. They agree here and part only while a colour is pinned.
        EXPECT_EQ(chooser.rg_SeGeESL, (CIntArray{16, 240, 41}));
        EXPECT_EQ(chooser.rg_DangQianESL, (CIntArray{16, 240, 41}));
        // The decimal and hexadecimal boxes use web order, red first: 87 x 65536 + 34 x 256 + 0 =
        // 5710336, or #572200.
        EXPECT_EQ(BoxTexts(), (Boxes{L"87", L"34", L"0", L"16", L"240", L"41", L"5710336", L"#572200"}));
        // Drawn one pixel larger on every side.
        EXPECT_EQ(GridPixel(kRow2Column3FrameX, 33), 0x999999u);

        // The next swatch takes the highlight; the old one is drawn plain again.
        Move(kOnRow2Column4);
        EXPECT_EQ(chooser.rg_LiangDuKuang.Text(), L"49");
        EXPECT_EQ(GridPixel(kRow2Column3FrameX, 33), face);
        EXPECT_EQ(GridPixel(kRow2Column4FrameX, 33), 0x999999u);

        // In a gap nothing is under the pointer, and a release chooses nothing.
        Move(kInAGap);
        EXPECT_EQ(chooser.rg_DangQianHang, -1);
        Release(kInAGap);
        EXPECT_TRUE(chooser.HasWindow());

        // The gap left the current row at -1, so the pointer has to return to a swatch before a
        // release can choose one.
        Move(kOnRow2Column3);
        Release(kOnRow2Column3);
        EXPECT_FALSE(chooser.HasWindow());
    });
    // The result has red in the low byte, 0x002257, while the box showed the same colour as
    // #572200.
    EXPECT_EQ(result, kRow2Column3Colour);
}

TEST_F(ChooserFieldsTest, WithCtrlHeldThePointerChangesNoBoxNoHighlightAndChoosesNothing) {
    RunChooser(chooser, owner.Hwnd(), 0x808080, [&] {
        const Boxes before = BoxTexts();
        seams.SetHeld(VK_CONTROL, true);
        Move(kOnRow2Column3);
        EXPECT_EQ(BoxTexts(), before);
        EXPECT_EQ(chooser.rg_DangQianHang, -1);
        EXPECT_EQ(chooser.rg_ShangCiHang, -1);
        EXPECT_EQ(GridPixel(kRow2Column3FrameX, 33), GetSysColor(COLOR_BTNFACE));
        Release(kOnRow2Column3);
        EXPECT_TRUE(chooser.HasWindow());
        EXPECT_EQ(chooser.rg_XuanDingYanSe, -1);

        seams.SetHeld(VK_CONTROL, false);
        Move(kOnRow2Column3);
        EXPECT_EQ(chooser.rg_LiangDuKuang.Text(), L"41");
    });
}

// Walks through pin, move the pin and unpin in one run, each step starting from the state the last
// one left.
TEST_F(ChooserFieldsTest, PinningKeepsTheBoxesMovesWithARightReleaseAndEndsOnThePinnedSwatch) {
    RunChooser(chooser, owner.Hwnd(), 0x808080, [&] {
        EXPECT_EQ(Caption(), L"当前颜色 (右击下面色格可钉住数值不动)");
        // The swatch must be highlighted before the right release, or nothing is pinned.
        Move(kOnRow2Column3);
        Release(kOnRow2Column3, true);
        EXPECT_EQ(chooser.rg_YiDingZhu, 1);
        EXPECT_EQ(Caption(), L"当前颜色 (已钉.同色右击解钉.不同色右击再钉)");
        const Boxes pinned = BoxTexts();

        Move(kOnRow2Column4);
        EXPECT_EQ(BoxTexts(), pinned);
        // The swatch components follow the pointer to lightness 49 while the shown ones stay at
        // the pinned 41. Keeping both is what lets a pin hold the boxes without stopping the
        // highlight.
        EXPECT_EQ(chooser.rg_SeGeESL, (CIntArray{16, 240, 49}));
        EXPECT_EQ(chooser.rg_DangQianESL, (CIntArray{16, 240, 41}));
        EXPECT_EQ(GridPixel(kRow2Column4FrameX, 33), 0x999999u);  // the highlight still follows

        // A right release on another swatch moves the pin there.
        Release(kOnRow2Column4, true);
        EXPECT_EQ(chooser.rg_YiDingZhu, 1);
        EXPECT_EQ(chooser.rg_LiangDuKuang.Text(), L"49");
        EXPECT_EQ(chooser.rg_DangQianESL, (CIntArray{16, 240, 49}));

        // On the pinned swatch it unpins, and the swatch is shown again.
        Release(kOnRow2Column4, true);
        EXPECT_EQ(chooser.rg_YiDingZhu, 0);
        EXPECT_EQ(Caption(), L"当前颜色 (右击下面色格可钉住数值不动)");
        EXPECT_EQ(chooser.rg_ShangCiHang, 2);
        EXPECT_EQ(chooser.rg_ShangCiLie, 4);
        EXPECT_EQ(GridPixel(kRow2Column4FrameX, 33), 0x999999u);
        // After unpinning, a plain move changes the boxes again.
        Move(kOnRow2Column3);
        EXPECT_EQ(chooser.rg_LiangDuKuang.Text(), L"41");
    });
}

TEST_F(ChooserFieldsTest, ARightReleaseBeforeAnySwatchWasHighlightedDoesNotPin) {
    // No move is sent, so no swatch has become current; the release position alone is not enough
    // to pin.
    RunChooser(chooser, owner.Hwnd(), 0, [&] {
        Release(kOnRow2Column3, true);
        EXPECT_EQ(chooser.rg_YiDingZhu, 0);
    });
}

// The bar runs backwards: saturation is 241 minus the position, so position 1 is the full 240 and
// 241 is 0.
TEST_F(ChooserFieldsTest, TheSaturationBarTurnsTheGridGreyAndNamesTheSaturation) {
    RunChooser(chooser, owner.Hwnd(), 0x0000FF, [&] {
        rg_OrvaneGunDongTiao1& bar = chooser.rg_BaoHeDuTiao;
        EXPECT_EQ(GridPixel(404, 6), 0x0808FEu);  // swatch (0, 15)
        bar.rg_ZhiWeiZhi(241);
        EXPECT_EQ(chooser.rg_BaoHeDu, 0);
        // Red opened as hue 0, saturation 240, lightness 120; the bar replaces the saturation and
        // leaves the other two.
        EXPECT_EQ(chooser.rg_DangQianESL, (CIntArray{0, 0, 120}));
        EXPECT_EQ(chooser.rg_BaoHeDuKuang.Text(), L"0");
        EXPECT_EQ(chooser.rg_ShiLiuJinZhiKuang.Text(), L"#7F7F7F");  // the grey of lightness 120: trunc(127.5)
        EXPECT_EQ(Caption(), L"当前颜色 (右击下面色格可钉住数值不动) 饱和度0");
        // Lightness 124 gives 124 / 240 x 255 = 131.75, truncated to 131, or 0x83 in each
        // component.
        EXPECT_EQ(GridPixel(404, 6), 0x838383u);  // the grey of lightness 124
        bar.rg_ZhiWeiZhi(1);
        // At 240 the caption drops its saturation suffix.
        EXPECT_EQ(Caption(), L"当前颜色 (右击下面色格可钉住数值不动)");
        EXPECT_EQ(GridPixel(404, 6), 0x0808FEu);

        // A press on the bar's right end box steps ten positions.
        CPainter& face = bar.rg_XianShiBan;
        // Three pixels in from the right edge falls in the end box. Ten steps from position 1 make
        // 11, and 241 - 11 = 230.
        SendMessageW(face.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(face.Width() - 3, 8));
        EXPECT_EQ(chooser.rg_BaoHeDu, 230);
        EXPECT_EQ(Caption(), L"当前颜色 (右击下面色格可钉住数值不动) 饱和度230");
        // Ends the press so that the bar is not left with its button held down.
        SendMessageW(face.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(face.Width() - 3, 8));
    });
}

// The name, brackets and spaces are optional. Each piece is read as far as it is a number, so 1x
// gives 1, +7 gives 7 and junk gives 0.
TEST_F(ChooserFieldsTest, PastingRgbAndEslWithAndWithoutNameAndBrackets) {
    const struct {
        bool esl;
        const wchar_t* clipboard;
        Boxes boxes;
    } cases[] = {
        {false, L"RGB (255, 0, 0)", {L"255", L"0", L"0", L"0", L"240", L"120", L"16711680", L"#FF0000"}},
        {false, L"255,0,0", {L"255", L"0", L"0", L"0", L"240", L"120", L"16711680", L"#FF0000"}},
        // Blue highest: hue (0.5 + 4 - 1) x 40, saturation 0.5, lightness 18.8.
        {false, L"(10,20,30)", {L"10", L"20", L"30", L"140", L"120", L"18", L"660510", L"#0A141E"}},
        // Green highest: hue (6/7 + 2 - 1) x 40 = 74.3, lightness 3.3.
        {false, L"RGB ( 1x, +7 , junk )", {L"1", L"7", L"0", L"74", L"240", L"3", L"67328", L"#010700"}},
        {true, L"ESL (0,240,120)", {L"255", L"0", L"0", L"0", L"240", L"120", L"16711680", L"#FF0000"}},
        {true, L"160,240,120", {L"0", L"0", L"255", L"160", L"240", L"120", L"255", L"#0000FF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.clipboard)));
        // A new chooser for each case, so that no text or message from the previous one can
        // satisfy the checks.
        rg_OrvaneYanSeXuanZeChuangKouLei fresh;
        RunChooser(fresh, owner.Hwnd(), 0x808080, [&] {
            seams.clipboard = c.clipboard;
            SendMessageW((c.esl ? fresh.rg_ESLBiaoQian : fresh.rg_RGBBiaoQian).Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                         MAKELPARAM(3, 3));
            // BoxTexts reads the fixture's chooser, so the boxes of this local one are collected
            // by hand in the same order.
            const Boxes shown{fresh.rg_HongKuang.Text(),      fresh.rg_LvKuang.Text(),
                              fresh.rg_LanKuang.Text(),       fresh.rg_SeDiaoKuang.Text(),
                              fresh.rg_BaoHeDuKuang.Text(),   fresh.rg_LiangDuKuang.Text(),
                              fresh.rg_ShiJinZhiKuang.Text(), fresh.rg_ShiLiuJinZhiKuang.Text()};
            EXPECT_EQ(shown, c.boxes);
        });
    }
}

// The number of pieces decides, not their content: a,b,c,d is refused for having four, while the
// test above accepts junk as one of three.
TEST_F(ChooserFieldsTest, AWrongPieceCountShowsTheMessageAndChangesNothing) {
    const struct {
        bool esl;
        const wchar_t* clipboard;
        const wchar_t* message;
    } cases[] = {
        {false, L"255,0", L"你粘贴的RGB不合规，格式为 RGB (128,128,128)"},
        {false, L"RGB (1,2,3,4)", L"你粘贴的RGB不合规，格式为 RGB (128,128,128)"},
        {false, L"", L"你粘贴的RGB不合规，格式为 RGB (128,128,128)"},
        {true, L"ESL (128,240)", L"你粘贴的ESL不合规，格式为 ESL (128,240,120)"},
        {true, L"a,b,c,d", L"你粘贴的ESL不合规，格式为 ESL (128,240,120)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.clipboard)));
        rg_OrvaneYanSeXuanZeChuangKouLei fresh;
        RunChooser(fresh, owner.Hwnd(), 0x808080, [&] {
            seams.clipboard = c.clipboard;
            // Remembered before the press, to show that a refused paste leaves the boxes as they
            // were.
            const std::wstring decimal = fresh.rg_ShiJinZhiKuang.Text();
            SendMessageW((c.esl ? fresh.rg_ESLBiaoQian : fresh.rg_RGBBiaoQian).Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                         MAKELPARAM(3, 3));
            EXPECT_EQ(fresh.rg_DangQianYanSeBiaoQian.Text(), c.message);
            EXPECT_EQ(fresh.rg_ShiJinZhiKuang.Text(), decimal);
            EXPECT_EQ(fresh.rg_HongKuang.Text(), L"128");
        });
    }
}

TEST_F(ChooserFieldsTest, PastingTheDecimalAndHexadecimalTexts) {
    RunChooser(chooser, owner.Hwnd(), 0x808080, [&] {
        seams.clipboard = L"65280";
        Press(chooser.rg_ShiJinZhiBiaoQian);
        // 65280 is 0x00FF00 in web order, pure green: a third of the way round the 240 steps of
        // hue, at 80.
        EXPECT_EQ(BoxTexts(), (Boxes{L"0", L"255", L"0", L"80", L"240", L"120", L"65280", L"#00FF00"}));
        seams.clipboard = L"#123456";
        Press(chooser.rg_ShiLiuJinZhiBiaoQian);
        EXPECT_EQ(chooser.rg_HongKuang.Text(), L"18");
        // 0x12, 0x34 and 0x56 are 18, 52 and 86, and 18 x 65536 + 52 x 256 + 86 = 1193046.
        EXPECT_EQ(chooser.rg_ShiJinZhiKuang.Text(), L"1193046");
        EXPECT_EQ(chooser.rg_ShiLiuJinZhiKuang.Text(), L"#123456");
        // The current-colour label pastes nothing.
        seams.clipboard = L"RGB (1,1,1)";
        // The clipboard holds a text that the RGB label would accept, so an unchanged 18 means
        // this label ignored the press.
        Press(chooser.rg_DangQianYanSeBiaoQian);
        EXPECT_EQ(chooser.rg_HongKuang.Text(), L"18");
    });
}

TEST_F(ChooserFieldsTest, RightReleasesOnTheLabelsCopyTheirTexts) {
    RunChooser(chooser, owner.Hwnd(), 0x0000FF, [&] {
        const struct {
            CLabel* label;
            const wchar_t* copied;
        } cases[] = {
            {&chooser.rg_RGBBiaoQian, L"RGB (255,0,0)"},
            {&chooser.rg_ESLBiaoQian, L"ESL (0,240,120)"},
            {&chooser.rg_ShiLiuJinZhiBiaoQian, L"#FF0000"},
            {&chooser.rg_ShiJinZhiBiaoQian, L"16711680"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(c.copied)));
            // Emptied so that the text found below can only come from this release.
            seams.clipboard.clear();
            RightRelease(*c.label);
            EXPECT_EQ(seams.clipboard, c.copied);
            EXPECT_EQ(Caption(), L"已复制");
        }
        // Writes are counted because comparing the text would miss a second write of the same
        // value.
        const int writes = seams.clipboardWrites;
        RightRelease(chooser.rg_DangQianYanSeBiaoQian);
        EXPECT_EQ(seams.clipboardWrites, writes);
        // The caption comes back once the message has shown for a second.
        EXPECT_TRUE(PumpUntil([&] { return Caption() == L"当前颜色 (右击下面色格可钉住数值不动)"; }, 3000));
    });
}

// The boxes show web order but a double click copies the COLORREF value. For red the box reads
// 16711680, 0xFF0000, and the clipboard gets 255, 0x0000FF.
TEST_F(ChooserFieldsTest, ADoubleClickCopiesTheColourInItsOwnByteOrder) {
    RunChooser(chooser, owner.Hwnd(), 0x0000FF, [&] {
        ASSERT_EQ(chooser.rg_ShiJinZhiKuang.Text(), L"16711680");
        SendMessageW(chooser.rg_ShiJinZhiKuang.Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
        EXPECT_EQ(seams.clipboard, L"255");
        EXPECT_EQ(Caption(), L"已复制Pellar颜色:255");
        SendMessageW(chooser.rg_ShiLiuJinZhiKuang.Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
        EXPECT_EQ(seams.clipboard, L"0x0000FF");
        EXPECT_EQ(Caption(), L"已复制Pellar颜色:0x0000FF");
        // The component boxes copy nothing.
        const int writes = seams.clipboardWrites;
        SendMessageW(chooser.rg_HongKuang.Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
        EXPECT_EQ(seams.clipboardWrites, writes);
    });
}

TEST_F(ChooserFieldsTest, TypedValuesShowInTheOtherBoxesAndLeaveTheCurrentComponentsAlone) {
    RunChooser(chooser, owner.Hwnd(), 0x808080, [&] {
        // Grey has saturation 0, so the hue alone adds no colour; blue appears when the saturation
        // follows.
        chooser.rg_SeDiaoKuang.SetText(L"160");
        chooser.rg_BaoHeDuKuang.SetText(L"240");
        // E, S and the old L (120): blue, with the E, S, L boxes kept as typed.
        EXPECT_EQ(chooser.rg_LanKuang.Text(), L"255");
        EXPECT_EQ(chooser.rg_ShiLiuJinZhiKuang.Text(), L"#0000FF");
        EXPECT_EQ(chooser.rg_SeDiaoKuang.Text(), L"160");
        chooser.rg_ShiLiuJinZhiKuang.SetText(L"#00ff80");
        // The hexadecimal box keeps the typed lower case while the others are worked out from it:
        // 255 x 256 + 128 = 65408, and hue (128 / 255 + 2) x 40 = 100.
        EXPECT_EQ(BoxTexts(), (Boxes{L"0", L"255", L"128", L"100", L"240", L"120", L"65408", L"#00ff80"}));
        // Still the components of the opening grey, 0x808080: typing changes the boxes and the
        // label's background but not these.
        EXPECT_EQ(chooser.rg_DangQianESL, (CIntArray{0, 0, 120}));
        EXPECT_EQ(chooser.rg_DangQianYanSeBiaoQian.BackgroundColor(), 0x80FF00u);
    });
}

TEST_F(ChooserFieldsTest, Screenshot) {
    RunChooser(chooser, owner.Hwnd(), 0x3366CC, [&] {
        Move(kOnRow2Column3);
        ASSERT_TRUE(PumpUntil(
            [&] { return testsupport::ScreenColourAt(chooser.rg_SeGeHuaBan.Hwnd(), 404, 6) == 0x0808FE; }, 3000));
        EXPECT_TRUE(testsupport::SaveWindowPng(chooser.Hwnd(), L"colour-chooser.png"));
    });
}

}  // namespace
