/*
 * Measures text by selecting the control's font into its window's DC; a failed measurement also
 * gives 0 by 0.
 */
#include "platform/win/FontTextExtent.h"

#include "platform/win/WinControl.h"

SIZE ControlTextExtent(const CWinControl& control, const std::wstring& text) {
    SIZE size{0, 0};
    if (!control.HasWindow()) return size;
    HDC dc = GetDC(control.Hwnd());
    if (!dc) return size;
    HGDIOBJ previous = SelectObject(dc, control.FontHandle());
    if (!GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size)) size = SIZE{0, 0};
    // The borrowed DC goes back with its own font.
    SelectObject(dc, previous);
    ReleaseDC(control.Hwnd(), dc);
    return size;
}
