// Tooltips of child controls. Each container (in practice each component)
// has one tooltip control serving the controls created in it; it is made on
// first use and destroyed with the container's window, which owns it.
#pragma once

#include <windows.h>

#include <string>

class CWinContainer;
class CWinControl;

// The container's tooltip control, created when it has none yet; null while
// the container has no window.
HWND EnsureTooltipWindow(CWinContainer& container);

// Shows `text` as the tooltip of the window `tool` through the container's
// tooltip control; an empty text removes the tool's tooltip.
bool SetToolTooltip(CWinContainer& container, HWND tool, const std::wstring& text);

// The tooltip of a control through the tooltip control of the nearest
// component it sits in. False while the control has no window or sits in no
// container.
bool SetControlTooltip(CWinControl& control, const std::wstring& text);

// The text shown for `tool`; empty when it has none.
std::wstring ToolTooltip(CWinContainer& container, HWND tool);

// Text colour and margins (pixels on every side) of the container's tooltip
// control, which these create when needed.
bool SetTooltipTextColor(CWinContainer& container, COLORREF color);
bool SetTooltipMargins(CWinContainer& container, int margin);
// The margin a component's tooltip control gets when it is made: 3 pixels
// at 96 dpi, scaled and rounded like a design length.
int ComponentTooltipMargin();
