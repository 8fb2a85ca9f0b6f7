#include "platform/controls/CtlSpinEdit.h"

#include "platform/win/WinContainer.h"

void CSpinEditBox::rg_TianXieChuangJianCanShu(WindowCreateParams& params) {
    CEditBox::rg_TianXieChuangJianCanShu(params);
    // The box is shown only once it is made; the arrows start as it will.
    m_shownAtCreation = (params.style & WS_VISIBLE) != 0;
}

void CSpinEditBox::rg_ChuangJianHou() {
    m_upDown.SetBuddy(Hwnd());
    m_upDown.SetVisible(m_shownAtCreation);
    m_upDown.SetEnabled(Enabled());
    m_upDown.rg_ChuangJianChuangKou(ParentWindow(), ParentComponent(), Left() + Width(), Top(),
                                    ScaleDesignLength(kUpDownDesignWidth), Height(), 0);
    // Wine's up-down control sets its own width while it is created; placed
    // afterwards it keeps the width it is given.
    PlaceUpDown();
    CEditBox::rg_ChuangJianHou();
}

void CSpinEditBox::PlaceUpDown() {
    if (!m_upDown.HasWindow()) return;
    m_upDown.Move(Left() + Width(), Top(), ScaleDesignLength(kUpDownDesignWidth), Height());
}

bool CSpinEditBox::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (CEditBox::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    switch (message) {
        case WM_WINDOWPOSCHANGED: {
            const auto* change = reinterpret_cast<const WINDOWPOS*>(lParam);
            if (change->flags & SWP_SHOWWINDOW) m_upDown.SetVisible(true);
            if (change->flags & SWP_HIDEWINDOW) m_upDown.SetVisible(false);
            // Placing is skipped only when both flags are set; a pure move carries just SWP_NOSIZE
            // of the two.
            if ((change->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) PlaceUpDown();
            return false;
        }
        case WM_ENABLE:
            m_upDown.SetEnabled(wParam != 0);
            return false;
        case WM_DESTROY:
            m_upDown.DestroyNativeWindow();
            return false;
        default:
            return false;
    }
}
