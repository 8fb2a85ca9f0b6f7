// The picture group: numbered pictures of a component with the SVG data
// each was rendered from, so the whole group can be rendered again at
// another size. Pictures come from SVG (through the icon cache) or from
// encoded image bytes (decoded as they are, with no source kept).
#pragma once

#include <cstdint>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "base/Object.h"
#include "platform/paint/Picture.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class rg_OrvaneTuPianZu : public Generated<rg_OrvaneTuPianZu, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneTuPianZu";

    int32_t rg_ZuiDaKuanDu = 0;               // the widest picture, from rg_JiSuanZuiDaChiCun
    int32_t rg_ZuiDaGaoDu = 0;                // the tallest picture, from rg_JiSuanZuiDaChiCun
    CObjectArray<CPicture> rg_TuPian;         // an entry may be empty
    CIntArray rg_TouMingSe;                   // per picture the colour left out; 0 and -1 none (SVG 0, decoded -1)
    int32_t rg_GuDingKuanDu = 0;              // non-zero: every picture counts this wide
    int32_t rg_GuDingGaoDu = 0;               // non-zero: every picture counts this high
    CObjectArray<CByteBuffer> rg_TuPianYuan;  // SVG data of picture i; empty for decoded ones

    // Picture 0 from encoded bytes; null (omitted) or undecodable bytes give
    // an empty picture. Its source stays as it was.
    void rg_ZhiShouZhangTuPian(const CByteBuffer* imageBytes = nullptr);
    // Picture i from SVG data (filled from RCDATA `resourceId` when empty) at
    // width x height; a width or height of -1 only stores the source. The
    // index, or -1 when nothing changes (both sizes 0, a negative index).
    int32_t rg_ZhiTuPian(int32_t index, int32_t resourceId, CByteBuffer& svgData, int32_t width, int32_t height,
                         bool noScale = false, bool noRecompute = false);
    // Every picture with a source rendered again from its own source.
    void rg_ChongZhiChiCun(int32_t width, int32_t height, bool noScale = false);
    void rg_JiSuanZuiDaChiCun();

    int Count() const { return rg_TuPian.Count(); }

    KESTRUM_MEMBERS(rg_ZuiDaKuanDu, rg_ZuiDaGaoDu, rg_TuPian, rg_TouMingSe, rg_GuDingKuanDu, rg_GuDingGaoDu,
                    rg_TuPianYuan)

private:
    // All three arrays to `length` (never shorter): new pictures and
    // sources empty, new transparent colours 0.
    void GrowTo(int length);
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
