// The event clock: a window-less thread timer that raises a tick event on its
// owner. It finds itself again from the system's timer id through the
// program-wide registry rg_JuBingDuiXiangBiao.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

#include "base/Event.h"
#include "base/Mutex.h"
#include "base/Object.h"

using ClockTickArgs = NoEventArgs<struct ClockTickTag>;

namespace rg_Orvane_MingLingJi {

class rg_OrvaneShiZhongLei : public Generated<rg_OrvaneShiZhongLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneShiZhongLei";

    rg_OrvaneShiZhongLei();
    // A copy starts stopped: a system timer belongs to the one clock that is
    // registered for it.
    rg_OrvaneShiZhongLei(const rg_OrvaneShiZhongLei& other);
    rg_OrvaneShiZhongLei& operator=(const rg_OrvaneShiZhongLei& other);
    ~rg_OrvaneShiZhongLei() override;

    uint64_t rg_ShiZhongBiaoShi = 0;  // running system timer, 0 when none
    int32_t rg_ShiZhongZhouQi = 0;    // last interval set; below 1 means stopped
    std::wstring rg_FuJiaWenBen;
    EventSlot<ClockTickArgs> rg_ZhouQiShiJian;  // tick; the clock is the sender

    // Starts, restarts (a new timer for a new positive interval) or stops
    // (0 or negative) the clock; the same interval again does nothing.
    void rg_ZhiShiZhongZhouQi(int32_t interval);

    // Copy and reset stop this clock's own timer first and leave it stopped;
    // only the text is taken over.
    void rg_FuZhi(const rg_OrvaneShiZhongLei& other);
    void rg_FuGaiQianChuLi() override;

    KESTRUM_MEMBERS(rg_ShiZhongBiaoShi, rg_ShiZhongZhouQi, rg_FuJiaWenBen)

private:
    void StopTimer();
};

// The timer procedure every event clock hands to the system.
void CALLBACK rg_ShiZhongHuiDiao(HWND window, UINT message, UINT_PTR timerId, DWORD systemTime);

// Timer id -> the event clock that owns it (not owned). Every access holds
// rg_JuBingDuiXiangBiaoSuo.
extern std::map<uint64_t, rg_OrvaneShiZhongLei*> rg_JuBingDuiXiangBiao;
extern CMutex rg_JuBingDuiXiangBiaoSuo;

// The id a clock asks the system for: a random number below 10001 plus the
// Unix time in seconds, in 32-bit arithmetic. Shared with the callback clock.
uint64_t RequestedTimerId();

}  // namespace rg_Orvane_MingLingJi
