/*
 * Checks the decoding of PNG and BMP bytes into 32-bit bitmaps, the sharing of bitmaps by pictures
 * and the loading of images from resources. Helpers build the image files byte by byte from known
 * pixels, so the expected values do not depend on the decoder. DecodeImage or CPicture turns the
 * bytes into a bitmap, and ReadPixels32 gives the pixels back as premultiplied 0xAARRGGBB with the
 * top row first. Damaged input must end in an empty result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Containers.h"

#include "platform/paint/ImageDecode.h"
#include "platform/paint/ImagePixels.h"
#include "platform/paint/PainterSurface.h"
#include "platform/paint/Picture.h"
#include "platform/system/ResourceBytes.h"

namespace {

using Bytes = std::vector<uint8_t>;

// PNG stores its integers with the highest byte first: 0x01020304 is written as 01 02 03 04.
void PutBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Writes only the lowest `bytes` bytes and drops the rest. With 3 bytes 0x123456 becomes 56 34 12,
// which is the blue, green, red order of a BMP pixel.
void PutLittleEndian(Bytes& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// CRC-32 as PNG uses it, one bit at a time: it starts with all bits set and is inverted at the
// end.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0 - (crc & 1) is all ones when the lowest bit is set and 0 otherwise, so the polynomial
        // is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// The length counts the data alone, but the checksum covers type and data, so `start` is taken
// after the length is written. `type` must have at least four characters. An empty chunk such as
// IEND still gets a checksum, over its type.
void PutChunk(Bytes& png, const char* type, const Bytes& data) {
    PutBigEndian(png, static_cast<uint32_t>(data.size()));
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBigEndian(png, Crc32(png.data() + start, png.size() - start));
}

// An RGBA PNG (8 bits per channel) with its image data in stored deflate
// blocks: a reference picture made without the decoder under test.
// `rgba` holds 0xRRGGBBAA per pixel, top row first.
Bytes MakePng(int width, int height, const std::vector<uint32_t>& rgba) {
    // The uncompressed stream: one filter byte before the pixels of each row. A 4 x 2 picture
    // gives 2 * (1 + 16) = 34 bytes.
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < width; ++x) PutBigEndian(raw, rgba[static_cast<size_t>(y) * width + x]);
    }
    // The zlib header must be a multiple of 31 when read as one big-endian number: 0x7801 = 30721
    // = 31 * 991.
    Bytes zlib{0x78, 0x01};
    // A stored block has a 16-bit length, so longer data is split: 70000 bytes become blocks of
    // 65535 and 4465. The test for offset 0 lets empty data through once, as the stream needs at
    // least one block.
    for (size_t offset = 0; offset < raw.size() || offset == 0;) {
        size_t length = std::min<size_t>(65535, raw.size() - offset);
        // 1 marks the last block and 0 says more follow. The other bits stay 0, which means stored
        // without compression.
        zlib.push_back(offset + length == raw.size() ? 1 : 0);
        PutLittleEndian(zlib, static_cast<uint32_t>(length), 2);
        // The length is repeated with its bits inverted as a check: 34 is 0x0022, followed by
        // 0xFFDD.
        PutLittleEndian(zlib, static_cast<uint32_t>(~length & 0xFFFF), 2);
        zlib.insert(zlib.end(), raw.begin() + offset, raw.begin() + offset + length);
        offset += length;
        // With no data the offset stays 0 and the loop would never end.
        if (length == 0) break;
    }
    // Adler-32 over the uncompressed bytes, not over the blocks. Unlike the block lengths it is
    // stored with the highest byte first. A single zero byte gives a = 1 and b = 1, so 0x00010001.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(zlib, (b << 16) | a);

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    // 8 bits per channel and colour type 6 (RGBA), then the standard compression and filter
    // methods and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}

// A bottom-up 24-bit BMP file; `rgb` holds 0x00RRGGBB per pixel, top row first.
Bytes MakeBmp(int width, int height, const std::vector<uint32_t>& rgb) {
    // BMP rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes, and (9 + 3) & ~3 gives
    // 12.
    int stride = (width * 3 + 3) & ~3;
    uint32_t imageSize = static_cast<uint32_t>(stride * height);
    Bytes bmp{'B', 'M'};
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
    // pixels written below. A 3 x 2 image makes a file of 54 + 24 = 78 bytes.
    PutLittleEndian(bmp, 54 + imageSize, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 54, 4);
    PutLittleEndian(bmp, 40, 4);
    PutLittleEndian(bmp, static_cast<uint32_t>(width), 4);
    PutLittleEndian(bmp, static_cast<uint32_t>(height), 4);
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, 24, 2);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, imageSize, 4);
    PutLittleEndian(bmp, 2835, 4);
    PutLittleEndian(bmp, 2835, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 0, 4);
    // A positive height in the header means that the bottom row comes first, so the rows are
    // written in reverse.
    for (int y = height - 1; y >= 0; --y) {
        int written = 0;
        for (int x = 0; x < width; ++x, written += 3) PutLittleEndian(bmp, rgb[static_cast<size_t>(y) * width + x], 3);
        for (; written < stride; ++written) bmp.push_back(0);
    }
    return bmp;
}

// 4 x 2: opaque red, opaque green, half-transparent blue, fully transparent
// white; second row opaque black, opaque white, opaque grey, opaque yellow.
const std::vector<uint32_t> kPngPixels = {0xFF0000FF, 0x00FF00FF, 0x0000FF80, 0xFFFFFF00,
                                          0x000000FF, 0xFFFFFFFF, 0x808080FF, 0xFFFF00FF};

TEST(ImageDecode, PngBecomesA32BitBitmapWithPremultipliedAlpha) {
    Bytes png = MakePng(4, 2, kPngPixels);
    UniqueBitmap bitmap = DecodeImage(png.data(), png.size());
    ASSERT_TRUE(bitmap);
    int width = 0, height = 0, depth = 0;
    ASSERT_TRUE(BitmapInfo(bitmap.Get(), width, height, depth));
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(depth, 32);
    PixelBuffer pixels = ReadPixels32(bitmap.Get());
    ASSERT_FALSE(pixels.IsEmpty());
    // The source holds 0xRRGGBBAA and the buffer 0xAARRGGBB, so red 0xFF0000FF reads back as
    // 0xFFFF0000.
    EXPECT_EQ(pixels.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixels.At(1, 0), 0xFF00FF00u);
    EXPECT_EQ(pixels.At(2, 0) >> 24, 0x80u);
    EXPECT_NEAR(static_cast<int>(pixels.At(2, 0) & 0xFF), 0x80, 1);  // blue scaled by alpha
    EXPECT_EQ(pixels.At(2, 0) & 0x00FFFF00, 0u);
    // White with alpha 0 loses its colour, since every channel is multiplied by 0.
    EXPECT_EQ(pixels.At(3, 0), 0u);
    EXPECT_EQ(pixels.At(0, 1), 0xFF000000u);
    EXPECT_EQ(pixels.At(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(pixels.At(3, 1), 0xFFFFFF00u);
    EXPECT_TRUE(IsPremultiplied(pixels));
}

// A bottom-up 32-bit BMP whose fourth bytes are `alpha`; `rgb` as above. With
// bitfields it carries a V4 header naming an alpha mask, as some writers do.
Bytes MakeBmp32(int width, int height, const std::vector<uint32_t>& rgb, uint8_t alpha, bool bitfields) {
    // The longer header holds the masks itself, so the pixels start at 14 + 108 = 122 instead of
    // 54.
    const uint32_t headerSize = bitfields ? 108 : 40;
    const uint32_t imageSize = static_cast<uint32_t>(width * height * 4);
    Bytes bmp{'B', 'M'};
    PutLittleEndian(bmp, 14 + headerSize + imageSize, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 14 + headerSize, 4);
    PutLittleEndian(bmp, headerSize, 4);
    PutLittleEndian(bmp, static_cast<uint32_t>(width), 4);
    PutLittleEndian(bmp, static_cast<uint32_t>(height), 4);
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, 32, 2);
    PutLittleEndian(bmp, bitfields ? 3 : 0, 4);  // BI_BITFIELDS or BI_RGB
    PutLittleEndian(bmp, imageSize, 4);
    // Two resolutions and two colour counts, all left at 0; they complete the 40 bytes both forms
    // have in common.
    for (int i = 0; i < 4; ++i) PutLittleEndian(bmp, 0, 4);
    // Four masks (16 bytes), the colour space (4) and twelve zero fields (48) make the 68 bytes
    // between 40 and 108. Changing this block means changing headerSize with it.
    if (bitfields) {
        PutLittleEndian(bmp, 0x00FF0000, 4);
        PutLittleEndian(bmp, 0x0000FF00, 4);
        PutLittleEndian(bmp, 0x000000FF, 4);
        PutLittleEndian(bmp, 0xFF000000, 4);
        PutLittleEndian(bmp, 0x73524742, 4);  // LCS_sRGB
        for (int i = 0; i < 12; ++i) PutLittleEndian(bmp, 0, 4);
    }
    // The alpha is OR-ed over the colour, so the top byte of each `rgb` value must be 0 for it to
    // come out as given.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            PutLittleEndian(bmp, static_cast<uint32_t>(alpha) << 24 | rgb[static_cast<size_t>(y) * width + x], 4);
    return bmp;
}

// The list's program icons are such BMPs: with no alpha at all they must
// draw, not vanish when blended.
TEST(ImageDecode, A32BitBmpWithoutAlphaIsOpaque) {
    const std::vector<uint32_t> rgb = {0xFF0000, 0x00FF00};
    for (bool bitfields : {false, true}) {
        SCOPED_TRACE(bitfields ? "bitfields" : "BI_RGB");
        Bytes bmp = MakeBmp32(2, 1, rgb, 0, bitfields);
        UniqueBitmap bitmap = DecodeImage(bmp.data(), bmp.size());
        ASSERT_TRUE(bitmap);
        PixelBuffer pixels = ReadPixels32(bitmap.Get());
        ASSERT_EQ(pixels.width, 2);
        EXPECT_EQ(pixels.At(0, 0), 0xFFFF0000u);
        EXPECT_EQ(pixels.At(1, 0), 0xFF00FF00u);
        PainterSurface surface;
        ASSERT_TRUE(surface.Resize(4, 4));
        // On white, a pixel that was blended as transparent would read 0xFFFFFF and fail the
        // checks below.
        surface.SetBackgroundColor(0xFFFFFF);
        ASSERT_TRUE(surface.DrawBitmap(bitmap.Get(), 1, 1));
        EXPECT_EQ(surface.PixelAt(1, 1), 0x0000FFu);  // red, as 0x00BBGGRR
        EXPECT_EQ(surface.PixelAt(2, 1), 0x00FF00u);
    }
}

// The counterpart of the BMP rule: a PNG states its alpha, so alpha 0 throughout is kept and must
// not be turned opaque.
TEST(ImageDecode, AFullyTransparentPngStaysTransparent) {
    Bytes png = MakePng(2, 1, {0xFF000000, 0x00FF0000});
    UniqueBitmap bitmap = DecodeImage(png.data(), png.size());
    ASSERT_TRUE(bitmap);
    PixelBuffer pixels = ReadPixels32(bitmap.Get());
    EXPECT_EQ(pixels.At(0, 0), 0u);
    EXPECT_EQ(pixels.At(1, 0), 0u);
}

TEST(Picture, CopiesShareOneBitmapAndArraysHoldThem) {
    Bytes bmp = MakeBmp(3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000});
    CPicture picture = CPicture::FromBytes(bmp.data(), bmp.size());
    ASSERT_FALSE(picture.IsEmpty());
    EXPECT_EQ(picture.Width(), 3);
    EXPECT_EQ(picture.Height(), 2);
    CPicture copy(picture);
    EXPECT_EQ(copy.Handle(), picture.Handle());
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(picture));

    CObjectArray<CPicture> pictures;
    ASSERT_EQ(pictures.Add(picture), 0);
    // An empty picture takes an index like a full one, so positions in the array stay in step with
    // what was added.
    ASSERT_EQ(pictures.Add(CPicture()), 1);
    const HBITMAP shared = picture.Handle();
    picture = CPicture();  // the array's clone keeps the bitmap alive
    EXPECT_EQ(pictures[0].Handle(), shared);
    int width = 0, height = 0, depth = 0;
    EXPECT_TRUE(BitmapInfo(pictures[0].Handle(), width, height, depth));
    EXPECT_TRUE(pictures[1].IsEmpty());

    // Another picture of the same bytes is another bitmap.
    CPicture other = CPicture::FromBytes(bmp.data(), bmp.size());
    // Equality goes by the shared bitmap, not by the pixels; two empty pictures count as equal.
    EXPECT_FALSE(other.rg_ShiFouXiangDeng(pictures[0]));
    EXPECT_TRUE(CPicture().rg_ShiFouXiangDeng(pictures[1]));
    // Ten bytes end inside the 14-byte file header.
    EXPECT_TRUE(CPicture::FromBytes(bmp.data(), 10).IsEmpty());
}

TEST(ResourceBytes, AreThoseOfTheProgramsRcdataResource) {
    CByteBuffer bytes = ResourceBytes(600);
    // 54 header bytes plus one row: 2 pixels take 6 bytes, padded to 8.
    ASSERT_EQ(bytes.Size(), 62u);  // the test program's 2 x 1 BMP
    EXPECT_EQ(bytes.Data()[0], 'B');
    EXPECT_EQ(bytes.Data()[1], 'M');
    EXPECT_TRUE(ResourceBytes(601).Empty());
    EXPECT_TRUE(ResourceBytes(0).Empty());
    EXPECT_FALSE(CPicture::FromResource(600).IsEmpty());
}

TEST(ImageDecode, BmpBytesBecomeAnOpaque32BitBitmap) {
    std::vector<uint32_t> rgb = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};
    Bytes bmp = MakeBmp(3, 2, rgb);
    UniqueBitmap bitmap = DecodeImage(bmp.data(), bmp.size());
    ASSERT_TRUE(bitmap);
    PixelBuffer pixels = ReadPixels32(bitmap.Get());
    ASSERT_EQ(pixels.width, 3);
    ASSERT_EQ(pixels.height, 2);
    // With alpha 255 premultiplying changes nothing, so the colours must come back exactly.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixels.At(x, y), 0xFF000000u | rgb[static_cast<size_t>(y) * 3 + x]) << x << "," << y;
}

TEST(ImageDecode, BadBytesGiveNoBitmap) {
    Bytes png = MakePng(4, 2, kPngPixels);
    Bytes bmp = MakeBmp(3, 2, {1, 2, 3, 4, 5, 6});
    Bytes random;
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // multiplication wraps around, which is well defined.
    uint32_t seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245 + 12345;
        random.push_back(static_cast<uint8_t>(seed >> 16));
    }
    Bytes headerOnly(png.begin(), png.begin() + 8);
    // 33 bytes are the 8-byte signature and the whole header chunk: 4 length, 4 type, 13 data, 4
    // checksum. The size is thus known, but no image data follows.
    Bytes truncatedPng(png.begin(), png.begin() + 33);
    Bytes brokenSize = bmp;
    brokenSize[18] = 0xFF;  // width 255 with the bytes of a 3-pixel image
    // Offset 18 starts the little-endian width. With both low bytes set it reads 0xFFFF, far more
    // than the two 12-byte rows can fill.
    brokenSize[19] = 0xFF;
    Bytes textBytes{'h', 'e', 'l', 'l', 'o'};
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"one byte", {0x89}},
        {"png signature only", headerOnly},
        {"png cut after the header", truncatedPng},
        {"bmp file header only", Bytes(bmp.begin(), bmp.begin() + 14)},
        {"bmp with a wrong width", brokenSize},
        {"random", random},
        {"text", textBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UniqueBitmap bitmap = DecodeImage(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(bitmap);
    }
    // A null pointer must be refused even when the size claims that there are bytes.
    EXPECT_FALSE(DecodeImage(nullptr, 10));
}

TEST(ImageDecode, RcdataResourceIsDecoded) {
    UniqueBitmap bitmap = DecodeImageResource(600);  // TestResources.rc
    ASSERT_TRUE(bitmap);
    PixelBuffer pixels = ReadPixels32(bitmap.Get());
    ASSERT_EQ(pixels.width, 2);
    ASSERT_EQ(pixels.height, 1);
    EXPECT_EQ(pixels.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixels.At(1, 0), 0xFF00FF00u);
}

TEST(ImageDecode, MissingResourceGivesNoBitmap) {
    EXPECT_FALSE(DecodeImageResource(32001));
    // GDI+ starts all the same, so the empty result above comes from the missing resource and not
    // from an unusable decoder.
    EXPECT_TRUE(EnsureGdiplus());
}

}  // namespace
