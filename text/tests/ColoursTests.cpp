/*
 * Pins the conversions between a packed colour number, three HSL values and "#RRGGBB" text through
 * tables of exact results. Red sits in the low byte of the number but comes first in the text, so
 * 0x0000FF pairs with "#FF0000". The HSL values use a scale that ends at 240. Results are cut to
 * whole numbers, not rounded, which is why some round trips come back one lower.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Colours.h"

using namespace rg_Orvane_MingLingJi;

namespace {

// Arguments are not masked, so each must be 0 to 255 or it spills into the next byte. Rgb(153,
// 102, 51) gives 0x336699.
int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

TEST(Colours, ColourToHsl) {
    const std::pair<int32_t, CIntArray> cases[] = {
        {0x000000, {0, 0, 0}},      {0xFFFFFF, {0, 0, 240}},        {0x0000FF, {0, 240, 120}},
        {0x00FF00, {80, 240, 120}}, {0xFF0000, {160, 240, 120}},    {0x808080, {0, 0, 120}},
        {Rgb(153, 102, 51), {20, 119, 96}},
        // the high byte is not read
        {static_cast<int32_t>(0xFF0000FF), {0, 240, 120}},
    };
    for (const auto& [colour, hsl] : cases) {
        const CIntArray result = rg_RGBZhuanHSL(colour);
        ASSERT_EQ(result.size(), 3u);
        EXPECT_EQ(result, hsl) << std::hex << colour;
    }
}

TEST(Colours, HslToColour) {
    struct Case {
        double h, s, l;
        int32_t colour;
    };
    const Case cases[] = {
        {0, 240, 120, 0x0000FF},   {40, 240, 120, 0x00FFFF}, {120, 240, 120, 0xFFFF00},
        {200, 240, 120, 0xFF00FF}, {0, 0, 240, 0xFFFFFF},    {0, 0, 0, 0x000000},
        {240, 240, 120, Rgb(127, 127, 127)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rg_HSLZhuanRGB(c.h, c.s, c.l), c.colour) << c.h << "," << c.s << "," << c.l;
}

TEST(Colours, RoundTripLosesATruncationStep) {
    // Grey 128 has lightness 128 / 255 * 240 = 120.47, cut to 120; on the way back 120 / 240 * 255
    // = 127.5 is cut to 127.
    const std::pair<int32_t, int32_t> cases[] = {
        {Rgb(128, 128, 128), Rgb(127, 127, 127)},
        {Rgb(192, 192, 192), Rgb(191, 191, 191)},
        {0x0000FF, 0x0000FF},
        {0xFFFFFF, 0xFFFFFF},
        {0, 0},
    };
    for (const auto& [colour, back] : cases) {
        const CIntArray hsl = rg_RGBZhuanHSL(colour);
        // Must stop the test here, since the next line indexes three elements.
        ASSERT_EQ(hsl.size(), 3u) << std::hex << colour;
        EXPECT_EQ(rg_HSLZhuanRGB(hsl[0], hsl[1], hsl[2]), back) << std::hex << colour;
    }
    const CIntArray hsl = rg_RGBZhuanHSL(Rgb(153, 102, 51));
    ASSERT_EQ(hsl.size(), 3u);
    // Red 153 returns as 152 because the saturation was cut to 119: 0.4 * (1 + 119 / 240) * 255 is
    // about 152.6.
    EXPECT_EQ(rg_HSLZhuanRGB(hsl[0], hsl[1], hsl[2]) & 0xFF, 152);
}

TEST(Colours, ColourToText) {
    // -1 stands for no colour and has no text, while the negative 0xFF000000 below still prints
    // its low three bytes.
    EXPECT_EQ(rg_YanSeZhuanShiLiuJinZhi(-1), L"");
    EXPECT_EQ(rg_YanSeZhuanShiLiuJinZhi(0x0000FF), L"#FF0000");
    EXPECT_EQ(rg_YanSeZhuanShiLiuJinZhi(Rgb(12, 11, 10)), L"#0C0B0A");
    EXPECT_EQ(rg_YanSeZhuanShiLiuJinZhi(static_cast<int32_t>(0xFF000000)), L"#000000");
    EXPECT_EQ(rg_YanSeZhuanShiLiuJinZhi(0xABCDEF), L"#EFCDAB");
}

TEST(Colours, TextToColourIncludingBadDigits) {
    // Digits are read in pairs after the '#', the first pair into the low byte, and a lone last
    // digit is dropped, so "#FFF" gives 0x0000FF.
    const std::pair<std::wstring, int32_t> cases[] = {
        {L"#FF0000", 0x0000FF},
        {L"FF0000", 0x0000FF},
        {L"#ff8000", 0x0080FF},
        {L"abc#123456", 0x563412},
        {L"#FFF", 0x0000FF},
        {L"#", 0},
        {L"", 0},
        {L"#G0FF00", 0x00FFF0},
        {L"#0GFF00", 0x00FFFF},
        {L"#AABBCCDDEE", static_cast<int32_t>(0xDDCCBBAA)},
        {L"xx112233", 0x332211},
        {L"1", 0},
        // (first × 16 + second) kept to eight bits, a bad digit counting 255
        {L"#zz", 0xEF},
        {L"#1G", 0x0F},
        {L"#\u4E2D0", 0xF0},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(rg_ShiLiuJinZhiZhuanYanSe(text), colour) << testing::PrintToString(text);
}

TEST(Colours, TextRoundTrip) {
    for (int32_t colour : {0, 0x0000FF, 0x123456, 0xFFFFFF, Rgb(1, 2, 3)})
        EXPECT_EQ(rg_ShiLiuJinZhiZhuanYanSe(rg_YanSeZhuanShiLiuJinZhi(colour)), colour);
}

}  // namespace
