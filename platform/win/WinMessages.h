// Every window message id and marker the program defines for itself, in one
// place. The ranges do not overlap: 0x8000-0x83FF reflected messages,
// 0x8502 the Esc report, 0x9FFF the parent chain, 0xA000 the tray icon.
#pragma once

#include <windows.h>

// The message loop asks a child window whose GWLP_USERDATA holds
// kParentChainMarker, with kParentChainMessage (lParam: the MSG*), whether it
// takes a mouse or key message meant for itself or one of its descendants;
// a non-zero answer consumes the message. The toolkit leaves GWLP_USERDATA
// to this protocol.
inline constexpr LONG_PTR kParentChainMarker = 0x12D12AB;
inline constexpr UINT kParentChainMessage = 0x9FFF;

// The notification-area icon reports mouse actions with this message.
inline constexpr UINT kMsgTrayCallback = 0xA000;
inline constexpr UINT kTrayIconId = 100;

// Sent to a child by its parent to hand over a WM_COMMAND, WM_NOTIFY,
// WM_DRAWITEM or WM_CTLCOLOR* that concerns it: wParam and lParam are the
// original ones, the original message is kMsgReflectBase subtracted. Only
// messages below WM_USER are reflected.
inline constexpr UINT kMsgReflectBase = WM_APP;
inline constexpr UINT ReflectedMessage(UINT original) { return kMsgReflectBase + original; }
inline constexpr bool IsReflectedMessage(UINT message) {
    return message >= kMsgReflectBase && message < kMsgReflectBase + WM_USER;
}

// Sent by a control to its top-level window when Esc went down in it and no
// handler took the key; a form that closes on Esc posts itself a close request.
inline constexpr UINT kMsgEscapePressed = kMsgReflectBase + WM_USER + 0x102;

// The window timer control's timer id.
inline constexpr UINT_PTR kControlTimerId = 1000;

static_assert(!IsReflectedMessage(kMsgTrayCallback) && !IsReflectedMessage(kParentChainMessage) &&
              !IsReflectedMessage(kMsgEscapePressed));
