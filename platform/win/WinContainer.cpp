#include "platform/win/WinContainer.h"

#include <windowsx.h>

#include "platform/system/Seams.h"

int CWinContainer::rg_QuSheJiKuanDu() { return ScaleDesignLength(kDefaultDesignWidth); }

int CWinContainer::rg_QuSheJiGaoDu() { return ScaleDesignLength(kDefaultDesignHeight); }

void CWinContainer::rg_ChuangJianZiZuJian() {}

bool CWinContainer::CreateChild(CWinControl& child, int id, int designX, int designY, int designWidth,
                                int designHeight) {
    return CreateChildIn(Hwnd(), child, id, designX, designY, designWidth, designHeight);
}

bool CWinContainer::CreateChildIn(HWND parentWindow, CWinControl& child, int id, int designX, int designY,
                                  int designWidth, int designHeight) {
    if (!parentWindow) return false;
    return child.rg_ChuangJianChuangKou(parentWindow, this, ScaleDesignLength(designX), ScaleDesignLength(designY),
                                        ScaleDesignLength(designWidth), ScaleDesignLength(designHeight), id);
}

// A client rectangle starts at 0, so its right edge is the width; without one the outer width
// stands in.
int CWinContainer::ClientWidth() const {
    RECT rect{};
    if (!HasWindow() || !GetClientRect(Hwnd(), &rect)) return Width();
    return rect.right;
}

int CWinContainer::ClientHeight() const {
    RECT rect{};
    if (!HasWindow() || !GetClientRect(Hwnd(), &rect)) return Height();
    return rect.bottom;
}

// The handle is not cleared when the container's window takes the tooltip down with it, so a stale
// one is filtered out here.
HWND CWinContainer::TooltipWindow() const { return m_tooltip && IsWindow(m_tooltip) ? m_tooltip : nullptr; }

void CWinContainer::rg_TianXieChuangJianCanShu(WindowCreateParams& params) {
    CWinControl::rg_TianXieChuangJianCanShu(params);
    params.style |= WS_CLIPCHILDREN;
}

// The window's own WM_SIZE came from CreateWindowExW, before any event was
// bound: once the children exist the container hears its size, then that it
// was created; the caller shows it afterwards.
void CWinContainer::rg_ChuangJianHou() {
    CWinControl::rg_ChuangJianHou();
    rg_ChuangJianZiZuJian();
    // Set before the events, so a resize made in a handler is reported.
    m_childrenMade = true;
    // A handler may destroy the window, so each event checks for it again.
    if (HasWindow()) SizeChanged.Raise(this, SizeChangedArgs{ClientWidth(), ClientHeight()});
    if (HasWindow()) Created.Raise(this);
}

bool CWinContainer::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (CWinControl::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    result = 0;
    switch (message) {
        case WM_DESTROY:
            Destroying.Raise(this);
            return false;
        case WM_NCDESTROY:
            // A window created later must hold back its early WM_SIZE again.
            m_childrenMade = false;
            Destroyed.Raise(this);
            return false;
        case WM_MOVE:
            return Moved.Raise(this, MovedArgs{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != 0;
        case WM_SIZE:
            // The size CreateWindowExW reports comes again once the children exist.
            if (!m_childrenMade) return false;
            return SizeChanged.Raise(this, SizeChangedArgs{LOWORD(lParam), HIWORD(lParam)}) != 0;
        case WM_SHOWWINDOW:
            return (wParam ? Shown.Raise(this) : Hidden.Raise(this)) != 0;
        // HIWORD(wParam) is 0 for a menu item and 1 for an accelerator.
        case WM_COMMAND:
            // Menus and accelerators; a control's notification went to the control.
            if (lParam != 0 || HIWORD(wParam) > 1) return false;
            return MenuCommand.Raise(this, MenuCommandArgs{LOWORD(wParam)}) != 0;
        default:
            return false;
    }
}
