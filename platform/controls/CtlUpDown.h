// The up-down control: the system's pair of arrows ("msctls_updown32") that
// steps the whole number shown in a buddy window within a range, by a click
// on an arrow or by the arrow keys in the buddy. It writes the buddy's text,
// so an edit box buddy reports each step as a change of its text.
#pragma once

#include "platform/win/WinControl.h"

class CUpDown : public Generated<CUpDown, CWinControl> {
public:
    static constexpr char kClassName[] = "CUpDown";

    // Both ends belong to the range; a reversed pair is put in order.
    bool SetRange(int minimum, int maximum);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    // The window whose text the arrows step (not owned); kept until the
    // up-down's window exists.
    bool SetBuddy(HWND buddy);
    HWND Buddy() const;
    // The number the control holds now: the buddy's, read by the control,
    // clamped to the range.
    int Position() const;

    void rg_TianXieChuangJianCanShu(WindowCreateParams& params) override;
    void rg_ChuangJianHou() override;

    KESTRUM_MEMBERS(m_minimum, m_maximum, m_buddy)

private:
    void ApplyRange();

    int m_minimum = 0;
    int m_maximum = 100;
    HWND m_buddy = nullptr;  // a view
};
