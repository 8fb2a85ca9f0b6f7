// What the colour chooser tests share: seams for the clipboard, the Ctrl key
// and the scale, an owner window, and a run of the chooser with a test body
// that acts while its modal wait pumps messages.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "components/colour/ColourChooser.h"
#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"
#include "tests/support/InputSeams.h"
#include "tests/support/TestSupport.h"

namespace choosertest {

// The person's seams as the chooser tests set them: the clipboard and the
// Ctrl key (up) are the test's, the rest is real, at a DPI scale of 1.
inline testsupport::InputSeams ChooserSeams() {
    testsupport::InputSeams seams;
    seams.fakeClipboard = true;
    seams.SetHeld(VK_CONTROL, false);
    return seams;
}

// A plain borderless top-level window, shown without activation.
class OwnerWindow : public Generated<OwnerWindow, CWinForm> {
public:
    static constexpr char kClassName[] = "choosertest::OwnerWindow";
    OwnerWindow() { m_properties.borderStyle = kBorderNone; }
    bool Open(int x, int y, int width, int height) {
        if (!rg_ChuangJianChuangKou(nullptr, nullptr, x, y, width, height, 0)) return false;
        ShowWindow(Hwnd(), SW_SHOWNOACTIVATE);
        return true;
    }
};

using ChooserClass = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneYanSeXuanZeChuangKouLei;

// Runs chooser.rg_TanChuXuanZe(owner, initial); `whileOpen` runs once from a
// thread timer inside the chooser's wait, with the window shown. A chooser
// still open afterwards is closed. Returns the chooser's result.
inline int32_t RunChooser(ChooserClass& chooser, HWND owner, int32_t initial, std::function<void()> whileOpen) {
    static std::function<void()>* pending = nullptr;
    static ChooserClass* running = nullptr;
    pending = &whileOpen;
    running = &chooser;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR id, DWORD) {
        // Creating the chooser dispatches messages too (its bar's redraw
        // does): the body waits for the window shown just before the wait.
        if (!pending || !running || !running->HasWindow() || !IsWindowVisible(running->Hwnd())) return;
        KillTimer(nullptr, id);
        std::function<void()>* body = pending;
        pending = nullptr;
        (*body)();
        if (running->HasWindow()) running->DestroyNativeWindow();
    });
    const int32_t result = chooser.rg_TanChuXuanZe(owner, initial);
    KillTimer(nullptr, timer);
    pending = nullptr;
    running = nullptr;
    return result;
}

}  // namespace choosertest
