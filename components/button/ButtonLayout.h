// Where a button frame puts its picture (or check glyph) and its caption.
// All lengths are device pixels; gap and margin are already DPI-scaled.
#pragma once

#include <cstdint>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

struct ButtonLayoutInput {
    int32_t width = 0;          // of the drawing surface
    int32_t height = 0;
    int32_t captionWidth = 0;   // the widest line; 0 for no caption
    int32_t captionHeight = 0;  // all lines with their gaps
    int32_t markWidth = 0;      // picture or glyph; 0 for none
    int32_t markHeight = 0;
    int32_t gap = 0;
    int32_t margin = 0;
    bool centred = true;
};

struct ButtonLayout {
    int32_t markX = 0;  // meaningful when there is a mark
    int32_t markY = 0;
    int32_t captionX = 0;  // meaningful when there is a caption
    int32_t captionY = 0;
};

// Centred: picture, gap and caption as one block in the middle, never left
// of the margin; otherwise from the margin. Vertically each is centred on
// its own.
ButtonLayout LayOutButton(const ButtonLayoutInput& in);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
