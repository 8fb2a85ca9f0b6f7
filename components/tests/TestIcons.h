// Icons with known pixels for the conversion tests.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/paint/ImagePixels.h"
#include "platform/system/UniqueHandle.h"

using PixelAt = std::function<uint32_t(int x, int y)>;  // straight 0xAARRGGBB

// A 32-bit icon with per-pixel alpha; its mask has a set (transparent) bit
// exactly where the alpha is 0, so drawing with or without alpha agrees.
inline UniqueIcon MakeArgbIcon(int width, int height, const PixelAt& pixel) {
    uint32_t* words = nullptr;
    UniqueBitmap colour = CreateDib32(width, height, &words);
    if (!colour) return UniqueIcon();
    // CreateBitmap wants monochrome rows padded to 2 bytes.
    const int maskRow = (width + 15) / 16 * 2;
    std::vector<uint8_t> maskBits(static_cast<size_t>(maskRow) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixel(x, y);
            words[static_cast<size_t>(y) * width + x] = p;
            if ((p >> 24) == 0) maskBits[static_cast<size_t>(y) * maskRow + x / 8] |= 0x80 >> (x % 8);
        }
    UniqueBitmap mask(CreateBitmap(width, height, 1, 1, maskBits.data()));
    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmColor = colour.Get();
    icon.hbmMask = mask.Get();
    return UniqueIcon(CreateIconIndirect(&icon));
}

// Quarters: top left transparent, top right red, bottom left green, bottom
// right blue, all others opaque.
inline uint32_t QuarterPixel(int width, int height, int x, int y) {
    const bool right = x >= width / 2;
    const bool bottom = y >= height / 2;
    if (!bottom) return right ? 0xFFFF0000 : 0x00000000;
    return right ? 0xFF0000FF : 0xFF00FF00;
}

inline UniqueIcon MakeQuarterIcon(int size) {
    return MakeArgbIcon(size, size, [size](int x, int y) { return QuarterPixel(size, size, x, y); });
}

inline uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
inline uint32_t Read16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
