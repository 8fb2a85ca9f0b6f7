// What the component window tests share beside the shown host: seams
// standing in for the person at the mouse (button state, cursor position),
// the clock and a DPI scale of 1.
#pragma once

#include <windows.h>

#include "platform/system/Seams.h"
#include "tests/support/ShownHost.h"
#include "tests/support/TestSupport.h"

class ComponentSeams : public RealSeams {
public:
    // Left button state and cursor as the person holds them; the real ones
    // unless told otherwise.
    bool fakeMouse = false;
    bool leftHeld = false;
    POINT cursor{0, 0};
    int leftButtonReadings = 0;
    // The tick count, when fixed.
    bool fakeTicks = false;
    DWORD ticks = 0;

    SHORT GetAsyncKeyState(int virtualKey) override {
        if (!fakeMouse) return RealSeams::GetAsyncKeyState(virtualKey);
        if (virtualKey == VK_LBUTTON) {
            ++leftButtonReadings;
            return leftHeld ? static_cast<SHORT>(0x8000) : 0;
        }
        return 0;
    }
    int cursorReadings = 0;
    POINT GetCursorPos() override {
        ++cursorReadings;
        return fakeMouse ? cursor : RealSeams::GetCursorPos();
    }
    double DpiScale() override { return 1.0; }
    DWORD GetTickCount() override { return fakeTicks ? ticks : RealSeams::GetTickCount(); }
};

// The client point of a control on the screen.
inline POINT ScreenPointOf(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

// Mouse messages as the window would get them.
inline LPARAM ClientPoint(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
