// The process-wide pictures of the colour chooser's swatch grid, one per
// chooser window size, so a later chooser of the same size shows its grid
// with one copy instead of drawing 900 swatches. Empty at start-up and never
// emptied as a whole; user-interface thread only.
#pragma once

#include <cstdint>
#include <map>

#include "platform/paint/Picture.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// Key: rg_HeBingZhengShu(window width, window height) of the chooser's
// outer size in pixels.
extern std::map<int32_t, CPicture> rg_SeGeWeiTuHuanCun;

int32_t GridCacheKey(int windowWidth, int windowHeight);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
