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
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        pump.Process(message);
    }
    return true;
}

bool WaitKeepingAlive(DWORD milliseconds, DWORD stepMs, const volatile bool* abort) {
    const DWORD start = Seams().GetTickCount();
    for (;;) {
        if (!DispatchPendingMessages()) return false;
        if (abort && *abort) return false;
        if (Seams().GetTickCount() - start >= milliseconds) return true;
        Sleep(stepMs);
    }
}

bool PumpWhile(const std::function<bool()>& keepGoing, DWORD stepMs, bool stopAtQuit) {
    while (keepGoing()) {
        if (!DispatchPendingMessages() && stopAtQuit) return false;
        if (!keepGoing()) break;
        Sleep(stepMs);
    }
    return true;
}
