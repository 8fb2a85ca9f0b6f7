/*
 * Runs the current application object's start method and turns an escaping exception into a
 * message box and an immediate process end. The message loop reports its own failures through the
 * same function, so both look alike to the user.
 */
#include "platform/app/AppStartGuard.h"

#include <windows.h>

#include "base/RuntimeException.h"
#include "platform/app/AppUserApp.h"
#include "platform/system/PendingException.h"
#include "platform/system/Seams.h"

namespace {

int RunStartMethod(CUserApp& app) {
    const int result = app.rg_QiDong();
    // A normal return can still leave a kept exception behind, so the result counts only once this
    // call has passed.
    RethrowPendingException();
    return result;
}

}  // namespace

std::wstring StartGuardText(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const CRuntimeException& error) {
        return L"俘获到异常,代码值为: " + std::to_wstring(error.Code()) + L", 描述为: " + error.Description();
    } catch (...) {
        return L"程序在运行时抛出了未被管理的异常";
    }
}

void ReportExceptionAndExit(std::exception_ptr exception) {
    Seams().MessageBoxW(nullptr, StartGuardText(exception), kStartGuardCaption, MB_ICONERROR);
    // At once: no exit steps, no static destructors on a state the failure
    // may have left half-made.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(-1));
    ExitProcess(static_cast<UINT>(-1));
}

int rg_YunXingQiDongLei() {
    CUserApp* app = CUserApp::Current();
    if (!app) return 0;
    // Stays outside the try block, so the debugger sees the exception unhandled instead of the
    // message box.
    if (IsDebuggerPresent()) return RunStartMethod(*app);
    try {
        return RunStartMethod(*app);
    } catch (...) {
        ReportExceptionAndExit(std::current_exception());
    }
}
