// The hot picture a button derives from its normal picture when it has none
// of its own: brightened, rotated or filtered. The effects work on the
// colours as seen (straight alpha), whatever the picture stores.
#pragma once

#include <cstdint>

#include "platform/paint/ImagePixels.h"
#include "platform/paint/Picture.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// Hot effects.
inline constexpr int32_t kHotEffectNone = 0;
inline constexpr int32_t kHotEffectRotate90 = 1;
inline constexpr int32_t kHotEffectRotate180 = 2;
inline constexpr int32_t kHotEffectRotate270 = 3;
inline constexpr int32_t kHotEffectMedian = 4;
inline constexpr int32_t kHotEffectMean = 5;

// Brightening (limited to -255..255) takes precedence over the effect; any
// other non-zero effect gives an unchanged copy. Empty when both are 0 or the
// picture is empty.
CPicture DeriveHotPicture(const CPicture& normal, int32_t brightening, int32_t effect);

// The steps, on straight-alpha 0xAARRGGBB pixels.
// Each of red, green and blue plus amount: above 254 becomes 255, below 0 becomes 0.
void BrightenPixels(PixelBuffer& pixels, int32_t amount);
// Clockwise by quarterTurns x 90 degrees, sampled bilinearly; a quarter or
// three quarters give a picture of swapped width and height.
PixelBuffer RotatePixels(const PixelBuffer& pixels, int quarterTurns);
// Every pixel off the outer rows and columns becomes the median of its 3 x 3
// neighbourhood, the nine ordered by red x 65536 + green x 256 + blue (the
// chosen pixel's alpha comes with it).
PixelBuffer MedianPixels(const PixelBuffer& pixels);
// ... or takes the truncated mean of each channel, alpha included.
PixelBuffer MeanPixels(const PixelBuffer& pixels);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
