/*
 * Fills the window with its background colour when Windows asks for an erase, after the container
 * has had the first chance at the message.
 */
#include "platform/controls/CtlPictureBox.h"

#include "platform/paint/PainterSurface.h"

void CPictureBox::SetBackgroundColor(uint32_t color) {
    m_background = color;
    // The TRUE asks for an erase, which is where the new colour gets painted.
    if (HasWindow()) InvalidateRect(Hwnd(), nullptr, TRUE);
}

bool CPictureBox::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (CWinContainer::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    if (message != WM_ERASEBKGND) return false;
    RECT client{};
    GetClientRect(Hwnd(), &client);
    UniqueBrush brush{CreateSolidBrush(ResolveColor(m_background))};
    FillRect(reinterpret_cast<HDC>(wParam), &client, brush.Get());
    result = 1;
    return true;
}
