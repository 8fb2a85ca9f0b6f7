// curl pulls in winsock2.h, which must come before windows.h.
#include <curl/curl.h>

#include "platform/app/AppFrame.h"

#include <commctrl.h>
#include <objbase.h>
#include <ole2.h>
// gdiplus.h relies on min/max and the COM headers above.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>
#include <shellscalingapi.h>

#include <cstdlib>

#include "base/Memory.h"
#include "platform/app/AppMessageFilter.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/app/AppStartGuard.h"
#include "platform/app/AppUserApp.h"
#include "platform/system/BoundFunctions.h"
#include "platform/system/Seams.h"
#include "platform/system/UniqueHandle.h"
#include "platform/win/WinForm.h"

namespace {

// Plain data only: read by the curl clean-up after every static object of
// the program has been destroyed.
AppFrameTraceFn g_trace = nullptr;
HINSTANCE g_instance = nullptr;
DWORD g_mainThreadId = 0;

void Trace(const char* step) {
    if (g_trace) g_trace(step);
}

void CleanUpCurlAtExit() {
    curl_global_cleanup();
    Trace("curl-cleanup");
}

// Newest form first; older systems have only shcore's, and the oldest none.
void BecomePerMonitorDpiAware() {
    if (auto set = LookUpFunction<decltype(&::SetProcessDpiAwarenessContext)>(GetModuleHandleW(L"user32.dll"),
                                                                              "SetProcessDpiAwarenessContext")) {
        if (set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) || set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE)) return;
        if (GetLastError() == ERROR_ACCESS_DENIED) return;  // the manifest has set it already
    }
    if (UniqueModule shcore{LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)}) {
        if (auto set = LookUpFunction<decltype(&::SetProcessDpiAwareness)>(shcore.Get(), "SetProcessDpiAwareness"))
            set(PROCESS_PER_MONITOR_DPI_AWARE);
    }
}

struct FrameState {
    bool oleReady = false;
    bool comReady = false;
    ULONG_PTR gdiplusToken = 0;
};

// The frame's own exit step: what OLE and COM took at start.
void FrameExitStep(FrameState& state) {
    RevokeAppMessageFilter();
    if (state.comReady) CoUninitialize();
    if (state.oleReady) OleUninitialize();
    state = FrameState{};
}

void ShutDownGdiplus(FrameState& state) {
    if (state.gdiplusToken) Gdiplus::GdiplusShutdown(state.gdiplusToken);
    state.gdiplusToken = 0;
}

}  // namespace

HINSTANCE AppInstance() { return g_instance; }

namespace {
std::wstring& RecordedCommandLine() {
    static std::wstring commandLine;
    return commandLine;
}
}  // namespace

const std::wstring& AppCommandLine() { return RecordedCommandLine(); }

DWORD AppMainThreadId() { return g_mainThreadId; }

void SetAppMainThreadId(DWORD threadId) { g_mainThreadId = threadId; }

void SetAppFrameTrace(AppFrameTraceFn trace) { g_trace = trace; }

int RunAppFrame(HINSTANCE instance, const AppFrameSetup& setup) {
    InitMemoryPool();
    Trace("memory-pool");

    curl_global_init(CURL_GLOBAL_ALL);
    // Registered before the static objects exist, so it runs after the last
    // of them is destroyed.
    std::atexit(CleanUpCurlAtExit);
    Trace("curl-init");

    if (setup.constructStaticObjects) setup.constructStaticObjects();
    Trace("static-objects");

    FrameState state;
    state.oleReady = SUCCEEDED(OleInitialize(nullptr));
    if (state.oleReady) RegisterAppMessageFilter();
    Trace("ole");

    INITCOMMONCONTROLSEX controls{sizeof(controls), 0xFF};
    InitCommonControlsEx(&controls);
    Trace("common-controls");

    // The control container hosts ActiveX controls in dialogs; this program
    // hosts none, so our layer has nothing to set up for it.
    Trace("control-container");

    g_instance = instance;
    RecordedCommandLine() = GetCommandLineW();
    g_mainThreadId = GetCurrentThreadId();
    Trace("recorded");

    state.comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    Trace("com");

    BecomePerMonitorDpiAware();
    Trace("dpi-awareness");

    ProcessDpiScale();
    Trace("dpi-scale");

    Gdiplus::GdiplusStartupInput gdiplusInput;
    if (Gdiplus::GdiplusStartup(&state.gdiplusToken, &gdiplusInput, nullptr) != Gdiplus::Ok)
        state.gdiplusToken = 0;
    Trace("gdiplus-startup");

    CUserApp* app = setup.applicationClass ? CreateApplicationObject(*setup.applicationClass) : nullptr;
    if (!app) {
        Trace("no-application-object");
        ShutDownGdiplus(state);
        FrameExitStep(state);
        return -1;
    }
    Trace("application-object");

    CAppMessageLoop loop;
    loop.InstallHooks(app);
    // The framework's step in the loop: each form's own pre-translate.
    SetFramePreTranslate(&PreTranslateFormMessage);
    Trace("hooks");

    const int started = rg_YunXingQiDongLei();
    Trace("started");

    int exitCode = 0;
    if (started != 0 && IsWindow(app->MainWindow())) {
        Trace("message-loop");
        exitCode = loop.Run();
    }

    app->ExitHook();
    Trace("exit-hook");
    app->rg_ShanChu();
    Trace("application-destroyed");
    ReleaseBoundLibraries();
    Trace("bound-libraries-released");
    ShutDownGdiplus(state);
    Trace("gdiplus-shutdown");
    FrameExitStep(state);
    Trace("frame-exit");
    return exitCode;
}
