// A text extent the tests can reckon with by hand: 10 pixels a character,
// 'W' 20, '.' 3 and '国' 14; 16 pixels high, 18 for a text holding '国',
// 0 by 0 for the empty text. Installed for the life of the object.
#pragma once

#include <windows.h>

#include <string>

#include "components/TextMeasure.h"

class FixedTextExtent {
public:
    FixedTextExtent() : m_previous(rg_Orvane_MingLingJi::SetTextExtentFunction(&Measure)) { Calls() = 0; }
    ~FixedTextExtent() { rg_Orvane_MingLingJi::SetTextExtentFunction(m_previous); }
    FixedTextExtent(const FixedTextExtent&) = delete;
    FixedTextExtent& operator=(const FixedTextExtent&) = delete;

    // Texts measured since the object was made.
    static int& Calls() {
        static int calls = 0;
        return calls;
    }

private:
    static SIZE Measure(const CWinControl&, const std::wstring& text) {
        ++Calls();
        SIZE size{0, 0};
        for (wchar_t c : text) size.cx += c == L'W' ? 20 : c == L'.' ? 3 : c == L'国' ? 14 : 10;
        if (!text.empty()) size.cy = text.find(L'国') != std::wstring::npos ? 18 : 16;
        return size;
    }

    rg_Orvane_MingLingJi::TextExtentFunction m_previous;
};
