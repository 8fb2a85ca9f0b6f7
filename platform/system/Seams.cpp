#include "platform/system/Seams.h"

#include <shellapi.h>
#include <shellscalingapi.h>

#include <atomic>

#include "platform/system/BoundFunctions.h"
#include "platform/system/UniqueHandle.h"

namespace {

RealSeams g_real;
std::atomic<RealSeams*> g_current{&g_real};

double ComputeDpiScale() {
    double dpi = 0;
    // shcore is absent before Windows 8.1; fall back to the screen DC.
    if (UniqueModule shcore{LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)}) {
        auto getDpi = LookUpFunction<decltype(&::GetDpiForMonitor)>(shcore.Get(), "GetDpiForMonitor");
        UINT x = 0, y = 0;
        HMONITOR monitor = MonitorFromWindow(GetDesktopWindow(), MONITOR_DEFAULTTONEAREST);
        if (getDpi && monitor && SUCCEEDED(getDpi(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && y) dpi = y;
    }
    if (dpi <= 0) {
        HDC screen = GetDC(nullptr);
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    return dpi / 96.0;
}

std::atomic<double> g_dpiScale{0};  // 0 until read

}  // namespace

RealSeams& Seams() { return *g_current.load(); }

void SetSeams(RealSeams* seams) {
    g_current.store(seams ? seams : &g_real);
    g_dpiScale.store(0);
}

double ProcessDpiScale() {
    double scale = g_dpiScale.load();
    if (scale == 0) {
        scale = Seams().DpiScale();
        // Written as a negation so that NaN also becomes 1.0. A reading of 72 DPI gives 0.75 and
        // is raised to 1.0, which also keeps 0 free to mean unread.
        if (!(scale >= 1.0)) scale = 1.0;
        g_dpiScale.store(scale);
    }
    return scale;
}

int ScaleDesignLength(int designLength) { return static_cast<int>(0.5 + designLength * ProcessDpiScale()); }

int ScaleTruncated(int length) { return static_cast<int>(length * ProcessDpiScale()); }

int RealSeams::MessageBoxW(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
    return ::MessageBoxW(owner, text.c_str(), caption.c_str(), type);
}

BOOL RealSeams::GetOpenFileNameW(OPENFILENAMEW* request) { return ::GetOpenFileNameW(request); }

INT_PTR RealSeams::ShellExecuteW(HWND owner, const std::wstring& verb, const std::wstring& file,
                                 const std::wstring& parameters, const std::wstring& directory, int show) {
    // Empty strings become null for the optional arguments: a null verb asks for the default
    // action, and a null directory uses the current one.
    return reinterpret_cast<INT_PTR>(Bound().ShellExecuteW(owner, verb.empty() ? nullptr : verb.c_str(), file.c_str(),
                                                     parameters.empty() ? nullptr : parameters.c_str(),
                                                     directory.empty() ? nullptr : directory.c_str(), show));
}

SHORT RealSeams::GetAsyncKeyState(int virtualKey) { return Bound().GetAsyncKeyState(virtualKey); }

POINT RealSeams::GetCursorPos() {
    POINT point{};
    ::GetCursorPos(&point);
    return point;
}

bool RealSeams::SetClipboardText(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    // CF_UNICODETEXT must end in a null character, so its room is counted too: "abc" takes 4 * 2 =
    // 8 bytes.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool ok = false;
    if (memory) {
        if (void* target = GlobalLock(memory)) {
            memcpy(target, text.c_str(), bytes);
            // The block has to be unlocked before it is handed to the clipboard.
            GlobalUnlock(memory);
            ok = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        if (!ok) GlobalFree(memory);  // the clipboard owns it only on success
    }
    CloseClipboard();
    return ok;
}

std::wstring RealSeams::GetClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copied while locked, because the clipboard keeps ownership of the memory and may
            // replace it after closing.
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

double RealSeams::DpiScale() { return ComputeDpiScale(); }

// The leading :: reaches the system function; without it this method would call itself.
DWORD RealSeams::GetTickCount() { return ::GetTickCount(); }
