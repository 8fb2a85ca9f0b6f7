// A reseller's branding applied to the banner, the title of the window that
// holds it and the usage text, once, by the created handler.
#include "banner/brand/BrandBanner.h"

#include "banner/brand/BrandingRecord.h"
#include "platform/app/AppProgramTexts.h"
#include "services/window/DpiScaling.h"
#include "services/window/WindowTitle.h"

namespace rg_Orvane_GongNengChuangKou {

using rg_Orvane_MingLingJi::rg_DPISuoFang;

namespace {

// The decoded picture, or none for bytes that are empty or not a picture.
CPicture PictureOf(const CByteBuffer& bytes) {
    if (bytes.Empty()) return CPicture();
    return CPicture::FromBytes(bytes.Data(), bytes.Size());
}

}  // namespace

void rg_OrvanePinPaiHengFuLei1::rg_YingYongDaiLiXinXi() {
    const BrandingRecord& branding = rg_DaiLiPinPaiXinXi();
    if (!branding.On()) return;

    if (HWND parent = ParentWindow()) {
        const std::wstring title = BrandedTitle(rg_Orvane_MingLingJi::rg_QuChuangKouWenBen(parent), branding);
        SetWindowTextW(parent, title.c_str());
    }
    rg_QQLianJie.SetText(branding.rg_DaiLiQQ);
    rg_ZhiQQLianJie();
    rg_YingYongDaiLiZhuYe();
    rg_XinWenAnNiu.SetVisible(false);
    rg_XinWenLianJie.SetVisible(false);
    rg_TiaoDongBianJie.SetPosition(rg_ZhuYeTuPian.Left() + rg_DPISuoFang(3) + rg_ZhuYeTuPian.Width(),
                                   rg_TiaoDongBianJie.Top());

    if (branding.rg_DaiLiBiaoZhiTu1.Empty()) {
        rg_BiaoZhiAnNiu.SetVisible(false);
    } else {
        rg_BiaoZhiAnNiu.rg_PuTongTuPian = PictureOf(branding.rg_DaiLiBiaoZhiTu1);
        rg_BiaoZhiAnNiu.rg_ZhongHua();
        rg_BiaoZhiAnNiu.rg_ReDianTuPian = PictureOf(branding.rg_DaiLiBiaoZhiTu2);
        rg_BiaoZhiAnNiu.rg_ZhongHua();
    }

    ApplyBrandingToUsageText(rg_ShiYongShuoMingWenBen(), branding);
}

void rg_OrvanePinPaiHengFuLei1::rg_ZhiQQLianJie() {
    rg_QQLianJie.SetAddress(MessengerLinkAddress(rg_DaiLiPinPaiXinXi().rg_DaiLiQQ));
}

void rg_OrvanePinPaiHengFuLei1::rg_YingYongDaiLiZhuYe() { ApplyHomepage(rg_DaiLiPinPaiXinXi().rg_DaiLiZhuYe); }

}  // namespace rg_Orvane_GongNengChuangKou
