/*
 * Adds colours, a pointer and a tooltip to a system STATIC control. Colours and pointer are only
 * stored, since the control's messages ask for them whenever they are needed; the tooltip has to
 * be registered, either at once or when the window is created.
 */
#include "platform/controls/CtlLabel.h"

#include "platform/win/CtlTooltip.h"
#include "platform/win/WinMessages.h"

void CLabel::SetTextColor(uint32_t color) {
    m_colors.SetTextColor(color);
    // The repaint makes the control ask for its colours again, which is when the new value takes
    // effect.
    if (HasWindow()) InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CLabel::SetBackgroundColor(uint32_t color) {
    m_colors.SetBackgroundColor(color);
    if (HasWindow()) InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CLabel::SetPointer(const wchar_t* systemCursor) {
    m_cursor = systemCursor ? LoadCursorW(nullptr, systemCursor) : nullptr;
}

bool CLabel::SetTooltip(const std::wstring& text) {
    m_tooltip = text;
    return !HasWindow() || SetControlTooltip(*this, text);
}

void CLabel::rg_TianXieChuangJianCanShu(WindowCreateParams& params) {
    CWinControl::rg_TianXieChuangJianCanShu(params);
    params.className = L"STATIC";
    // Without SS_NOTIFY the control is transparent to the mouse.
    params.style |= SS_LEFT | SS_NOTIFY;
}

void CLabel::rg_ChuangJianHou() {
    if (!m_tooltip.empty()) SetControlTooltip(*this, m_tooltip);
    CWinControl::rg_ChuangJianHou();
}

bool CLabel::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (CWinControl::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    switch (message) {
        case kMsgReflectBase + WM_CTLCOLORSTATIC:
            result = m_colors.Answer(reinterpret_cast<HDC>(wParam));
            return true;
        case WM_SETCURSOR:
            // Outside the client area, or with no pointer set, the message is left to further
            // handling.
            if (LOWORD(lParam) != HTCLIENT || !m_cursor) return false;
            SetCursor(m_cursor);
            // TRUE halts further cursor processing, which could otherwise put another pointer
            // back.
            result = TRUE;
            return true;
        default:
            return false;
    }
}
