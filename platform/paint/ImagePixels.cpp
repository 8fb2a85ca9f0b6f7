/*
 * Moves pixels between GDI bitmaps and buffers of 32-bit words, and premultiplies alpha. TopDown32
 * describes the layout both for new DIB sections and for reading, so the two directions agree on
 * row order. Neither ReadPixels32 nor BitmapFromPixels premultiplies: that is a separate step,
 * left to the caller.
 */
#include "platform/paint/ImagePixels.h"

#include <cstring>

namespace {

BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height tells GDI that the top row comes first.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace

UniqueBitmap CreateDib32(int width, int height, uint32_t** bits) {
    // Cleared before any check, so the caller finds null after every failure.
    if (bits) *bits = nullptr;
    if (width <= 0 || height <= 0) return UniqueBitmap();
    BITMAPINFO info = TopDown32(width, height);
    void* memory = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0));
    if (!bitmap || !memory) return UniqueBitmap();
    // The memory belongs to the DIB section, so this pointer is good only while the bitmap lives.
    if (bits) *bits = static_cast<uint32_t*>(memory);
    return bitmap;
}

bool BitmapInfo(HBITMAP bitmap, int& width, int& height, int& bitsPerPixel) {
    BITMAP data{};
    if (!bitmap || GetObjectW(bitmap, sizeof(data), &data) == 0) return false;
    width = data.bmWidth;
    height = data.bmHeight < 0 ? -data.bmHeight : data.bmHeight;
    bitsPerPixel = data.bmBitsPixel * data.bmPlanes;
    return true;
}

PixelBuffer ReadPixels32(HBITMAP bitmap) {
    PixelBuffer buffer;
    int width = 0, height = 0, depth = 0;
    if (!BitmapInfo(bitmap, width, height, depth) || width <= 0 || height <= 0) return buffer;
    buffer.width = width;
    buffer.height = height;
    buffer.pixels.assign(static_cast<size_t>(width) * height, 0);
    BITMAPINFO info = TopDown32(width, height);
    HDC screen = GetDC(nullptr);
    int lines = GetDIBits(screen, bitmap, 0, height, buffer.pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // A read that delivered fewer rows would leave the rest zero, so the whole buffer is given up.
    if (lines != height) return PixelBuffer();
    // Bitmaps of other depths carry no alpha, so the top byte is set to 0 and not left to the
    // conversion.
    if (depth != 32)
        for (uint32_t& pixel : buffer.pixels) pixel &= 0x00FFFFFF;
    return buffer;
}

// No colour channel may exceed its alpha: 0x80FF0000 fails because 255 > 128. An empty buffer
// passes.
bool IsPremultiplied(const PixelBuffer& buffer) {
    for (uint32_t pixel : buffer.pixels) {
        uint32_t alpha = pixel >> 24;
        if (((pixel >> 16) & 0xFF) > alpha || ((pixel >> 8) & 0xFF) > alpha || (pixel & 0xFF) > alpha)
            return false;
    }
    return true;
}

// Not to be run twice on the same pixels: partly transparent colours would be scaled down again.
void PremultiplyPixels(uint32_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t pixel = pixels[i];
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0xFF) continue;
        // Adding 127 rounds to the nearest value: channel 201 at alpha 128 is 25728, and (25728 +
        // 127) / 255 gives 101, where plain division gives 100.
        auto scale = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
        pixels[i] = (alpha << 24) | (scale((pixel >> 16) & 0xFF) << 16) | (scale((pixel >> 8) & 0xFF) << 8) |
                    scale(pixel & 0xFF);
    }
}

void Premultiply(PixelBuffer& buffer) { PremultiplyPixels(buffer.pixels.data(), buffer.pixels.size()); }

UniqueBitmap BitmapFromPixels(const PixelBuffer& buffer) {
    // The copy below takes its length from the vector while the section is sized by width and
    // height, so the two must agree.
    if (buffer.IsEmpty() || buffer.pixels.size() != static_cast<size_t>(buffer.width) * buffer.height)
        return UniqueBitmap();
    uint32_t* bits = nullptr;
    UniqueBitmap bitmap = CreateDib32(buffer.width, buffer.height, &bits);
    if (!bitmap) return bitmap;
    std::memcpy(bits, buffer.pixels.data(), buffer.pixels.size() * sizeof(uint32_t));
    GdiFlush();
    return bitmap;
}
