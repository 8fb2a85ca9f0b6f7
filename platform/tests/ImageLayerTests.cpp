/*
 * Checks three pieces of image code that work on PixelBuffer: reading .ico files, shrinking and
 * writing PNG. IcoFile and ImageBytes assemble icon files from an IcoImage, which the tests then
 * decode whole, patched or cut short. The shrink tests compare with averages worked out by hand.
 * The PNG test reads its own output back through DecodeImage. Pixels here are 0xAARRGGBB, top row
 * first, with colours not multiplied by alpha except in that last step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/image/IcoDecode.h"
#include "platform/image/PngEncode.h"
#include "platform/image/QualityShrink.h"
#include "platform/paint/ImageDecode.h"
#include "platform/paint/ImagePixels.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the lowest `bytes` bytes, lowest first, as icon files store their numbers.
void Put(Bytes& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
// Overwrites four bytes in place and never grows the vector, so at + 4 must not exceed its size.
void Set32(Bytes& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// One 32-bit image: `pixels` 0xAARRGGBB top row first, `transparent` the
// mask (set bits), written the way .ico files store them.
struct IcoImage {
    int width;
    int height;
    std::vector<uint32_t> pixels;
    // May be left empty, which means that the mask hides no pixel; otherwise it needs one entry
    // per pixel.
    std::vector<bool> transparent;
};

Bytes ImageBytes(const IcoImage& image) {
    Bytes out;
    Put(out, 40, 4);
    Put(out, static_cast<uint32_t>(image.width), 4);
    // An icon's header counts the colour rows and the mask rows together, so a 2 x 2 image states
    // a height of 4.
    Put(out, static_cast<uint32_t>(image.height * 2), 4);
    Put(out, 1, 2);
    Put(out, 32, 2);
    // Six zero fields of 4 bytes bring the header from 16 to the 40 bytes it announces; the first
    // is the compression, 0 for none.
    for (int i = 0; i < 6; ++i) Put(out, 0, 4);
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) Put(out, image.pixels[static_cast<size_t>(y) * image.width + x], 4);
    // One bit per pixel, with rows padded to 32 bits: widths 1 to 32 take 4 bytes and 33 takes 8.
    const int maskRow = (image.width + 31) / 32 * 4;
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(maskRow, 0);
        // The leftmost pixel is the highest bit of its byte: x = 2 sets 0x20.
        for (int x = 0; x < image.width; ++x)
            if (!image.transparent.empty() && image.transparent[static_cast<size_t>(y) * image.width + x])
                row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

Bytes IcoFile(const std::vector<IcoImage>& images) {
    Bytes out;
    Put(out, 0, 2);
    Put(out, 1, 2);
    Put(out, static_cast<uint32_t>(images.size()), 2);
    std::vector<Bytes> bodies;
    // The images start after the 6-byte header and 16 bytes per entry, at 22 for one image and 38
    // for two. The bodies must be appended in the order of their entries, or these offsets would
    // point at the wrong image.
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (const IcoImage& image : images) {
        bodies.push_back(ImageBytes(image));
        // An entry has a single byte for each side, so this helper describes sizes up to 255; 256
        // would be written as 0.
        out.push_back(static_cast<uint8_t>(image.width));
        out.push_back(static_cast<uint8_t>(image.height));
        Put(out, 0, 2);
        Put(out, 1, 2);
        Put(out, 32, 2);
        Put(out, static_cast<uint32_t>(bodies.back().size()), 4);
        Put(out, offset, 4);
        offset += static_cast<uint32_t>(bodies.back().size());
    }
    for (const Bytes& body : bodies) out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Four different pixels, so swapped rows or columns would be noticed. Its body is 40 + 16 + 8 = 64
// bytes, which makes a one-image file 86 bytes long.
const IcoImage kTwoByTwo{2, 2, {0xFFFF0000, 0x8000FF00, 0x00000000, 0xFF123456}, {false, false, true, false}};

TEST(IcoDecode, ReadsPixelsTopRowFirstWithTheirAlpha) {
    const Bytes file = IcoFile({kTwoByTwo});
    const PixelBuffer image = DecodeIcoImage(file.data(), file.size());
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{0xFFFF0000, 0x8000FF00, 0x00000000, 0xFF123456}));
}

// All alpha bytes are 0, so the image counts as having none: pixels the mask leaves clear become
// opaque, and the masked one becomes 0.
TEST(IcoDecode, WithoutAlphaTheMaskDecides) {
    const IcoImage noAlpha{3, 1, {0x00FF0000, 0x0000FF00, 0x000000FF}, {false, true, false}};
    const Bytes file = IcoFile({noAlpha});
    const PixelBuffer image = DecodeIcoImage(file.data(), file.size());
    ASSERT_EQ(image.width, 3);
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{0xFFFF0000, 0x00000000, 0xFF0000FF}));
}

TEST(IcoDecode, TakesTheLargestImage) {
    IcoImage large{4, 4, std::vector<uint32_t>(16, 0xFF00FF00), {}};
    // The large image stands in the middle, so taking simply the first or the last entry would
    // fail.
    const Bytes file = IcoFile({kTwoByTwo, large, kTwoByTwo});
    const PixelBuffer image = DecodeIcoImage(file.data(), file.size());
    ASSERT_EQ(image.width, 4);
    EXPECT_EQ(image.At(3, 3), 0xFF00FF00u);
}

TEST(IcoDecode, SkipsEntriesItCannotReadButKeepsGoodOnes) {
    // With two entries the first image's header is at 6 + 2 * 16 = 38, and its bits per pixel are
    // 14 bytes further on. The second copy stays readable.
    Bytes file = IcoFile({kTwoByTwo, kTwoByTwo});
    // The first entry's image claims 24 bits a pixel.
    file[6 + 2 * 16 + 14] = 24;
    const PixelBuffer image = DecodeIcoImage(file.data(), file.size());
    ASSERT_EQ(image.width, 2);
    EXPECT_EQ(image.At(1, 1), 0xFF123456u);
}

struct BadCase {
    const char* what;
    Bytes bytes;
};

TEST(IcoDecode, BadBytesGiveNoImage) {
    const Bytes good = IcoFile({kTwoByTwo});
    const size_t header = 22;  // the only image's header
    // Both helpers patch a fresh copy, so a case differs from the good file in one field only.
    auto with = [&](size_t at, uint32_t value) {
        Bytes bytes = good;
        Set32(bytes, at, value);
        return bytes;
    };
    // Some fields are two bytes wide; a four-byte write to the planes at header + 12 would also
    // overwrite the bits per pixel at header + 14.
    auto with16 = [&](size_t at, uint16_t value) {
        Bytes bytes = good;
        bytes[at] = static_cast<uint8_t>(value);
        bytes[at + 1] = static_cast<uint8_t>(value >> 8);
        return bytes;
    };
    Bytes png = good;
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::copy(std::begin(signature), std::end(signature), png.begin() + header);
    // 6 + 8 and 6 + 12 are the entry's image size and offset. The wrapping offset 0xFFFFFFF0 plus
    // 64 gives 0x30 in 32 bits, which would pass a careless range check. An odd height cannot be
    // split into colour and mask rows. A width of 3 needs 40 + 24 + 8 = 72 bytes where the entry
    // has only 64.
    const BadCase cases[] = {
        {"nothing", {}},
        {"shorter than the directory", {0, 0, 1, 0, 1}},
        {"a cursor file", with16(2, 2)},
        {"reserved word set", with16(0, 1)},
        {"no images", with16(4, 0)},
        {"more entries than bytes", with16(4, 300)},
        {"image beyond the end", with(6 + 12, static_cast<uint32_t>(good.size()))},
        {"image size beyond the end", with(6 + 8, static_cast<uint32_t>(good.size()))},
        {"image offset wraps", with(6 + 12, 0xFFFFFFF0)},
        {"PNG-compressed image", png},
        {"header size below 40", with(header, 12)},
        {"header larger than the image", with(header, 4000)},
        {"zero width", with(header + 4, 0)},
        {"negative width", with(header + 4, 0xFFFFFFFE)},
        {"huge width", with(header + 4, 100000)},
        {"odd height", with(header + 8, 3)},
        {"zero height", with(header + 8, 0)},
        {"negative height", with(header + 8, 0xFFFFFFFC)},
        {"24 bits a pixel", with16(header + 14, 24)},
        {"two planes", with16(header + 12, 2)},
        {"compressed", with(header + 16, 3)},
        {"colour table beyond the image", with(header + 32, 256)},
        {"rows beyond the image", with(header + 4, 3)},
    };
    for (const BadCase& c : cases) {
        const PixelBuffer image = DecodeIcoImage(c.bytes.data(), c.bytes.size());
        EXPECT_TRUE(image.IsEmpty()) << c.what;
    }
    EXPECT_TRUE(DecodeIcoImage(nullptr, 100).IsEmpty());
}

TEST(IcoDecode, EveryTruncationGivesNoImage) {
    const Bytes good = IcoFile({kTwoByTwo});
    ASSERT_FALSE(DecodeIcoImage(good.data(), good.size()).IsEmpty());
    // The whole file was accepted above, so only the cut can be the reason for failure. Lengths 78
    // to 85 lose nothing but mask bytes and must be refused as well.
    for (size_t length = 0; length < good.size(); ++length) {
        // The entry's image size still claims the whole image.
        EXPECT_TRUE(DecodeIcoImage(good.data(), length).IsEmpty()) << length << " bytes";
    }
}

// The number of values is not compared with width * height, which lets tests build buffers that
// are too short on purpose.
PixelBuffer Pixels(int width, int height, std::vector<uint32_t> pixels) {
    PixelBuffer buffer;
    buffer.width = width;
    buffer.height = height;
    buffer.pixels = std::move(pixels);
    return buffer;
}

TEST(QualityShrink, AveragesTheAreaEachPixelCovers) {
    // 4 x 2 to 2 x 1: each new pixel averages a 2 x 2 block.
    const PixelBuffer source = Pixels(4, 2,
                                      {0xFF000000, 0xFF646464, 0xFFFF0000, 0xFFFF0000,  //
                                       0xFF0A0A0A, 0xFF141414, 0xFF0000FF, 0xFF0000FF});
    // The second block holds two red and two blue pixels: 510 / 4 = 127.5 rounds to 0x80 in both
    // channels, and 32.5 rounds to 33, or 0x21.
    const PixelBuffer out = QIShrink(source, 2, 1);
    ASSERT_EQ(out.width, 2);
    ASSERT_EQ(out.height, 1);
    // (0 + 100 + 10 + 20) / 4 = 32.5, rounded half up.
    EXPECT_EQ(out.pixels, (std::vector<uint32_t>{0xFF212121, 0xFF800080}));
}

TEST(QualityShrink, WeighsPartlyCoveredPixels) {
    // 3 to 2: the new pixels cover 1, 1/2 and 1/2, 1 of the old ones.
    const PixelBuffer source = Pixels(3, 1, {0xFF000000, 0xFF5A5A5A, 0xFFB4B4B4});
    // Each new pixel is 1.5 old ones wide. Doubling the weights 1 and 1/2 gives the 2 and 1 used
    // in the sums below.
    const PixelBuffer out = QIShrink(source, 2, 1);
    // (0 * 2 + 90) / 3 = 30 and (90 + 180 * 2) / 3 = 150.
    EXPECT_EQ(out.pixels, (std::vector<uint32_t>{0xFF1E1E1E, 0xFF969696}));
}

TEST(QualityShrink, TransparentPixelsLendNoColour) {
    const PixelBuffer source = Pixels(2, 1, {0xFFFF0000, 0x0000FF00});
    const PixelBuffer out = QIShrink(source, 1, 1);
    // Alpha (255 + 0) / 2 rounds to 128; the colour is the opaque one's.
    EXPECT_EQ(out.pixels, (std::vector<uint32_t>{0x80FF0000}));
    // Colours weighted by alpha: (200 * 255 + 100 * 51) / 306 = 183.3.
    const PixelBuffer mixed = QIShrink(Pixels(2, 1, {0xFFC80000, 0x33640000}), 1, 1);
    // The alpha is the plain average (255 + 51) / 2 = 153 = 0x99, and 183 is 0xB7.
    EXPECT_EQ(mixed.pixels, (std::vector<uint32_t>{0x99B70000}));
}

TEST(QualityShrink, LargerSizesAndBadArguments) {
    const PixelBuffer one = Pixels(1, 1, {0x7F102030});
    const PixelBuffer grown = QIShrink(one, 3, 2);
    // Growing repeats the one pixel 3 * 2 = 6 times, with its partial alpha unchanged.
    EXPECT_EQ(grown.pixels, std::vector<uint32_t>(6, 0x7F102030));
    EXPECT_TRUE(QIShrink(one, 0, 2).IsEmpty());
    EXPECT_TRUE(QIShrink(one, 2, -1).IsEmpty());
    EXPECT_TRUE(QIShrink(PixelBuffer(), 2, 2).IsEmpty());
    EXPECT_TRUE(QIShrink(Pixels(2, 2, {1, 2, 3}), 1, 1).IsEmpty()) << "fewer pixels than the size";
}

// `p` must have four readable bytes. Each is widened before the shift, as a byte of 0x80 or more
// shifted by 24 would not fit a signed int.
uint32_t BigEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

TEST(PngEncode, WritesAPngTheSystemDecoderReadsBack) {
    const PixelBuffer source = Pixels(3, 2,
                                      {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,  //
                                       0xFFFFFFFF, 0x00000000, 0x80FF0000});
    const std::vector<uint8_t> png = EncodePng(source);
    // The signature and the header chunk take 8 + 25 = 33 bytes. The ASSERT stops the test before
    // the reads below could run past the end.
    ASSERT_GT(png.size(), 33u);
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
    // The chunk type comes after the signature and the 4-byte length; width and height follow at
    // 16 and 20.
    EXPECT_EQ(BigEndian32(png.data() + 12), 0x49484452u);  // "IHDR"
    EXPECT_EQ(BigEndian32(png.data() + 16), 3u);
    EXPECT_EQ(BigEndian32(png.data() + 20), 2u);
    EXPECT_EQ(png[24], 8u);  // bits a channel
    EXPECT_EQ(png[25], 6u);  // RGBA

    // Decoding also tests the compressed data and the row layout, which the header checks above do
    // not touch.
    UniqueBitmap bitmap = DecodeImage(png.data(), png.size());
    ASSERT_TRUE(bitmap);
    const PixelBuffer back = ReadPixels32(bitmap.Get());
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    // The decoder gives premultiplied pixels: half red is 0x80800000.
    EXPECT_EQ(back.pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0x00000000,
                                                   0x80800000}));
}

TEST(PngEncode, NothingToEncodeGivesNoBytes) {
    EXPECT_TRUE(EncodePng(PixelBuffer()).empty());
    // One value for a 2 x 2 size is refused in the same way as an empty buffer.
    EXPECT_TRUE(EncodePng(Pixels(2, 2, {1})).empty());
}

}  // namespace
