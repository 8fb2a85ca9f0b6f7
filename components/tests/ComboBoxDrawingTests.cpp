#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/tests/ComboBoxTestHost.h"
#include "components/tests/FixedTextExtent.h"
#include "platform/paint/PainterSurface.h"
#include "platform/system/Seams.h"
#include "tests/support/ScaleSeams.h"
#include "tests/support/TooltipMargins.h"

using namespace combotest;

namespace {

// Colours are in the order PixelAt returns, with red in the low byte: 0xFF8800 is red 0, green
// 136, blue 255.
constexpr uint32_t kFaceFill = 0xECECEC;
constexpr uint32_t kFaceBorder = 0xAD9EB1;
constexpr uint32_t kHoverBorder = 0xFF8800;
constexpr uint32_t kDropFill = 0xFFF2FA;
constexpr uint32_t kDropHotBorder = 0xF9B7B7;
constexpr uint32_t kDropHotFill = 0x1981F4;
constexpr uint32_t kListBorder = 0xC0C0C0;

// Reads the surface the combo draws into, not the screen, so windows lying on top do not affect
// the result.
uint32_t Pixel(const rg_OrvaneZuGeKuang1& combo, int x, int y) { return combo.rg_HouTaiHuaBan.Surface().PixelAt(x, y); }

// Pixels of the region that are neither of the two given colours.
int InkPixels(const rg_OrvaneZuGeKuang1& combo, RECT region, uint32_t background) {
    // Each pixel is compared with the single background colour. The right and bottom edges are
    // exclusive, as usual for a RECT, so an empty region counts 0.
    int ink = 0;
    for (int y = region.top; y < region.bottom; ++y)
        for (int x = region.left; x < region.right; ++x)
            if (Pixel(combo, x, y) != background) ++ink;
    return ink;
}

// One text call for the reference surface. Where texts overlap, the order of the list matters,
// because the later one paints over the earlier.
struct TextDraw {
    uint32_t colour;
    int x;
    int y;
    std::wstring text;
};

// Whether the region shows exactly what the same GDI text drawing gives for
// the texts over `background` in the font `fontText`.
::testing::AssertionResult RegionShowsTexts(const rg_OrvaneZuGeKuang1& combo, RECT region,
                                            const std::wstring& fontText, const std::vector<TextDraw>& draws,
                                            uint32_t background) {
    const PainterSurface& drawn = combo.rg_HouTaiHuaBan.Surface();
    PainterSurface reference;
    // The reference has the size of the drawn surface, so the same coordinates are valid in both.
    if (!reference.Resize(drawn.Width(), drawn.Height())) return ::testing::AssertionFailure() << "no surface";
    reference.SetBackgroundColor(background);
    if (!reference.SetFontText(fontText)) return ::testing::AssertionFailure() << "no font";
    for (const TextDraw& draw : draws) {
        reference.SetTextColor(draw.colour);
        reference.DrawText(draw.x, draw.y, draw.text);
    }
    int differing = 0;
    int ink = 0;
    for (int py = region.top; py < region.bottom; ++py)
        for (int px = region.left; px < region.right; ++px) {
            // Counts what the reference itself draws. Without this a blank region would match a
            // blank reference, and a wrong position or region would pass unnoticed.
            if (reference.PixelAt(px, py) != ResolveColor(background)) ++ink;
            if (drawn.PixelAt(px, py) != reference.PixelAt(px, py)) ++differing;
        }
    if (ink == 0) return ::testing::AssertionFailure() << "the reference draws nothing in the region";
    if (differing != 0) return ::testing::AssertionFailure() << differing << " pixels differ from the reference";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RegionShowsText(const rg_OrvaneZuGeKuang1& combo, RECT region, const std::wstring& fontText,
                                           uint32_t colour, int x, int y, const std::wstring& text,
                                           uint32_t background) {
    return RegionShowsTexts(combo, region, fontText, {TextDraw{colour, x, y, text}}, background);
}

class ComboDrawing : public testing::Test {
protected:
    // The rectangle holds left, top, width and height, not right and bottom: {9, 139, 558, 30} is
    // 558 wide and 30 high. The host is given a pointer to the combo, not a copy.
    void Place(rg_OrvaneZuGeKuang1& combo, RECT rect) { host.combos.push_back({&combo, rect, false}); }
    void TearDown() override { host.DestroyNativeWindow(); }

    ComboHost host;
};

// The path box at 96 dpi with a text extent of 10 pixels a character.
TEST_F(ComboDrawing, PathBoxPlacesItsEditBoxAfterPictureAndCaption) {
    // With every character 10 pixels wide, the seven characters of the caption, spaces included,
    // give the width of 70 expected below. It is created before the host opens, so the first
    // layout already uses it.
    FixedTextExtent extent;
    rg_OrvaneZuGeKuang1 path;
    path.rg_ZiTiWenBen = L"微软雅黑, 11, 0, 0, 0, 0, 0, path box drawing";
    SetUpPathBox(path, L"程 序 路 径", 500);
    Place(path, RECT{9, 139, 558, 30});
    ASSERT_TRUE(host.Open());
    ASSERT_EQ(path.rg_MianBanGaoDu, 30);
    EXPECT_EQ(path.rg_HangGao, 18);
    EXPECT_EQ(path.rg_BiaoTiKuanDu, 70);
    ASSERT_EQ(path.rg_XiangMuTuPianZu.rg_ZuiDaKuanDu, 24);
    // Picture column 24 + 2 margins, then the caption and one margin: the
    // divider at 109; the edit box from 110 to the pixel before the right edge.
    EXPECT_EQ(path.rg_XiaLaAnNiuWeiZhi(), 560);
    EXPECT_EQ(path.rg_BianJiKuang.Left(), 110);
    EXPECT_EQ(path.rg_BianJiKuang.Top(), 1);
    // From 110 to 556 is 447 pixels, which leaves column 557 for the border. The height is 30 less
    // one border row at the top and one at the bottom.
    EXPECT_EQ(path.rg_BianJiKuang.Width(), 447);
    EXPECT_EQ(path.rg_BianJiKuang.Height(), 28);
    EXPECT_TRUE(path.rg_BianJiKuang.Visible());
    EXPECT_EQ(Pixel(path, 109, 15), kFaceBorder);
    EXPECT_EQ(Pixel(path, 557, 15), kFaceBorder);
    // No drop button: the face's fill where its squares would be.
    EXPECT_EQ(InkPixels(path, RECT{540, 2, 556, 28}, kFaceFill), 0);
    // The picture sits in its column, the caption after it.
    EXPECT_GT(InkPixels(path, RECT{6, 4, 30, 28}, kFaceFill), 20);
    EXPECT_GT(InkPixels(path, RECT{34, 2, 104, 28}, kFaceFill), 20);
}

TEST_F(ComboDrawing, DelayChooserShowsCaptionItemAndDropButton) {
    FixedTextExtent extent;
    rg_OrvaneZuGeKuang1 delay;
    delay.rg_ZiTiWenBen = L"微软雅黑, 11, 0, 0, 0, 0, 0, delay chooser drawing";
    SetUpDelayChooser(delay);
    Place(delay, RECT{714 - 600, 97, 376, 26});
    host.width = 700;
    ASSERT_TRUE(host.Open());
    ASSERT_EQ(delay.rg_MianBanGaoDu, 26);
    EXPECT_FALSE(delay.rg_BianJiKuang.Visible());
    EXPECT_EQ(delay.rg_BiaoTiKuanDu, 70);
    // 376 - 26 / 8 - 26 / 4; squares of 6 with gaps of 1 from y 3.
    ASSERT_EQ(delay.rg_XiaLaAnNiuWeiZhi(), 367);
    EXPECT_EQ(Pixel(delay, 367, 3), kFaceBorder);
    EXPECT_EQ(Pixel(delay, 372, 8), kFaceBorder);
    EXPECT_EQ(Pixel(delay, 370, 6), kDropFill);
    EXPECT_EQ(Pixel(delay, 370, 9), kFaceFill);
    EXPECT_EQ(Pixel(delay, 370, 13), kDropFill);
    EXPECT_EQ(Pixel(delay, 370, 20), kDropFill);
    EXPECT_EQ(Pixel(delay, 370, 23), kFaceFill);
    EXPECT_EQ(Pixel(delay, 0, 0), kFaceBorder);
    // Caption in its colour from x 5, the item's text in black from 5 + 70 + 5.
    const std::wstring font = delay.rg_ZiTi.rg_QuZiTiWenBen();
    // The text is centred in the panel's height using the combo's own line height.
    const int textTop = (26 - delay.rg_HangGao) / 2;
    // (The glyphs are wider than the injected extent says, so the two texts
    // may overlap: both are drawn into the reference in the same order.)
    EXPECT_TRUE(RegionShowsTexts(delay, RECT{2, 1, 360, 25}, font,
                                 {TextDraw{0xC06000, 5, textTop, L"检测到未运行时"},
                                  TextDraw{0x000000, 80, textTop, L"等待2秒再检测运行"}},
                                 kFaceFill));
    // The visible surface shows the same frame.
    EXPECT_EQ(delay.rg_XianShiHuaBan.Surface().PixelAt(370, 6), kDropFill);
}

TEST_F(ComboDrawing, HoverAndOpenListChangeTheBorderAndTheDropButton) {
    rg_OrvaneZuGeKuang1 delay;
    SetUpDelayChooser(delay);
    Place(delay, RECT{10, 10, 376, 26});
    ASSERT_TRUE(host.Open());
    // The state is set directly instead of by moving the pointer, so one condition at a time is
    // tested and the real pointer plays no part.
    delay.rg_XuanTing = 1;
    delay.rg_ZhongHua();
    EXPECT_EQ(Pixel(delay, 0, 0), kHoverBorder);
    delay.rg_XuanTing = 0;
    delay.rg_XiaLaAnNiuReDian = 1;
    delay.rg_ZhongHua();
    EXPECT_EQ(Pixel(delay, 0, 0), kFaceBorder);
    EXPECT_EQ(Pixel(delay, 367, 3), kDropHotBorder);
    EXPECT_EQ(Pixel(delay, 370, 6), kDropHotFill);
    // The hot state is cleared before the list opens, so the hot fill found afterwards can only
    // come from the open list.
    delay.rg_XiaLaAnNiuReDian = 0;
    delay.rg_QieHuanLieBiao();
    ASSERT_EQ(delay.rg_LieBiaoYiDaKai, 1);
    EXPECT_EQ(Pixel(delay, 370, 6), kDropHotFill);
}

class ComboListDrawing : public ComboDrawing {
protected:
    // The list text goes in before the host opens, and the host's height limits how many rows find
    // room. R is read last, so the row helpers give usable positions only after Open has
    // succeeded.
    void Open(const std::wstring& listText, int hostHeight = 500) {
        combo.rg_ZhiLieBiaoWenBen(listText);
        host.height = hostHeight;
        Place(combo, RECT{10, 10, 376, 26});
        ASSERT_TRUE(host.Open());
        combo.rg_QieHuanLieBiao();
        ASSERT_EQ(combo.rg_LieBiaoYiDaKai, 1);
        R = combo.rg_XiangMuGaoDu();
    }
    // The list lies below the 26-pixel face and begins with a margin of 5.
    int RowTop(int row) const { return 26 + 5 + row * R; }
    int TextTop(int row) const { return RowTop(row) + (R - combo.rg_HangGao) / 2; }
    // The row's text area; the last pixel row of the last row is the list's frame.
    RECT RowRegion(int row) const { return RECT{5, RowTop(row), 376 - 30, RowTop(row) + R - 1}; }
    ::testing::AssertionResult RowShows(int row, uint32_t colour, const std::wstring& text, bool bold = false) {
        rg_Orvane_MingLingJi::rg_OrvaneZiTiLei1 font = combo.rg_ZiTi;
        // Bold is set either way, so the comparison does not depend on what the combo's font
        // currently holds.
        font.rg_JiaCu = bold ? 1 : 0;
        return RegionShowsText(combo, RowRegion(row), font.rg_QuZiTiWenBen(), colour, 5, TextTop(row), text, 0xFFFFFF);
    }
    void HoverRow(int row) {
        // Aims at the middle of the row, so rounding at the row edges cannot select a neighbour.
        SendToSurface(combo, WM_MOUSEMOVE, 50, RowTop(row) + R / 2);
        ASSERT_EQ(combo.rg_ZhiZhenXiaXiang, row);
    }

    rg_OrvaneZuGeKuang1 combo;
    int R = 0;
};

TEST_F(ComboListDrawing, RowTextColours) {
    // The last field of an item picks its colour: 43520 is 0x00AA00 and is used as it stands,
    // while 1 gives the grey 0x808080 instead of colour 1.
    Open(L"normal\r\ngrey|0|0|0|1\r\ngreen|0|0|0|43520\r\nhot");
    HoverRow(3);
    EXPECT_TRUE(RowShows(0, 0x000000, L"normal"));
    EXPECT_TRUE(RowShows(1, 0x808080, L"grey"));
    EXPECT_TRUE(RowShows(2, 0x00AA00, L"green"));
    EXPECT_TRUE(RowShows(3, 0x0000FF, L"hot"));
    // Moving on must also give row 3 its black back, so both the row entered and the row left are
    // checked.
    HoverRow(2);
    EXPECT_TRUE(RowShows(2, 0x00AA00, L"green"));  // a coloured row keeps its colour
    EXPECT_TRUE(RowShows(3, 0x000000, L"hot"));
    // Disabled: every row grey, the one under the pointer too.
    combo.rg_JinYong = 1;
    combo.rg_ZhiZhenXiaXiang = 0;
    combo.rg_ZhongHua();
    EXPECT_TRUE(RowShows(0, 0x808080, L"normal"));
    EXPECT_TRUE(RowShows(2, 0x808080, L"green"));
    EXPECT_TRUE(RowShows(3, 0x808080, L"hot"));
}

TEST_F(ComboListDrawing, TheSelectedRowIsBold) {
    Open(L"a\r\nselected\r\nc");
    combo.rg_ZhiXianXingXuanZhongXiang(1);
    EXPECT_TRUE(RowShows(1, 0x000000, L"selected", true));
    // The counter-check shows that the two weights really differ in this font; otherwise the line
    // above would prove nothing.
    EXPECT_FALSE(RowShows(1, 0x000000, L"selected", false));
}

TEST_F(ComboListDrawing, FourItemsWithRoomHaveNoScrollBar) {
    Open(kDelayListText);
    EXPECT_EQ(combo.rg_LieBiaoGaoDu, 5 + 4 * R);
    EXPECT_EQ(combo.ClientHeight(), 26 + 5 + 4 * R);
    EXPECT_EQ(combo.rg_KeJianXiangMuShu(), 4);
    // With all rows in view the scroll bar is not even created, so callers must expect a null
    // pointer here.
    EXPECT_EQ(combo.rg_LieBiaoGunDongTiao.Get(), nullptr);
    // The list's frame and its white fill.
    EXPECT_EQ(Pixel(combo, 0, 26 + 2), kListBorder);
    EXPECT_EQ(Pixel(combo, 375, 26 + 2), kListBorder);
    EXPECT_EQ(Pixel(combo, 200, combo.ClientHeight() - 1), kListBorder);
    EXPECT_EQ(Pixel(combo, 360, RowTop(3) + 1), 0xFFFFFFu);
    EXPECT_TRUE(RowShows(3, 0x000000, L"等待10秒再检测运行"));
}

TEST_F(ComboListDrawing, NumbersSkipTheSeparatorRow) {
    std::wstring text;
    // Builds twelve rows, a0 to a11, with the separator in place of a5.
    for (int i = 0; i < 12; ++i) text += (i ? L"\r\n" : L"") + (i == 5 ? std::wstring(L"[-]") : L"a" + std::to_wstring(i));
    combo.rg_XianShiXuHao = 1;
    Open(text, 600);
    ASSERT_EQ(combo.rg_KeJianXiangMuShu(), 12);
    EXPECT_EQ(combo.rg_FeiFenGeXiangShu, 11);
    EXPECT_TRUE(RowShows(0, 0x000000, L"01.a0"));
    EXPECT_TRUE(RowShows(4, 0x000000, L"05.a4"));
    // The separator uses up a row but no number: row 6 is the sixth real item, hence 06. Eleven
    // items need two digits, so the single ones are padded.
    EXPECT_TRUE(RowShows(6, 0x000000, L"06.a6"));
    EXPECT_TRUE(RowShows(11, 0x000000, L"11.a11"));
    // The separator row: one grey line across, two margins in from each side.
    const int lineY = RowTop(5) + R / 2;
    EXPECT_EQ(Pixel(combo, 10, lineY), kListBorder);
    EXPECT_EQ(Pixel(combo, 365, lineY), kListBorder);
    EXPECT_EQ(Pixel(combo, 9, lineY), 0xFFFFFFu);
    // The region ends just above the line, so the upper half of the separator row must be blank,
    // with neither text nor number.
    EXPECT_EQ(InkPixels(combo, RECT{5, RowTop(5), 370, lineY}, 0xFFFFFF), 0);
    // Without padding.
    combo.rg_XuHaoBuLing = 0;
    combo.rg_ZhongHua();
    EXPECT_TRUE(RowShows(0, 0x000000, L"1.a0"));
}

TEST_F(ComboListDrawing, AScrolledListNumbersFromItsFirstVisibleRow) {
    std::wstring text;
    for (int i = 0; i < 12; ++i) text += (i ? L"\r\n" : L"") + (i == 5 ? std::wstring(L"[-]") : L"a" + std::to_wstring(i));
    combo.rg_XianShiXuHao = 1;
    Open(text, 160);
    const int visible = combo.rg_KeJianXiangMuShu();
    ASSERT_LT(visible, 12);
    ASSERT_GE(visible, 3);
    auto* bar = combo.rg_LieBiaoGunDongTiao.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Visible());
    // Bar positions count from 1, so with 12 rows there is one position for each possible first
    // row, 12 - visible + 1 in all.
    EXPECT_EQ(bar->rg_ZuiDaZhi, 12 - visible + 1);
    EXPECT_EQ(bar->rg_NeiRongChiCun, 12);
    // Position 4 makes item 3, counted from 0, the first visible row. Numbering restarts there: a3
    // is 01 and a4 is 02, the separator takes row 2 without a number, and a6 in row 3 is 03.
    bar->rg_ZhiWeiZhi(4);
    ASSERT_EQ(combo.rg_ShouXiangWeiZhi, 3);
    EXPECT_TRUE(RowShows(0, 0x000000, L"01.a3"));
    EXPECT_TRUE(RowShows(1, 0x000000, L"02.a4"));
    EXPECT_TRUE(RowShows(3, 0x000000, L"03.a6"));
}

TEST_F(ComboListDrawing, ARowTooWideShowsItsTextAsTooltip) {
    FixedTextExtent extent;
    combo.rg_ZiTiWenBen = L"微软雅黑, 11, 0, 0, 0, 0, 0, tooltip drawing";
    const std::wstring wide(40, L'x');  // 400 pixels in a 376-pixel list
    combo.rg_ZhiTiShiWenBen(L"the combo's own tip");
    Open(L"short\r\n" + wide + L"\r\nalso short");
    EXPECT_EQ(combo.rg_XianShiHuaBan.Tooltip(), L"the combo's own tip");
    HoverRow(1);
    EXPECT_EQ(combo.rg_XianShiHuaBan.Tooltip(), wide);
    // The component's own tip is set aside while the row's text replaces it, so that it can be put
    // back later.
    EXPECT_EQ(combo.rg_BaoCunTiShi, L"the combo's own tip");
    // The pointer leaves: the component's own tooltip comes back.
    combo.rg_YiRuYiChu.rg_ChuFaYiChuShiJian(&combo.rg_XianShiHuaBan, &combo.rg_XianShiHuaBan, 0);
    EXPECT_EQ(combo.rg_ZhiZhenXiaXiang, -1);
    EXPECT_EQ(combo.rg_XianShiHuaBan.Tooltip(), L"the combo's own tip");
    EXPECT_TRUE(combo.rg_BaoCunTiShi.empty());
    // A row that fits shows no tooltip while it is under the pointer.
    HoverRow(0);
    // The component's own tip stays hidden as well while a row is under the pointer; it returns
    // only after leaving.
    EXPECT_EQ(combo.rg_XianShiHuaBan.Tooltip(), L"");
}

// The tooltip made with the combo's children keeps 3 pixels at 96 dpi around
// its text on every side, times the scale and rounded half up.
TEST(ComboTooltip, MarginsAreThreePixelsTimesTheScale) {
    for (const auto& [scale, margin] : testsupport::kComponentTooltipMargins) {
        testsupport::ScaleSeams seams(scale);
        ScopedSeams scoped(seams);
        ComboHost host;
        rg_OrvaneZuGeKuang1 combo;
        host.combos.push_back({&combo, RECT{10, 10, 376, 26}, false});
        ASSERT_TRUE(host.ShowForm()) << scale;
        HWND tooltip = combo.TooltipWindow();
        ASSERT_NE(tooltip, nullptr) << scale;
        EXPECT_TRUE(testsupport::TooltipMarginsAre(tooltip, margin)) << "scale " << scale;
        host.DestroyNativeWindow();
    }
}

}  // namespace
