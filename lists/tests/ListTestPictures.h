// Picture bytes for the list box tests: a 32-bit BI_RGB BMP of one colour
// whose alpha bytes are 0, as the main window makes its row pictures.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "base/ByteBuffer.h"

inline CByteBuffer TestBmpBytes(int width, int height, uint32_t colour) {
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    const uint32_t pixelBytes = static_cast<uint32_t>(width * height * 4);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + pixelBytes;
    // 0x00BBGGRR to the BMP's B, G, R, A bytes; A stays 0.
    const uint8_t pixel[4] = {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                              static_cast<uint8_t>(colour), 0};
    CByteBuffer bytes;
    bytes.Append(&file, sizeof file);
    bytes.Append(&info, sizeof info);
    for (int i = 0; i < width * height; ++i) bytes.Append(pixel, sizeof pixel);
    return bytes;
}
