// Moving a child window into another parent and to the top of its siblings:
// what a component does when part of it must show beyond its own parent for
// a while (a drop-down list).
#pragma once

#include <windows.h>

class CWinControl;

// Makes the control's window a child of `newParent`, where it keeps its
// coordinates relative to the new parent's client area as they were to the
// old one's (the caller places it afterwards). False without a window or a
// parent.
bool MoveIntoParent(CWinControl& control, HWND newParent);

// Puts the control's window above its siblings without moving, sizing or
// activating it.
bool BringAboveSiblings(CWinControl& control);

// The client-area origin of `window` in screen coordinates.
POINT ClientOriginOnScreen(HWND window);
