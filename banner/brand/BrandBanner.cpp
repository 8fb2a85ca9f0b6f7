#include "banner/brand/BrandBanner.h"

#include "banner/brand/BrandingRecord.h"
#include "banner/web/MakerSettings.h"
#include "platform/system/ResourceBytes.h"
#include "platform/system/Seams.h"
#include "services/window/DpiScaling.h"

namespace rg_Orvane_GongNengChuangKou {

using rg_Orvane_MingLingJi::rg_DPISuoFang;

// Lives outside the class, so neither rg_ChuShiHua nor rg_FuZhi changes the direction.
bool rg_TiaoDongFangXiang = false;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr wchar_t kLinkFont[] = L"微软雅黑, 12, 0, 0, 0, 0, 0";
constexpr int32_t kHoverBrightening = 30;
constexpr int32_t kHostSlotPictureSize = 52;
constexpr int32_t kNewsPictureSize = 55;
constexpr int32_t kNewsPictureResource = 523;
// An SVG picture rendered as BMP over opaque white.
constexpr int32_t kOpaqueWhiteBackground = -1;
constexpr uint32_t kHostSlotLinkColour = 0xFF0090;

// Normal and visited share a colour, so a link looks the same after a visit. The address is left
// to the caller.
void SetUpLink(CLinkBox& link, const std::wstring& text, uint32_t normal, uint32_t hover) {
    link.SetBackgroundColor(kWhite);
    link.SetText(text);
    link.SetFontText(kLinkFont);
    link.SetKind(CLinkBox::kKindAddress);
    link.SetNormalColor(normal);
    link.SetVisitedColor(normal);
    link.SetHoverColor(hover);
}

// Only the picture shows: white faces and borders, the hand pointer.
void SetUpPictureButton(rg_OrvaneAnNiu1& button) {
    button.rg_XianShiBan.SetPointer(IDC_HAND);
    button.rg_BianJu = 0;
    button.rg_PuTongBeiJingSe = button.rg_ReDianBeiJingSe = button.rg_AnXiaBeiJingSe = kWhite;
    button.rg_PuTongBianKuangSe = button.rg_ReDianBianKuangSe = button.rg_AnXiaBianKuangSe = kWhite;
}

// Carries a reference over by position: &from[2] gives &to[2], while null or a pointer to anything
// else gives null.
template <class T, size_t N>
T* SameSlotOf(T* reference, const std::array<T, N>& from, std::array<T, N>& to) {
    for (size_t i = 0; i < N; ++i)
        if (reference == &from[i]) return &to[i];
    return nullptr;
}

}  // namespace

rg_OrvanePinPaiHengFuLei1::rg_OrvanePinPaiHengFuLei1() { rg_ChuShiHua(); }

void rg_OrvanePinPaiHengFuLei1::rg_FuZhi(const rg_OrvanePinPaiHengFuLei1& other) {
    if (&other == this) return;
    Generated::rg_FuZhi(other);
    // These two are not in the KESTRUM_MEMBERS list, so they are copied by hand; a new field left
    // out of that list needs a line here as well.
    m_pictureGroup = other.m_pictureGroup;
    m_background = other.m_background;
    // The other banner's pointers taken as they are would refer to its buttons and dangle once it
    // is gone.
    rg_ZuiZuoFuJiaXiang = SameSlotOf(other.rg_ZuiZuoFuJiaXiang, other.rg_FuJiaXiangAnNiu, rg_FuJiaXiangAnNiu);
    rg_ZuiHouFuJiaXiang = SameSlotOf(other.rg_ZuiHouFuJiaXiang, other.rg_FuJiaXiangAnNiu, rg_FuJiaXiangAnNiu);
}

void rg_OrvanePinPaiHengFuLei1::rg_ChuShiHua() {
    rg_QuJieShouQi();
    rg_XinWenYanChi = 2;
    rg_ZuiZuoFuJiaXiang = nullptr;
    // Filled before the pictures are chosen below, since BannerPictureId reads this list.
    for (int i = 0; i < kBannerPictureCount; ++i) rg_TuPianZiYuanHao[i] = kBannerPictureFirstId + i;
    rg_FuJiaXiangKuanDu.fill(96);
    rg_ZuiHouFuJiaXiang = nullptr;
    rg_FuJiaXiangZongKuan = 0;
    rg_FuJiaXiangQiYong.fill(0);
    m_background = kWhite;

    // At a scale of 1.5 the group is 2, which gives the ids 526, 531, 536 and 541 for the logo,
    // help, homepage and messenger pictures.
    m_pictureGroup = BannerPictureGroup(ProcessDpiScale());
    const BannerPictureIds& ids = rg_TuPianZiYuanHao;
    rg_BiaoZhiAnNiu.rg_ZhiZiYuanWeiTu(BannerPictureId(ids, BannerPicture::kLogo, m_pictureGroup));
    rg_ShuoMingTuPian.rg_ZhiZiYuanWeiTu(BannerPictureId(ids, BannerPicture::kHelp, m_pictureGroup));
    rg_ZhuYeTuPian.rg_ZhiZiYuanWeiTu(BannerPictureId(ids, BannerPicture::kHomepage, m_pictureGroup));
    rg_QQTuPian.rg_ZhiZiYuanWeiTu(BannerPictureId(ids, BannerPicture::kMessenger, m_pictureGroup));
}

int rg_OrvanePinPaiHengFuLei1::rg_QuSheJiKuanDu() { return ScaleDesignLength(kBannerDesignWidth); }

int rg_OrvanePinPaiHengFuLei1::rg_QuSheJiGaoDu() { return ScaleDesignLength(kBannerDesignHeight); }

// Links share one pair of handlers, buttons another and the two timers a third handler, so a
// handler has its sender and tag to tell them apart. Host slots are missing here because
// PlaceHostSlots binds them.
void rg_OrvanePinPaiHengFuLei1::rg_BangDingShiJian() {
    Created.Bind<&rg_OrvanePinPaiHengFuLei1::rg_ChuangJianWanBi>(this);
    SizeChanged.Bind<&rg_OrvanePinPaiHengFuLei1::rg_ChiCunBeiGaiBian>(this);
    LeftButtonDown.Bind<&rg_OrvanePinPaiHengFuLei1::rg_ChuFaHengFuBeiDanJi>(this);
    for (CLinkBox* link : {&rg_ZhuYeLianJie, &rg_ShuoMingLianJie, &rg_QQLianJie, &rg_XinWenLianJie}) {
        link->LeftButtonDown.Bind<&rg_OrvanePinPaiHengFuLei1::rg_ChaoLianJieBeiDanJi>(this);
        link->RightButtonDown.Bind<&rg_OrvanePinPaiHengFuLei1::rg_ChuFaLianJieYouJianDanJi>(this);
    }
    for (rg_OrvaneAnNiu1* button : {&rg_BiaoZhiAnNiu, &rg_ZhuYeTuPian, &rg_QQTuPian, &rg_ShuoMingTuPian,
                                    &rg_XinWenAnNiu}) {
        button->rg_BeiDanJi.Bind<&rg_OrvanePinPaiHengFuLei1::rg_AnNiuBeiDanJi>(this);
        button->rg_BeiYouJi.Bind<&rg_OrvanePinPaiHengFuLei1::rg_AnNiuYouJianDanJi>(this);
    }
    rg_TiaoDongShiZhong.Tick.Bind<&rg_OrvanePinPaiHengFuLei1::rg_ShiZhongChuFa>(this);
    rg_XinWenShiZhong.Tick.Bind<&rg_OrvanePinPaiHengFuLei1::rg_ShiZhongChuFa>(this);
}

void rg_OrvanePinPaiHengFuLei1::rg_ChuangJianZiZuJian() {
    // Bound before any child exists, so events raised while the children are created already find
    // their handlers.
    rg_BangDingShiJian();
    rg_ZhuYeLianJie.SetBackgroundColor(kWhite);
    CreateFixedChildren();
}

void rg_OrvanePinPaiHengFuLei1::CreateFixedChildren() {
    // The numbers passed to CreateChild are id, x, y, width and height. Links and pictures share
    // columns at x 9, 112, 212 and 314: a picture covers y 1 to 65 and its link starts at 66, so
    // the two have to move together.
    SetUpLink(rg_ZhuYeLianJie, L"软件主页", 0xFF8800, 0x8050FF);
    CreateChild(rg_ZhuYeLianJie, 101, 212, 66, 96, 22);
    rg_ZhuYeLianJie.SetTooltip(L"进入软件主页可以查看最新版本");

    SetUpLink(rg_ShuoMingLianJie, L"疑点说明", 0x00A800, 0xFF2FA7);
    CreateChild(rg_ShuoMingLianJie, 102, 9, 66, 96, 22);
    rg_ShuoMingLianJie.SetTooltip(L"显示有关软件的使用说明");

    SetUpLink(rg_QQLianJie, kMakerContactNumber, 0xFF8800, 0x8050FF);
    rg_QQLianJie.SetAddress(MakerSiteAddress(L"/go.html?qq"));
    CreateChild(rg_QQLianJie, 103, 112, 66, 96, 22);
    rg_QQLianJie.SetTooltip(L"使用QQ联系客服");

    // Set before the window exists, so the bounce runs from creation on.
    rg_TiaoDongShiZhong.SetInterval(kBounceIntervalMs);
    CreateChild(rg_TiaoDongShiZhong, 104, 538, 32, 26, 26);

    // Serves as a position marker. The first x of 413 lies just past the news picture, which ends
    // at 314 + 96 = 410.
    rg_TiaoDongBianJie.SetVisible(false);
    CreateChild(rg_TiaoDongBianJie, 105, 413, 0, 13, 96);

    // The button is held by reference, so the loop below sets up the banner's own members and not
    // copies.
    const struct {
        rg_OrvaneAnNiu1& button;
        int id;
        int x, y, width, height;
        const wchar_t* tip;
    } pictures[] = {
        {rg_BiaoZhiAnNiu, 106, 467, 8, 210, 70, L"点击进入官网首页"},
        {rg_ZhuYeTuPian, 107, 212, 1, 96, 64, L"进入软件主页可以查看最新版本"},
        {rg_QQTuPian, 108, 112, 1, 96, 64, L"使用QQ联系客服"},
        {rg_ShuoMingTuPian, 109, 9, 1, 96, 64, L"显示有关软件的使用说明"},
    };
    for (const auto& p : pictures) {
        SetUpPictureButton(p.button);
        CreateChild(p.button, p.id, p.x, p.y, p.width, p.height);
        p.button.rg_XuanTingLiangDu = kHoverBrightening;
        p.button.rg_ZhiTiShiWenBen(p.tip);
    }

    rg_FenGeXian.SetBackgroundColor(kWhite);
    // The width of 1677 holds only until a size change, when rg_ChiCunBeiGaiBian fits the line to
    // the banner.
    CreateChild(rg_FenGeXian, 110, 0, 90, 1677, 2);
    if (rg_FenGeXian.HasWindow()) {
        // The thin sunken edge alone draws the line.
        const HWND line = rg_FenGeXian.Hwnd();
        // Clears the one border bit and keeps the other styles, whereas the extended style on the
        // next line is replaced as a whole.
        SetWindowLongPtrW(line, GWL_STYLE, GetWindowLongPtrW(line, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_BORDER));
        SetWindowLongPtrW(line, GWL_EXSTYLE, WS_EX_STATICEDGE);
        // Windows keeps the old frame after a style change until SWP_FRAMECHANGED makes it work
        // the frame out again. The zeros are ignored because of the no-move and no-size flags.
        SetWindowPos(line, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }

    SetUpLink(rg_XinWenLianJie, L"最新推荐", 0xFF8800, 0x8050FF);
    rg_XinWenLianJie.SetAddress(MakerSecureSiteAddress(L"/NewsInfo/"));
    CreateChild(rg_XinWenLianJie, 112, 314, 66, 96, 22);
    rg_XinWenLianJie.SetTooltip(kNewsTooltip);

    SetUpPictureButton(rg_XinWenAnNiu);
    // Size and background are in place before the picture is set, the same order as in
    // rg_ZhiFuJiaXiangTuBiao.
    rg_XinWenAnNiu.rg_GuDingTuPianKuanDu = kNewsPictureSize;
    rg_XinWenAnNiu.rg_GuDingTuPianGaoDu = kNewsPictureSize;
    rg_XinWenAnNiu.rg_TuPianBeiJing = kOpaqueWhiteBackground;
    rg_XinWenAnNiu.rg_ZhiZiYuanTuPian(kNewsPictureResource);
    CreateChild(rg_XinWenAnNiu, 113, 314, 1, 96, 64);
    rg_XinWenAnNiu.rg_XuanTingLiangDu = kHoverBrightening;
    rg_XinWenAnNiu.rg_ZhiTiShiWenBen(kNewsTooltip);

    // Unlike the bounce timer it gets no interval here; the delay is kept in rg_XinWenYanChi.
    CreateChild(rg_XinWenShiZhong, 114, 736, 37, 17, 17);
}

void rg_OrvanePinPaiHengFuLei1::PlaceHostSlots() {
    const int width = ClientWidth();
    // Width used so far, counted from the right; a disabled slot takes no room. With a client
    // width of 1086 at scale 1 and slots 0 and 2 enabled at 96 each, slot 0 lands at 1086 - 10 -
    // 96 = 980 and slot 2 at 884.
    int sum = 0;
    // Read once, before the loop: on the first run each placed slot then overwrites the pointer,
    // and it ends on the leftmost. Tested inside the loop, it would stop at the first slot, the
    // rightmost. A later run leaves it as it is.
    const bool nonePlaced = rg_ZuiZuoFuJiaXiang == nullptr;
    for (int i = 0; i < kHostSlotCount; ++i) {
        if (!rg_FuJiaXiangQiYong[i]) continue;
        rg_OrvaneAnNiu1& button = rg_FuJiaXiangAnNiu[i];
        CLinkBox& link = rg_FuJiaXiangLianJie[i];
        const int slotWidth = rg_DPISuoFang(rg_FuJiaXiangKuanDu[i]);
        sum += slotWidth;
        const int x = width - rg_DPISuoFang(10) - sum;

        // The y of 1 is device pixels, as the rest of this placing.
        button.rg_ChuangJianChuangKou(Hwnd(), this, x, 1, slotWidth, rg_DPISuoFang(64), kHostSlotId);
        button.SetVisible(true);
        // Bound here, so a slot that is never enabled gets no handlers. Buttons and links all
        // carry kHostSlotId, so the id cannot tell one slot from another.
        button.rg_BeiDanJi.Bind<&rg_OrvanePinPaiHengFuLei1::rg_AnNiuBeiDanJi>(this);
        button.rg_BeiYouJi.Bind<&rg_OrvanePinPaiHengFuLei1::rg_AnNiuYouJianDanJi>(this);
        // Overwritten for each slot; the last one is the leftmost, so the final value spans them
        // all and the right margin, 202 in the example above.
        rg_FuJiaXiangZongKuan = width - button.Left();
        if (nonePlaced) rg_ZuiZuoFuJiaXiang = &button;
        rg_ZuiHouFuJiaXiang = &button;

        // Taking the top from the help link keeps the slot links on the same row as the fixed
        // ones.
        link.rg_ChuangJianChuangKou(Hwnd(), this, x, rg_ShuoMingLianJie.Top(), slotWidth, rg_DPISuoFang(22),
                                    kHostSlotId);
        link.SetVisible(true);
        link.LeftButtonDown.Bind<&rg_OrvanePinPaiHengFuLei1::rg_ChaoLianJieBeiDanJi>(this);
        link.RightButtonDown.Bind<&rg_OrvanePinPaiHengFuLei1::rg_ChuFaLianJieYouJianDanJi>(this);
    }
}

void rg_OrvanePinPaiHengFuLei1::rg_ZhiRuanJianZhuYe(const std::wstring& address) {
    // Under branding the address is neither shown nor stored. The check sits here and not in
    // ApplyHomepage, which can change the link without touching rg_RuanJianZhuYe.
    if (rg_DaiLiPinPaiXinXi().On()) return;
    ApplyHomepage(address);
    rg_RuanJianZhuYe = address;
}

void rg_OrvanePinPaiHengFuLei1::ApplyHomepage(const std::wstring& address) {
    const bool shown = address != L"-1";
    rg_ZhuYeLianJie.SetVisible(shown);
    rg_ZhuYeTuPian.SetVisible(shown);
    rg_ZhuYeLianJie.SetAddress(address);
    // Without a window only visibility and address are set; the bound keeps its place until a call
    // made after creation.
    if (!HasWindow()) return;
    // 20 device pixels right of the last picture shown.
    const rg_OrvaneAnNiu1& last = shown ? rg_ZhuYeTuPian : rg_QQTuPian;
    // At scale 1 the bound goes to 212 + 96 + 20 = 328 with the homepage shown and to 112 + 96 +
    // 20 = 228 with it hidden.
    rg_TiaoDongBianJie.SetPosition(last.Left() + last.Width() + 20, rg_TiaoDongBianJie.Top());
}

void rg_OrvanePinPaiHengFuLei1::rg_ZhiFuJiaXiangWenBen(CLinkBox& link, const std::wstring& text) {
    link.SetText(text);
    link.SetNormalColor(kHostSlotLinkColour);
    link.SetVisitedColor(kHostSlotLinkColour);
    link.SetBackgroundColor(kWhite);
    link.SetFontText(kLinkFont);
}

void rg_OrvanePinPaiHengFuLei1::rg_ZhiFuJiaXiangTuBiao(rg_OrvaneAnNiu1& button, int32_t svgResourceId) {
    // Stays 0 while the picture and face colours change and is set back to 1 below; a return added
    // in between would leave the button at 0.
    button.rg_YunXuChongHui = 0;
    button.rg_GuDingTuPianKuanDu = kHostSlotPictureSize;
    button.rg_GuDingTuPianGaoDu = kHostSlotPictureSize;
    button.rg_TuPianBeiJing = kOpaqueWhiteBackground;
    button.rg_ZhiZiYuanTuPian(svgResourceId);
    button.rg_BianJu = 0;
    // Data and picture are both emptied, so nothing from an earlier icon outlives the new one.
    button.rg_ReDianTuPianShuJu.Clear();
    button.rg_ReDianTuPian = CPicture();
    button.rg_XuanTingLiangDu = kHoverBrightening;
    // Includes the rg_JinYong colours, which SetUpPictureButton leaves alone.
    button.rg_PuTongBeiJingSe = button.rg_ReDianBeiJingSe = button.rg_AnXiaBeiJingSe = button.rg_JinYongBeiJingSe =
        kWhite;
    button.rg_YunXuChongHui = 1;
    button.rg_PuTongBianKuangSe = button.rg_ReDianBianKuangSe = button.rg_AnXiaBianKuangSe =
        button.rg_JinYongBianKuangSe = kWhite;
    button.rg_ZhongHua();
}

bool rg_OrvanePinPaiHengFuLei1::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_ERASEBKGND) {
        RECT client{};
        GetClientRect(Hwnd(), &client);
        HBRUSH brush = CreateSolidBrush(m_background);
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
        // A brush is made for each erase message, so without this every repaint would leak a GDI
        // object.
        DeleteObject(brush);
        // A non-zero result tells Windows the background is done, and returning true keeps the
        // message from the base class.
        result = 1;
        return true;
    }
    return Generated::rg_ChuLiXiaoXi(message, wParam, lParam, result);
}

int rg_OrvanePinPaiHengFuLei1::rg_ChiCunBeiGaiBian(CBaseObject*, int, SizeChangedArgs& args) {
    rg_FenGeXian.SetSize(args.width, rg_FenGeXian.Height());
    // The banner keeps its height whatever its parent asks.
    const int height = rg_DPISuoFang(kBannerDesignHeight) + 2;
    // SetSize may raise this event again, and the test ends that: the second pass finds the height
    // right. At scale 1 the height is 91 + 2 = 93, which leaves room for the separator at 90 to
    // 92.
    if (Height() != height) SetSize(Width(), height);
    return 0;
}

}  // namespace rg_Orvane_GongNengChuangKou
