/*
 * Makes the system's up-down window and gives it a range and a buddy. Both are stored first, so
 * they may be set before the window exists, and rg_ChuangJianHou sends them once it does.
 */
#include "platform/controls/CtlUpDown.h"

#include <commctrl.h>

namespace {

// The static runs the registration once and keeps its outcome, failure included.
bool RegisterUpDownClass() {
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_UPDOWN_CLASS};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    return registered;
}

}  // namespace

bool CUpDown::SetRange(int minimum, int maximum) {
    // SetRange(10, 3) stores 3 and 10.
    m_minimum = minimum < maximum ? minimum : maximum;
    m_maximum = minimum < maximum ? maximum : minimum;
    ApplyRange();
    return true;
}

void CUpDown::ApplyRange() {
    if (HasWindow()) SendMessageW(Hwnd(), UDM_SETRANGE32, static_cast<WPARAM>(m_minimum), m_maximum);
}

bool CUpDown::SetBuddy(HWND buddy) {
    m_buddy = buddy;
    if (HasWindow()) SendMessageW(Hwnd(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
    return true;
}

HWND CUpDown::Buddy() const {
    if (!HasWindow()) return m_buddy;
    return reinterpret_cast<HWND>(SendMessageW(Hwnd(), UDM_GETBUDDY, 0, 0));
}

int CUpDown::Position() const {
    if (!HasWindow()) return m_minimum;
    BOOL failed = FALSE;
    const int position = static_cast<int>(SendMessageW(Hwnd(), UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
    return position;
}

void CUpDown::rg_TianXieChuangJianCanShu(WindowCreateParams& params) {
    // Must precede the creation of the window, whose class comes from the common controls library.
    RegisterUpDownClass();
    CWinControl::rg_TianXieChuangJianCanShu(params);
    params.className = UPDOWN_CLASSW;
    // The buddy is named after creation, so the arrows keep the rectangle
    // they were given instead of moving onto the buddy's edge.
    params.style |= UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_HOTTRACK;
}

void CUpDown::rg_ChuangJianHou() {
    // The system's own default range runs from 100 down to 0, which would make the up arrow count
    // down.
    ApplyRange();
    if (m_buddy) SendMessageW(Hwnd(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(m_buddy), 0);
    CWinControl::rg_ChuangJianHou();
}
