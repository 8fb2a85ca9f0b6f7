// The window timer control: a hidden child window whose timer (id 1000)
// raises Tick. An interval set before the window exists starts the timer as
// soon as the window is created.
#pragma once

#include "platform/win/WinControl.h"

class CTimerControl : public Generated<CTimerControl, CWinControl> {
public:
    static constexpr char kClassName[] = "CTimerControl";

    // Milliseconds; 0 or less stops the timer.
    bool SetInterval(int milliseconds);
    int Interval() const { return m_interval; }
    bool Running() const { return m_running; }

    EventSlot<TimerTickArgs> Tick;

    void rg_TianXieChuangJianCanShu(WindowCreateParams& params) override;
    void rg_ChuangJianHou() override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    KESTRUM_MEMBERS(m_interval)

private:
    void Apply();

    int m_interval = 0;
    bool m_running = false;
};
