// The plain edit box: the system EDIT control with a changed event (also for
// text set by code), an optional multi-line mode, text and background
// colours and a border that can be removed.
#pragma once

#include "platform/controls/CtlColors.h"
#include "platform/controls/TextChangeWatch.h"
#include "platform/win/WinControl.h"

class CEditBox : public Generated<CEditBox, CWinControl> {
public:
    static constexpr char kClassName[] = "CEditBox";

    // Fixed when the window is created.
    void SetMultiLine(bool multiLine) { m_multiLine = multiLine; }
    bool MultiLine() const { return m_multiLine; }
    // The sunken client edge; on by default.
    bool SetBorder(bool border);
    bool Border() const { return m_border; }
    bool SetReadOnly(bool readOnly);
    bool ReadOnly() const { return m_readOnly; }
    // The selection stays shown while another window has the focus; fixed
    // when the window is created.
    void SetKeepSelection(bool keep) { m_keepSelection = keep; }
    bool KeepSelection() const { return m_keepSelection; }
    // Characters start .. end - 1 selected (the caret at end); kept while
    // there is no window and applied when it is created.
    bool SetSelection(int start, int end);
    int SelectionStart() const;
    int SelectionEnd() const;
    // kColorSystemDefault keeps the system's colour; kColorButtonFace is the
    // button face.
    void SetTextColor(uint32_t color);
    void SetBackgroundColor(uint32_t color);
    uint32_t TextColor() const { return m_colors.TextColor(); }
    uint32_t BackgroundColor() const { return m_colors.BackgroundColor(); }

    // Raised whenever the text changes, by the user or by code.
    EventSlot<TextChangedArgs> Changed;

    void rg_TianXieChuangJianCanShu(WindowCreateParams& params) override;
    void rg_ChuangJianHou() override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    KESTRUM_MEMBERS(m_multiLine, m_border, m_readOnly, m_keepSelection, m_selectionStart, m_selectionEnd, m_colors)

private:
    bool m_multiLine = false;
    bool m_border = true;
    bool m_readOnly = false;
    bool m_keepSelection = false;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    ControlColors m_colors{COLOR_WINDOW};
    TextChangeWatch m_changeWatch;  // of the window, not a setting
};
