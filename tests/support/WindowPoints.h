// Client points of a window as the screen and its mouse messages give them.
#pragma once

#include <windows.h>

namespace testsupport {

// A client point of a window on the screen.
inline POINT ScreenPointOf(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

// A client point as the lParam of a mouse message.
inline LPARAM ClientPoint(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

} // namespace testsupport
