/*
 * Paints a link itself and follows the mouse over it. Moves and leaves switch m_hovered, and a
 * left press sets m_wasVisited and opens Target(); each change only invalidates the window, and
 * the next paint asks CurrentTextColor for the colour. Setters work before the window exists,
 * because Repaint then does nothing.
 */
#include "platform/controls/CtlLink.h"

#include "platform/win/CtlTooltip.h"
#include "platform/paint/PainterSurface.h"
#include "platform/win/WinWebAddress.h"

CLinkBox::CLinkBox() : m_hover(GetSysColor(COLOR_HIGHLIGHT)) {}

std::wstring CLinkBox::Target() const {
    // A mail link ignores m_address: the text "help" gives "mailto:help". Empty text gives an
    // empty target rather than a bare "mailto:", so Open refuses it.
    if (m_kind == kKindMail) {
        const std::wstring text = Text();
        return text.empty() ? std::wstring() : L"mailto:" + text;
    }
    return m_address;
}

void CLinkBox::SetNormalColor(uint32_t color) {
    m_normal = color;
    Repaint();
}

void CLinkBox::SetVisitedColor(uint32_t color) {
    m_visited = color;
    Repaint();
}

void CLinkBox::SetHoverColor(uint32_t color) {
    m_hover = color;
    Repaint();
}

void CLinkBox::SetBackgroundColor(uint32_t color) {
    m_background = color;
    Repaint();
}

uint32_t CLinkBox::CurrentTextColor() const {
    // Hovering outranks visited, so a visited link still lights up under the mouse.
    if (m_hovered) return m_hover;
    return m_wasVisited ? m_visited : m_normal;
}

bool CLinkBox::SetTooltip(const std::wstring& text) {
    m_tooltip = text;
    return !HasWindow() || SetControlTooltip(*this, text);
}

bool CLinkBox::Open() {
    const std::wstring target = Target();
    if (target.empty()) return false;
    return OpenWebAddress(target);
}

void CLinkBox::Repaint() {
    // No erase is requested, as Paint covers the whole client area.
    if (HasWindow()) InvalidateRect(Hwnd(), nullptr, FALSE);
}

void CLinkBox::rg_ChuangJianHou() {
    if (!m_tooltip.empty()) SetControlTooltip(*this, m_tooltip);
    CWinControl::rg_ChuangJianHou();
}

void CLinkBox::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(Hwnd(), &paint);
    if (!dc) return;
    RECT client{};
    GetClientRect(Hwnd(), &client);
    // Drawn off screen, so the text never flickers over its background.
    PainterSurface surface;
    if (surface.Resize(client.right, client.bottom)) {
        surface.SetBackgroundColor(m_background);
        surface.UseFont(FontHandle());
        surface.SetTextColor(CurrentTextColor());
        const std::wstring text = Text();
        RECT area = client;
        ::DrawTextW(surface.Dc(), text.c_str(), static_cast<int>(text.size()), &area,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        surface.CopyTo(dc);
    }
    // Must run even when the surface could not be sized, since it closes the successful
    // BeginPaint.
    EndPaint(Hwnd(), &paint);
}

bool CLinkBox::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Comes before the base class, so hovering is noticed even if a handler consumes the move. A
    // TME_LEAVE request is used up by the WM_MOUSELEAVE it yields; m_hovered limits it to one per
    // entry, and clearing the flag on leave lets the next entry ask again.
    if (message == WM_MOUSEMOVE && !m_hovered) {
        m_hovered = true;
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Hwnd(), 0};
        TrackMouseEvent(&track);
        Repaint();
    }
    // A press that a handler consumed ends here, before the link opens.
    if (CWinControl::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    switch (message) {
        case WM_LBUTTONDOWN:
            // The link counts as visited even when Open then fails or has no target.
            m_wasVisited = true;
            Repaint();
            Open();
            return false;
        case WM_MOUSELEAVE:
            m_hovered = false;
            Repaint();
            return false;
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            result = TRUE;
            return true;
        case WM_SETTEXT:
            // This only marks the window for painting; the text is read later, in Paint, after the
            // message has been handled further.
            Repaint();
            return false;
        case WM_ERASEBKGND:
            // Claims the erase as done; the background is drawn together with the text in Paint.
            result = 1;
            return true;
        case WM_PAINT:
            Paint();
            result = 0;
            return true;
        default:
            return false;
    }
}
