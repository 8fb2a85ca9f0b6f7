// Every SVG icon of the program, drawn at the sizes the program asks for
// and compared with the reference renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/tests/IconCacheTestSupport.h"
#include "platform/paint/ImageDecode.h"
#include "platform/paint/ImagePixels.h"
#include "platform/svg/SvgRender.h"
#include "tests/support/TestSupport.h"

namespace {

using icontest::Bytes;

// The picture sheet below draws one row for each of these and the reference in row 4, so another
// size needs its loop bound and the sheet's five rows changed too. A size above the 72 px cell
// would spill into its neighbours.
const int kSizes[] = {16, 24, 52, 64};

TEST(ProgramIcons, EveryIconDrawsAtEverySizeAsTheReferenceDoes) {
    for (int id : icontest::ProgramIconIds()) {
        const Bytes svg = icontest::ResourceBytes(id);
        ASSERT_FALSE(svg.empty()) << id;
        for (int size : kSizes) {
            // The icon goes through PNG and back, so the pixel counts below are taken from what
            // the image decoder returns.
            const std::vector<uint8_t> png = RenderSvg(svg.data(), svg.size(), size, size, 0, kSvgPng);
            UniqueBitmap bitmap = DecodeImage(png.data(), png.size());
            ASSERT_TRUE(bitmap) << id << " at " << size;
            const PixelBuffer pixels = ReadPixels32(bitmap.Get());
            ASSERT_EQ(pixels.width, size);
            ASSERT_EQ(pixels.height, size);
            // Pixels with an alpha from 1 to 128, such as soft edges, count for neither. At 16 px
            // more than 8 pixels must be inked and more than 64 of the 256 fully clear.
            int inked = 0, clear = 0;
            for (uint32_t p : pixels.pixels) {
                if ((p >> 24) > 128) ++inked;
                if ((p >> 24) == 0) ++clear;
            }
            // A line icon: some ink, mostly room around it.
            EXPECT_GT(inked, size / 2) << id << " at " << size;
            EXPECT_GT(clear, size * size / 4) << id << " at " << size;
            // The comparison takes the rasterizer's pixels directly, without the PNG step.
            const PixelBuffer drawn = RasterizeSvg(svg.data(), svg.size(), size, size, 0);
            const testsupport::RgbaImage reference =
                testsupport::RenderWithRsvg(std::string(svg.begin(), svg.end()), size, size);
            const testsupport::ImageDifference difference =
                testsupport::CompareWithReference(drawn.pixels, size, size, reference);
            // A missing reference fails the test instead of skipping it, so the reference renderer
            // has to be available.
            ASSERT_TRUE(difference.comparable) << id << " at " << size << ": no reference picture";
            // The mean alone could hide a few badly wrong pixels in a mostly empty icon, so those
            // are limited separately.
            EXPECT_LT(difference.mean, 1.0) << id << " at " << size;
            EXPECT_LE(difference.farPixels, 2) << id << " at " << size;
        }
    }
}

TEST(ProgramIcons, UnusedIdsHoldNoIconAndTheTablesAreNoSvg) {
    // 521 and 522 are used by nothing in the program and are left out.
    EXPECT_TRUE(icontest::ResourceBytes(521).empty());
    EXPECT_TRUE(icontest::ResourceBytes(522).empty());
    // These two resources exist but are not SVG, and the rasterizer has to answer with an empty
    // picture.
    for (int id : {504, 505}) {
        const Bytes table = icontest::ResourceBytes(id);
        ASSERT_FALSE(table.empty()) << id;
        EXPECT_TRUE(RasterizeSvg(table.data(), table.size(), 16, 16, 0).IsEmpty()) << id;
    }
}

// All icons side by side on white: one row per size, the reference's 64 px
// pictures below, for people to look at (build/artifacts/program-icons.png).
TEST(ProgramIcons, SideBySidePictureForPeople) {
    const std::vector<int> ids = icontest::ProgramIconIds();
    constexpr int kCell = 72;
    testsupport::ScreenImage sheet;
    sheet.width = kCell * static_cast<int>(ids.size());
    sheet.height = kCell * 5;
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, 0xFFFFFF);
    // Blends a picture over white in the middle of its cell. The rasterizer's pixels are
    // premultiplied already; the reference's are not and are multiplied here. White at alpha 128
    // gives 128 + 127 = 255. As a premultiplied channel is at most its alpha, the sum stays within
    // 255 and does not carry into the next channel.
    auto put = [&](int column, int row, const std::vector<uint32_t>& pixels, int size, bool premultiplied) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const uint32_t p = pixels[static_cast<size_t>(y) * size + x];
                const uint32_t a = p >> 24;
                uint32_t out = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    uint32_t c = (p >> shift) & 0xFF;
                    if (!premultiplied) c = (c * a + 127) / 255;
                    out |= (c + (255 * (255 - a) + 127) / 255) << shift;
                }
                // A 16 px picture starts 28 px into its 72 px cell, a 64 px one starts 4 px in.
                const int sx = column * kCell + (kCell - size) / 2 + x, sy = row * kCell + (kCell - size) / 2 + y;
                sheet.pixels[static_cast<size_t>(sy) * sheet.width + sx] = out;
            }
    };
    for (size_t i = 0; i < ids.size(); ++i) {
        const Bytes svg = icontest::ResourceBytes(ids[i]);
        for (int row = 0; row < 4; ++row) {
            const PixelBuffer drawn = RasterizeSvg(svg.data(), svg.size(), kSizes[row], kSizes[row], 0);
            ASSERT_FALSE(drawn.IsEmpty()) << ids[i];
            put(static_cast<int>(i), row, drawn.pixels, kSizes[row], true);
        }
        const testsupport::RgbaImage reference = testsupport::RenderWithRsvg(std::string(svg.begin(), svg.end()), 64, 64);
        // Without a reference the cell just stays white, since this picture is for viewing only.
        if (!reference.Empty()) put(static_cast<int>(i), 4, reference.pixels, 64, false);
    }
    EXPECT_TRUE(testsupport::SavePng(sheet, testsupport::ArtifactPath(L"program-icons.png")));
}

}  // namespace
