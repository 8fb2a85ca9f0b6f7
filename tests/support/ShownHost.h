// A shown top-level window to create components in, for the window tests of
// every folder. Its caption, when one is wanted, is set before Open.
#pragma once

#include <windows.h>

#include "platform/win/WinComponent.h"
#include "tests/support/PumpUntil.h"

namespace testsupport {

class ShownHost : public Generated<ShownHost, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "testsupport::ShownHost";

    bool Open(int x, int y, int width, int height) {
        if (!rg_ChuangJianChuangKou(nullptr, nullptr, x, y, width, height, 0)) return false;
        ShowWindow(Hwnd(), SW_SHOWNOACTIVATE);
        UpdateWindow(Hwnd());
        PumpPending();
        return true;
    }
};

} // namespace testsupport
