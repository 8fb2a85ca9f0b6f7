/*
 * Keeps pictures, transparent colours and SVG sources in three arrays that share one index.
 * rg_ZhiTuPian renders a slot and remembers its source, which lets rg_ChongZhiChiCun render the
 * whole group again at another size. GrowTo extends the arrays before a new index is used, and
 * rg_JiSuanZuiDaChiCun refreshes the maximum sizes after pictures change.
 */
#include "components/pictures/PictureGroup.h"

#include "components/IconCache.h"
#include "platform/system/ResourceBytes.h"
#include "text/TextCommands.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

constexpr int32_t kDecodedPicture = -1;
constexpr int32_t kSvgPicture = 0;
constexpr int32_t kKeepSourceOnly = -1;
constexpr int32_t kFormatPng = 0;

}  // namespace

// Each array is tested by its own length, so one that is already long enough is left alone.
void rg_OrvaneTuPianZu::GrowTo(int length) {
    while (rg_TuPian.Count() < length) rg_TuPian.Add(CPicture());
    if (static_cast<int>(rg_TouMingSe.size()) < length)
        rg_Orvane_MingLingJi::rg_ZhiZhengShuShuZuChengYuanShu(rg_TouMingSe, length);
    while (rg_TuPianYuan.Count() < length) rg_TuPianYuan.Add(CByteBuffer());
}

void rg_OrvaneTuPianZu::rg_ZhiShouZhangTuPian(const CByteBuffer* imageBytes) {
    if (rg_TuPian.Empty()) GrowTo(1);
    rg_TuPian[0] = IsOmitted(imageBytes) ? CPicture() : CPicture::FromBytes(imageBytes->Data(), imageBytes->Size());
    rg_TouMingSe[0] = kDecodedPicture;
    rg_JiSuanZuiDaChiCun();
}

int32_t rg_OrvaneTuPianZu::rg_ZhiTuPian(int32_t index, int32_t resourceId, CByteBuffer& svgData, int32_t width,
                                        int32_t height, bool noScale, bool noRecompute) {
    if (width == 0 && height == 0) return -1;
    if (index < 0) return -1;  // no such picture
    // One size given as 0 takes the other: 0 x 24 renders 24 x 24, and 16 x 0 renders 16 x 16.
    const int32_t w = width != 0 ? width : height;
    const int32_t h = height != 0 ? height : w;
    // An index past the end also creates the slots before it: index 4 in an empty group makes
    // five, of which 0 to 3 stay empty.
    if (index >= rg_TuPian.Count()) GrowTo(index + 1);
    if (w == kKeepSourceOnly || h == kKeepSourceOnly) {
        // Loaded into the caller's buffer, which keeps the data after the call. Passing the same
        // buffer again would reuse this source and ignore the next resource id.
        if (svgData.Empty()) svgData = ResourceBytes(resourceId);
        rg_TuPianYuan[index] = svgData;
        return index;
    }
    if (resourceId == 0 && svgData.Empty()) {
        // With nothing to render from, the slot keeps its picture. This is how a decoded picture
        // without a source survives rg_ChongZhiChiCun.
        if (rg_TuPianYuan[index].Empty()) return index;
        svgData = rg_TuPianYuan[index];  // the stored source again
    }
    const CByteBuffer png =
        rg_Orvane_MingLingJi::rg_XuanRanSVGTuBiao(resourceId, svgData, w, h, kFormatPng, noScale, 0);
    rg_TuPian[index] = CPicture::FromBytes(png.Data(), png.Size());
    rg_TouMingSe[index] = kSvgPicture;
    rg_TuPianYuan[index] = svgData;
    if (!noRecompute) rg_JiSuanZuiDaChiCun();
    return index;
}

void rg_OrvaneTuPianZu::rg_ChongZhiChiCun(int32_t width, int32_t height, bool noScale) {
    for (int i = 0; i < rg_TuPianYuan.Count(); ++i) {
        // Each slot gets an empty buffer of its own, so it is rendered from
        // its own source and not from the previous slot's.
        CByteBuffer data;
        // The last argument holds back the size calculation for each slot; it runs once after the
        // loop instead.
        rg_ZhiTuPian(i, 0, data, width, height, noScale, true);
    }
    rg_JiSuanZuiDaChiCun();
}

void rg_OrvaneTuPianZu::rg_JiSuanZuiDaChiCun() {
    rg_ZuiDaKuanDu = 0;
    rg_ZuiDaGaoDu = 0;
    for (int i = 0; i < rg_TuPian.Count(); ++i) {
        const CPicture& picture = rg_TuPian[i];
        // A fixed size counts even for an empty picture, which otherwise counts 0. Widths of 16
        // and 24 give 24, or 32 when rg_GuDingKuanDu is 32. A group without slots gives 0 in
        // either case.
        const int32_t w = rg_GuDingKuanDu != 0 ? rg_GuDingKuanDu : picture.IsEmpty() ? 0 : picture.Width();
        const int32_t h = rg_GuDingGaoDu != 0 ? rg_GuDingGaoDu : picture.IsEmpty() ? 0 : picture.Height();
        if (w > rg_ZuiDaKuanDu) rg_ZuiDaKuanDu = w;
        if (h > rg_ZuiDaGaoDu) rg_ZuiDaGaoDu = h;
    }
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
