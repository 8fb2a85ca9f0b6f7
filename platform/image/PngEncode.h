// PNG encoding in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/paint/ImagePixels.h"

// The bytes of a PNG file (8-bit RGBA) of `image`, straight-alpha 0xAARRGGBB
// words, top row first. Empty for an empty image or when encoding fails.
std::vector<uint8_t> EncodePng(const PixelBuffer& image);
