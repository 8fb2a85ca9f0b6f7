// The owner-drawn scroll bar: two square end boxes, the track between them
// and a rounded thumb with grip lines, over an integer position from 1 to a
// maximum. The list box, the tree box, the combo box's drop-down list and
// the colour chooser embed it. Every frame is drawn on a hidden surface and
// copied to a visible one, and every redraw request goes through a queue
// that draws equal waiting requests once.
//
// Owners set vertical (1) right after creating the window, write step,
// maximum and content size directly (each followed by rg_GengXin(0, 0, 0)
// when it changed) and read the position directly (it may lie outside
// 1..maximum until the next frame). They store it only through
// rg_ZhiWeiZhi, StorePosition and MovePosition, which hold the position lock.
#pragma once

#include <cstdint>

#include "base/Event.h"
#include "base/Mutex.h"
#include "components/RedrawRequestQueue.h"
#include "platform/controls/CtlTimer.h"
#include "platform/controls/PainterControl.h"
#include "platform/win/WinComponent.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

struct ScrollPositionChangedArgs {
    int32_t position = 0;  // the clamped position just drawn
};
using ScrollLeftButtonDownArgs = MouseEventArgs<struct ScrollLeftButtonDownTag>;
using ScrollLeftButtonUpArgs = MouseEventArgs<struct ScrollLeftButtonUpTag>;
using ScrollDragEndedArgs = NoEventArgs<struct ScrollDragEndedTag>;

class rg_OrvaneGunDongTiao1 : public Generated<rg_OrvaneGunDongTiao1, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneGunDongTiao1";

    // Pressed parts.
    static constexpr int32_t kPartNone = 0;
    static constexpr int32_t kPartFirstBox = 1;
    static constexpr int32_t kPartSecondBox = 2;
    static constexpr int32_t kPartThumb = 3;

    int32_t rg_BuChang = 1;                  // positions an end-box click moves
    CPainter rg_HuiTuBan;                    // id 101, hidden: every frame is drawn here
    int32_t rg_ShuXiang = 0;                 // 0 horizontal, otherwise vertical
    int32_t rg_ZuiDaZhi = 100;               // the last position
    int32_t rg_WeiZhi = 1;                   // stored as given; clamped to 1..maximum when a frame is drawn
    int32_t rg_YiBaoGaoWeiZhi = 0;           // last reported by rg_WeiZhiBeiGaiBian
    int32_t rg_TuoDongMuBiao = 0;            // last computed during a thumb drag
    CTimerControl rg_AnYaShiZhong;           // id 102, 30 ms while a press is held
    CPainter rg_XianShiBan;                  // id 103: shows the frame, takes the mouse
    double rg_MeiWeiZhiXiangSu = 0;          // track pixels per position, from each frame
    int32_t rg_AnJianAnZhu = 0;              // 1 while a press runs the timer
    int32_t rg_TuoDongQiShiZuoBiao = 0;      // cursor's screen coordinate along the bar at the press
    int32_t rg_TuoDongQiShiWeiZhi = 0;       // the position at the press
    int32_t rg_HuaKuaiChangDu = 0;           // from each frame
    int32_t rg_HuaKuaiQiShi = 0;             // pixels from the bar's start to the thumb
    int32_t rg_AnXiaBuWei = kPartNone;       // the pressed part
    int32_t rg_HouDu = 0;                    // the short side
    int32_t rg_ChangDu = 0;                  // the long side
    int32_t rg_ShangCiGuangBiaoZuoBiao = 0;  // seen by the last drag tick
    int32_t rg_HuaKuaiAnXia = 0;             // pressed on the thumb; the release ends the drag
    CSharedMutex rg_WeiZhiSuo;               // guards stores of the position; shared with copies
    int32_t rg_DanWeiChangDu = 5;            // 96-dpi pixels a position takes without a content size
    int32_t rg_NeiRongChiCun = 0;            // units the content spans; sizes the thumb when above the maximum
    RedrawRequestQueue rg_ChongHuiDuiLie;    // waiting redraws, busy flag and a lock copies share
    int32_t rg_YunXuChongHui = 1;            // 0: redraw requests do nothing

    EventSlot<ScrollPositionChangedArgs> rg_WeiZhiBeiGaiBian;    // a drawn frame's position differs from the reported
    EventSlot<ScrollLeftButtonDownArgs> rg_ShuBiaoZuoJianAnXia;  // after the bar handled a left press
    EventSlot<ScrollLeftButtonUpArgs> rg_ShuBiaoZuoJianFangKai;  // the left button was released on the bar
    EventSlot<ScrollDragEndedArgs> rg_TuoDongJieShu;             // the timer found the button up after a thumb press

    virtual void rg_BangDingShiJian();
    void rg_ChuangJianZiZuJian() override;
    int rg_QuSheJiKuanDu() override;
    int rg_QuSheJiGaoDu() override;

    // Stores the position under the position lock and asks for a frame; no
    // clamping here.
    void rg_ZhiWeiZhi(int32_t position);
    // Stores the position under the position lock and draws nothing, for an
    // owner that lays the bar out and lets its next frame show it.
    void StorePosition(int32_t position);
    // Adds `delta` to the position under the position lock, held to the
    // int32 range, and asks for a frame: a wheel turn.
    void MovePosition(int64_t delta);
    void rg_ZhiNeiRongChiCun(int32_t size);
    void rg_ZhiZuiDaZhi(int32_t maximum);
    // Length and thickness from the drawing surface's window size.
    void rg_GengXinChiCun();
    // A redraw request: drawn at once when drawNow is set, otherwise queued
    // (pending messages are dispatched first). Owners pass (0, 0, 0).
    void rg_GengXin(int32_t pressedPart, int32_t pressedFlag, int32_t drawNow);
    void rg_ChuLiChongHuiDuiLie();

    int rg_ChiCunGaiBianChuLi(CBaseObject* sender, int tag, SizeChangedArgs& args);
    int rg_ZuoJianAnXiaChuLi(CBaseObject* sender, int tag, LeftButtonDownArgs& args);
    int rg_ZuoJianFangKaiChuLi(CBaseObject* sender, int tag, LeftButtonUpArgs& args);
    int rg_YouJianAnXiaChuLi(CBaseObject* sender, int tag, RightButtonDownArgs& args);
    int rg_YouJianFangKaiChuLi(CBaseObject* sender, int tag, RightButtonUpArgs& args);
    int rg_GunLunChuLi(CBaseObject* sender, int tag, WheelTurnedArgs& args);
    int rg_ShiZhongChuLi(CBaseObject* sender, int tag, TimerTickArgs& args);

    // A bar is equal only to itself; copies take every member, clone the
    // waiting requests and share both locks.
    bool rg_XiangDeng(const rg_OrvaneGunDongTiao1& other) const;

    KESTRUM_MEMBERS(rg_BuChang, rg_HuiTuBan, rg_ShuXiang, rg_ZuiDaZhi, rg_WeiZhi, rg_YiBaoGaoWeiZhi, rg_TuoDongMuBiao,
                    rg_AnYaShiZhong, rg_XianShiBan, rg_MeiWeiZhiXiangSu, rg_AnJianAnZhu, rg_TuoDongQiShiZuoBiao,
                    rg_TuoDongQiShiWeiZhi, rg_HuaKuaiChangDu, rg_HuaKuaiQiShi, rg_AnXiaBuWei, rg_HouDu, rg_ChangDu,
                    rg_ShangCiGuangBiaoZuoBiao, rg_HuaKuaiAnXia, rg_WeiZhiSuo, rg_DanWeiChangDu, rg_NeiRongChiCun,
                    rg_ChongHuiDuiLie, rg_YunXuChongHui)

private:
    int OnRedrawRequest(CBaseObject* sender, int tag, QueueItemArgs& args);
    void DrawFrame(int32_t pressedPart, int32_t pressedFlag);
    // The press coordinate along the bar: y when vertical, else x.
    int32_t Along(int x, int y) const { return rg_ShuXiang ? y : x; }
    int32_t CursorAlong() const;
    // A rectangle given along and across the bar.
    void BarRectangle(int32_t alongStart, int32_t acrossStart, int32_t alongEnd, int32_t acrossEnd);
    void BarLine(int32_t along, int32_t acrossStart, int32_t acrossEnd);
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
