// The combo box's item pictures: where they come from, the size they are
// rendered at and how a row draws one.
#include "components/combo/ComboBox.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using namespace rg_Orvane_MingLingJi;

namespace {
constexpr int32_t kDefaultPictureSize = 24;
}

int32_t rg_OrvaneZuGeKuang1::LargestPictureWidth() const { return rg_XiangMuTuPianZu.rg_ZuiDaKuanDu; }

int32_t rg_OrvaneZuGeKuang1::LargestPictureHeight() const { return rg_XiangMuTuPianZu.rg_ZuiDaGaoDu; }

// At the item picture size (96-dpi pixels, which the icon cache scales)
// when both sides are set, else as high and wide as a line, unscaled.
void rg_OrvaneZuGeKuang1::RenderPictures() {
    if (rg_XiangMuTuPianKuanDu != 0 && rg_XiangMuTuPianGaoDu != 0)
        rg_XiangMuTuPianZu.rg_ChongZhiChiCun(rg_XiangMuTuPianKuanDu, rg_XiangMuTuPianGaoDu, false);
    else
        rg_XiangMuTuPianZu.rg_ChongZhiChiCun(rg_HangGao, rg_HangGao, true);
}

// The choice of size has to match the one in RenderPictures, or a picture set later would differ
// in size from those already rendered. Without a window both sides are passed as -1 and nothing is
// repainted.
void rg_OrvaneZuGeKuang1::rg_ZhiXiangMuTuPian(int32_t resourceId, int32_t pictureIndex) {
    CByteBuffer data;
    if (!HasWindow()) {
        rg_XiangMuTuPianZu.rg_ZhiTuPian(pictureIndex, resourceId, data, -1, -1);
        return;
    }
    if (rg_XiangMuTuPianKuanDu != 0 && rg_XiangMuTuPianGaoDu != 0)
        rg_XiangMuTuPianZu.rg_ZhiTuPian(pictureIndex, resourceId, data, rg_XiangMuTuPianKuanDu, rg_XiangMuTuPianGaoDu,
                                        false);
    else
        rg_XiangMuTuPianZu.rg_ZhiTuPian(pictureIndex, resourceId, data, rg_HangGao, rg_HangGao, true);
    rg_ZhongHua();
}

// Both sides are non-zero afterwards, so RenderPictures and rg_ZhiXiangMuTuPian use the item
// picture size from then on instead of the line height.
void rg_OrvaneZuGeKuang1::rg_ZhiMoRenTuPianChiCun() {
    rg_XiangMuTuPianKuanDu = kDefaultPictureSize;
    if (rg_XiangMuTuPianGaoDu == 0) rg_XiangMuTuPianGaoDu = kDefaultPictureSize;
    if (HasWindow()) rg_XiangMuTuPianZu.rg_ChongZhiChiCun(rg_XiangMuTuPianKuanDu, rg_XiangMuTuPianGaoDu, false);
    rg_ZhongHua();
}

void rg_OrvaneZuGeKuang1::DrawItemPicture(int32_t pictureIndex, int32_t rowHeight) {
    const CPicture* picture = rg_XiangMuTuPianZu.rg_TuPian.At(pictureIndex);
    // An index without a picture, such as -1, ends here, before it is used on the list of
    // transparent colours below.
    if (!picture || picture->IsEmpty()) return;
    // A fixed size of the group goes before the picture's own; 0 means that the side is not fixed.
    const int32_t w = rg_XiangMuTuPianZu.rg_GuDingKuanDu != 0 ? rg_XiangMuTuPianZu.rg_GuDingKuanDu : picture->Width();
    const int32_t h = rg_XiangMuTuPianZu.rg_GuDingGaoDu != 0 ? rg_XiangMuTuPianZu.rg_GuDingGaoDu : picture->Height();
    // Centred in a column as wide as the largest picture, so that texts beside pictures of
    // different widths line up: with a largest width of 32 and w = 24, x is rg_HuiZhiX + 4 + 1.
    const int32_t x = rg_HuiZhiX + (LargestPictureWidth() - w) / 2 + 1;
    const int32_t y = rg_HuiZhiY + (rowHeight - h) / 2 + 1;
    const CIntArray& transparent = rg_XiangMuTuPianZu.rg_TouMingSe;
    // The colour list may be shorter than the picture list; a missing entry counts as 0. Both 0
    // and -1 mean no transparency, so black cannot serve as a transparent colour.
    const int32_t colour = pictureIndex < static_cast<int32_t>(transparent.size()) ? transparent[pictureIndex] : 0;
    rg_HouTaiHuaBan.DrawBitmap(picture->Handle(), x, y, rg_TuPianKuanDu, rg_TuPianGaoDu,
                               colour == 0 || colour == -1 ? kNoTransparentColor : colour);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
