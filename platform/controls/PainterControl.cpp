/*
 * Draws into an off-screen surface and shows it in a window. A drawing method needs a window, sets
 * the font through Prepared, draws on the surface and calls Drawn, which either invalidates the
 * window or copies the surface to the screen at once. The painter's own state sits behind one
 * shared pointer, so copies of a painter see the same surface and flags. Settings made without a
 * window stay in State, and rg_ChuangJianHou sizes the surface and applies redraw suspension and
 * tooltip when the window comes.
 */
#include "platform/controls/PainterControl.h"

#include "platform/win/CtlTooltip.h"

struct CPainter::State {
    PainterSurface surface;
    bool keepDrawing = false;
    bool redrawSuspended = false;
    bool hiddenWhenSuspended = false;
    HCURSOR cursor = nullptr;  // a shared system cursor, never destroyed
    bool focusOnPress = false;
    bool wantsAllKeys = false;
    std::wstring tooltip;
};

CPainter::CPainter() : m_painter(std::make_shared<State>()) {}

void CPainter::SetKeepDrawing(bool keep) { m_painter->keepDrawing = keep; }
bool CPainter::KeepDrawing() const { return m_painter->keepDrawing; }

PainterSurface& CPainter::Prepared() {
    // The font is handed over before each use, so a change of the control's font reaches the next
    // drawing without further calls.
    m_painter->surface.UseFont(FontHandle());
    return m_painter->surface;
}

void CPainter::Drawn() {
    if (!HasWindow()) return;
    if (m_painter->keepDrawing) {
        // With a kept buffer WM_PAINT can show the surface later, so several drawings in a row can
        // share one repaint.
        InvalidateRect(Hwnd(), nullptr, FALSE);
        return;
    }
    if (m_painter->redrawSuspended) return;
    // Without a kept buffer WM_PAINT would clear the surface before showing it, so the pixels must
    // go straight to the window.
    HDC dc = GetDC(Hwnd());
    if (!dc) return;
    m_painter->surface.CopyTo(dc);
    ReleaseDC(Hwnd(), dc);
}

void CPainter::SetBackgroundColor(uint32_t color) {
    m_painter->surface.SetBackgroundColor(color);
    Drawn();
}

uint32_t CPainter::BackgroundColor() const { return m_painter->surface.BackgroundColor(); }

void CPainter::Clear() {
    m_painter->surface.Clear();
    Drawn();
}

void CPainter::SetTextColor(uint32_t color) { m_painter->surface.SetTextColor(color); }
void CPainter::SetTextBackground(uint32_t color) { m_painter->surface.SetTextBackground(color); }
void CPainter::SetPenColor(uint32_t color) { m_painter->surface.SetPenColor(color); }
void CPainter::SetPenStyle(PenStyle style) { m_painter->surface.SetPenStyle(style); }
void CPainter::SetBrushColor(uint32_t color) { m_painter->surface.SetBrushColor(color); }
void CPainter::SetBrushStyle(BrushStyle style) { m_painter->surface.SetBrushStyle(style); }
uint32_t CPainter::TextColor() const { return m_painter->surface.TextColor(); }
uint32_t CPainter::PenColor() const { return m_painter->surface.PenColor(); }
uint32_t CPainter::BrushColor() const { return m_painter->surface.BrushColor(); }

bool CPainter::Rectangle(int left, int top, int right, int bottom) {
    // The window test comes first, so without a window the surface is not touched; a failed
    // drawing returns false and shows nothing. The other drawing methods follow this pattern.
    if (!HasWindow() || !Prepared().Rectangle(left, top, right, bottom)) return false;
    Drawn();
    return true;
}

bool CPainter::RoundRectangle(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    if (!HasWindow() || !Prepared().RoundRectangle(left, top, right, bottom, cornerWidth, cornerHeight)) return false;
    Drawn();
    return true;
}

void CPainter::SetFocusOnPress(bool focus) { m_painter->focusOnPress = focus; }
void CPainter::SetWantsAllKeys(bool wants) { m_painter->wantsAllKeys = wants; }

bool CPainter::Line(int x1, int y1, int x2, int y2) {
    if (!HasWindow() || !Prepared().Line(x1, y1, x2, y2)) return false;
    Drawn();
    return true;
}

bool CPainter::Polygon(const std::vector<POINT>& points) {
    if (!HasWindow() || !Prepared().Polygon(points)) return false;
    Drawn();
    return true;
}

bool CPainter::DrawText(int x, int y, const std::wstring& text) {
    if (!HasWindow() || !Prepared().DrawText(x, y, text)) return false;
    Drawn();
    return true;
}

SIZE CPainter::TextExtent(const std::wstring& text) {
    if (!HasWindow()) return SIZE{0, 0};
    return Prepared().TextExtent(text);
}

bool CPainter::DrawBitmap(HBITMAP bitmap, int x, int y, int width, int height, int transparentColor) {
    if (!HasWindow() || !Prepared().DrawBitmap(bitmap, x, y, width, height, transparentColor)) return false;
    Drawn();
    return true;
}

bool CPainter::CopyBitmap(HBITMAP bitmap, int x, int y, int width, int height) {
    if (!HasWindow() || !Prepared().CopyBitmap(bitmap, x, y, width, height)) return false;
    Drawn();
    return true;
}

bool CPainter::CopyTo(CPainter& target, int x, int y) {
    // Copies of one painter share a surface, so a copy between them would have the same source and
    // target and is refused.
    if (!HasWindow() || !target.HasWindow() || target.m_painter == m_painter) return false;
    if (!m_painter->surface.CopyTo(target.m_painter->surface, x, y)) return false;
    // The target decides by its own flags how the result is shown.
    target.Drawn();
    return true;
}

void CPainter::SuspendRedraw() {
    // Set even without a window, so rg_ChuangJianHou can apply it later.
    m_painter->redrawSuspended = true;
    if (!HasWindow()) return;
    // Read before the message goes out, because WM_SETREDRAW with FALSE itself clears WS_VISIBLE.
    m_painter->hiddenWhenSuspended = (GetWindowLongW(Hwnd(), GWL_STYLE) & WS_VISIBLE) == 0;
    SendMessageW(Hwnd(), WM_SETREDRAW, FALSE, 0);
}

void CPainter::ResumeRedraw() {
    m_painter->redrawSuspended = false;
    if (!HasWindow()) return;
    SendMessageW(Hwnd(), WM_SETREDRAW, TRUE, 0);
    // The default handling of WM_SETREDRAW sets the visible style: a hidden
    // painter stays hidden.
    if (m_painter->hiddenWhenSuspended) {
        m_painter->hiddenWhenSuspended = false;
        SetWindowLongW(Hwnd(), GWL_STYLE, GetWindowLongW(Hwnd(), GWL_STYLE) & ~WS_VISIBLE);
        return;
    }
    // RDW_UPDATENOW sends WM_PAINT before the call returns, so the window is current when
    // ResumeRedraw ends.
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool CPainter::RedrawSuspended() const { return m_painter->redrawSuspended; }

void CPainter::SetPointer(const wchar_t* systemCursor) {
    m_painter->cursor = systemCursor ? LoadCursorW(nullptr, systemCursor) : nullptr;
}

bool CPainter::SetTooltip(const std::wstring& text) {
    m_painter->tooltip = text;
    return !HasWindow() || SetControlTooltip(*this, text);
}

const std::wstring& CPainter::Tooltip() const { return m_painter->tooltip; }

const PainterSurface& CPainter::Surface() const { return m_painter->surface; }

void CPainter::rg_ChuangJianHou() {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    // The left and top of a client rectangle are 0, so right and bottom are its width and height.
    m_painter->surface.Resize(client.right, client.bottom);
    m_painter->surface.Clear();
    if (m_painter->redrawSuspended) SendMessageW(Hwnd(), WM_SETREDRAW, FALSE, 0);
    if (!m_painter->tooltip.empty()) SetControlTooltip(*this, m_painter->tooltip);
    CWinControl::rg_ChuangJianHou();
}

void CPainter::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(Hwnd(), &paint);
    if (!dc) return;
    PainterSurface& surface = m_painter->surface;
    // Unless the buffer is kept, a repaint shows just the background: earlier drawing is dropped
    // here.
    if (!m_painter->keepDrawing) surface.Clear();
    // If the surface cannot be copied, a plain fill of the invalid area takes its place. Nothing
    // else would paint the background, since WM_ERASEBKGND is answered without drawing.
    if (!surface.CopyTo(dc)) {
        UniqueBrush brush{CreateSolidBrush(ResolveColor(surface.BackgroundColor()))};
        FillRect(dc, &paint.rcPaint, brush.Get());
    }
    EndPaint(Hwnd(), &paint);
}

bool CPainter::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Focus first, so a press handler already finds the painter focused.
    if (m_painter->focusOnPress &&
        (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) && !HasFocus())
        SetFocus();
    if (CWinControl::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    switch (message) {
        case WM_GETDLGCODE:
            if (!m_painter->wantsAllKeys) return false;
            result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
            return true;
        case WM_ERASEBKGND:
            result = 1;  // WM_PAINT covers everything
            return true;
        case WM_PAINT:
            Paint();
            result = 0;
            return true;
        case WM_SIZE:
            m_painter->surface.Resize(LOWORD(lParam), HIWORD(lParam));
            return false;
        case WM_SETCURSOR:
            // Borders and scroll bars, and a painter with no pointer set, are left to the default
            // handling.
            if (LOWORD(lParam) != HTCLIENT || !m_painter->cursor) return false;
            SetCursor(m_painter->cursor);
            result = TRUE;
            return true;
        case WM_NCDESTROY:
            // Other copies may keep State alive after the window, so the surface is shrunk to
            // nothing here; rg_ChuangJianHou sizes it again for a new window.
            m_painter->surface.Resize(0, 0);
            return false;
        default:
            return false;
    }
}
