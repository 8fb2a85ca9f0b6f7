// The process-wide cache of rendered radio glyphs: per glyph size in pixels
// the ring, the hot ring, the ring with its dot and the hot one, rendered
// once from RCDATA 517-520. User-interface thread only.
#pragma once

#include <cstdint>

#include "base/Containers.h"
#include "platform/paint/Picture.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

inline constexpr int32_t kRadioGlyphSizes = 1000;

extern CObjectArray<CPicture> rg_DanXuanTuBiaoHuanCun;
// 0: that size not rendered yet; else 1 + the index of its first picture.
extern int32_t rg_DanXuanTuBiaoSuoYin[kRadioGlyphSizes];

// The glyph of one size, rendered on first use; null for a size outside the
// table (below 0, or 1000 and up).
const CPicture* RadioGlyph(int32_t size, bool checked, bool hot);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
