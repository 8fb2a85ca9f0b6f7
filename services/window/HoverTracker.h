// Tells its owner when the mouse enters a window and when it leaves it, with
// no help from the window: the owner reports movements over the window; the
// tracker raises enter the first time and then polls the cursor every 50 ms
// until it is outside, when it raises leave. One window at a time.
#pragma once

#include <cstdint>

#include "base/Event.h"
#include "base/Object.h"
#include "platform/win/WinControl.h"
#include "services/clocks/Clock.h"

// Both events: the window, the same window again, rg_ShiJianCanShu.
template <class Tag>
struct HoverEventArgs {
    CWinControl* window = nullptr;
    CWinControl* sameWindow = nullptr;
    int32_t value = 0;
};
using HoverEnterArgs = HoverEventArgs<struct HoverEnterTag>;
using HoverLeaveArgs = HoverEventArgs<struct HoverLeaveTag>;

namespace rg_Orvane_MingLingJi {

class rg_OrvaneYiRuYiChuShiJianLei : public Generated<rg_OrvaneYiRuYiChuShiJianLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneYiRuYiChuShiJianLei";
    static constexpr int32_t kPollIntervalMs = 50;

    rg_OrvaneYiRuYiChuShiJianLei();
    rg_OrvaneYiRuYiChuShiJianLei(const rg_OrvaneYiRuYiChuShiJianLei& other);
    rg_OrvaneYiRuYiChuShiJianLei& operator=(const rg_OrvaneYiRuYiChuShiJianLei& other);
    // Stops polling without raising leave.
    ~rg_OrvaneYiRuYiChuShiJianLei() override;

    int32_t rg_KeHuQuX = 0;  // reference point in the tracked window's client coordinates
    int32_t rg_KeHuQuY = 0;
    int32_t rg_GuangBiaoX = 0;  // the cursor on the screen at the same moment
    int32_t rg_GuangBiaoY = 0;
    rg_OrvaneShiZhongLei rg_LunXunShiZhong;
    CWinControl* rg_GenZongChuangKou = nullptr;  // not owned
    int32_t rg_ShiJianCanShu = 0;
    int32_t rg_KuoZhanGaoDu = 0;  // added to the height in the outside test
    int32_t rg_KuoZhanKuanDu = 0;  // added to the width
    int32_t rg_ZaiChuangKouNei = 0;
    int32_t rg_ChuangKouZuoBian = 0;  // tracked window's left and top in its parent's client area
    int32_t rg_ChuangKouDingBian = 0;
    EventSlot<HoverLeaveArgs> rg_YiChuShiJian;
    EventSlot<HoverEnterArgs> rg_YiRuShiJian;

    // Called from the window's mouse-moved event with the cursor in its
    // client coordinates. 1 when this report started tracking the window.
    // The last argument is accepted for callers that pass one and not read.
    int32_t rg_ChuLiShuBiaoYiDong(CWinControl* window, int32_t x, int32_t y, int32_t reserved = 0);
    bool rg_ShiFouZaiChuangKouWai(int32_t x, int32_t y, CWinControl* window);
    // The polling clock's tick.
    int rg_ChuLiShiZhong(CBaseObject* sender, int tag, ClockTickArgs& args);
    int rg_ChuFaYiChuShiJian(CWinControl* window, CWinControl* sameWindow, int32_t value);

    KESTRUM_MEMBERS(rg_KeHuQuX, rg_KeHuQuY, rg_GuangBiaoX, rg_GuangBiaoY, rg_LunXunShiZhong, rg_GenZongChuangKou,
                    rg_ShiJianCanShu, rg_KuoZhanGaoDu, rg_KuoZhanKuanDu, rg_ZaiChuangKouNei, rg_ChuangKouZuoBian,
                    rg_ChuangKouDingBian)

private:
    void TakeReferencePoint(CWinControl* window, int32_t x, int32_t y);
};

}  // namespace rg_Orvane_MingLingJi
