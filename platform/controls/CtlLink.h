// The link box: one line of text centred in its window, drawn in the normal,
// visited or hover colour, with the hand pointer. A left press opens its
// address unless a handler of LeftButtonDown consumes the press.
#pragma once

#include "platform/win/WinControl.h"

class CLinkBox : public Generated<CLinkBox, CWinControl> {
public:
    static constexpr char kClassName[] = "CLinkBox";

    static constexpr int kKindAddress = 0;
    // Opens "mailto:" followed by the link's text.
    static constexpr int kKindMail = 1;

    CLinkBox();

    void SetKind(int kind) { m_kind = kind == kKindMail ? kKindMail : kKindAddress; }
    int Kind() const { return m_kind; }
    void SetAddress(const std::wstring& address) { m_address = address; }
    const std::wstring& Address() const { return m_address; }
    // What a press opens: the address, or for a mail link "mailto:" and the
    // text; empty when there is nothing to open.
    std::wstring Target() const;

    // 0x00BBGGRR; kColorButtonFace is the button face.
    void SetNormalColor(uint32_t color);
    void SetVisitedColor(uint32_t color);
    void SetHoverColor(uint32_t color);
    void SetBackgroundColor(uint32_t color);
    uint32_t NormalColor() const { return m_normal; }
    uint32_t VisitedColor() const { return m_visited; }
    uint32_t HoverColor() const { return m_hover; }
    uint32_t BackgroundColor() const { return m_background; }
    bool Visited() const { return m_wasVisited; }
    bool Hovered() const { return m_hovered; }
    // The colour the text is drawn in now.
    uint32_t CurrentTextColor() const;

    // Through the tooltip control of the nearest containing component; an
    // empty text removes it. Kept until the window exists.
    bool SetTooltip(const std::wstring& text);

    // Opens Target() with its default program (OpenWebAddress); false when
    // it is empty or nothing could be started.
    bool Open();

    void rg_ChuangJianHou() override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    KESTRUM_MEMBERS(m_kind, m_address, m_normal, m_visited, m_hover, m_background, m_tooltip)

private:
    void Paint();
    void Repaint();

    int m_kind = kKindAddress;
    std::wstring m_address;
    uint32_t m_normal = 0xFF0000;
    uint32_t m_visited = 0x000080;
    uint32_t m_hover;  // the system highlight colour unless set
    uint32_t m_background = 0xFF000000;
    std::wstring m_tooltip;
    bool m_wasVisited = false;
    bool m_hovered = false;
};
