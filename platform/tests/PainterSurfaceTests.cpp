/*
 * Checks PainterSurface's drawing by reading single pixels back or counting those of one colour,
 * with no window involved. The fixture gives each test a white 64 by 48 surface, so white means
 * untouched wherever the background was not changed. Two helpers build one-colour bitmaps, one
 * with an alpha channel and one without, to drive the blending and copying paths. Many expected
 * counts are plain areas, such as 64 for an 8 by 8 bitmap, so a shift of one pixel changes the
 * result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/paint/ImagePixels.h"
#include "platform/paint/PainterSurface.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
// COLORREF keeps red in the lowest byte, unlike the 0xAARRGGBB bitmap pixels used below: red is
// 0x0000FF here and 0x00FF0000 there.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGreen = 0x00FF00;

// A 32-bit bitmap of one colour; `argb` is 0xAARRGGBB as stored.
UniqueBitmap SolidBitmap32(int width, int height, uint32_t argb) {
    PixelBuffer buffer;
    buffer.width = width;
    buffer.height = height;
    // The cast comes before the multiplication so that the product is computed as size_t.
    buffer.pixels.assign(static_cast<size_t>(width) * height, argb);
    return BitmapFromPixels(buffer);
}

// A 24-bit DIB section filled by GDI with one colour.
UniqueBitmap SolidBitmap24(int width, int height, COLORREF color) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A positive height means the bottom row is stored first, which makes no difference to a
    // bitmap of one colour.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap.Get());
    HBRUSH brush = CreateSolidBrush(color);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    // FillRect takes the brush as an argument and never selects it, so it can be deleted straight
    // away.
    DeleteObject(brush);
    // The bitmap must leave this device context before it is returned, because a bitmap can be
    // selected into only one at a time and the surface may need to select it.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
}

// The right and bottom edges of the area are excluded, as usual for a RECT, so {4, 4, 12, 12}
// covers 64 pixels. Each comparison adds 0 or 1.
int CountPixels(const PainterSurface& surface, const RECT& area, COLORREF color) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += surface.PixelAt(x, y) == color;
    return count;
}

class PainterSurfaceTest : public testing::Test {
protected:
    void SetUp() override {
        // The size comes first because a surface has no buffer until then and drawing on it fails.
        ASSERT_TRUE(surface.Resize(64, 48));
        surface.SetBackgroundColor(kWhite);
    }
    PainterSurface surface;
};

TEST_F(PainterSurfaceTest, BackgroundColourClearsTheSurface) {
    surface.SetBackgroundColor(kBlue);
    EXPECT_EQ(CountPixels(surface, RECT{0, 0, 64, 48}, kBlue), 64 * 48);
    // This constant stands for a system colour and is looked up, while an ordinary colour just
    // loses its top byte.
    surface.SetBackgroundColor(kColorButtonFace);
    EXPECT_EQ(surface.PixelAt(0, 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(surface.PixelAt(63, 47), GetSysColor(COLOR_BTNFACE));
    // The top byte of an ordinary colour is not part of it.
    surface.SetBackgroundColor(0x12345678);
    EXPECT_EQ(surface.PixelAt(5, 5), 0x345678u);
}

TEST_F(PainterSurfaceTest, RectangleIsOutlinedWithThePenAndFilledWithTheBrush) {
    surface.SetPenColor(kRed);
    surface.SetBrushColor(kGreen);
    ASSERT_TRUE(surface.Rectangle(10, 10, 30, 20));
    EXPECT_EQ(surface.PixelAt(10, 10), kRed);
    // Right and bottom are excluded, so the last outlined pixel is (29, 19) and (30, 20) stays
    // white.
    EXPECT_EQ(surface.PixelAt(29, 19), kRed);
    EXPECT_EQ(surface.PixelAt(20, 15), kGreen);
    EXPECT_EQ(surface.PixelAt(30, 20), kWhite);

    // A hollow brush leaves the inside alone: the centre of the second rectangle keeps the white
    // background.
    surface.SetBrushStyle(BrushStyle::Hollow);
    surface.SetPenColor(kBlue);
    ASSERT_TRUE(surface.Rectangle(40, 10, 60, 30));
    EXPECT_EQ(surface.PixelAt(40, 10), kBlue);
    EXPECT_EQ(surface.PixelAt(50, 20), kWhite);
}

TEST_F(PainterSurfaceTest, RoundRectangleLeavesItsCornersOut) {
    surface.SetPenColor(kRed);
    surface.SetBrushColor(kGreen);
    // The corner ellipses are 16 by 16, so each arc has a radius of 8.
    ASSERT_TRUE(surface.RoundRectangle(10, 10, 50, 40, 16, 16));
    EXPECT_EQ(surface.PixelAt(10, 10), kWhite);  // the corner lies outside the arc
    EXPECT_EQ(surface.PixelAt(11, 11), kWhite);
    EXPECT_EQ(surface.PixelAt(30, 10), kRed);    // a straight edge is outlined
    EXPECT_EQ(surface.PixelAt(10, 25), kRed);
    EXPECT_EQ(surface.PixelAt(30, 25), kGreen);
    // (48, 38) is one pixel in from the last corner pixel (49, 39), still outside the arc.
    EXPECT_EQ(surface.PixelAt(48, 38), kWhite);
}

TEST_F(PainterSurfaceTest, HatchBrushLeavesGapsInTheFill) {
    surface.SetBrushStyle(BrushStyle::HatchCross);
    surface.SetBrushColor(kRed);
    surface.SetPenColor(kRed);
    ASSERT_TRUE(surface.Rectangle(0, 0, 40, 40));
    // Leaves out the outline, which has the same red as the hatch and would distort the count.
    RECT inside{2, 2, 38, 38};
    EXPECT_GT(CountPixels(surface, inside, kRed), 36);
    // Of the 36 by 36 = 1296 inner pixels, more than 648 must stay white, so the fill is mostly
    // gaps.
    EXPECT_GT(CountPixels(surface, inside, kWhite), 36 * 18);
}

TEST_F(PainterSurfaceTest, LineAndFilledPolygon) {
    surface.SetPenColor(kRed);
    ASSERT_TRUE(surface.Line(0, 5, 40, 5));
    EXPECT_EQ(CountPixels(surface, RECT{0, 5, 64, 6}, kRed), 40);  // the end point is left out

    surface.SetPenColor(kBlue);
    surface.SetBrushColor(kGreen);
    ASSERT_TRUE(surface.Polygon({{10, 10}, {50, 10}, {30, 40}}));
    // One point inside, one on the top edge, and one that is within the bounding box but beyond
    // the slanted side.
    EXPECT_EQ(surface.PixelAt(30, 20), kGreen);
    EXPECT_EQ(surface.PixelAt(30, 10), kBlue);
    EXPECT_EQ(surface.PixelAt(12, 38), kWhite);
    // A single point makes no polygon and is refused.
    EXPECT_FALSE(surface.Polygon({{1, 1}}));
}

TEST_F(PainterSurfaceTest, PenStylesDashOrNot) {
    struct StyleCase {
        PenStyle style;
        bool gaps;
    };
    const StyleCase cases[] = {{PenStyle::Solid, false},     {PenStyle::InsideFrame, false},
                               {PenStyle::Dash, true},       {PenStyle::Dot, true},
                               {PenStyle::DashDot, true},    {PenStyle::DashDotDot, true}};
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        // The cases share one row, so red left from an earlier line would fill the gaps of a
        // dashed one.
        surface.Clear();
        surface.SetPenStyle(c.style);
        surface.SetPenColor(kRed);
        // The excluded end point, x = 64, is just off the surface, so a solid line colours all 64
        // pixels of the row.
        ASSERT_TRUE(surface.Line(0, 20, 64, 20));
        int red = CountPixels(surface, RECT{0, 20, 64, 21}, kRed);
        EXPECT_GT(red, 0);
        EXPECT_EQ(red < 64, c.gaps);
    }
}

TEST_F(PainterSurfaceTest, TextIsDrawnInTheTextColourAndBreaksLines) {
    ASSERT_TRUE(surface.SetFontText(L"Arial, 10, 0, 0, 0, 0, 0"));
    SIZE extent = surface.TextExtent(L"Hg");
    ASSERT_GT(extent.cx, 0);
    ASSERT_GT(extent.cy, 0);
    EXPECT_EQ(surface.TextExtent(L"").cx, 0);
    // Line breaks are not interpreted by the extent.
    EXPECT_GE(surface.TextExtent(L"Hg\nHg").cx, 2 * extent.cx);

    surface.SetTextColor(kRed);
    ASSERT_TRUE(surface.DrawText(2, 2, L"Hg"));
    RECT firstLine{2, 2, 2 + extent.cx, 2 + extent.cy};
    EXPECT_GT(CountPixels(surface, firstLine, kRed), 0);
    EXPECT_GT(CountPixels(surface, firstLine, kWhite), 0);  // transparent background

    surface.Clear();
    ASSERT_TRUE(surface.DrawText(2, 2, L"Hg\nHg"));
    // The same box moved down by one text height; red here means the line break started a new
    // line.
    RECT secondLine{2, 2 + extent.cy, 2 + extent.cx, 2 + 2 * extent.cy};
    EXPECT_GT(CountPixels(surface, secondLine, kRed), 0);

    surface.Clear();
    surface.SetTextBackground(kBlue);
    ASSERT_TRUE(surface.DrawText(2, 2, L"Hg"));
    // With a background colour set, the whole text box is painted first, so no white remains
    // between the letters.
    EXPECT_EQ(CountPixels(surface, firstLine, kWhite), 0);
    EXPECT_GT(CountPixels(surface, firstLine, kBlue), 0);
}

TEST_F(PainterSurfaceTest, TheSameFontTextKeepsItsFont) {
    ASSERT_TRUE(surface.SetFontText(L"Arial, 20"));
    HFONT first = surface.Font();
    ASSERT_TRUE(surface.SetFontText(L"Arial, 20"));
    // Comparing handles shows that setting an unchanged text does not create a new font.
    EXPECT_EQ(surface.Font(), first);
    ASSERT_TRUE(surface.SetFontText(L"Arial, 21"));
    EXPECT_NE(surface.Font(), first);
}

TEST_F(PainterSurfaceTest, FontTextChangesTheTextSize) {
    ASSERT_TRUE(surface.SetFontText(L"Arial, 8"));
    SIZE small = surface.TextExtent(L"Hello");
    ASSERT_TRUE(surface.SetFontText(L"Arial, 24"));
    SIZE large = surface.TextExtent(L"Hello");
    // The size is tripled but the height only has to more than double, which leaves room for
    // rounding and font metrics.
    EXPECT_GT(large.cy, small.cy * 2);
    EXPECT_EQ(surface.FontText(), L"Arial, 24");
}

TEST_F(PainterSurfaceTest, AlphaZeroBitmapIsInvisibleBlendedAndVisibleCopied) {
    UniqueBitmap clear = SolidBitmap32(8, 8, 0x00FF0000);  // red, alpha 0
    ASSERT_TRUE(clear);
    ASSERT_TRUE(surface.DrawBitmap(clear.Get(), 4, 4));
    EXPECT_EQ(CountPixels(surface, RECT{4, 4, 12, 12}, kWhite), 64);
    ASSERT_TRUE(surface.CopyBitmap(clear.Get(), 4, 4));
    EXPECT_EQ(CountPixels(surface, RECT{4, 4, 12, 12}, kRed), 64);
    // No size was given, so the bitmap's own 8 by 8 is used and (12, 12) is the first pixel past
    // it.
    EXPECT_EQ(surface.PixelAt(12, 12), kWhite);
}

TEST_F(PainterSurfaceTest, BitmapsBlendByTheirAlpha) {
    UniqueBitmap opaque = SolidBitmap32(8, 8, 0xFF0000FF);  // blue, alpha 255
    ASSERT_TRUE(surface.DrawBitmap(opaque.Get(), 0, 0));
    EXPECT_EQ(CountPixels(surface, RECT{0, 0, 8, 8}, kBlue), 64);

    // Half-transparent red with straight alpha: premultiplied before blending.
    UniqueBitmap half = SolidBitmap32(8, 8, 0x80FF0000);
    ASSERT_TRUE(surface.DrawBitmap(half.Get(), 20, 0));
    COLORREF mixed = surface.PixelAt(24, 4);
    // Alpha 0x80 is 128 of 255. Red gives 128 + 127 from the white below = 255, while green and
    // blue get just the 127 from below. The tolerances allow for rounding.
    EXPECT_GE(GetRValue(mixed), 250);
    EXPECT_NEAR(GetGValue(mixed), 127, 3);
    EXPECT_NEAR(GetBValue(mixed), 127, 3);

    // Premultiplied half-transparent red gives the same mix.
    UniqueBitmap premultiplied = SolidBitmap32(8, 8, 0x80800000);
    ASSERT_TRUE(surface.DrawBitmap(premultiplied.Get(), 40, 0));
    COLORREF same = surface.PixelAt(44, 4);
    EXPECT_NEAR(GetGValue(same), 127, 3);
    EXPECT_GE(GetRValue(same), 250);
}

TEST_F(PainterSurfaceTest, OtherDepthsAreCopiedAndStretched) {
    UniqueBitmap green = SolidBitmap24(4, 4, kGreen);
    ASSERT_TRUE(green);
    // A 24-bit bitmap has no alpha channel, so it must come out opaque.
    ASSERT_TRUE(surface.DrawBitmap(green.Get(), 1, 1));
    EXPECT_EQ(CountPixels(surface, RECT{1, 1, 5, 5}, kGreen), 16);
    EXPECT_EQ(surface.PixelAt(5, 5), kWhite);

    ASSERT_TRUE(surface.DrawBitmap(green.Get(), 10, 10, 20, 12));
    // Stretched from 4 by 4 to 20 by 12, which is 240 pixels of the same green.
    EXPECT_EQ(CountPixels(surface, RECT{10, 10, 30, 22}, kGreen), 240);
    EXPECT_EQ(surface.PixelAt(30, 22), kWhite);

    UniqueBitmap blue = SolidBitmap32(2, 2, 0xFF0000FF);
    ASSERT_TRUE(surface.DrawBitmap(blue.Get(), 40, 30, 16, 16));
    EXPECT_EQ(CountPixels(surface, RECT{40, 30, 56, 46}, kBlue), 256);

    // A null bitmap is refused.
    EXPECT_FALSE(surface.DrawBitmap(nullptr, 0, 0));
}

TEST_F(PainterSurfaceTest, TransparentColourPixelsAreLeftOut) {
    // Left half magenta, right half blue.
    PixelBuffer buffer;
    buffer.width = 8;
    buffer.height = 4;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) buffer.pixels.push_back(x < 4 ? 0xFFFF00FF : 0xFF0000FF);
    UniqueBitmap bitmap = BitmapFromPixels(buffer);
    // The two zeros ask for the bitmap's own size. Magenta is the same number in both byte orders,
    // so it matches the pixel value above.
    ASSERT_TRUE(surface.DrawBitmap(bitmap.Get(), 10, 10, 0, 0, 0xFF00FF));
    // The left half is four columns by four rows, 16 pixels, all left as they were.
    EXPECT_EQ(CountPixels(surface, RECT{10, 10, 14, 14}, kWhite), 16);
    EXPECT_EQ(CountPixels(surface, RECT{14, 10, 18, 14}, kBlue), 16);

    // Without a transparent colour both halves show.
    ASSERT_TRUE(surface.DrawBitmap(bitmap.Get(), 30, 10));
    EXPECT_EQ(CountPixels(surface, RECT{30, 10, 34, 14}, 0xFF00FF), 16);
}

TEST_F(PainterSurfaceTest, CopiesOntoAnotherSurfaceAndKeepsContentWhenResized) {
    surface.SetPenColor(kRed);
    surface.SetBrushColor(kRed);
    surface.Rectangle(0, 0, 10, 10);

    PainterSurface other;
    ASSERT_TRUE(other.Resize(100, 100));
    other.SetBackgroundColor(kBlue);
    ASSERT_TRUE(surface.CopyTo(other, 5, 5));
    EXPECT_EQ(other.PixelAt(5, 5), kRed);
    // (20, 20) comes from (15, 15) of the source, outside its red square, so the white is copied
    // as well.
    EXPECT_EQ(other.PixelAt(20, 20), kWhite);
    EXPECT_EQ(other.PixelAt(4, 4), kBlue);
    // The 64 by 48 copy placed at (5, 5) ends at (68, 52), so this is the first pixel beyond its
    // corner.
    EXPECT_EQ(other.PixelAt(69, 53), kBlue);
    EXPECT_FALSE(surface.CopyTo(surface));

    ASSERT_TRUE(surface.Resize(80, 80));
    EXPECT_EQ(surface.PixelAt(5, 5), kRed);
    // The area gained by growing takes the background colour, while the old content stays in the
    // top left.
    EXPECT_EQ(surface.PixelAt(70, 70), kWhite);
    // A zero size gives the buffer up, and drawing then reports failure.
    ASSERT_TRUE(surface.Resize(0, 0));
    EXPECT_FALSE(surface.HasBuffer());
    EXPECT_FALSE(surface.Rectangle(0, 0, 5, 5));
    EXPECT_FALSE(surface.DrawText(0, 0, L"x"));
}

}  // namespace
