/*
 * Turns a button's normal picture into its hot one. The bitmap is read into a 32-bit pixel buffer,
 * brought to straight alpha, changed by either the brightening or one effect, then premultiplied
 * and made into a new bitmap. Rotation samples its source through a bilinear helper, while median
 * and mean share one 3 x 3 walk and differ in the function that picks the result. No state is kept
 * between calls.
 */
#include "components/button/HotPicture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// Decoded pictures hold premultiplied pixels; the effects want the colours.
void Unpremultiply(PixelBuffer& buffer) {
    for (uint32_t& pixel : buffer.pixels) {
        const uint32_t a = Channel(pixel, 24);
        // An alpha of 0 would divide by zero below, and at 255 the stored channels already are the
        // colours.
        if (a == 0 || a == 255) continue;
        // Adding half of alpha rounds to the nearest value: alpha 128 with a stored 64 gives
        // (16320 + 64) / 128 = 128. The limit catches a channel larger than its alpha.
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        pixel = Pack(a, un(Channel(pixel, 16)), un(Channel(pixel, 8)), un(Channel(pixel, 0)));
    }
}

uint32_t Bilinear(const PixelBuffer& in, double x, double y) {
    // Points outside the picture take the nearest edge pixel. The picture must not be empty, as
    // the upper limit would then be below the lower one.
    x = std::clamp(x, 0.0, static_cast<double>(in.width - 1));
    y = std::clamp(y, 0.0, static_cast<double>(in.height - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    // On the last column or row the neighbour is the pixel itself, so nothing is read past the
    // end.
    const int x1 = std::min(x0 + 1, in.width - 1), y1 = std::min(y0 + 1, in.height - 1);
    const double fx = x - x0, fy = y - y0;
    uint32_t result = 0;
    for (int shift : {0, 8, 16, 24}) {
        const double top = Channel(in.At(x0, y0), shift) * (1 - fx) + Channel(in.At(x1, y0), shift) * fx;
        const double bottom = Channel(in.At(x0, y1), shift) * (1 - fx) + Channel(in.At(x1, y1), shift) * fx;
        const double value = top * (1 - fy) + bottom * fy;
        result |= static_cast<uint32_t>(std::clamp(static_cast<int>(value + 0.5), 0, 255)) << shift;
    }
    return result;
}

// The outer rows and columns keep the copied pixels, as they lack a full neighbourhood, and a
// picture under 3 pixels in either direction comes back unchanged. Reading from the input and
// writing to the copy keeps finished results out of later neighbourhoods.
template <class Pick>
PixelBuffer Filtered(const PixelBuffer& in, Pick pick) {
    PixelBuffer out = in;
    std::array<uint32_t, 9> nine{};
    for (int y = 1; y + 1 < in.height; ++y)
        for (int x = 1; x + 1 < in.width; ++x) {
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) nine[n++] = in.At(x + dx, y + dy);
            out.pixels[static_cast<size_t>(y) * in.width + x] = pick(nine);
        }
    return out;
}

}  // namespace

void BrightenPixels(PixelBuffer& pixels, int32_t amount) {
    const int32_t a = std::clamp<int32_t>(amount, -255, 255);
    auto add = [a](uint32_t c) -> uint32_t {
        const int32_t value = static_cast<int32_t>(c) + a;
        return value > 254 ? 255 : value < 0 ? 0 : static_cast<uint32_t>(value);
    };
    for (uint32_t& pixel : pixels.pixels)
        pixel = Pack(Channel(pixel, 24), add(Channel(pixel, 16)), add(Channel(pixel, 8)), add(Channel(pixel, 0)));
}

PixelBuffer RotatePixels(const PixelBuffer& in, int quarterTurns) {
    // The remainder of a negative number is negative in C++, so 4 is added before the second one:
    // -1 becomes 3 and 5 becomes 1.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    PixelBuffer out;
    out.width = turns % 2 ? in.height : in.width;
    out.height = turns % 2 ? in.width : in.height;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    // Whole quarter turns: cosine and sine are exact.
    static constexpr int kCos[] = {1, 0, -1, 0};
    static constexpr int kSin[] = {0, 1, 0, -1};
    const int c = kCos[turns], s = kSin[turns];
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Undo the clockwise turn about the centres.
            const double ox = x + 0.5 - out.width / 2.0, oy = y + 0.5 - out.height / 2.0;
            // For one turn of a picture 3 wide and 2 high, output pixel (1, 0) has ox 0.5 and oy
            // -1, which leads to source (0, 0): the top left corner moves to the top right. The
            // halves address pixel centres, so quarter turns hit whole source coordinates and the
            // sampling copies pixels exactly.
            const double sx = ox * c + oy * s + in.width / 2.0 - 0.5;
            const double sy = -ox * s + oy * c + in.height / 2.0 - 0.5;
            out.pixels[static_cast<size_t>(y) * out.width + x] = Bilinear(in, sx, sy);
        }
    return out;
}

PixelBuffer MedianPixels(const PixelBuffer& in) {
    return Filtered(in, [](std::array<uint32_t, 9>& nine) {
        // Pixels that differ in alpha alone compare as equal, and the stable sort keeps them in
        // reading order, so the alpha chosen does not depend on the sort's inner workings.
        std::stable_sort(nine.begin(), nine.end(),
                         [](uint32_t a, uint32_t b) { return (a & 0xFFFFFF) < (b & 0xFFFFFF); });
        return nine[4];
    });
}

PixelBuffer MeanPixels(const PixelBuffer& in) {
    return Filtered(in, [](std::array<uint32_t, 9>& nine) {
        uint32_t result = 0;
        for (int shift : {0, 8, 16, 24}) {
            uint32_t sum = 0;
            for (uint32_t pixel : nine) sum += Channel(pixel, shift);
            // Nine times 255 divided by 9 is 255, so the mean fits its byte without a limit.
            result |= (sum / 9) << shift;
        }
        return result;
    });
}

CPicture DeriveHotPicture(const CPicture& normal, int32_t brightening, int32_t effect) {
    if (normal.IsEmpty() || (brightening == 0 && effect == kHotEffectNone)) return CPicture();
    int width = 0, height = 0, depth = 0;
    if (!BitmapInfo(normal.Handle(), width, height, depth)) return CPicture();
    PixelBuffer pixels = ReadPixels32(normal.Handle());
    if (pixels.IsEmpty()) return CPicture();
    // The fourth byte of a shallower bitmap carries no alpha. Left at 0 it would make Premultiply
    // turn the pixel black and transparent.
    if (depth != 32) {
        for (uint32_t& pixel : pixels.pixels) pixel |= 0xFF000000;  // no alpha: opaque
    } else if (IsPremultiplied(pixels)) {
        Unpremultiply(pixels);
    }
    if (brightening != 0) {
        BrightenPixels(pixels, brightening);
    } else {
        switch (effect) {
            case kHotEffectRotate90: pixels = RotatePixels(pixels, 1); break;
            case kHotEffectRotate180: pixels = RotatePixels(pixels, 2); break;
            case kHotEffectRotate270: pixels = RotatePixels(pixels, 3); break;
            case kHotEffectMedian: pixels = MedianPixels(pixels); break;
            case kHotEffectMean: pixels = MeanPixels(pixels); break;
            default: break;  // an unchanged copy
        }
    }
    // The effects leave straight alpha behind, while the bitmap is to hold premultiplied pixels
    // like other decoded pictures.
    Premultiply(pixels);
    return CPicture(BitmapFromPixels(pixels));
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
