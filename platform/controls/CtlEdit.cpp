/*
 * Drives a system EDIT control whose settings can be made before or after its window exists.
 * Setters store the value and, where a window exists, pass it on; the creation overrides turn
 * stored values into styles and a selection. Messages go to the base class first, and what it
 * leaves is routed to the change watch or the colours.
 */
#include "platform/controls/CtlEdit.h"

#include "platform/win/WinMessages.h"

bool CEditBox::SetBorder(bool border) {
    m_border = border;
    if (!HasWindow()) return true;
    // Removal strips more than SetBorder(true) adds, so no thin or static edge from another source
    // remains.
    return border ? AddStyle(0, WS_EX_CLIENTEDGE) : RemoveStyle(WS_BORDER, WS_EX_CLIENTEDGE | WS_EX_STATICEDGE);
}

bool CEditBox::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    return !HasWindow() || SendMessageW(Hwnd(), EM_SETREADONLY, readOnly, 0) != 0;
}

bool CEditBox::SetSelection(int start, int end) {
    // Clamping keeps 0 <= start <= end: (5, 2) becomes (5, 5), a bare caret, and (-3, -1) becomes
    // (0, 0). EM_SETSEL therefore never gets -1, which has a special meaning there.
    m_selectionStart = start < 0 ? 0 : start;
    m_selectionEnd = end < m_selectionStart ? m_selectionStart : end;
    return !HasWindow() || (SendMessageW(Hwnd(), EM_SETSEL, m_selectionStart, m_selectionEnd), true);
}

int CEditBox::SelectionStart() const {
    if (!HasWindow()) return m_selectionStart;
    DWORD start = 0;
    // Asks through a pointer because the packed return value has only 16 bits for each position.
    // The stored selection is not updated from the window.
    SendMessageW(Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

int CEditBox::SelectionEnd() const {
    if (!HasWindow()) return m_selectionEnd;
    DWORD end = 0;
    SendMessageW(Hwnd(), EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end);
}

void CEditBox::SetTextColor(uint32_t color) {
    m_colors.SetTextColor(color);
    if (HasWindow()) InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CEditBox::SetBackgroundColor(uint32_t color) {
    m_colors.SetBackgroundColor(color);
    if (HasWindow()) InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CEditBox::rg_TianXieChuangJianCanShu(WindowCreateParams& params) {
    // The base fills the parameters first, so that the style changes below have the last word.
    CWinControl::rg_TianXieChuangJianCanShu(params);
    params.className = L"EDIT";
    params.style |= m_multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : ES_AUTOHSCROLL;
    if (m_readOnly) params.style |= ES_READONLY;
    if (m_keepSelection) params.style |= ES_NOHIDESEL;
    if (m_border) {
        params.exStyle |= WS_EX_CLIENTEDGE;
    } else {
        params.style &= ~WS_BORDER;
        params.exStyle &= ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE);
    }
}

void CEditBox::rg_ChuangJianHou() {
    if (m_selectionStart != 0 || m_selectionEnd != 0)
        SendMessageW(Hwnd(), EM_SETSEL, m_selectionStart, m_selectionEnd);
    CWinControl::rg_ChuangJianHou();
}

bool CEditBox::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (CWinControl::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    switch (message) {
        case WM_SETTEXT:
            // A multi-line EDIT sends no EN_CHANGE for WM_SETTEXT, so text set by code needs this
            // route to Changed besides the notification below.
            result = m_changeWatch.SetText(*this, Changed, [&] { return DefaultHandling(message, wParam, lParam); });
            return true;
        case kMsgReflectBase + WM_COMMAND:
            if (HIWORD(wParam) == EN_CHANGE) m_changeWatch.Reported(*this, Changed);
            result = 0;
            return true;
        case kMsgReflectBase + WM_CTLCOLOREDIT:
        // A read-only or disabled EDIT asks with the STATIC message; without this case it would
        // lose its colours.
        case kMsgReflectBase + WM_CTLCOLORSTATIC:
            result = m_colors.Answer(reinterpret_cast<HDC>(wParam));
            return true;
        default:
            return false;
    }
}
