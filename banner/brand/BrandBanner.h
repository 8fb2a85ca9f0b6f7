// The brand banner: the white strip across the top of the main window with
// the maker's logo, which bounces across the free middle, the help,
// messenger and homepage pictures with a link under each, the news picture
// and link, a separator along the bottom edge and up to four host slots at
// the right end, whose clicks go to the window that holds the banner.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "banner/brand/BannerPictures.h"
#include "base/Event.h"
#include "components/button/Button.h"
#include "platform/controls/CtlLabel.h"
#include "platform/controls/CtlLink.h"
#include "platform/controls/CtlTimer.h"
#include "platform/win/WinComponent.h"

namespace rg_Orvane_GongNengChuangKou {

using rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneAnNiu1;

// The banner's own events.
using BannerLinkRightClickedArgs = NoEventArgs<struct BannerLinkRightClickedTag>;
struct HostSlotClickedArgs {
    int32_t slot = 0;  // 0-3
};
// A non-zero result keeps the usage text from being shown.
using UsageTextShowingArgs = NoEventArgs<struct UsageTextShowingTag>;
using BannerClickedArgs = NoEventArgs<struct BannerClickedTag>;
using BannerCreatedArgs = NoEventArgs<struct BannerCreatedTag>;

// The logo's direction for every banner of the process: false moving right.
extern bool rg_TiaoDongFangXiang;

inline constexpr int kHostSlotCount = 4;
inline constexpr int kHostSlotId = 0xFFFF;
inline constexpr int kBannerDesignWidth = 1086;
inline constexpr int kBannerDesignHeight = 91;
inline constexpr int kBounceIntervalMs = 20;
inline constexpr wchar_t kNewsTooltip[] = L"最新推荐包括官方新出软件、升级记录等信息。";

class rg_OrvanePinPaiHengFuLei1 : public Generated<rg_OrvanePinPaiHengFuLei1, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "rg_Orvane_GongNengChuangKou::rg_OrvanePinPaiHengFuLei1";

    rg_OrvanePinPaiHengFuLei1();

    rg_OrvaneAnNiu1* rg_ZuiZuoFuJiaXiang = nullptr;  // leftmost placed slot button or null: the bounce's right bound
    std::array<int32_t, kHostSlotCount> rg_FuJiaXiangKuanDu{};  // 96-dpi width of each host slot
    int32_t rg_FuJiaXiangZongKuan = 0;  // from the banner's right edge to the leftmost placed slot's left edge
    std::array<CLinkBox, kHostSlotCount> rg_FuJiaXiangLianJie;  // the host slots' links
    CLinkBox rg_ZhuYeLianJie;                                   // 101, the homepage link
    CLinkBox rg_ShuoMingLianJie;                                // 102, the help link
    CLinkBox rg_QQLianJie;                                      // 103, the messenger contact link
    CTimerControl rg_TiaoDongShiZhong;                          // 104, the bounce
    CLabel rg_TiaoDongBianJie;                                  // 105, hidden; its left edge is the bounce's left bound
    rg_OrvaneAnNiu1 rg_BiaoZhiAnNiu;                            // 106, the logo
    rg_OrvaneAnNiu1 rg_ZhuYeTuPian;                             // 107, the homepage picture
    rg_OrvaneAnNiu1 rg_QQTuPian;                                // 108, the messenger picture
    rg_OrvaneAnNiu1 rg_ShuoMingTuPian;                          // 109, the help picture
    CLabel rg_FenGeXian;                                        // 110, the line along the bottom
    CLinkBox rg_XinWenLianJie;                                  // 112, the news link
    rg_OrvaneAnNiu1 rg_XinWenAnNiu;                             // 113, the news picture
    CTimerControl rg_XinWenShiZhong;                            // 114, one tick starts the news fetch
    int32_t rg_XinWenYanChi = 2;                                // seconds from creation to the news fetch
    EventSlot<BannerLinkRightClickedArgs> rg_LianJieYouJianDanJi;  // right button on a link or the messenger picture
    EventSlot<HostSlotClickedArgs> rg_FuJiaXiangBeiDanJi;          // a host slot's button or link was clicked
    EventSlot<UsageTextShowingArgs> rg_XianShiShuoMingQian;        // before the usage text shows; non-zero cancels
    EventSlot<BannerClickedArgs> rg_HengFuBeiDanJi;                // left button on the banner's own background
    BannerPictureIds rg_TuPianZiYuanHao{};  // logo, help, homepage, messenger pictures, five DPI steps each
    std::wstring rg_RuanJianZhuYe;          // homepage address last given to rg_ZhiRuanJianZhuYe
    EventSlot<BannerCreatedArgs> rg_HengFuYiChuangJian;  // the children exist (first step of the created handler)
    rg_OrvaneAnNiu1* rg_ZuiHouFuJiaXiang = nullptr;      // the slot button placed last, or null
    std::array<rg_OrvaneAnNiu1, kHostSlotCount> rg_FuJiaXiangAnNiu;  // the host slots' picture buttons
    std::array<int32_t, kHostSlotCount> rg_FuJiaXiangQiYong{};       // slot enabled: only these are created and placed

    KESTRUM_MEMBERS(rg_ZuiZuoFuJiaXiang, rg_FuJiaXiangKuanDu, rg_FuJiaXiangZongKuan, rg_FuJiaXiangLianJie,
                    rg_ZhuYeLianJie, rg_ShuoMingLianJie, rg_QQLianJie, rg_TiaoDongShiZhong, rg_TiaoDongBianJie,
                    rg_BiaoZhiAnNiu, rg_ZhuYeTuPian, rg_QQTuPian, rg_ShuoMingTuPian, rg_FenGeXian, rg_XinWenLianJie,
                    rg_XinWenAnNiu, rg_XinWenShiZhong, rg_XinWenYanChi, rg_TuPianZiYuanHao, rg_RuanJianZhuYe,
                    rg_ZuiHouFuJiaXiang, rg_FuJiaXiangAnNiu, rg_FuJiaXiangQiYong)

    // Every member copied, the children sharing their windows; the slot
    // references point at this banner's own buttons of the same slots.
    void rg_FuZhi(const rg_OrvanePinPaiHengFuLei1& other);
    // A banner is equal only to itself.
    bool rg_XiangDeng(const rg_OrvanePinPaiHengFuLei1& other) const { return this == &other; }

    virtual void rg_BangDingShiJian();
    int rg_QuSheJiKuanDu() override;
    int rg_QuSheJiGaoDu() override;
    void rg_ChuangJianZiZuJian() override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // Defaults, pictures of the DPI step included.
    void rg_ChuShiHua();
    // "-1" hides the homepage link and picture. Ignored under branding.
    void rg_ZhiRuanJianZhuYe(const std::wstring& address);
    void rg_ZhiFuJiaXiangWenBen(CLinkBox& link, const std::wstring& text);
    // The slot's picture from an SVG resource, rendered at 52 pixels.
    void rg_ZhiFuJiaXiangTuBiao(rg_OrvaneAnNiu1& button, int32_t svgResourceId);

    // Branding (BrandBannerBranding.cpp).
    void rg_YingYongDaiLiXinXi();
    void rg_ZhiQQLianJie();
    void rg_YingYongDaiLiZhuYe();

    // Handlers, all returning 0 (BrandBannerHandlers.cpp).
    int rg_ChuangJianWanBi(CBaseObject* sender, int tag, CreatedArgs& args);
    int rg_ChiCunBeiGaiBian(CBaseObject* sender, int tag, SizeChangedArgs& args);
    int rg_ChuFaHengFuBeiDanJi(CBaseObject* sender, int tag, LeftButtonDownArgs& args);
    int rg_ChaoLianJieBeiDanJi(CBaseObject* sender, int tag, LeftButtonDownArgs& args);
    int rg_ChuFaLianJieYouJianDanJi(CBaseObject* sender, int tag, RightButtonDownArgs& args);
    int rg_AnNiuBeiDanJi(CBaseObject* sender, int tag, rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonClickedArgs& args);
    int rg_AnNiuYouJianDanJi(CBaseObject* sender, int tag,
                             rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonRightClickedArgs& args);
    int rg_ShiZhongChuFa(CBaseObject* sender, int tag, TimerTickArgs& args);
    int rg_ChuFaFuJiaXiangShiJian(int32_t slot);

    // The size step the pictures were chosen for.
    int PictureGroup() const { return m_pictureGroup; }

private:
    void CreateFixedChildren();
    void PlaceHostSlots();
    // Shows or hides the homepage link and picture for `address` and moves
    // the bounce's left bound beside the last picture shown.
    void ApplyHomepage(const std::wstring& address);
    void ShowUsageText();
    void BounceStep();
    void FetchNews();

    int m_pictureGroup = 0;        // of the DPI scale, set by the defaults
    uint32_t m_background = 0;     // 0x00BBGGRR, white from the defaults
};

}  // namespace rg_Orvane_GongNengChuangKou
