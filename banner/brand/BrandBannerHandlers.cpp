// What the banner does once its window exists: the created handler, the
// clicks on its links and pictures, the bounce and the news timer.
#include "banner/brand/BrandBanner.h"

#include <algorithm>

#include "banner/brand/BrandingRecord.h"
#include "banner/inputbox/InputBox.h"
#include "banner/news/NewsFetch.h"
#include "banner/web/MakerSettings.h"
#include "platform/app/AppProgramTexts.h"
#include "platform/app/WinWait.h"
#include "platform/win/WinWebAddress.h"
#include "services/window/DpiScaling.h"
#include "services/window/WindowTitle.h"

namespace rg_Orvane_GongNengChuangKou {

using rg_Orvane_MingLingJi::rg_DPISuoFang;

namespace {

// Title of the usage box, passed on by ShowUsageText.
constexpr wchar_t kHelpTitle[] = L"疑点说明";

// The news button and link of a banner whose window may go while a request
// runs.
class BannerNewsTarget : public NewsTarget {
public:
    explicit BannerNewsTarget(rg_OrvanePinPaiHengFuLei1& banner) : m_banner(banner) {}

    // The banner must still have a window of its own and the system must still know the handle,
    // since the window can go while a request is running.
    bool NewsTargetAlive() override { return m_banner.HasWindow() && IsWindow(m_banner.Hwnd()); }
    void SetNewsPicture(const CByteBuffer& svg) override {
        rg_OrvaneAnNiu1& button = m_banner.rg_XinWenAnNiu;
        // The hover picture and its bytes go first; otherwise the button would keep the hover
        // image of an earlier picture beside the new normal one.
        button.rg_ReDianTuPianShuJu.Clear();
        button.rg_ReDianTuPian = CPicture();
        button.rg_PuTongTuPianShuJu = svg;
        button.rg_ZhiTuPian(button.rg_PuTongTuPianShuJu, button.rg_PuTongTuPian);
    }
    std::wstring NewsTooltip() override { return m_banner.rg_XinWenAnNiu.rg_TiShiWenBen; }
    void SetNewsTooltips(const std::wstring& tip) override {
        m_banner.rg_XinWenAnNiu.rg_ZhiTiShiWenBen(tip);
        // The tip is read back from the button, so the link shows exactly what the button has
        // stored.
        m_banner.rg_XinWenLianJie.SetTooltip(m_banner.rg_XinWenAnNiu.rg_TiShiWenBen);
    }

private:
    // Not owned. The banner object has to outlive this target even when its window is gone,
    // because the alive check itself calls into it.
    rg_OrvanePinPaiHengFuLei1& m_banner;
};

}  // namespace

// The event is raised before anything is set up here. The version is put into the parent's title
// before branding, which reads that title back and rewrites it. The host slots are placed after
// branding, which can hide the news button and link.
int rg_OrvanePinPaiHengFuLei1::rg_ChuangJianWanBi(CBaseObject*, int, CreatedArgs&) {
    rg_HengFuYiChuangJian.Raise(this);
    if (HWND parent = ParentWindow()) rg_Orvane_MingLingJi::rg_TiHuanBiaoTiBanBenHao(parent);
    rg_FenGeXian.SetPosition(rg_FenGeXian.Left(), rg_DPISuoFang(kBannerDesignHeight));
    rg_YingYongDaiLiXinXi();
    PlaceHostSlots();
    // The delay is in seconds: 5 gives 5000 ms. Zero or a negative delay gives 0, the value
    // FetchNews uses to stop the timer.
    rg_XinWenShiZhong.SetInterval(std::max(0, rg_XinWenYanChi) * 1000);
    return 0;
}

int rg_OrvanePinPaiHengFuLei1::rg_ChuFaHengFuBeiDanJi(CBaseObject*, int, LeftButtonDownArgs&) {
    rg_HengFuBeiDanJi.Raise(this);
    return 0;
}

int rg_OrvanePinPaiHengFuLei1::rg_ChaoLianJieBeiDanJi(CBaseObject* sender, int, LeftButtonDownArgs&) {
    if (sender == &rg_ShuoMingLianJie) {
        ShowUsageText();
        return 0;
    }
    for (int i = 0; i < kHostSlotCount; ++i)
        if (sender == &rg_FuJiaXiangLianJie[i]) rg_ChuFaFuJiaXiangShiJian(i);
    // The other links open their own addresses: the press goes on to them.
    return 0;
}

int rg_OrvanePinPaiHengFuLei1::rg_ChuFaLianJieYouJianDanJi(CBaseObject*, int, RightButtonDownArgs&) {
    rg_LianJieYouJianDanJi.Raise(this);
    return 0;
}

int rg_OrvanePinPaiHengFuLei1::rg_AnNiuBeiDanJi(CBaseObject* sender, int,
                                               rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonClickedArgs&) {
    if (sender == &rg_BiaoZhiAnNiu) {
        const BrandingRecord& branding = rg_DaiLiPinPaiXinXi();
        OpenWebAddress(branding.On() ? L"http://" + branding.rg_DaiLiWangZhan : MakerSiteAddress(L"/"));
    } else if (sender == &rg_XinWenAnNiu) {
        // The picture buttons take the address from their link at the moment of the click, so
        // changing the link's address is enough for both.
        OpenWebAddress(rg_XinWenLianJie.Address());
    } else if (sender == &rg_ZhuYeTuPian) {
        OpenWebAddress(rg_ZhuYeLianJie.Address());
    } else if (sender == &rg_QQTuPian) {
        OpenWebAddress(rg_QQLianJie.Address());
    } else if (sender == &rg_ShuoMingTuPian) {
        ShowUsageText();
    } else {
        for (int i = 0; i < kHostSlotCount; ++i)
            if (sender == &rg_FuJiaXiangAnNiu[i]) rg_ChuFaFuJiaXiangShiJian(i);
    }
    return 0;
}

int rg_OrvanePinPaiHengFuLei1::rg_AnNiuYouJianDanJi(CBaseObject* sender, int,
                                                   rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonRightClickedArgs&) {
    if (sender == &rg_BiaoZhiAnNiu) {
        // Switches the bounce on and off. Position and direction are left alone, so the logo goes
        // on from where it stopped.
        rg_TiaoDongShiZhong.SetInterval(rg_TiaoDongShiZhong.Interval() == 0 ? kBounceIntervalMs : 0);
    } else if (sender == &rg_QQTuPian) {
        rg_LianJieYouJianDanJi.Raise(this);
    }
    return 0;
}

int rg_OrvanePinPaiHengFuLei1::rg_ChuFaFuJiaXiangShiJian(int32_t slot) {
    HostSlotClickedArgs args{slot};
    return rg_FuJiaXiangBeiDanJi.Raise(this, args);
}

int rg_OrvanePinPaiHengFuLei1::rg_ShiZhongChuFa(CBaseObject* sender, int, TimerTickArgs&) {
    if (sender == &rg_XinWenShiZhong) {
        FetchNews();
    } else if (sender == &rg_TiaoDongShiZhong) {
        BounceStep();
    }
    return 0;
}

void rg_OrvanePinPaiHengFuLei1::ShowUsageText() {
    // A nonzero result from the event suppresses the box, which lets a listener show its own help.
    if (rg_XianShiShuoMingQian.Raise(this) != 0) return;
    // Information mode; returns once the box is closed, at once when a box is
    // open already.
    rg_Orvane_MingLingJi::rg_OrvaneShuRuKuangLei::rg_XianShi(rg_ShiYongShuoMingWenBen(), std::wstring(), kHelpTitle,
                                                          nullptr, std::wstring(), std::wstring(), std::wstring());
}

void rg_OrvanePinPaiHengFuLei1::FetchNews() {
    BannerNewsTarget target(*this);
    if (!target.NewsTargetAlive()) return;
    // Stopped before the request starts, so each arming of the timer leads to a single fetch and
    // no tick starts a second one meanwhile. The target is on the stack and is valid just until
    // RunNewsFetch returns.
    rg_XinWenShiZhong.SetInterval(0);
    RunNewsFetch(target);
}

void rg_OrvanePinPaiHengFuLei1::BounceStep() {
    // Other handlers, the news fetch among them, may run inside the tick.
    DispatchPendingMessages();
    // Checked after the dispatch because a handler that ran there may have destroyed either
    // window.
    if (!HasWindow() || !rg_BiaoZhiAnNiu.HasWindow()) return;
    const int top = rg_BiaoZhiAnNiu.Top();
    if (rg_TiaoDongFangXiang) {
        const int left = rg_BiaoZhiAnNiu.Left() - 1;
        rg_BiaoZhiAnNiu.SetPosition(left, top);
        // The move comes before the test, so the logo passes the edge by one pixel: with the edge
        // at 200 it goes from 200 to 199, turns, and is back at 200 on the next tick.
        if (left < rg_TiaoDongBianJie.Left()) rg_TiaoDongFangXiang = false;
        return;
    }
    const int left = rg_BiaoZhiAnNiu.Left() + 1;
    rg_BiaoZhiAnNiu.SetPosition(left, top);
    const rg_OrvaneAnNiu1* slot = rg_ZuiZuoFuJiaXiang ? rg_ZuiZuoFuJiaXiang : rg_ZuiHouFuJiaXiang;
    // The right limit is the chosen slot's left side, or the client width without a slot, less a
    // scaled gap of 10. At 100% scaling a slot at 600 gives 590, so a logo 100 wide turns when its
    // left reaches 491.
    const int bound = (slot ? slot->Left() : ClientWidth()) - rg_DPISuoFang(10);
    if (left + rg_BiaoZhiAnNiu.Width() > bound) rg_TiaoDongFangXiang = true;
}

}  // namespace rg_Orvane_GongNengChuangKou
