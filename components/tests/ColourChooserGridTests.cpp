// The colour chooser's grid geometry, swatch colours and texts, without a
// window. Expected values are worked out by hand for a grid of 785 x 416
// pixels with a gap of 3 (the chooser at 96 dpi).
#include <gtest/gtest.h>

#include <string>

#include "components/colour/ColourGrid.h"
#include "components/colour/ColourGridCache.h"
#include "components/colour/ColourTexts.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

const ColourGridGeometry kGrid96(785, 416, 3);

TEST(ColourGrid, SwatchSizesAndPlacesAt96Dpi) {
    // (785 - 90) / 30 and (416 - 90) / 30.
    EXPECT_DOUBLE_EQ(kGrid96.SwatchWidth(), 695.0 / 30);
    EXPECT_DOUBLE_EQ(kGrid96.SwatchHeight(), 326.0 / 30);
    const struct {
        int index, left, top;
    } places[] = {
        {0, 1, 1},      // trunc(0) + 0 + 1
        {1, 27, 14},    // 23 + 3 + 1, 10 + 3 + 1
        {2, 53, 28},    // trunc(46.33) + 6 + 1, trunc(21.73) + 6 + 1
        {10, 262, 139}, // trunc(231.67) + 30 + 1, trunc(108.67) + 30 + 1
        {29, 759, 403}, // trunc(671.83) + 87 + 1, trunc(315.13) + 87 + 1
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.index);
        EXPECT_EQ(kGrid96.Left(place.index), place.left);
        EXPECT_EQ(kGrid96.Top(place.index), place.top);
    }
    const RECT first = kGrid96.Swatch(0, 0);
    EXPECT_EQ(first.left, 1);
    EXPECT_EQ(first.top, 1);
    EXPECT_EQ(first.right, 24);  // + trunc(23.17)
    EXPECT_EQ(first.bottom, 11); // + trunc(10.87)
    const RECT last = kGrid96.Swatch(29, 29, 1);
    EXPECT_EQ(last.left, 758);
    EXPECT_EQ(last.top, 402);
    EXPECT_EQ(last.right, 783);
    EXPECT_EQ(last.bottom, 414);
}

TEST(ColourGrid, APointIsOnASwatchPastItsLeftEdgeAndUpToItsOtherEdges) {
    const struct {
        int x, y;
        bool onFirst;
    } points[] = {
        {1, 1, false},   // the left edge itself is outside
        {2, 1, true},    {24, 11, true},  // 24 <= 1 + 23.17, 11 <= 1 + 10.87
        {25, 5, false},  // past the right edge
        {5, 12, false},  // past the bottom edge
        {5, 0, false},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y);
        EXPECT_EQ(kGrid96.Contains(0, 0, point.x, point.y), point.onFirst);
    }
    EXPECT_FALSE(kGrid96.Contains(0, 1, 27, 5));
    EXPECT_TRUE(kGrid96.Contains(0, 1, 28, 5));
    EXPECT_TRUE(kGrid96.Contains(29, 29, 782, 413));
}

TEST(ColourGrid, HueFollowsTheRowAndLightnessFoldsBackPastItsTop) {
    // 240 / 29 = 8.2758...: trunc(8.27 n).
    EXPECT_EQ(ColourGridGeometry::Hue(0), 0);
    EXPECT_EQ(ColourGridGeometry::Hue(1), 8);
    EXPECT_EQ(ColourGridGeometry::Hue(3), 24);
    EXPECT_EQ(ColourGridGeometry::Hue(10), 82);
    EXPECT_EQ(ColourGridGeometry::Hue(28), 231);
    EXPECT_EQ(ColourGridGeometry::Hue(29), 240);
    EXPECT_EQ(ColourGridGeometry::Lightness(0, 0), 0);
    EXPECT_EQ(ColourGridGeometry::Lightness(0, 14), 115);
    EXPECT_EQ(ColourGridGeometry::Lightness(14, 15), 240);  // n = 29
    EXPECT_EQ(ColourGridGeometry::Lightness(15, 15), 232);  // 480 - 248
    EXPECT_EQ(ColourGridGeometry::Lightness(29, 15), 116);  // 480 - 364
    EXPECT_EQ(ColourGridGeometry::Lightness(29, 29), 0);    // 480 - 480
    EXPECT_EQ(ColourGridGeometry::Components(10, 3, 200), (CIntArray{82, 200, 107}));
}

TEST(ColourGrid, SwatchColours) {
    const struct {
        int row, column, saturation;
        int32_t colour;
    } swatches[] = {
        {0, 0, 240, 0x000000},   // lightness 0
        // Hue 0, lightness 124: q = 1 + l - l is one step below 1 in double
        // precision, so red truncates to 254; p = 0.0333 gives 8.5, so 8.
        {0, 15, 240, 0x0808FE},
        {10, 0, 240, 0x08AE00},  // hue 82 (sector 2), lightness 82
        {14, 15, 240, 0xFFFFFF}, // lightness 240
        {29, 0, 240, 0xFFFFFF},  // hue 240: the grey of lightness 240
        {29, 15, 240, 0x7B7B7B}, // grey of 116: trunc(123.25)
        {0, 15, 0, 0x838383},    // saturation 0: grey of 124
    };
    for (const auto& swatch : swatches) {
        SCOPED_TRACE(testing::Message() << swatch.row << "," << swatch.column << " s" << swatch.saturation);
        EXPECT_EQ(ColourGridGeometry::Colour(swatch.row, swatch.column, swatch.saturation), swatch.colour);
    }
}

TEST(ColourTexts, DecimalNumbersAsTheBoxesReadThem) {
    const struct {
        const wchar_t* text;
        int32_t value;
    } cases[] = {
        {L"16711680", 16711680}, {L"  42", 42},    {L"+7", 7},          {L"-13", -13},
        {L"12abc", 12},          {L"abc", 0},      {L"", 0},            {L"- 5", 0},
        {L"\t9", 9},             {L"0x1F", 0},     {L"99999999999", 2147483647},
        {L"-99999999999", -2147483647 - 1},        {L"３", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << testing::PrintToString(std::wstring(c.text)) << '"');
        EXPECT_EQ(ReadDecimalNumber(c.text), c.value);
    }
}

TEST(ColourTexts, WebOrderExchangesRedAndBlueAndDropsTheTopByte) {
    EXPECT_EQ(ExchangeRedAndBlue(0xFF0000), 0x0000FF);
    EXPECT_EQ(ExchangeRedAndBlue(0x123456), 0x563412);
    EXPECT_EQ(ExchangeRedAndBlue(static_cast<int32_t>(0x12FF0000)), 0x0000FF);
    EXPECT_EQ(ExchangeRedAndBlue(-1), 0xFFFFFF);
    EXPECT_EQ(ExchangeRedAndBlue(0x00FF00), 0x00FF00);
}

TEST(ColourTexts, PastedPiecesWithAndWithoutNameAndBrackets) {
    const struct {
        const wchar_t* text;
        CTextArray pieces;
    } cases[] = {
        {L"RGB (255, 0, 0)", {L"255", L"0", L"0"}},
        {L"RGB(255,0,0)", {L"255", L"0", L"0"}},
        {L"255,0,0", {L"255", L"0", L"0"}},
        {L" 255 , 0 , 0 ", {L"255", L"0", L"0"}},
        {L"ESL (128,240,120)", {L"128", L"240", L"120"}},
        {L"(1,,2,3)", {L"1", L"2", L"3"}},  // empty pieces dropped
        {L"255,0", {L"255", L"0"}},
        {L"RGB (1,2)", {L"1", L"2"}},
        {L"RGB (1,2,3", {L"RGB (1", L"2", L"3"}},  // no closing bracket: the whole text
        {L"()", {L"()"}},  // nothing inside: the whole text is cut
        {L"", {}},
        {L"(a) 1,2,3", {L"a"}},  // the brackets hold a piece, so only that one counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(PastedComponentPieces(c.text), c.pieces);
    }
}

TEST(ColourTexts, CopyTexts) {
    EXPECT_EQ(ComponentCopyText(L"RGB", L"255", L"0", L"0"), L"RGB (255,0,0)");
    EXPECT_EQ(ComponentCopyText(L"ESL", L"0", L"240", L"120"), L"ESL (0,240,120)");
}

TEST(ColourGridCache, KeyHoldsWidthLowAndHeightHigh) {
    EXPECT_EQ(GridCacheKey(797, 490), (490 << 16) | 797);
    EXPECT_EQ(GridCacheKey(0x12345, 0x10002), (2 << 16) | 0x2345);
}

}  // namespace
