/*
 * Checks the button's calculations without creating a native window: theme tints, the choice of
 * colours for a state, the placing of picture and caption, and the deriving of a hot picture.
 * Colours and layouts go in as plain structs and come back as results, so the expected numbers can
 * be worked out by hand. In the colour sets -2 means fall back, -1 the button face and
 * kSubstituteColour the substitute. The pixel filters work on PixelBuffer values, and
 * DeriveHotPicture applies them to a real picture, whose colours are stored multiplied by alpha.
 */
#include <gtest/gtest.h>

#include <vector>

#include "components/button/Button.h"
#include "components/button/ButtonColours.h"
#include "components/button/ButtonLayout.h"
#include "components/button/HotPicture.h"
#include "platform/paint/ImagePixels.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

// Tints at lightness 229, worked through the published hue-saturation-
// lightness steps by hand: 0x008000 is [80, 240, 60], 0xE03058 [169, 177,
// 128], 0xC06000 [140, 240, 90], 0x004B97 [19, 240, 71].
TEST(ButtonThemeColour, TintTableOfTheMainWindowsColours) {
    struct Case {
        int32_t theme, tint;
    } cases[] = {{0x008000, 0xE7FEE7}, {0xE03058, 0xFBEAEE}, {0xC06000, 0xFEF3E7}, {0x004B97, 0xE7F2FE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        // A new button in each round, because the theme call overwrites five colours and the
        // checks below expect the others at their defaults.
        rg_OrvaneAnNiu1 button;
        // The caption has to be there before the theme call: without one the hot background would
        // become white instead of the tint.
        button.rg_HuiTuBan.SetText(L"添加");
        button.rg_ZhiZhuTiSe(c.theme);
        EXPECT_EQ(button.rg_PuTongBeiJingSe, c.tint);
        EXPECT_EQ(button.rg_ReDianBeiJingSe, c.tint);
        EXPECT_EQ(button.rg_PuTongBianKuangSe, c.theme);
        EXPECT_EQ(button.rg_ReDianBianKuangSe, c.theme);
        EXPECT_EQ(button.rg_PuTongWenBenSe, c.theme);
        // Nothing else changes.
        EXPECT_EQ(button.rg_AnXiaBeiJingSe, 0xFBF1E5);
        EXPECT_EQ(button.rg_ReDianWenBenSe, 0x0000FF);
        EXPECT_EQ(button.rg_AnXiaBianKuangSe, -2);
        EXPECT_EQ(button.rg_JinYongWenBenSe, 0xC0C0C0);
    }
}

TEST(ButtonThemeColour, NoCaptionMakesTheHotBackgroundWhiteCheckStyleThePressedOne) {
    rg_OrvaneAnNiu1 button;
    button.rg_ZhiZhuTiSe(0x008000);
    EXPECT_EQ(button.rg_PuTongBeiJingSe, 0xE7FEE7);
    EXPECT_EQ(button.rg_ReDianBeiJingSe, 0xFFFFFF);
    EXPECT_EQ(button.rg_AnXiaBeiJingSe, 0xFBF1E5);
    rg_OrvaneAnNiu1 check;
    // Style and caption are set first because the theme call looks at both when it chooses the
    // backgrounds. Here the caption keeps the hot tint, and the check style makes the pressed
    // background white.
    check.rg_XuanZeKuangFengGe = 1;
    check.rg_HuiTuBan.SetText(L"x");
    check.rg_ZhiZhuTiSe(0xC06000);
    EXPECT_EQ(check.rg_AnXiaBeiJingSe, 0xFFFFFF);
    EXPECT_EQ(check.rg_ReDianBeiJingSe, 0xFEF3E7);
}

// Caption, background and border colours, each in the order normal, hot, pressed, disabled,
// followed by the substitute. -1 as substitute stands for the button face.
ButtonColourSet Defaults() {
    return ButtonColourSet{{0x000000, 0x0000FF, -2, 0xC0C0C0},
                           {0xECECEC, 0xFBF1E5, 0xFBF1E5, -2},
                           {0xC0C0C0, 0xDB8417, -2, -2},
                           -1};
}

// Differs from each colour in the set, so a result with this value can only have come from the
// button face passed in.
constexpr COLORREF kFace = 0x00D4D0C8;

TEST(ButtonColours, EachStateWithTheDefaults) {
    struct Case {
        int state;
        uint32_t background, text, border;
    } cases[] = {
        {0, 0xECECEC, 0x000000, 0xC0C0C0},
        {1, 0xFBF1E5, 0x0000FF, 0xDB8417},
        {2, 0xFBF1E5, 0x000000, 0xC0C0C0},  // -2 text and border take the normal ones
        {3, 0xECECEC, 0xC0C0C0, 0xC0C0C0},  // -2 background takes the normal one
        {7, 0xECECEC, 0x000000, 0xC0C0C0},  // outside 0-3: normal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const ButtonStateColours r = ResolveButtonColours(Defaults(), c.state, kFace);
        EXPECT_EQ(r.background, c.background);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.border, c.border);
    }
}

TEST(ButtonColours, MinusTwoBordersTakeTheStatesCaptionColour) {
    ButtonColourSet set = Defaults();
    for (int32_t& border : set.border) border = -2;
    // The pressed caption is itself -2, so its border ends at the normal caption's black: border,
    // normal border, pressed caption, normal caption.
    const uint32_t expected[] = {0x000000, 0x0000FF, 0x000000, 0xC0C0C0};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(ResolveButtonColours(set, s, kFace).border, expected[s]) << s;

    set.text[0] = -2;  // a caption colour of -2 twice over is black
    set.text[2] = -2;
    EXPECT_EQ(ResolveButtonColours(set, 2, kFace).text, 0x000000u);
    set.background[0] = -2;  // a background of -2 twice over is 0xECECEC
    EXPECT_EQ(ResolveButtonColours(set, 3, kFace).background, 0xECECECu);
}

TEST(ButtonColours, SubstituteAndButtonFace) {
    ButtonColourSet set = Defaults();
    set.background[0] = kSubstituteColour;
    set.text[1] = kSubstituteColour;
    set.border[0] = -1;
    EXPECT_EQ(ResolveButtonColours(set, 0, kFace).background, kFace);  // substitute -1 is the face
    set.substitute = 0x123456;
    EXPECT_EQ(ResolveButtonColours(set, 0, kFace).background, 0x123456u);
    EXPECT_EQ(ResolveButtonColours(set, 3, kFace).background, 0x123456u);  // -2 → normal → substitute
    EXPECT_EQ(ResolveButtonColours(set, 1, kFace).text, 0x123456u);
    // A border of -1 goes straight to the button face and ignores the substitute, which is
    // 0x123456 by now.
    EXPECT_EQ(ResolveButtonColours(set, 0, kFace).border, kFace);
    // A border that falls back to the caption takes it as resolved.
    set.border[0] = -2;
    set.border[1] = -2;
    EXPECT_EQ(ResolveButtonColours(set, 1, kFace).border, 0x123456u);
}

// One layout with its expected result; the four numbers of out are the picture's x and y, then the
// caption's x and y. The text names the case when a check fails.
struct LayoutCase {
    const char* what;
    ButtonLayoutInput in;
    ButtonLayout out;
};

TEST(ButtonLayout, PictureAndCaptionPlacedByHand) {
    // Gap and margin stay at 5 in all cases, so a row gives only the sizes and the centring.
    auto input = [](int32_t w, int32_t h, int32_t l, int32_t t, int32_t m, int32_t q, bool centred) {
        ButtonLayoutInput in;
        in.width = w;
        in.height = h;
        in.captionWidth = l;
        in.captionHeight = t;
        in.markWidth = m;
        in.markHeight = q;
        in.gap = 5;
        in.margin = 5;
        in.centred = centred;
        return in;
    };
    // The last row in full: (120 - 5 - 60 - 35) / 2 = 10 for the picture and 10 + 35 + 5 = 50 for
    // the caption, with tops at (64 - 35) / 2 = 14 and (64 - 41) / 2 = 11. The left edge never
    // goes below the margin, but the top may be negative: (30 - 35) / 2 = -2, since integer
    // division drops the fraction.
    const std::vector<LayoutCase> cases = {
        {"caption alone, centred", input(100, 30, 40, 16, 0, 0, true), {0, 0, 30, 7}},
        {"caption alone, odd room", input(101, 31, 40, 16, 0, 0, true), {0, 0, 30, 7}},
        {"caption alone, from the margin", input(100, 30, 40, 16, 0, 0, false), {0, 0, 5, 7}},
        {"picture and caption, centred", input(100, 30, 40, 16, 20, 20, true), {17, 5, 42, 7}},
        {"picture alone needs no gap", input(100, 30, 0, 0, 20, 20, true), {40, 5, 0, 0}},
        {"picture and caption from the margin", input(100, 30, 40, 16, 20, 20, false), {5, 5, 30, 7}},
        {"caption wider than the button", input(100, 30, 150, 16, 0, 0, true), {0, 0, 5, 7}},
        {"wide caption with a picture", input(100, 30, 150, 16, 20, 20, true), {5, 5, 30, 7}},
        {"picture taller than the button", input(100, 30, 0, 0, 35, 35, true), {32, -2, 0, 0}},
        {"two lines", input(120, 64, 60, 41, 35, 35, true), {10, 14, 50, 11}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ButtonLayout out = LayOutButton(c.in);
        // The place of an absent picture or caption is not checked; the zeros in those rows only
        // fill the struct.
        if (c.in.markWidth != 0) {
            EXPECT_EQ(out.markX, c.out.markX);
            EXPECT_EQ(out.markY, c.out.markY);
        }
        if (c.in.captionWidth != 0) {
            EXPECT_EQ(out.captionX, c.out.captionX);
            EXPECT_EQ(out.captionY, c.out.captionY);
        }
    }
}

PixelBuffer Solid(int w, int h, uint32_t pixel) {
    PixelBuffer buffer;
    buffer.width = w;
    buffer.height = h;
    // Casting w first makes the product a size_t, so it is not computed as an int.
    buffer.pixels.assign(static_cast<size_t>(w) * h, pixel);
    return buffer;
}

TEST(HotPicture, BrighteningSaturatesEachColourChannel) {
    PixelBuffer pixels = Solid(2, 1, 0xFFF0F0F0);
    pixels.pixels[1] = 0x80102030;
    // Each channel gets 30 by itself: 0x10, 0x20 and 0x30 become 0x2E, 0x3E and 0x4E. Sums above
    // 254 become 255.
    BrightenPixels(pixels, 30);
    EXPECT_EQ(pixels.pixels[0], 0xFFFFFFFFu);  // 240 + 30 above 254
    EXPECT_EQ(pixels.pixels[1], 0x802E3E4Eu);  // alpha kept
    BrightenPixels(pixels, -1000);             // limited to -255
    EXPECT_EQ(pixels.pixels[0], 0xFF000000u);
    PixelBuffer edge = Solid(1, 1, 0xFFE0E0E0);
    BrightenPixels(edge, 30);  // 224 + 30 = 254 stays
    EXPECT_EQ(edge.pixels[0], 0xFFFEFEFEu);
}

TEST(HotPicture, QuarterTurnsAreClockwiseAndSwapTheSize) {
    // A B C
    // D E F
    PixelBuffer in;
    in.width = 3;
    in.height = 2;
    in.pixels = {0xFF0000A1, 0xFF0000B2, 0xFF0000C3, 0xFF0000D4, 0xFF0000E5, 0xFF0000F6};
    // Each row of the result is a column of the input read from the bottom up: out(x, y) = in(y,
    // height - 1 - x), so out(0, 0) is D.
    const PixelBuffer quarter = RotatePixels(in, 1);
    ASSERT_EQ(quarter.width, 2);
    ASSERT_EQ(quarter.height, 3);
    // D A / E B / F C
    EXPECT_EQ(quarter.pixels, (std::vector<uint32_t>{0xFF0000D4, 0xFF0000A1, 0xFF0000E5, 0xFF0000B2, 0xFF0000F6,
                                                     0xFF0000C3}));
    // Two quarter turns simply reverse the order of the pixels.
    const PixelBuffer half = RotatePixels(in, 2);
    ASSERT_EQ(half.width, 3);
    EXPECT_EQ(half.pixels, (std::vector<uint32_t>{0xFF0000F6, 0xFF0000E5, 0xFF0000D4, 0xFF0000C3, 0xFF0000B2,
                                                  0xFF0000A1}));
    // The first row is now the right column read downwards, C then F.
    const PixelBuffer threeQuarters = RotatePixels(in, 3);
    ASSERT_EQ(threeQuarters.width, 2);
    EXPECT_EQ(threeQuarters.pixels, (std::vector<uint32_t>{0xFF0000C3, 0xFF0000F6, 0xFF0000B2, 0xFF0000E5,
                                                           0xFF0000A1, 0xFF0000D4}));
}

TEST(HotPicture, FiltersChangeOnlyInnerPixels) {
    PixelBuffer in = Solid(3, 3, 0xFF000000);
    // Packed values 0 .. 8 scattered; the median is the pixel packed 4.
    const uint32_t values[] = {0xFF000008, 0xFF000001, 0xFF000007, 0xFF000002, 0xFF000000,
                               0xFF000006, 0xFF000003, 0xFF000005, 0x40000004};
    in.pixels.assign(std::begin(values), std::end(values));
    const PixelBuffer median = MedianPixels(in);
    // The order must ignore alpha. Sorted as full 32-bit values, 0x40000004 would come first and
    // the median would be 0xFF000003.
    EXPECT_EQ(median.At(1, 1), 0x40000004u);  // the whole pixel, its alpha with it
    EXPECT_EQ(median.At(0, 0), 0xFF000008u);
    const PixelBuffer mean = MeanPixels(in);
    // Blue 36 / 9 = 4; alpha (8 x 255 + 64) / 9 = 233.
    EXPECT_EQ(mean.At(1, 1), 0xE9000004u);
    EXPECT_EQ(mean.At(2, 2), 0x40000004u);
    PixelBuffer thin = Solid(2, 5, 0xFF123456);
    // One pixel differs from the rest, so a filter that touched the edges would show; in a picture
    // two pixels wide no pixel has neighbours on all sides.
    thin.pixels[3] = 0xFF000000;
    EXPECT_EQ(MedianPixels(thin).pixels, thin.pixels);  // no inner pixels
}

CPicture PictureOf(const PixelBuffer& pixels) { return CPicture(BitmapFromPixels(pixels)); }

TEST(HotPicture, DerivedFromWhatThePictureShows) {
    // Premultiplied: alpha 128 over colour 100 is stored as 50.
    const CPicture normal = PictureOf(Solid(2, 2, 0x80323232));
    // The brightening works on the colour seen, 100, not on the stored 50; adding 30 to the stored
    // value would give 80, or 0x50, instead of 0x41.
    const CPicture hot = DeriveHotPicture(normal, 30, 0);
    ASSERT_FALSE(hot.IsEmpty());
    const PixelBuffer out = ReadPixels32(hot.Handle());
    ASSERT_EQ(out.pixels.size(), 4u);
    // 100 + 30 = 130 seen, stored at alpha 128 as 65.
    EXPECT_EQ(out.pixels[0], 0x80414141u);

    // With no brightening and no effect there is nothing to derive, and the result is empty, as it
    // is for an empty source picture.
    EXPECT_TRUE(DeriveHotPicture(normal, 0, 0).IsEmpty());
    EXPECT_TRUE(DeriveHotPicture(CPicture(), 30, 1).IsEmpty());
    const CPicture copy = DeriveHotPicture(normal, 0, 9);  // any other effect: unchanged
    ASSERT_FALSE(copy.IsEmpty());
    EXPECT_EQ(ReadPixels32(copy.Handle()).pixels[0], 0x80323232u);
    // A quarter turn of a 4 x 2 picture has to give a new bitmap of 2 x 4, not only moved pixels.
    const CPicture turned = DeriveHotPicture(PictureOf(Solid(4, 2, 0xFF00FF00)), 0, kHotEffectRotate90);
    EXPECT_EQ(turned.Width(), 2);
    EXPECT_EQ(turned.Height(), 4);
}

}  // namespace
