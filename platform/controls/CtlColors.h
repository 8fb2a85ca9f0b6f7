// Text and background colours of system child controls, answered through
// the WM_CTLCOLOR* message their parent reflects to them.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/system/UniqueHandle.h"

// The system's own colour of the control.
constexpr uint32_t kColorSystemDefault = 0xFFFFFFFF;

class ControlColors {
public:
    // systemBackground: the GetSysColor index the control's own background
    // comes from (COLOR_WINDOW for edit boxes, COLOR_BTNFACE for labels).
    explicit ControlColors(int systemBackground = COLOR_WINDOW) : m_systemBackground(systemBackground) {}
    // Copies take the colours; each makes its own brush.
    ControlColors(const ControlColors& other)
        : m_systemBackground(other.m_systemBackground), m_text(other.m_text), m_background(other.m_background) {}
    ControlColors& operator=(const ControlColors& other);
    bool operator==(const ControlColors& other) const {
        return m_text == other.m_text && m_background == other.m_background;
    }

    void SetTextColor(uint32_t color) { m_text = color; }
    // kColorButtonFace (0xFF000000) is the system button-face colour.
    void SetBackgroundColor(uint32_t color);
    uint32_t TextColor() const { return m_text; }
    uint32_t BackgroundColor() const { return m_background; }
    bool IsDefault() const { return m_text == kColorSystemDefault && m_background == kColorSystemDefault; }
    COLORREF ResolvedBackground() const;

    // The answer to a WM_CTLCOLOR* message for `dc`; 0 leaves the control's
    // own colours.
    LRESULT Answer(HDC dc);

private:
    int m_systemBackground;
    uint32_t m_text = kColorSystemDefault;
    uint32_t m_background = kColorSystemDefault;
    UniqueBrush m_brush;  // made for the background colour on first use
};
