// The application frame: the process's start-up in its fixed order, the
// message loop, and the exit steps in theirs. A program's wWinMain calls
// RunAppFrame with the class record of its start-up class.
#pragma once

#include <windows.h>

#include <string>

#include "base/Object.h"

struct AppFrameSetup {
    // The start-up class; the object it makes must be a CUserApp.
    const ClassInfo* applicationClass = nullptr;
    // Touches the program-wide objects (function-local statics) in their
    // fixed order, so that exit destroys them in reverse. May be null.
    void (*constructStaticObjects)() = nullptr;
};

// Runs the program and returns its exit code: -1 when the application object
// cannot be made, otherwise the message loop's result (0 once the main
// window is gone), or 0 when the start method leaves no main window.
int RunAppFrame(HINSTANCE instance, const AppFrameSetup& setup);

// Recorded by the frame at start; empty or null before.
HINSTANCE AppInstance();
const std::wstring& AppCommandLine();
DWORD AppMainThreadId();
// For code run without the frame (test programs): names the thread that
// counts as the user-interface thread. The frame records its own at start.
void SetAppMainThreadId(DWORD threadId);

// Names each start-up and exit step as the frame reaches it ("curl-cleanup"
// comes last, after the static objects are gone). For programs that check
// the frame's order; null turns it off.
using AppFrameTraceFn = void (*)(const char* step);
void SetAppFrameTrace(AppFrameTraceFn trace);
