// The painter child control: a window that shows a PainterSurface. The
// owner-drawn components draw each frame on a hidden painter with its back
// buffer kept and copy it to a visible one, which takes the mouse and carries
// the tooltip. Copies of a painter share its window and its surface.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/paint/PainterSurface.h"
#include "platform/win/WinControl.h"

class CPainter : public Generated<CPainter, CWinControl> {
public:
    static constexpr char kClassName[] = "CPainter";

    CPainter();

    // Back buffer kept (what is drawn stays and is painted again whenever the
    // window needs it) or not (drawing goes to the screen at once and is lost
    // at the next repaint). Off by default.
    void SetKeepDrawing(bool keep);
    bool KeepDrawing() const;

    // Drawing state: kept while there is no window. Colours as in
    // PainterSurface.h; setting the background colour clears the surface.
    void SetBackgroundColor(uint32_t color);
    uint32_t BackgroundColor() const;
    void Clear();
    void SetTextColor(uint32_t color);
    void SetTextBackground(uint32_t color);
    void SetPenColor(uint32_t color);
    void SetPenStyle(PenStyle style);
    void SetBrushColor(uint32_t color);
    void SetBrushStyle(BrushStyle style);
    uint32_t TextColor() const;
    uint32_t PenColor() const;
    uint32_t BrushColor() const;

    // Drawing; nothing happens while there is no window. The font is the
    // control's own (SetFontText).
    bool Rectangle(int left, int top, int right, int bottom);
    bool RoundRectangle(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    bool Line(int x1, int y1, int x2, int y2);
    bool Polygon(const std::vector<POINT>& points);
    bool DrawText(int x, int y, const std::wstring& text);
    // 0 by 0 while there is no window.
    SIZE TextExtent(const std::wstring& text);
    bool DrawBitmap(HBITMAP bitmap, int x, int y, int width = 0, int height = 0,
                    int transparentColor = kNoTransparentColor);
    bool CopyBitmap(HBITMAP bitmap, int x, int y, int width = 0, int height = 0);
    // This painter's back buffer onto another painter, top-left at (x, y).
    bool CopyTo(CPainter& target, int x = 0, int y = 0);

    // WM_SETREDRAW off and on again; resuming repaints the window.
    void SuspendRedraw();
    void ResumeRedraw();
    bool RedrawSuspended() const;

    // Keyboard for owner-drawn boxes: a press of a mouse button gives the
    // painter the focus, and it asks for every key (arrows, Tab, Enter and
    // characters) where a dialog manager would take them. Both off by default.
    void SetFocusOnPress(bool focus);
    void SetWantsAllKeys(bool wants);

    // The pointer shown over the window: a system cursor id (IDC_HAND ...) or
    // null for the arrow.
    void SetPointer(const wchar_t* systemCursor);
    // Shown by the tooltip control of the nearest containing component; an
    // empty text removes it. Kept until the window exists.
    bool SetTooltip(const std::wstring& text);
    const std::wstring& Tooltip() const;

    // The drawing core, for reading pixels.
    const PainterSurface& Surface() const;

    void rg_ChuangJianHou() override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    struct State;
    PainterSurface& Prepared();
    // Shows what was just drawn.
    void Drawn();
    void Paint();

    std::shared_ptr<State> m_painter;

public:
    KESTRUM_MEMBERS(m_painter)
};
