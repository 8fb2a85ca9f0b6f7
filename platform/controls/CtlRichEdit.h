// The rich-text box: a Rich Edit 2.0 control ("RichEdit20W" from the system's
// RICHED20.DLL). Its properties are kept while there is no window and applied
// when it is created; with a window they act on it at once.
#pragma once

#include "platform/controls/TextChangeWatch.h"
#include "platform/win/WinControl.h"

class CRichEditBox : public Generated<CRichEditBox, CWinControl> {
public:
    static constexpr char kClassName[] = "CRichEditBox";

    // Loads RICHED20.DLL from the system folder once; false when it is missing.
    static bool LoadLibraryOnce();

    // Plain text only (no formatting, no RTF); applied to an empty control at
    // creation, so it is fixed once the window exists.
    void SetPlainText(bool plain) { m_plainText = plain; }
    bool PlainText() const { return m_plainText; }
    // Fixed when the window is created.
    void SetMultiLine(bool multiLine) { m_multiLine = multiLine; }
    bool MultiLine() const { return m_multiLine; }
    bool SetWordWrap(bool wrap);
    bool WordWrap() const { return m_wordWrap; }
    bool SetReadOnly(bool readOnly);
    bool ReadOnly() const;
    // Keeps the selection visible while the box has no focus.
    bool SetKeepSelection(bool keep);
    bool KeepSelection() const;
    // The most characters the box takes; 0 or less is the control's default.
    bool SetMaxLength(int length);
    int MaxLength() const;
    // kColorSystemDefault (0xFFFFFFFF) is the system window colour,
    // kColorButtonFace the button face.
    bool SetBackgroundColor(uint32_t color);
    uint32_t BackgroundColor() const { return m_background; }
    // The sunken client edge; on by default.
    bool SetBorder(bool border);

    // A length of -1 selects to the end of the text.
    bool SetSelection(int start, int length);
    int SelectionStart() const;
    int SelectionLength() const;

    // The text changed (EN_CHANGE).
    EventSlot<TextChangedArgs> Changed;

    void rg_TianXieChuangJianCanShu(WindowCreateParams& params) override;
    void rg_ChuangJianHou() override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    KESTRUM_MEMBERS(m_plainText, m_multiLine, m_wordWrap, m_readOnly, m_keepSelection, m_maxLength, m_background,
                    m_border, m_selectionStart, m_selectionLength)

private:
    void ApplySelection();

    bool m_plainText = false;
    bool m_multiLine = false;
    bool m_wordWrap = false;
    bool m_readOnly = false;
    bool m_keepSelection = false;
    int m_maxLength = 0;
    uint32_t m_background = 0xFFFFFFFF;
    bool m_border = true;
    int m_selectionStart = 0;
    int m_selectionLength = 0;
    std::wstring m_textAtCreation;  // only between the two creation steps
    TextChangeWatch m_changeWatch;  // of the window, not a setting
};
