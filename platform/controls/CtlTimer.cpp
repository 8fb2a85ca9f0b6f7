/*
 * Runs one Windows timer on a hidden window and turns its WM_TIMER messages into Tick. SetInterval
 * and window creation both go through Apply, so m_interval is the setting and m_running tells
 * whether a timer was really started.
 */
#include "platform/controls/CtlTimer.h"

#include "platform/win/WinMessages.h"

bool CTimerControl::SetInterval(int milliseconds) {
    m_interval = milliseconds > 0 ? milliseconds : 0;
    Apply();
    return true;
}

void CTimerControl::Apply() {
    if (!HasWindow()) return;
    KillTimer(Hwnd(), kControlTimerId);
    // An interval of 0 stops at the first test, leaving the old timer killed and m_running false.
    m_running = m_interval > 0 && SetTimer(Hwnd(), kControlTimerId, static_cast<UINT>(m_interval), nullptr) != 0;
}

void CTimerControl::rg_TianXieChuangJianCanShu(WindowCreateParams& params) {
    CWinControl::rg_TianXieChuangJianCanShu(params);
    params.style &= ~WS_VISIBLE;  // a timer is never seen
}

void CTimerControl::rg_ChuangJianHou() {
    Apply();
    CWinControl::rg_ChuangJianHou();
}

bool CTimerControl::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (CWinControl::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    if (message == WM_TIMER && wParam == kControlTimerId) {
        Tick.Raise(this);
        result = 0;
        return true;
    }
    if (message == WM_DESTROY) {
        KillTimer(Hwnd(), kControlTimerId);
        // m_interval stays, so a window created again starts the timer again.
        m_running = false;
    }
    return false;
}
