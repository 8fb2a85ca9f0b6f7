#include "components/scroll/ScrollBar.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>

#include "components/scroll/ScrollBarGeometry.h"
#include "platform/system/Seams.h"
#include "platform/win/CtlTooltip.h"
#include "services/window/KeyState.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

constexpr wchar_t kTooltip[] = L"单击空白处可以定位该位置，右击方框可以定位到开头或末尾";
constexpr COLORREF kTooltipTextColour = 0x008000;
constexpr int kPressTimerMs = 30;

}  // namespace

int rg_OrvaneGunDongTiao1::rg_QuSheJiKuanDu() { return CWinContainer::rg_QuSheJiKuanDu(); }

int rg_OrvaneGunDongTiao1::rg_QuSheJiGaoDu() { return CWinContainer::rg_QuSheJiGaoDu(); }

bool rg_OrvaneGunDongTiao1::rg_XiangDeng(const rg_OrvaneGunDongTiao1& other) const {
    // Each bar owns its frame and its press state; a copy is another bar.
    return this == &other;
}

void rg_OrvaneGunDongTiao1::rg_ChuangJianZiZuJian() {
    rg_ZuJianBuJuQi::rg_ChuangJianZiZuJian();
    SetTooltipTextColor(*this, kTooltipTextColour);
    // Bound before CreateChild, so an event raised during creation already finds its handler.
    rg_BangDingShiJian();
    rg_HuiTuBan.SetKeepDrawing(true);
    rg_HuiTuBan.SetVisible(false);
    // This size and the visible surface's last only until the first non-empty size change, which
    // moves both to fill the client area.
    CreateChild(rg_HuiTuBan, 101, 104, 144, 120, 100);
    rg_HuiTuBan.SetTooltip(kTooltip);
    CreateChild(rg_AnYaShiZhong, 102, 288, 136, 26, 26);
    rg_XianShiBan.SetKeepDrawing(true);
    CreateChild(rg_XianShiBan, 103, 4, 4, 120, 100);
    rg_XianShiBan.SetTooltip(kTooltip);
}

void rg_OrvaneGunDongTiao1::rg_BangDingShiJian() {
    SizeChanged.Bind<&rg_OrvaneGunDongTiao1::rg_ChiCunGaiBianChuLi>(this);
    for (CPainter* surface : {&rg_HuiTuBan, &rg_XianShiBan}) {
        surface->LeftButtonDown.Bind<&rg_OrvaneGunDongTiao1::rg_ZuoJianAnXiaChuLi>(this);
        surface->LeftButtonUp.Bind<&rg_OrvaneGunDongTiao1::rg_ZuoJianFangKaiChuLi>(this);
        surface->RightButtonDown.Bind<&rg_OrvaneGunDongTiao1::rg_YouJianAnXiaChuLi>(this);
        surface->RightButtonUp.Bind<&rg_OrvaneGunDongTiao1::rg_YouJianFangKaiChuLi>(this);
        surface->WheelTurned.Bind<&rg_OrvaneGunDongTiao1::rg_GunLunChuLi>(this);
    }
    rg_AnYaShiZhong.Tick.Bind<&rg_OrvaneGunDongTiao1::rg_ShiZhongChuLi>(this);
    rg_ChongHuiDuiLie.ItemEvent().Bind<&rg_OrvaneGunDongTiao1::OnRedrawRequest>(this);
}

void rg_OrvaneGunDongTiao1::rg_ZhiWeiZhi(int32_t position) {
    StorePosition(position);
    rg_GengXin(kPartNone, 0, 0);
}

void rg_OrvaneGunDongTiao1::StorePosition(int32_t position) {
    CMutexLock<CSharedMutex> lock(rg_WeiZhiSuo);
    rg_WeiZhi = position;
}

void rg_OrvaneGunDongTiao1::MovePosition(int64_t delta) {
    {
        CMutexLock<CSharedMutex> lock(rg_WeiZhiSuo);
        rg_WeiZhi = SaturatedAdd(rg_WeiZhi, delta);
    }
    rg_GengXin(kPartNone, 0, 0);
}

void rg_OrvaneGunDongTiao1::rg_ZhiNeiRongChiCun(int32_t size) {
    if (size == rg_NeiRongChiCun) return;
    rg_NeiRongChiCun = size;
    rg_GengXin(kPartNone, 0, 0);
}

void rg_OrvaneGunDongTiao1::rg_ZhiZuiDaZhi(int32_t maximum) {
    // The position is not touched here: with position 80 and a new maximum of 50, rg_WeiZhi stays
    // 80 until the next frame clamps it to 50.
    if (maximum == rg_ZuiDaZhi) return;
    rg_ZuiDaZhi = maximum;
    rg_GengXin(kPartNone, 0, 0);
}

void rg_OrvaneGunDongTiao1::rg_GengXinChiCun() {
    const int width = rg_HuiTuBan.Width();
    const int height = rg_HuiTuBan.Height();
    rg_ChangDu = rg_ShuXiang ? height : width;
    rg_HouDu = rg_ShuXiang ? width : height;
}

void rg_OrvaneGunDongTiao1::rg_GengXin(int32_t pressedPart, int32_t pressedFlag, int32_t drawNow) {
    // Tested both when a request is made and when the queue delivers it, so clearing the flag also
    // drops requests that are already waiting.
    if (rg_YunXuChongHui == 0) return;
    if (drawNow) {
        DrawFrame(pressedPart, pressedFlag);
        return;
    }
    rg_ChongHuiDuiLie.Request({pressedPart, pressedFlag});
}

void rg_OrvaneGunDongTiao1::rg_ChuLiChongHuiDuiLie() { rg_ChongHuiDuiLie.Process(); }

int rg_OrvaneGunDongTiao1::OnRedrawRequest(CBaseObject*, int, QueueItemArgs& args) {
    // The last argument 1 draws at once; 0 would put the request back in the queue.
    rg_GengXin(RedrawRequestQueue::Field(args.item, 0), RedrawRequestQueue::Field(args.item, 1), 1);
    return 0;
}

int32_t rg_OrvaneGunDongTiao1::CursorAlong() const {
    const POINT cursor = Seams().GetCursorPos();
    return rg_ShuXiang ? cursor.y : cursor.x;
}

int rg_OrvaneGunDongTiao1::rg_ChiCunGaiBianChuLi(CBaseObject*, int, SizeChangedArgs&) {
    const int width = ClientWidth();
    const int height = ClientHeight();
    // An empty client area keeps the last length and thickness.
    if (width == 0 || height == 0) return 0;
    rg_HuiTuBan.Move(0, 0, width, height);
    rg_XianShiBan.Move(0, 0, width, height);
    // Has to follow the moves, because it reads the hidden surface's new size.
    rg_GengXinChiCun();
    rg_GengXin(kPartNone, 0, 0);
    return 0;
}

int rg_OrvaneGunDongTiao1::rg_ZuoJianAnXiaChuLi(CBaseObject*, int, LeftButtonDownArgs& args) {
    const int32_t a = Along(args.x, args.y);
    const int32_t thickness = rg_HouDu;
    // With length 200 and thickness 20, below 20 is the first box, above 180 the second, and the
    // rest is thumb or track.
    if (a < thickness) {
        rg_AnXiaBuWei = kPartFirstBox;
        // Widened before the negation, so the lowest int32 step cannot overflow. The result may
        // leave 1..maximum: position 1 with step 3 gives -2 until the next frame makes it 1.
        rg_WeiZhi = SaturatedAdd(rg_WeiZhi, -static_cast<int64_t>(rg_BuChang));
        rg_GengXin(kPartFirstBox, 1, 0);
    } else if (a > rg_ChangDu - thickness) {
        rg_AnXiaBuWei = kPartSecondBox;
        rg_WeiZhi = SaturatedAdd(rg_WeiZhi, rg_BuChang);
        rg_GengXin(kPartSecondBox, 1, 0);
    } else if (a >= rg_HuaKuaiQiShi && a <= rg_HuaKuaiQiShi + rg_HuaKuaiChangDu) {
        rg_AnXiaBuWei = kPartThumb;
        rg_HuaKuaiAnXia = 1;
    } else {
        // A jump to where the track was pressed; without room for the thumb
        // to move the position stays.
        rg_AnXiaBuWei = kPartNone;
        // Before the thumb its start goes to the press, after it its end does. With thickness 20
        // and 2 pixels per position, a press at 60 before the thumb gives 39 pixels, 19.5 rounded
        // up to position 20, and a thumb starting at 21 + 19 * 2 = 59.
        const double pixels = a < rg_HuaKuaiQiShi ? static_cast<double>(a) - thickness - 1
                                                  : static_cast<double>(a) - thickness - rg_HuaKuaiChangDu - 1;
        if (rg_MeiWeiZhiXiangSu > 0) rg_WeiZhi = ClampScrollPosition(std::ceil(pixels / rg_MeiWeiZhiXiangSu), rg_ZuiDaZhi);
        rg_GengXin(kPartNone, 0, 0);
        rg_ShuBiaoZuoJianAnXia.Raise(this, ScrollLeftButtonDownArgs{args.x, args.y, args.modifiers});
        return 0;
    }
    // Each drag tick measures from this pair, not from the previous tick, so rounding does not add
    // up.
    rg_TuoDongQiShiZuoBiao = CursorAlong();
    rg_TuoDongQiShiWeiZhi = rg_WeiZhi;
    rg_AnJianAnZhu = 1;
    rg_AnYaShiZhong.SetInterval(kPressTimerMs);  // restarts a running timer
    rg_ShuBiaoZuoJianAnXia.Raise(this, ScrollLeftButtonDownArgs{args.x, args.y, args.modifiers});
    return 0;
}

int rg_OrvaneGunDongTiao1::rg_ZuoJianFangKaiChuLi(CBaseObject*, int, LeftButtonUpArgs& args) {
    // The release itself is seen by the timer.
    rg_ShuBiaoZuoJianFangKai.Raise(this, ScrollLeftButtonUpArgs{args.x, args.y, args.modifiers});
    return 0;
}

int rg_OrvaneGunDongTiao1::rg_YouJianAnXiaChuLi(CBaseObject*, int, RightButtonDownArgs& args) {
    const int32_t a = Along(args.x, args.y);
    if (a < rg_HouDu) {
        rg_AnXiaBuWei = kPartFirstBox;
        rg_WeiZhi = 1;
    } else if (a > rg_ChangDu - rg_HouDu) {
        rg_AnXiaBuWei = kPartSecondBox;
        rg_WeiZhi = rg_ZuiDaZhi;
    }
    // A right press between the boxes leaves both the position and the pressed part as they were.
    rg_GengXin(rg_AnXiaBuWei, 1, 0);
    return 0;
}

int rg_OrvaneGunDongTiao1::rg_YouJianFangKaiChuLi(CBaseObject*, int, RightButtonUpArgs&) {
    rg_AnXiaBuWei = kPartNone;
    rg_GengXin(kPartNone, 0, 0);
    return 0;
}

int rg_OrvaneGunDongTiao1::rg_GunLunChuLi(CBaseObject*, int, WheelTurnedArgs& args) {
    MovePosition(-static_cast<int64_t>(args.notches));
    return 0;
}

int rg_OrvaneGunDongTiao1::rg_ShiZhongChuLi(CBaseObject*, int, TimerTickArgs&) {
    // Reads the button's state instead of waiting for a button-up event, so a release outside the
    // bar also ends the press.
    if (!rg_Orvane_MingLingJi::rg_JianShiFouAnXia(VK_LBUTTON)) {
        rg_AnYaShiZhong.SetInterval(0);
        rg_AnJianAnZhu = 0;
        if (rg_HuaKuaiAnXia) {
            // Cleared before the event is raised, so a tick let in by a handler cannot raise it
            // twice.
            rg_HuaKuaiAnXia = 0;
            rg_TuoDongJieShu.Raise(this);
        }
        rg_AnXiaBuWei = kPartNone;
        rg_GengXin(kPartNone, 0, 0);
        return 0;
    }
    // A held end box stops here, so it moves one step per press and does not repeat.
    if (!rg_AnJianAnZhu || rg_AnXiaBuWei != kPartThumb) return 0;
    const int32_t cursor = CursorAlong();
    rg_ShangCiGuangBiaoZuoBiao = cursor;
    const double diff = static_cast<double>(cursor) - rg_TuoDongQiShiZuoBiao;
    double target = rg_TuoDongQiShiWeiZhi;
    if (rg_MeiWeiZhiXiangSu > 0) {
        // Rounding the distance up before applying the sign makes both directions alike: at 4
        // pixels per position, 5 pixels either way are 2 positions.
        const double steps = std::ceil(std::fabs(diff) / rg_MeiWeiZhiXiangSu);
        target += diff > 0 ? steps : -steps;
    }
    rg_TuoDongMuBiao = ClampScrollPosition(target, rg_ZuiDaZhi);
    // A thumb held still asks for no frames.
    if (rg_TuoDongMuBiao != rg_WeiZhi) {
        rg_WeiZhi = rg_TuoDongMuBiao;
        rg_GengXin(kPartThumb, 1, 0);
    }
    return 0;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
