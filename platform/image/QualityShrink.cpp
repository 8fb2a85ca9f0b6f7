#include "platform/image/QualityShrink.h"

#include <cstdint>
#include <vector>

namespace {

// Source coordinates are counted in units of 1/target of a source pixel:
// source pixel i spans [i * target, (i + 1) * target) and new pixel d spans
// [d * source, (d + 1) * source), so every overlap is a whole number and
// the weights of one new pixel add up to `source` exactly.
struct Tap {
    int index;
    uint32_t weight;
};

std::vector<std::vector<Tap>> Taps(int source, int target) {
    std::vector<std::vector<Tap>> taps(target);
    for (int d = 0; d < target; ++d) {
        const int64_t begin = static_cast<int64_t>(d) * source;
        const int64_t end = begin + source;
        for (int64_t i = begin / target; i < source && i * target < end; ++i) {
            const int64_t from = i * target > begin ? i * target : begin;
            const int64_t to = (i + 1) * target < end ? (i + 1) * target : end;
            if (to > from) taps[d].push_back(Tap{static_cast<int>(i), static_cast<uint32_t>(to - from)});
        }
    }
    return taps;
}

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// Rounded quotient of non-negative numbers.
uint64_t RoundDiv(uint64_t value, uint64_t by) { return (value + by / 2) / by; }

}  // namespace

PixelBuffer QIShrink(const PixelBuffer& image, int width, int height) {
    if (image.IsEmpty() || width <= 0 || height <= 0) return PixelBuffer();
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height) return PixelBuffer();
    const auto columns = Taps(image.width, width);
    const auto rows = Taps(image.height, height);
    const uint64_t area = static_cast<uint64_t>(image.width) * image.height;

    PixelBuffer out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint64_t alpha = 0, red = 0, green = 0, blue = 0;
            for (const Tap& row : rows[y]) {
                for (const Tap& column : columns[x]) {
                    const uint32_t pixel = image.At(column.index, row.index);
                    const uint64_t weight = static_cast<uint64_t>(row.weight) * column.weight;
                    const uint64_t weighted = weight * Channel(pixel, 24);
                    alpha += weighted;
                    red += weighted * Channel(pixel, 16);
                    green += weighted * Channel(pixel, 8);
                    blue += weighted * Channel(pixel, 0);
                }
            }
            uint32_t result = static_cast<uint32_t>(RoundDiv(alpha, area)) << 24;
            if (alpha > 0)
                result |= static_cast<uint32_t>(RoundDiv(red, alpha)) << 16 |
                          static_cast<uint32_t>(RoundDiv(green, alpha)) << 8 |
                          static_cast<uint32_t>(RoundDiv(blue, alpha));
            out.pixels[static_cast<size_t>(y) * width + x] = result;
        }
    }
    return out;
}
