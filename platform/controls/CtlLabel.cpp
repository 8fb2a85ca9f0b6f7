#include "platform/controls/CtlLabel.h"

#include "platform/win/WinMessages.h"

void CLabel::SetTextColor(uint32_t color) {
    m_colors.SetTextColor(color);
    if (HasWindow()) InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CLabel::SetBackgroundColor(uint32_t color) {
    m_colors.SetBackgroundColor(color);
    if (HasWindow()) InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CLabel::rg_TianXieChuangJianCanShu(WindowCreateParams& params) {
    CWinControl::rg_TianXieChuangJianCanShu(params);
    params.className = L"STATIC";
    // Without SS_NOTIFY the control is transparent to the mouse.
    params.style |= SS_LEFT | SS_NOTIFY;
}

bool CLabel::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (CWinControl::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    if (message == kMsgReflectBase + WM_CTLCOLORSTATIC) {
        result = m_colors.Answer(reinterpret_cast<HDC>(wParam));
        return true;
    }
    return false;
}
