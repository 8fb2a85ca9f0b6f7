/*
 * Checks for a missing window before calling Windows to reparent, raise or locate a child window.
 */
#include "platform/win/WinReparent.h"

#include "platform/win/WinControl.h"

bool MoveIntoParent(CWinControl& control, HWND newParent) {
    if (!control.HasWindow() || !newParent || !IsWindow(newParent)) return false;
    if (GetParent(control.Hwnd()) == newParent) return true;
    // SetParent returns the previous parent, so null means failure.
    return SetParent(control.Hwnd(), newParent) != nullptr;
}

bool BringAboveSiblings(CWinControl& control) {
    return control.HasWindow() &&
           SetWindowPos(control.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != FALSE;
}

POINT ClientOriginOnScreen(HWND window) {
    POINT origin{0, 0};
    // Without a window the result stays (0, 0).
    if (window) ClientToScreen(window, &origin);
    return origin;
}
