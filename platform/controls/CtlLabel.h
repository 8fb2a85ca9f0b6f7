// The label: the system STATIC control showing its text, with text and
// background colours, a pointer shape and a tooltip. It reports mouse events
// like any control.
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

    // The pointer shown over the label: a system cursor id (IDC_HAND ...) or
    // null for the arrow.
    void SetPointer(const wchar_t* systemCursor);
    HCURSOR Pointer() const { return m_cursor; }
    // Shown by the tooltip control of the nearest containing component; an
    // empty text removes it. Kept until the window exists.
    bool SetTooltip(const std::wstring& text);
    const std::wstring& Tooltip() const { return m_tooltip; }

    void rg_TianXieChuangJianCanShu(WindowCreateParams& params) override;
    void rg_ChuangJianHou() override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    KESTRUM_MEMBERS(m_colors, m_cursor, m_tooltip)

private:
    ControlColors m_colors{COLOR_BTNFACE};
    HCURSOR m_cursor = nullptr;  // a shared system cursor, never destroyed
    std::wstring m_tooltip;
};
