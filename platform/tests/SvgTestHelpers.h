// Small helpers the SVG renderer tests share.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/paint/ImagePixels.h"
#include "platform/svg/SvgRender.h"

namespace svgtest {

// A background of 0 has zero in all four channels, alpha included, so a test that passes none
// draws onto full transparency.
inline PixelBuffer Draw(const std::string& text, int width, int height, uint32_t backgroundRgba = 0) {
    return RasterizeSvg(text.data(), text.size(), width, height, backgroundRgba);
}

// Premultiplied 0xAARRGGBB at (x, y), or a failure when it lies outside.
inline ::testing::AssertionResult PixelIs(const PixelBuffer& picture, int x, int y, uint32_t expected,
                                          int tolerance = 3) {
    if (picture.IsEmpty()) return ::testing::AssertionFailure() << "no picture";
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside";
    const uint32_t actual = picture.At(x, y);
    // Compares one byte per pass, so a difference in one channel cannot carry into its neighbour.
    // With the default tolerance of 3, an expected 0x80 accepts 0x7D to 0x83 and fails at 0x84.
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << actual
                                                 << ", expected 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

// Does no range check of its own: unlike PixelIs, it needs a picture that is not empty and a point
// inside it.
inline uint32_t Alpha(const PixelBuffer& picture, int x, int y) { return picture.At(x, y) >> 24; }

}  // namespace svgtest
