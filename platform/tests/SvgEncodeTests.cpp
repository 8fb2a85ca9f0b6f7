/*
 * Renders one small SVG to PNG, BMP and TGA and checks the encoded bytes. The PNG is decoded again
 * and compared as pixels, while BMP and TGA headers and pixels are read at fixed offsets with Le.
 * The picture is half red and half empty, so one image shows both drawn content and how each
 * format treats transparency. The last test counts temporary files before and after rendering.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/paint/ImageDecode.h"
#include "platform/paint/ImagePixels.h"
#include "platform/svg/SvgRender.h"

namespace {

using Bytes = std::vector<uint8_t>;

// 4 × 4: the left half red, the right half empty.
const std::string kHalf = R"svg(<svg width="4" height="4"><rect width="2" height="4" fill="#ff0000"/></svg>)svg";

Bytes Render(int format, uint32_t background) {
    return RenderSvg(kHalf.data(), kHalf.size(), 4, 4, background, format);
}

// Reads up to four bytes, lowest first: 36 00 00 00 in hex gives 0x36, which is 54. The caller
// must have checked that the range lies within the data.
uint32_t Le(const Bytes& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

int TempFilesNamedLikeOurs() {
    wchar_t folder[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, folder);
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((std::wstring(folder) + L"ksv*.tmp").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    // FindFirstFileW has already delivered the first match, so it is counted before asking for the
    // next.
    do ++count;
    while (FindNextFileW(find, &data));
    FindClose(find);
    return count;
}

TEST(SvgEncode, PngKeepsAlphaAndTheBackground) {
    const Bytes png = Render(kSvgPng, 0);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1A\n", 8), 0);
    UniqueBitmap bitmap = DecodeImage(png.data(), png.size());
    ASSERT_TRUE(bitmap);
    PixelBuffer pixels = ReadPixels32(bitmap.Get());
    ASSERT_EQ(pixels.width, 4);
    EXPECT_EQ(pixels.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixels.At(3, 3), 0u);
    // RGBA 0x00FF0080: green at half alpha (premultiplied once decoded).
    const Bytes onGreen = Render(kSvgPng, 0x00FF0080);
    bitmap = DecodeImage(onGreen.data(), onGreen.size());
    ASSERT_TRUE(bitmap);
    pixels = ReadPixels32(bitmap.Get());
    // Green 255 times alpha 128 / 255 is 128, or 0x80, in the decoded pixel.
    EXPECT_EQ(pixels.At(3, 0), 0x80008000u);
    EXPECT_EQ(pixels.At(0, 0), 0xFFFF0000u);
}

TEST(SvgEncode, BmpIsTwentyFourBitOverWhiteWithoutBackground) {
    const Bytes bmp = Render(kSvgBmp, 0);
    // 14 bytes of file header and 40 of info header, then four rows of 12 bytes, 102 in all. BMP
    // rows are padded to a multiple of four, which 12 already is.
    ASSERT_EQ(bmp.size(), 54u + 4 * 12);  // rows of 4 × 3 bytes, no padding
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le(bmp, 2, 4), bmp.size());
    EXPECT_EQ(Le(bmp, 10, 4), 54u);
    EXPECT_EQ(Le(bmp, 18, 4), 4u);
    EXPECT_EQ(Le(bmp, 22, 4), 4u);  // positive: bottom row first
    EXPECT_EQ(Le(bmp, 28, 2), 24u);
    // Blue, green, red per pixel: red on the left, white where nothing is.
    EXPECT_EQ(Le(bmp, 54, 3), 0xFF0000u);
    // Three pixels of three bytes further on is the fourth pixel of the row, in the empty half.
    EXPECT_EQ(Le(bmp, 54 + 9, 3), 0xFFFFFFu);
    // With a background (opaque blue) it shows instead of white.
    const Bytes onBlue = Render(kSvgBmp, 0x0000FFFF);
    ASSERT_EQ(onBlue.size(), bmp.size());
    EXPECT_EQ(Le(onBlue, 54 + 9, 3), 0x0000FFu);
}

TEST(SvgEncode, TgaIsThirtyTwoBitWithAlpha) {
    const Bytes tga = Render(kSvgTga, 0);
    // An 18-byte header and four rows of 16 bytes, 82 in all.
    ASSERT_EQ(tga.size(), 18u + 4 * 16);
    EXPECT_EQ(tga[2], 2);  // uncompressed true colour
    EXPECT_EQ(Le(tga, 12, 2), 4u);
    EXPECT_EQ(Le(tga, 14, 2), 4u);
    EXPECT_EQ(tga[16], 32);
    EXPECT_EQ(Le(tga, 18, 4), 0xFFFF0000u);  // blue, green, red, alpha
    // The fourth pixel stays fully transparent, since this format has an alpha channel and needs
    // no white behind it.
    EXPECT_EQ(Le(tga, 18 + 12, 4), 0u);
}

TEST(SvgEncode, TemporaryFilesAreRemoved) {
    const int before = TempFilesNamedLikeOurs();
    EXPECT_FALSE(Render(kSvgBmp, 0).empty());
    EXPECT_FALSE(Render(kSvgTga, 0).empty());
    // Input that is not SVG gives an empty result, and the count below covers this failed run as
    // well.
    EXPECT_TRUE(RenderSvg("junk", 4, 4, 4, 0, kSvgBmp).empty());
    // Compared with the earlier count instead of zero, so files that were already there do not
    // matter.
    EXPECT_EQ(TempFilesNamedLikeOurs(), before);
}

}  // namespace
