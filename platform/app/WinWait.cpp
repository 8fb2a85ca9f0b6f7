/*
 * Keeps a thread's windows responsive during a wait by alternating non-blocking dispatch with
 * short sleeps. WaitKeepingAlive and PumpWhile go through DispatchPendingMessages, which stops at
 * a quit and reposts it; PumpWhileKeepingQuit dispatches past the quit and reposts it at the end.
 * Messages take the same route as in the main loop, through CAppMessageLoop::Process, but the idle
 * hook is not called here.
 */
#include "platform/app/WinWait.h"

#include "platform/app/AppMessageLoop.h"
#include "platform/app/AppUserApp.h"
#include "platform/system/Seams.h"

bool DispatchPendingMessages() {
    CAppMessageLoop pump;
    pump.InstallHooks(CUserApp::Current());
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PM_REMOVE has already taken the quit out, so without this the outer loop would never
            // see it or its exit code.
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        pump.Process(message);
    }
    return true;
}

namespace {

// One pass over what is pending below and above WM_QUIT. A quit that comes
// out all the same is held in quitCode.
void DispatchAllButQuit(CAppMessageLoop& pump, bool& quitHeld, WPARAM& quitCode) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, WM_QUIT - 1, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, WM_QUIT + 1, 0xFFFFFFFF, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quitHeld = true;
            quitCode = message.wParam;
            continue;
        }
        pump.Process(message);
    }
}

}  // namespace

bool WaitKeepingAlive(DWORD milliseconds, DWORD stepMs, const volatile bool* abort) {
    const DWORD start = Seams().GetTickCount();
    for (;;) {
        if (!DispatchPendingMessages()) return false;
        if (abort && *abort) return false;
        // The unsigned difference survives the tick counter's wrap: start 0xFFFFFFF0 and now 0x10
        // give 32 ms. As the test follows the dispatch, a wait of 0 still handles pending messages
        // once.
        if (Seams().GetTickCount() - start >= milliseconds) return true;
        Sleep(stepMs);
    }
}

bool PumpWhile(const std::function<bool()>& keepGoing, DWORD stepMs, bool stopAtQuit) {
    while (keepGoing()) {
        if (!DispatchPendingMessages() && stopAtQuit) return false;
        // Dispatching may have ended the condition; asking again saves a needless sleep.
        if (!keepGoing()) break;
        Sleep(stepMs);
    }
    return true;
}

void PumpWhileKeepingQuit(const std::function<bool()>& keepGoing, DWORD stepMs) {
    CAppMessageLoop pump;
    pump.InstallHooks(CUserApp::Current());
    bool quitHeld = false;
    WPARAM quitCode = 0;
    while (keepGoing()) {
        DispatchAllButQuit(pump, quitHeld, quitCode);
        if (!keepGoing()) break;
        Sleep(stepMs);
    }
    // Reposting inside the loop would only make the next pass meet the same quit again.
    if (quitHeld) PostQuitMessage(static_cast<int>(quitCode));
}
