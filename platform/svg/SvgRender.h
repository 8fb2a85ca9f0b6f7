// The SVG drawing module: SVG text in, an encoded picture out. SVG text is
// outside input (the banner's news picture comes over the network), so
// nothing in it reaches a file or the network: there are no external
// references, no image elements, no DTD and no entity expansion, and
// parsing and drawing are bounded (SvgLimits.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/paint/ImagePixels.h"

enum SvgPictureFormat { kSvgPng = 0, kSvgBmp = 1, kSvgTga = 2 };

// The SVG drawn antialiased at width × height device pixels over the
// background (RGBA: red in the most significant byte, alpha in the least; 0
// is transparent), as premultiplied 0xAARRGGBB pixels. Empty when the bytes
// are not a drawable SVG or the size is not positive or too large.
PixelBuffer RasterizeSvg(const void* data, size_t size, int width, int height, uint32_t backgroundRgba);

// The picture as a complete PNG (encoded in memory), 24-bit BMP or 32-bit
// TGA file image (both written through a temporary file that is deleted
// again). A BMP has no alpha: with background 0 it is drawn over opaque
// white. Empty when the bytes are not a drawable SVG, for an unknown format
// or when encoding fails.
std::vector<uint8_t> RenderSvg(const void* data, size_t size, int width, int height, uint32_t backgroundRgba,
                               int format);
