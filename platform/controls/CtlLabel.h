// The label: the system STATIC control showing its text, with text and
// background colours. It reports mouse events like any control.
#pragma once

#include "platform/controls/CtlColors.h"
#include "platform/win/WinControl.h"

class CLabel : public Generated<CLabel, CWinControl> {
public:
    static constexpr char kClassName[] = "CLabel";

    // kColorSystemDefault keeps the system's colour (the button face behind
    // black text); kColorButtonFace is the button face.
    void SetTextColor(uint32_t color);
    void SetBackgroundColor(uint32_t color);
    uint32_t TextColor() const { return m_colors.TextColor(); }
    uint32_t BackgroundColor() const { return m_colors.BackgroundColor(); }

    void rg_TianXieChuangJianCanShu(WindowCreateParams& params) override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    KESTRUM_MEMBERS(m_colors)

private:
    ControlColors m_colors{COLOR_BTNFACE};
};
