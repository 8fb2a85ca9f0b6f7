// Reading what input messages carry, the way the control events report it.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include "base/Containers.h"

// Modifier bits (kModifierCtrl, kModifierShift, kModifierAlt) of a mouse
// message's key state, Alt from the keyboard state.
int MouseModifiers(WPARAM wParam);
// Modifier bits from the keyboard state of the message being handled.
int KeyboardModifiers();
// Keypad digits as '0'-'9', keypad minus, point and slash as the main
// keyboard's keys; 0 for a key without a name (not reported).
int NormaliseKeyCode(WPARAM virtualKey, LPARAM keyData);
// Lets WM_DROPFILES, WM_COPYDATA and WM_COPYGLOBALDATA reach the window
// from processes of lower privilege.
void AllowDropMessages(HWND hwnd);
// The paths of a drop, empty ones left out.
CTextArray DroppedPaths(HDROP drop);
