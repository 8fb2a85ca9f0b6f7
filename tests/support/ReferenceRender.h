#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A picture, top row first, each pixel 0xAARRGGBB with straight alpha.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The SVG text drawn by the host's rsvg-convert (package librsvg2-bin) at
// width × height: the reference our own renderer is compared with. Empty
// when the tool is missing or refuses the text.
RgbaImage RenderWithRsvg(const std::string& svgText, int width, int height);

// How far a picture (premultiplied 0xAARRGGBB pixels) lies from a reference:
// the mean difference of all channels (0 to 255, colours premultiplied in
// both) and the number of pixels with a channel off by more than 64.
struct ImageDifference {
    double mean = 0;
    int farPixels = 0;
    bool comparable = false;  // same size, both there
};
ImageDifference CompareWithReference(const std::vector<uint32_t>& premultiplied, int width, int height,
                                     const RgbaImage& reference);

} // namespace testsupport
