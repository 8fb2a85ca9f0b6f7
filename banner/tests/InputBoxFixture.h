// What the input box tests share: a person answering message boxes, the
// clipboard, the file dialog and the keyboard through the seams, the
// program-wide box checked closed around each test, and a click on an
// owner-drawn button as the mouse gives it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "banner/inputbox/InputBox.h"
#include "banner/tests/InputBoxScript.h"
#include "tests/support/MessageBoxSeams.h"

namespace inputboxtest {

class PersonSeams : public testsupport::MessageBoxSeams {
public:
    std::wstring clipboard;
    // The file dialog picks these paths (none: it is cancelled).
    CTextArray chosen;
    HWND dialogOwner = nullptr;
    int dialogs = 0;
    bool ctrl = false;
    bool alt = false;

    std::wstring GetClipboardText() override { return clipboard; }
    BOOL GetOpenFileNameW(OPENFILENAMEW* request) override;
    SHORT GetAsyncKeyState(int key) override;
};

class InputBoxTest : public testing::Test {
protected:
    static constexpr wchar_t kSection[] = L"输入框测试";

    void SetUp() override;
    void TearDown() override;

    rg_Orvane_MingLingJi::rg_OrvaneShuRuKuangLei& Box() { return rg_Orvane_MingLingJi::rg_QuanJuShuRuKuang(); }

    PersonSeams person;
    ScopedSeams installed{person};
};

// A press of the left mouse button on the button's visible surface, which
// is where the button reports its click.
void Click(rg_Orvane_MingLingJi::rg_OrvaneAnNiu1& button);
// Esc pressed in the text area, as the keyboard delivers it.
void PressEscape();
bool ShownOnScreen(HWND window);

}  // namespace inputboxtest
