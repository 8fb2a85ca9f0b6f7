// The frame's message loop: every message goes first to the application's
// pre-translate hook, then, for mouse and key messages, to each marked child
// window on the way from the target up through its parents, and then to its
// window procedure. Between messages the idle hook runs.
#pragma once

#include <windows.h>

#include "platform/win/WinMessages.h"

class CUserApp;

// The parent chain's message and marker: platform/win/WinMessages.h.

// The framework's own step between the application's hook and the parent
// chain: the window toolkit's pre-translate of the form a message is for.
// False consumes the message.
using FramePreTranslateFn = bool (*)(MSG& message);
void SetFramePreTranslate(FramePreTranslateFn filter);

class CAppMessageLoop {
public:
    // The application whose hooks the loop calls (not owned); the loop runs
    // while its main window exists.
    void InstallHooks(CUserApp* app) { m_app = app; }

    // Runs until WM_QUIT (its wParam is the result) or until the main window
    // is gone (0). An exception a window procedure kept is reported the way
    // the start-up guard reports one, and ends the process with -1.
    int Run();

    // One message through the application's hook, the framework's step, the
    // parent chain and dispatch.
    void Process(MSG& message);

    // True when a marked child window on the way up consumed the message.
    static bool OfferToMarkedParents(MSG& message);

private:
    int RunUnguarded();
    bool IsIdleResetMessage(const MSG& message);

    CUserApp* m_app = nullptr;
    POINT m_lastMousePoint{-1, -1};
    UINT m_lastMouseMessage = 0;
};
