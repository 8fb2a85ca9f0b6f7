// What owners call on a button: theme colour, font, caption, tooltip and
// pictures.
#include "components/button/Button.h"

#include "components/IconCache.h"
#include "components/TextMeasure.h"
#include "platform/system/ResourceBytes.h"
#include "text/Colours.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

// Replaces the theme colour's own lightness, on the 0-240 scale of the HSL helpers, to give a pale
// tint of the same hue and saturation.
constexpr int32_t kTintLightness = 229;
constexpr int32_t kFormatPng = 0;
constexpr int32_t kFormatBmp = 1;

}  // namespace

// Border and caption take the colour itself, the backgrounds its pale tint. Only fields change
// here and no redraw is requested.
void rg_OrvaneAnNiu1::rg_ZhiZhuTiSe(int32_t colour) {
    const CIntArray hsl = rg_Orvane_MingLingJi::rg_RGBZhuanHSL(colour);
    const int32_t tint = rg_Orvane_MingLingJi::rg_HSLZhuanRGB(hsl[0], hsl[1], kTintLightness);
    rg_PuTongBeiJingSe = tint;
    // The caption is looked at during this call only, and rg_ZhiBiaoTi does not come back here, so
    // a button that gains its caption later keeps the white hot background.
    rg_ReDianBeiJingSe = Caption().empty() ? 0xFFFFFF : tint;
    rg_PuTongBianKuangSe = colour;
    rg_ReDianBianKuangSe = colour;
    rg_PuTongWenBenSe = colour;
    if (rg_XuanZeKuangFengGe) rg_AnXiaBeiJingSe = 0xFFFFFF;
}

// An empty font text keeps the current font but still measures the line and redraws.
void rg_OrvaneAnNiu1::rg_ZhiZiTi(const std::wstring& fontText, bool noRedraw, bool reRender) {
    if (!fontText.empty()) {
        rg_HuiTuBan.SetFontText(fontText);
        rg_ZiTi = fontText;
    }
    // Measured without a window, the sample would be cached as 0 high; the
    // created handler measures it.
    if (!HasWindow()) return;
    // The height comes from a fixed sample text, so it depends on the font and not on the caption.
    rg_HangGao = rg_Orvane_MingLingJi::rg_QuWenBenGaoDu(rg_HuiTuBan, rg_Orvane_MingLingJi::rg_HangGaoCeLiangWenBen,
                                                          rg_ZiTi);
    // Without both fixed lengths the pictures are sized by the line height just measured, so they
    // must be rendered again after it. Pictures of fixed size need that only on request.
    if (rg_GuDingTuPianKuanDu == 0 || rg_GuDingTuPianGaoDu == 0 || reRender) rg_ShuaXinTuPian(true);
    if (!noRedraw) rg_ZhongHua();
}

void rg_OrvaneAnNiu1::rg_ShuaXinTuPian(bool noRedraw) {
    const std::pair<CByteBuffer*, CPicture*> slots[] = {{&rg_PuTongTuPianShuJu, &rg_PuTongTuPian},
                                                        {&rg_ReDianTuPianShuJu, &rg_ReDianTuPian},
                                                        {&rg_AnXiaTuPianShuJu, &rg_AnXiaTuPian},
                                                        {&rg_JinYongTuPianShuJu, &rg_JinYongTuPian}};
    // A slot without stored bytes keeps the picture it has. Each rendering skips its redraw, which
    // leaves one for the end.
    for (const auto& [data, picture] : slots)
        if (!data->Empty()) rg_ZhiTuPian(*data, *picture, true);
    if (!noRedraw) rg_ZhongHua();
}

void rg_OrvaneAnNiu1::rg_ZhiBiaoTi(const std::wstring& text) {
    rg_HuiTuBan.SetText(text);
    rg_DuoHang = text.find(L'\n') != std::wstring::npos ? 1 : 0;
    rg_ZhongHua();
}

void rg_OrvaneAnNiu1::rg_ZhiTiShiWenBen(const std::wstring& text) {
    rg_XianShiBan.SetTooltip(text);
    rg_TiShiWenBen = text;
}

void rg_OrvaneAnNiu1::rg_ZhiTuPian(CByteBuffer& svgData, CPicture& picture, bool noRedraw) {
    rg_TouMingSe = 0;
    // Without a window the picture stays as it was, because the line height may not have been
    // measured yet.
    if (HasWindow()) {
        // One fixed length alone does not count: a width of 32 with a height of 0 and a line
        // height of 20 gives a 20 x 20 picture.
        const bool fixedSize = rg_GuDingTuPianKuanDu != 0 && rg_GuDingTuPianGaoDu != 0;
        // The line height is in device pixels already.
        const int32_t width = fixedSize ? rg_GuDingTuPianKuanDu : rg_HangGao;
        const int32_t height = fixedSize ? rg_GuDingTuPianGaoDu : rg_HangGao;
        const int32_t format = rg_TuPianBeiJing != 0 ? kFormatBmp : kFormatPng;
        const CByteBuffer encoded =
            rg_Orvane_MingLingJi::rg_XuanRanSVGTuBiao(0, svgData, width, height, format, !fixedSize, rg_TuPianBeiJing);
        picture = CPicture::FromBytes(encoded.Data(), encoded.Size());
    }
    if (!noRedraw) rg_ZhongHua();
}

void rg_OrvaneAnNiu1::rg_ZhiZiYuanTuPian(int32_t resourceId) {
    // The bytes stay in the slot so that rg_ShuaXinTuPian can render them again at another size.
    rg_PuTongTuPianShuJu = ResourceBytes(resourceId);
    rg_ZhiTuPian(rg_PuTongTuPianShuJu, rg_PuTongTuPian, false);
}

void rg_OrvaneAnNiu1::rg_ZhiZiYuanWeiTu(int32_t resourceId) {
    rg_PuTongTuPian = CPicture::FromResource(resourceId);
    rg_ZhongHua();
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
