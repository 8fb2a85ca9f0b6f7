// What the component window tests share beside the shown host and the
// person's seams (tests/support/InputSeams.h, a DPI scale of 1).
#pragma once

#include <windows.h>

#include "platform/system/Seams.h"
#include "tests/support/InputSeams.h"
#include "tests/support/ShownHost.h"
#include "tests/support/TestSupport.h"

// The client point of a control on the screen.
inline POINT ScreenPointOf(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

// Mouse messages as the window would get them.
inline LPARAM ClientPoint(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
