// Decoding of .ico file bytes into straight-alpha pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/paint/ImagePixels.h"

// The largest image of the .ico file `data` (the file alone, no length in
// front) as 0xAARRGGBB words with straight alpha, top row first. Images are
// 32-bit uncompressed DIBs with their 1-bit mask; when every alpha byte is 0
// (an icon drawn without alpha) the mask decides: a set bit is transparent.
// Empty for bytes that are not such a file, or whose sizes do not fit in it;
// PNG-compressed entries and other colour depths are not read.
PixelBuffer DecodeIcoImage(const uint8_t* data, size_t size);
