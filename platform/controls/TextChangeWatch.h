// The changed event of the edit controls for text the program sets: a
// single-line EDIT reports WM_SETTEXT with EN_CHANGE, a multi-line one does
// not, and the rich-text box does only with its event mask. The watch raises
// the event once per text set, whether the control reported it or not.
#pragma once

#include <windows.h>

#include "platform/win/ControlEvents.h"
#include "platform/win/WinControl.h"

class TextChangeWatch {
public:
    // For WM_SETTEXT: runs the control's default handling and, when the text
    // was set and the control said nothing meanwhile, raises `changed`.
    template <class DefaultHandling>
    LRESULT SetText(CWinControl& control, const EventSlot<TextChangedArgs>& changed, DefaultHandling&& handle) {
        const bool outer = !m_setting;
        m_setting = true;
        m_reported = false;
        const LRESULT result = handle();
        const bool reported = m_reported;
        if (outer) m_setting = false;
        if (result && !reported) changed.Raise(&control);
        return result;
    }

    // For the control's own EN_CHANGE.
    void Reported(CWinControl& control, const EventSlot<TextChangedArgs>& changed) {
        if (m_setting) m_reported = true;
        changed.Raise(&control);
    }

private:
    bool m_setting = false;
    bool m_reported = false;
};
