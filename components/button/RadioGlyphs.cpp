/*
 * Renders the four radio glyphs of a size together on first request and afterwards finds them by
 * index in one shared array.
 */
#include "components/button/RadioGlyphs.h"

#include "components/IconCache.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

CObjectArray<CPicture> rg_DanXuanTuBiaoHuanCun;
int32_t rg_DanXuanTuBiaoSuoYin[kRadioGlyphSizes] = {};

namespace {

// Ring, hot ring, ring with dot, hot ring with dot.
constexpr int32_t kGlyphResources[] = {517, 518, 519, 520};

}  // namespace

const CPicture* RadioGlyph(int32_t size, bool checked, bool hot) {
    if (size < 0 || size >= kRadioGlyphSizes) return nullptr;
    if (rg_DanXuanTuBiaoSuoYin[size] == 0) {
        // Taken before the four are added: with two sizes cached the count is 8, the entry becomes
        // 9 and the hot checked glyph sits at 8 + 3 = 11.
        rg_DanXuanTuBiaoSuoYin[size] = rg_DanXuanTuBiaoHuanCun.Count() + 1;
        for (int32_t id : kGlyphResources) {
            const CByteBuffer png = rg_Orvane_MingLingJi::rg_QuSVGTuBiao(id, size, size);
            rg_DanXuanTuBiaoHuanCun.Add(CPicture::FromBytes(png.Data(), png.Size()));
        }
    }
    const int32_t first = rg_DanXuanTuBiaoSuoYin[size] - 1;
    return rg_DanXuanTuBiaoHuanCun.At(first + (checked ? 2 : 0) + (hot ? 1 : 0));
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
