// The argument structs of the toolkit's events, one per event, so that a
// handler written for one event cannot be bound to another. Handlers take
// them as `int Handler(CBaseObject* sender, int tag, XxxArgs& args)`.
#pragma once

#include <windows.h>

#include "base/Containers.h"
#include "base/Event.h"

// Mouse events: client coordinates (signed 16-bit) and modifier bits
// (kModifierCtrl, kModifierShift, kModifierAlt).
template <class Tag>
struct MouseEventArgs {
    int x = 0;
    int y = 0;
    int modifiers = 0;
};
using LeftButtonDownArgs = MouseEventArgs<struct LeftButtonDownTag>;
using LeftButtonUpArgs = MouseEventArgs<struct LeftButtonUpTag>;
using LeftDoubleClickArgs = MouseEventArgs<struct LeftDoubleClickTag>;
using RightButtonDownArgs = MouseEventArgs<struct RightButtonDownTag>;
using RightButtonUpArgs = MouseEventArgs<struct RightButtonUpTag>;
using MiddleButtonDownArgs = MouseEventArgs<struct MiddleButtonDownTag>;
using MiddleButtonUpArgs = MouseEventArgs<struct MiddleButtonUpTag>;
using MouseMovedArgs = MouseEventArgs<struct MouseMovedTag>;

struct WheelTurnedArgs {
    int notches = 0;  // wheel delta / 120, truncated; positive away from the user
    int modifiers = 0;
};

// A normalised key code (CWinControl::NormaliseKey) and modifier bits.
template <class Tag>
struct KeyEventArgs {
    int key = 0;
    int modifiers = 0;
};
using KeyDownArgs = KeyEventArgs<struct KeyDownTag>;
using KeyUpArgs = KeyEventArgs<struct KeyUpTag>;

using FocusGainedArgs = NoEventArgs<struct FocusGainedTag>;
using FocusLostArgs = NoEventArgs<struct FocusLostTag>;

struct CharacterArgs {
    int character = 0;
};

struct RawMessageArgs {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct WindowCreatedArgs {
    HWND parent = nullptr;
    int id = 0;
};

struct FilesDroppedArgs {
    const CTextArray& paths;  // never empty
};

// Container events.
using CreatedArgs = NoEventArgs<struct CreatedTag>;
using DestroyingArgs = NoEventArgs<struct DestroyingTag>;
using DestroyedArgs = NoEventArgs<struct DestroyedTag>;
struct MovedArgs {
    int x = 0;  // of the client area
    int y = 0;
};
struct SizeChangedArgs {
    int width = 0;  // of the client area
    int height = 0;
};
using ShownArgs = NoEventArgs<struct ShownTag>;
using HiddenArgs = NoEventArgs<struct HiddenTag>;
struct MenuCommandArgs {
    int id = 0;
};

// Form events.
struct MenuItemSelectedArgs {
    int id = 0;
};
using ClosingArgs = NoEventArgs<struct ClosingTag>;
using CloseRequestedArgs = NoEventArgs<struct CloseRequestedTag>;
using FirstActivationArgs = NoEventArgs<struct FirstActivationTag>;
using ActivatedArgs = NoEventArgs<struct ActivatedTag>;
using DeactivatedArgs = NoEventArgs<struct DeactivatedTag>;
struct TrayIconArgs {
    int kind = 0;  // kTrayLeftButtonUp, kTrayDoubleClick, kTrayRightButtonUp
};
struct MinMaxQueryArgs {
    MINMAXINFO* info = nullptr;  // the system's, to be filled in
};
using ModalDialogInitialisedArgs = NoEventArgs<struct ModalDialogInitialisedTag>;

// Child controls.
using TimerTickArgs = NoEventArgs<struct TimerTickTag>;
// The text of an edit box or rich-text box changed, by the user or by code.
using TextChangedArgs = NoEventArgs<struct TextChangedTag>;
