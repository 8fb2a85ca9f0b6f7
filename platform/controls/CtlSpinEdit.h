// An edit box with an up-down control at its right edge, outside the box's
// own rectangle: the arrows step the whole number in the box within the
// up-down range. The up-down is a sibling window that follows the box when
// it moves, shows, hides or goes.
#pragma once

#include "platform/controls/CtlEdit.h"
#include "platform/controls/CtlUpDown.h"

class CSpinEditBox : public Generated<CSpinEditBox, CEditBox> {
public:
    static constexpr char kClassName[] = "CSpinEditBox";

    // The arrows' width at 96 dpi.
    static constexpr int kUpDownDesignWidth = 16;

    bool SetUpDownRange(int minimum, int maximum) { return m_upDown.SetRange(minimum, maximum); }
    CUpDown& UpDown() { return m_upDown; }
    const CUpDown& UpDown() const { return m_upDown; }

    void rg_TianXieChuangJianCanShu(WindowCreateParams& params) override;
    void rg_ChuangJianHou() override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    KESTRUM_MEMBERS(m_upDown)

private:
    void PlaceUpDown();

    CUpDown m_upDown;
    bool m_shownAtCreation = true;  // of the window being made, not a setting
};
