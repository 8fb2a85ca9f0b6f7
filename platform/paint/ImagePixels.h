// 32-bit pixel buffers and DIB sections: what the painter and the image
// decoder share. Pixels are 0xAARRGGBB words, top row first, as a top-down
// 32-bit DIB section stores them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/system/UniqueHandle.h"

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A top-down 32-bit DIB section; `bits` receives its pixel memory (owned by
// the bitmap). Null for a size that is not positive or on failure.
UniqueBitmap CreateDib32(int width, int height, uint32_t** bits = nullptr);

// The size and colour depth of a bitmap; false when it is not one.
bool BitmapInfo(HBITMAP bitmap, int& width, int& height, int& bitsPerPixel);

// The bitmap's pixels as 32-bit words (the alpha byte as stored for a 32-bit
// bitmap, 0 otherwise). Empty on failure.
PixelBuffer ReadPixels32(HBITMAP bitmap);

// True when no colour channel exceeds its pixel's alpha, as premultiplied
// data must be.
bool IsPremultiplied(const PixelBuffer& buffer);

// Multiplies every colour channel by its pixel's alpha (straight alpha to
// premultiplied).
void Premultiply(PixelBuffer& buffer);
void PremultiplyPixels(uint32_t* pixels, size_t count);

// A new 32-bit DIB section holding `buffer`. Null on failure.
UniqueBitmap BitmapFromPixels(const PixelBuffer& buffer);
