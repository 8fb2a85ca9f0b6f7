#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "components/IconFileBytes.h"
#include "components/tests/TestIcons.h"
#include "platform/image/IcoDecode.h"
#include "platform/image/PngEncode.h"
#include "platform/image/QualityShrink.h"
#include "platform/paint/ImageDecode.h"
#include "platform/paint/ImagePixels.h"

using namespace rg_Orvane_MingLingJi;

namespace {

// A pattern with a half-transparent column, so that the alpha bytes show.
uint32_t PatternPixel(int size, int x, int y) {
    if (x == 1) return 0x80102030;
    return QuarterPixel(size, size, x, y);
}

void ExpectIcoLayout(const CByteBuffer& block, int size, uint32_t maskRowBytes) {
    const uint32_t colourBytes = static_cast<uint32_t>(size) * 4 * size;
    const uint32_t maskBytes = maskRowBytes * size;
    const uint32_t fileBytes = 62 + colourBytes + maskBytes;
    ASSERT_EQ(block.Size(), 4 + fileBytes);
    const uint8_t* p = block.Data();
    EXPECT_EQ(Read32(p), fileBytes);
    const uint8_t* ico = p + 4;
    EXPECT_EQ(Read16(ico + 0), 0u);  // reserved
    EXPECT_EQ(Read16(ico + 2), 1u);  // icon
    EXPECT_EQ(Read16(ico + 4), 1u);  // one image
    EXPECT_EQ(ico[6], static_cast<uint8_t>(size & 0xFF));
    EXPECT_EQ(ico[7], static_cast<uint8_t>(size & 0xFF));
    EXPECT_EQ(ico[8], 0u);
    EXPECT_EQ(ico[9], 0u);
    EXPECT_EQ(Read16(ico + 10), 0u);   // planes
    EXPECT_EQ(Read16(ico + 12), 32u);  // bits per pixel
    EXPECT_EQ(Read32(ico + 14), 40 + colourBytes + maskBytes);
    EXPECT_EQ(Read32(ico + 18), 22u);
    const uint8_t* header = ico + 22;
    EXPECT_EQ(Read32(header + 0), 40u);
    EXPECT_EQ(Read32(header + 4), static_cast<uint32_t>(size));
    EXPECT_EQ(Read32(header + 8), static_cast<uint32_t>(2 * size));
    EXPECT_EQ(Read16(header + 12), 1u);
    EXPECT_EQ(Read16(header + 14), 32u);
    EXPECT_EQ(Read32(header + 16), 0u);  // BI_RGB
    EXPECT_EQ(Read32(header + 20), colourBytes + maskBytes);
}

// Blue, green, red, alpha of the colour row pixel, rows bottom first.
uint32_t IcoColour(const CByteBuffer& block, int size, int x, int rowFromBottom) {
    return Read32(block.Data() + 4 + 62 + (static_cast<size_t>(rowFromBottom) * size + x) * 4);
}

bool IcoMaskBit(const CByteBuffer& block, int size, uint32_t maskRowBytes, int x, int rowFromBottom) {
    const uint8_t* mask = block.Data() + 4 + 62 + static_cast<size_t>(size) * 4 * size;
    return (mask[static_cast<size_t>(rowFromBottom) * maskRowBytes + x / 8] >> (7 - x % 8)) & 1;
}

TEST(IconFileBytes, A48By48IconHasTheExactLayout) {
    UniqueIcon icon = MakeArgbIcon(48, 48, [](int x, int y) { return PatternPixel(48, x, y); });
    ASSERT_TRUE(icon);
    const CByteBuffer block = rg_TuBiaoZhuanTuBiaoWenJianShuJu(icon.Get());
    // L = 62 + 9216 + 384 = 9662 behind its 4 bytes.
    ASSERT_EQ(block.Size(), 9666u);
    EXPECT_EQ(Read32(block.Data()), 9662u);
    ExpectIcoLayout(block, 48, 8);
    EXPECT_EQ(Read32(block.Data() + 4 + 14), 9640u);
    EXPECT_EQ(Read32(block.Data() + 4 + 22 + 8), 96u);
    EXPECT_EQ(Read32(block.Data() + 4 + 22 + 20), 9600u);

    // Colour rows keep the alpha; bottom row first.
    EXPECT_EQ(IcoColour(block, 48, 1, 0), 0x80102030u);
    EXPECT_EQ(IcoColour(block, 48, 0, 0), 0xFF00FF00u);    // green, bottom left
    EXPECT_EQ(IcoColour(block, 48, 40, 0), 0xFF0000FFu);   // blue, bottom right
    EXPECT_EQ(IcoColour(block, 48, 40, 47), 0xFFFF0000u);  // red, top right
    EXPECT_EQ(IcoColour(block, 48, 0, 47), 0x00000000u);   // transparent, top left
    // The mask is set where the icon is transparent.
    EXPECT_TRUE(IcoMaskBit(block, 48, 8, 0, 47));
    EXPECT_TRUE(IcoMaskBit(block, 48, 8, 23, 24));
    EXPECT_FALSE(IcoMaskBit(block, 48, 8, 1, 47));
    EXPECT_FALSE(IcoMaskBit(block, 48, 8, 24, 47));
    EXPECT_FALSE(IcoMaskBit(block, 48, 8, 0, 0));
}

TEST(IconFileBytes, A256By256IconWritesZeroSizeBytes) {
    UniqueIcon icon = MakeQuarterIcon(256);
    ASSERT_TRUE(icon);
    const CByteBuffer block = rg_TuBiaoZhuanTuBiaoWenJianShuJu(icon.Get());
    // 62 + 262144 + 8192
    ASSERT_EQ(block.Size(), 4u + 270398u);
    ExpectIcoLayout(block, 256, 32);
    EXPECT_EQ(block.Data()[4 + 6], 0u);
    EXPECT_EQ(block.Data()[4 + 7], 0u);
    EXPECT_EQ(IcoColour(block, 256, 200, 10), 0xFF0000FFu);
}

TEST(IconFileBytes, AnInvalidHandleGivesNone) {
    EXPECT_TRUE(rg_TuBiaoZhuanTuBiaoWenJianShuJu(nullptr).Empty());
    EXPECT_TRUE(rg_TuBiaoZhuanTuBiaoWenJianShuJu(reinterpret_cast<HICON>(static_cast<uintptr_t>(0x7654321))).Empty());
    // A destroyed icon is no icon either.
    HICON gone = MakeQuarterIcon(16).Release();
    ASSERT_NE(gone, nullptr);
    DestroyIcon(gone);
    EXPECT_TRUE(rg_TuBiaoZhuanTuBiaoWenJianShuJu(gone).Empty());
}

TEST(IconFileBytes, AnIconWithoutAColourBitmapGivesNone) {
    // A monochrome icon: AND and XOR masks stacked in one bitmap.
    std::vector<uint8_t> andBits(16 * 2, 0x00), xorBits(16 * 2, 0xFF);
    UniqueIcon icon(CreateIcon(nullptr, 16, 16, 1, 1, andBits.data(), xorBits.data()));
    ASSERT_TRUE(icon);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon.Get(), &info));
    const bool hasColour = info.hbmColor != nullptr;
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (hasColour) GTEST_SKIP() << "this system gives monochrome icons a colour bitmap";
    EXPECT_TRUE(rg_TuBiaoZhuanTuBiaoWenJianShuJu(icon.Get()).Empty());
}

// What the path box's picture is made of: the icon's .ico bytes decoded,
// shrunk and encoded as PNG, then read back by the system's decoder.
class IconToPng : public testing::TestWithParam<int> {};

TEST_P(IconToPng, DecodesBackToTheSizeWithTheIconsColours) {
    const int size = GetParam();
    UniqueIcon icon = MakeQuarterIcon(48);
    ASSERT_TRUE(icon);
    const CByteBuffer block = rg_TuBiaoZhuanTuBiaoWenJianShuJu(icon.Get());
    ASSERT_GT(block.Size(), 4u);
    const PixelBuffer decoded = DecodeIcoImage(block.Data() + 4, block.Size() - 4);
    ASSERT_EQ(decoded.width, 48);
    const PixelBuffer shrunk = QIShrink(decoded, size, size);
    const std::vector<uint8_t> png = EncodePng(shrunk);
    ASSERT_FALSE(png.empty());

    UniqueBitmap bitmap = DecodeImage(png.data(), png.size());
    ASSERT_TRUE(bitmap);
    const PixelBuffer back = ReadPixels32(bitmap.Get());
    ASSERT_EQ(back.width, size);
    ASSERT_EQ(back.height, size);
    // 48 is 2 or 4/3 times the size: every new pixel lies inside one
    // quarter, so the colours come back exactly.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t expected = QuarterPixel(size, size, x, y);
            ASSERT_EQ(back.At(x, y), expected) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(PathBoxSizes, IconToPng, testing::Values(24, 36));

}  // namespace
