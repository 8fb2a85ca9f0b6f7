// Text extent of a control: what the text measuring of the components rests on.
#pragma once

#include <windows.h>

#include <string>

class CWinControl;

// Width and height of `text` on one line (no tab expansion, no wrapping, line
// breaks not interpreted) in the control's current font, the system GUI font
// when it holds none, measured on a DC of its window. 0 by 0 while the
// control has no window.
SIZE ControlTextExtent(const CWinControl& control, const std::wstring& text);
