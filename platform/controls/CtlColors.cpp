/*
 * Resolves a control's two colours and answers its colour message with a brush that is kept
 * between calls. Changing or assigning the background drops the brush, and the next Answer makes
 * one that matches.
 */
#include "platform/controls/CtlColors.h"

#include "platform/paint/PainterSurface.h"

ControlColors& ControlColors::operator=(const ControlColors& other) {
    if (this == &other) return *this;
    m_systemBackground = other.m_systemBackground;
    m_text = other.m_text;
    m_background = other.m_background;
    m_brush.Reset();
    return *this;
}

void ControlColors::SetBackgroundColor(uint32_t color) {
    m_background = color;
    m_brush.Reset();
}

COLORREF ControlColors::ResolvedBackground() const {
    return m_background == kColorSystemDefault ? GetSysColor(m_systemBackground) : ResolveColor(m_background);
}

LRESULT ControlColors::Answer(HDC dc) {
    // Setting one colour is enough to get past this; the other then resolves to its system colour.
    if (IsDefault()) return 0;
    ::SetTextColor(dc, m_text == kColorSystemDefault ? GetSysColor(COLOR_WINDOWTEXT) : ResolveColor(m_text));
    COLORREF background = ResolvedBackground();
    SetBkColor(dc, background);
    // The brush stays owned by this object; the system does not delete a brush returned for a
    // colour message.
    if (!m_brush) m_brush.Reset(CreateSolidBrush(background));
    return reinterpret_cast<LRESULT>(m_brush ? m_brush.Get() : GetStockObject(WHITE_BRUSH));
}
