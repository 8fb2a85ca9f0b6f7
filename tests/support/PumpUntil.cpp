/*
 * Runs a thread's message loop by hand, either once until the queue is empty or again and again
 * until a condition holds or time runs out.
 */
#include "tests/support/PumpUntil.h"

namespace testsupport {

bool PumpPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

bool PumpUntil(const std::function<bool()>& pred, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        const bool running = PumpPending();
        // Checked even after a quit or at the deadline, so a timeout of 0 still gives one pump and
        // one check.
        const bool done = pred();
        if (done || !running || GetTickCount64() >= deadline) {
            return done;
        }
        Sleep(10);
    }
}

} // namespace testsupport
