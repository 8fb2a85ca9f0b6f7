#include <gtest/gtest.h>

#include <string>

#include "components/tests/ButtonTestSupport.h"
#include "components/tests/FixedTextExtent.h"
#include "tests/support/TestSupport.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

constexpr COLORREF kRed = 0x0000FF;  // pictures hold 0xAARRGGBB: 0xFFFF0000

// The four states with the default colours, drawn into the button's back
// buffers: border ring, background and the caption's own colour.
TEST_F(ButtonTest, EachStateDrawsItsColours) {
    button.rg_ZhiBiaoTi(L"HHHH");
    Create(120, 40);
    struct Case {
        int32_t state;
        COLORREF border, background, text;
    } cases[] = {
        {Button::kNormal, 0xC0C0C0, 0xECECEC, 0x000000},
        {Button::kHot, 0xDB8417, 0xFBF1E5, 0x0000FF},
        {Button::kPressed, 0xC0C0C0, 0xFBF1E5, 0x000000},
        {Button::kDisabled, 0xC0C0C0, 0xECECEC, 0xC0C0C0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        button.rg_ZhuangTai = c.state;
        button.rg_ZhongHua();
        EXPECT_EQ(At(0, 0), c.border);
        EXPECT_EQ(At(119, 39), c.border);
        EXPECT_EQ(At(60, 0), c.border);
        EXPECT_EQ(At(2, 20), c.background);
        // (118, 38) touches the ring's corner at (119, 39), so it also shows that the ring is one
        // pixel thick.
        EXPECT_EQ(At(118, 38), c.background);
        EXPECT_TRUE(Shows(c.text, 20, 5, 100, 35));
        // The hidden surface holds the same frame.
        EXPECT_EQ(button.rg_HuiTuBan.Surface().PixelAt(2, 20), c.background);
    }
}

TEST_F(ButtonTest, MouseInputMovesThroughTheStatesItsFramesShow) {
    Create();
    seams.TakeMouse();
    seams.cursor = POINT{400, 400};
    EXPECT_EQ(At(0, 0), 0xC0C0C0u);
    Send(WM_MOUSEMOVE, 10, 10);
    EXPECT_EQ(At(0, 0), 0xDB8417u);
    Send(WM_LBUTTONDOWN, 10, 10);
    EXPECT_EQ(At(0, 0), 0xC0C0C0u);
    EXPECT_EQ(At(5, 5), 0xFBF1E5u);
    Send(WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(At(0, 0), 0xDB8417u);
}

TEST_F(ButtonTest, ThemeColourAndMinusTwoBorders) {
    button.rg_ZhiBiaoTi(L"开始监控");
    button.rg_ZhiZhuTiSe(0x008000);
    Create();
    EXPECT_EQ(At(0, 0), 0x008000u);
    EXPECT_EQ(At(3, 3), 0xE7FEE7u);
    // Both borders have to be -2: a hot border of -2 first takes the normal border, and only when
    // that is -2 too does it take the caption colour of the state.
    button.rg_PuTongBianKuangSe = -2;
    button.rg_ReDianBianKuangSe = -2;
    button.rg_ZhuangTai = Button::kHot;
    button.rg_ZhongHua();
    EXPECT_EQ(At(0, 0), 0x0000FFu);  // the hot caption colour
    button.rg_TiDaiSe = 0x00FFFF;
    // 0xFF000000 is a marker, not a colour to draw: it makes the background take rg_TiDaiSe. The
    // cast is there because the value does not fit a positive int32_t.
    button.rg_ReDianBeiJingSe = static_cast<int32_t>(0xFF000000);
    button.rg_ZhongHua();
    EXPECT_EQ(At(3, 3), 0x00FFFFu);
}

TEST_F(ButtonTest, WithoutPictureOrCaptionOnlyBackgroundAndBorder) {
    Create();
    EXPECT_EQ(At(0, 0), 0xC0C0C0u);
    // Covers all pixels inside the ring, 98 x 28 of them. ASSERT stops at the first wrong one
    // instead of reporting up to 2744 failures.
    for (int y = 1; y < 29; ++y)
        for (int x = 1; x < 99; ++x) ASSERT_EQ(At(x, y), 0xECECECu) << x << "," << y;
}

TEST_F(ButtonTest, PictureLayoutFollowsTheMeasuredCaption) {
    FixedTextExtent extent;
    button.rg_ZiTi = L"Button layout test, 11";
    button.rg_ZhiBiaoTi(L"abcd");  // 40 x 16 in the fixed extent
    button.rg_PuTongTuPian = SolidPicture(20, 20, 0xFFFF0000);
    Create();
    // (100 - 5 - 40 - 20) / 2 = 17 from the left, (30 - 20) / 2 = 5 from the top.
    EXPECT_EQ(At(16, 10), 0xECECECu);
    EXPECT_EQ(At(17, 5), kRed);
    // The last picture pixel: 17 + 20 - 1 = 36 and 5 + 20 - 1 = 24. Column 37 already belongs to
    // the gap before the caption.
    EXPECT_EQ(At(36, 24), kRed);
    EXPECT_EQ(At(37, 24), 0xECECECu);
    EXPECT_EQ(At(20, 4), 0xECECECu);

    // Without centring the block starts at the margin of 5; the vertical place does not change.
    button.rg_JuZhong = 0;
    button.rg_ZhongHua();
    EXPECT_EQ(At(5, 5), kRed);
    EXPECT_EQ(At(4, 5), 0xECECECu);

    button.rg_JuZhong = 1;
    // Centring would give (100 - 5 - 160 - 20) / 2 = -42, so the margin of 5 takes over as the
    // lower limit.
    button.rg_ZhiBiaoTi(L"abcdefghijklmnop");  // 160 wide: the block starts at the margin
    EXPECT_EQ(At(5, 5), kRed);
    EXPECT_EQ(At(4, 5), 0xECECECu);

    button.rg_ZhiBiaoTi(L"");  // a picture alone is centred without a gap
    // (100 - 20) / 2 = 40; with the gap still counted it would be 37.
    EXPECT_EQ(At(40, 5), kRed);
    EXPECT_EQ(At(39, 5), 0xECECECu);

    button.rg_TuPianHuiZhiKuanDu = 30;  // drawn stretched to 30 x 10
    button.rg_TuPianHuiZhiGaoDu = 10;
    button.rg_ZhongHua();
    // (100 - 30) / 2 = 35 and (30 - 10) / 2 = 10, so the stretched picture covers columns 35 to 64
    // and rows 10 to 19.
    EXPECT_EQ(At(35, 10), kRed);
    EXPECT_EQ(At(64, 19), kRed);
    EXPECT_EQ(At(35, 9), 0xECECECu);
    EXPECT_EQ(At(65, 19), 0xECECECu);
}

TEST_F(ButtonTest, StatePicturesFallBackToTheNormalOne) {
    button.rg_PuTongTuPian = SolidPicture(10, 10, 0xFFFF0000);
    button.rg_JinYongTuPian = SolidPicture(10, 10, 0xFF00FF00);
    Create();
    // A 10 x 10 picture alone starts at (100 - 10) / 2 = 45 and (30 - 10) / 2 = 10, so this reads
    // its top-left pixel.
    EXPECT_EQ(At(45, 10), kRed);
    button.rg_ZhuangTai = Button::kPressed;  // no pressed picture
    button.rg_ZhongHua();
    EXPECT_EQ(At(45, 10), kRed);
    button.rg_ZhuangTai = Button::kDisabled;
    button.rg_ZhongHua();
    EXPECT_EQ(At(45, 10), 0x00FF00u);
    button.rg_ZhuangTai = 9;  // outside 0-3
    button.rg_ZhongHua();
    EXPECT_EQ(At(45, 10), kRed);
}

TEST_F(ButtonTest, TheTransparentColourIsLeftOut) {
    PixelBuffer pixels;
    pixels.width = 10;
    pixels.height = 10;
    pixels.pixels.assign(100, 0xFFFF0000);
    pixels.pixels[0] = 0xFF00FF00;  // top-left pixel green
    button.rg_PuTongTuPian = CPicture(BitmapFromPixels(pixels));
    Create();
    // With no transparent colour set the green pixel is drawn. Green is the middle byte in both
    // colour orders, so the same digits serve for the picture and for rg_TouMingSe.
    EXPECT_EQ(At(45, 10), 0x00FF00u);
    button.rg_TouMingSe = 0x00FF00;
    button.rg_ZhongHua();
    EXPECT_EQ(At(45, 10), 0xECECECu);
    EXPECT_EQ(At(46, 10), kRed);
}

// The 4 x 4 picture covers even the border ring, and no black caption pixel may be left anywhere.
TEST_F(ButtonTest, FillModeStretchesThePictureAndDrawsNothingElse) {
    button.rg_ZhiBiaoTi(L"HHHH");
    button.rg_PuTongTuPian = SolidPicture(4, 4, 0xFFFF0000);
    button.rg_TianChongMoShi = 1;
    Create();
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(99, 29), kRed);
    EXPECT_FALSE(Shows(0x000000, 0, 0, 100, 30));
}

TEST_F(ButtonTest, HoverBrighteningDerivesTheHotPictureOnce) {
    button.rg_PuTongTuPian = SolidPicture(10, 10, 0xFFF0F0F0);
    button.rg_XuanTingLiangDu = 30;
    Create();
    EXPECT_EQ(At(45, 10), 0xF0F0F0u);
    // Drawing the normal state must not derive anything; the hot picture is made by the first hot
    // frame.
    ASSERT_TRUE(button.rg_ReDianTuPian.IsEmpty());
    button.rg_ZhuangTai = Button::kHot;
    button.rg_ZhongHua();
    EXPECT_EQ(At(45, 10), 0xFFFFFFu);
    ASSERT_FALSE(button.rg_ReDianTuPian.IsEmpty());
    // Handles are compared because pixels could not show a second derivation: 240 + 30 is already
    // limited to 255, and white stays white.
    const HBITMAP derived = button.rg_ReDianTuPian.Handle();
    button.rg_ZhongHua();
    EXPECT_EQ(button.rg_ReDianTuPian.Handle(), derived);
    EXPECT_TRUE(button.rg_ReDianTuPianShuJu.Empty());
    button.rg_ZhuangTai = Button::kNormal;
    button.rg_ZhongHua();
    EXPECT_EQ(At(45, 10), 0xF0F0F0u);
}

TEST_F(ButtonTest, CheckBoxGlyphsAndThePressedLookWhileChecked) {
    button.rg_XuanZeKuangFengGe = 1;
    button.rg_TuBiaoMoShi = Button::kGlyphSurfaceHigh;
    Create();
    // 30 - 5 = 25 high, centred: (100 - 25) / 2 = 37, (30 - 25) / 2 = 2.
    EXPECT_EQ(At(37, 2), 0xAD9EB1u);
    // 37 + 25 - 1 = 61 and 2 + 25 - 1 = 26, the far corner of the glyph's outline.
    EXPECT_EQ(At(61, 26), 0xAD9EB1u);
    EXPECT_EQ(At(45, 10), 0xFFFFFFu);
    EXPECT_EQ(At(36, 2), 0xECECECu);

    button.rg_XuanZhong = 1;
    button.rg_ZhongHua();
    EXPECT_EQ(At(3, 3), 0xFBF1E5u);  // checked: the pressed look
    EXPECT_EQ(At(45, 10), 0x6666FFu);  // the inner square, inset 2
    // One pixel in from the outline the glyph is still white, between the outline and the inner
    // square.
    EXPECT_EQ(At(38, 3), 0xFFFFFFu);

    button.rg_ZhuangTai = Button::kHot;  // the glyph's hot pen comes with state 1 only
    button.rg_ZhongHua();
    EXPECT_EQ(At(37, 2), 0x6666FFu);
    // Hot and pressed share this background by default, so only the glyph's outline above shows
    // the hot state.
    EXPECT_EQ(At(3, 3), 0xFBF1E5u);
}

TEST_F(ButtonTest, LineHighGlyphWithoutACaptionTakesTheLineHeight) {
    button.rg_XuanZeKuangFengGe = 1;
    button.rg_TuBiaoMoShi = Button::kGlyphLineHigh;
    Create(100, 40);
    ASSERT_GT(button.rg_HangGao, 0);
    // Replaces the height measured from the real font, so that the positions below hold with
    // whatever font is installed. The redraw has to use the stored value.
    button.rg_HangGao = 16;
    button.rg_ZhongHua();
    // (100 - 16) / 2 = 42, (40 - 16) / 2 = 12.
    EXPECT_EQ(At(42, 12), 0xAD9EB1u);
    EXPECT_EQ(At(57, 27), 0xAD9EB1u);
    EXPECT_EQ(At(58, 27), 0xECECECu);
}

// A gap of 20 on a height of 12 gives a size of -8. The drawing method refuses it with false, and
// a whole frame shows plain background along the middle row.
TEST_F(ButtonTest, AGlyphOfNegativeSizeIsNotDrawn) {
    button.rg_XuanZeKuangFengGe = 1;
    button.rg_TuBiaoMoShi = Button::kGlyphSurfaceHigh;
    button.rg_JianJu = 20;
    Create(100, 12);  // 12 - 20 < 0
    EXPECT_FALSE(button.rg_HuiZhiXuanZeTuBiao(10, 2, -8, 1, false));
    for (int x = 1; x < 99; ++x) ASSERT_EQ(At(x, 6), 0xECECECu) << x;
}

TEST_F(ButtonTest, MultiLineCaptionsCentreEachLine) {
    FixedTextExtent extent;
    button.rg_ZiTi = L"Button lines test, 11";
    Create(200, 60);
    button.rg_ZhiBiaoTi(L"ab\r\nabcdef");
    EXPECT_EQ(button.rg_DuoHang, 1);
    // Widths 20 and 60, heights 16 + 1 + 16: the block starts at (200 - 60) / 2 = 70,
    // (60 - 33) / 2 = 13; the short line is moved (60 - 20) / 2 = 20 along.
    auto inkLeft = [&](int top, int bottom) {
        for (int x = 1; x < 199; ++x)
            for (int y = top; y < bottom; ++y)
                if (At(x, y) != 0xECECECu) return x;
        return -1;
    };
    const int first = inkLeft(13, 29);
    const int second = inkLeft(31, 47);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // Only bounds are checked, since the glyphs are drawn with a real font and their ink may start
    // a little right of the computed 70 + 20 = 90.
    EXPECT_GE(first, 90);
    EXPECT_GE(second, 70);
    EXPECT_LT(second, 90);
    button.rg_HangJuZhong = 0;
    button.rg_ZhongHua();
    // Uncentred lines both start at the block's left edge, 70, so the short line loses its shift
    // of 20.
    EXPECT_LT(inkLeft(13, 29), 80);
    button.rg_ZhiBiaoTi(L"one line");
    EXPECT_EQ(button.rg_DuoHang, 0);
}

TEST_F(ButtonTest, NoFrameBeforeShownOrWhileRedrawIsOff) {
    button.SetVisible(false);
    Create();
    EXPECT_EQ(button.rg_YiXianShi, 0);
    EXPECT_NE(button.rg_XianShiBan.Surface().PixelAt(0, 0), 0xC0C0C0u);
    // Showing the button sets rg_YiXianShi even while redraw is off, but no frame is drawn until
    // redraw is allowed again and rg_ZhongHua is called.
    button.rg_YunXuChongHui = 0;
    button.SetVisible(true);
    EXPECT_EQ(button.rg_YiXianShi, 1);
    EXPECT_NE(At(0, 0), 0xC0C0C0u);
    button.rg_YunXuChongHui = 1;
    button.rg_ZhongHua();
    EXPECT_EQ(At(0, 0), 0xC0C0C0u);
}

}  // namespace
