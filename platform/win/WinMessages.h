// Every window message id the toolkit defines for itself, in one place.
#pragma once

#include <windows.h>

// The message loop's parent-chain message and marker are the frame's
// (platform/AppMessageLoop.h); the toolkit leaves GWLP_USERDATA to it.

// The notification-area icon reports mouse actions with this message.
constexpr UINT kMsgTrayCallback = 0xA000;
constexpr UINT kTrayIconId = 100;

// Posted to a form to run a close request the same way the title bar's close
// button does (Esc, code asking for a close).
constexpr UINT kMsgCloseRequest = WM_APP + 0x101;

// Sent by a control to its top-level window when Esc went down in it and no
// handler took the key; a form that closes on Esc posts itself a close request.
constexpr UINT kMsgEscapePressed = WM_APP + 0x102;

// Sent to a child by its parent to hand over a WM_COMMAND, WM_NOTIFY,
// WM_DRAWITEM or WM_CTLCOLOR* that concerns it: wParam and lParam are the
// original ones, the original message is kMsgReflectBase subtracted.
constexpr UINT kMsgReflectBase = WM_APP + 0x2000;
inline UINT ReflectedMessage(UINT original) { return kMsgReflectBase + original; }
inline bool IsReflectedMessage(UINT message) {
    return message >= kMsgReflectBase && message < kMsgReflectBase + WM_USER;
}

// The window timer control's timer id.
constexpr UINT_PTR kControlTimerId = 1000;
