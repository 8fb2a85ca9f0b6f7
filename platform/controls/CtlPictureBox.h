// The picture-box container: a plain window filled with its background
// colour that holds child controls (a tool bar of buttons, for example).
#pragma once

#include "platform/win/WinContainer.h"

class CPictureBox : public Generated<CPictureBox, CWinContainer> {
public:
    static constexpr char kClassName[] = "CPictureBox";

    // 0x00BBGGRR; kColorButtonFace (the default) is the button face.
    void SetBackgroundColor(uint32_t color);
    uint32_t BackgroundColor() const { return m_background; }

    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    KESTRUM_MEMBERS(m_background)

private:
    uint32_t m_background = 0xFF000000;
};
