// The quality shrink of the image leaf: area-averaged resampling.
#pragma once

#include "platform/paint/ImagePixels.h"

// `image` (straight-alpha 0xAARRGGBB words) resampled to width x height:
// each new pixel is the average of the source area it covers, every source
// pixel weighted by the part of it inside that area and colours weighted by
// their alpha, so transparent pixels lend no colour to their neighbours.
// A larger size works too (each new pixel then covers part of one or two
// source pixels). Empty for an empty image or a size that is not positive.
PixelBuffer QIShrink(const PixelBuffer& image, int width, int height);
