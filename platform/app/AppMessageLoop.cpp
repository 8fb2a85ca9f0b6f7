#include "platform/app/AppMessageLoop.h"

#include "platform/app/AppStartGuard.h"
#include "platform/app/AppUserApp.h"
#include "platform/system/PendingException.h"
#include "platform/system/Seams.h"

namespace {

constexpr UINT kSystemTimer = 0x0118;  // WM_SYSTIMER (the caret blink), which no header declares

FramePreTranslateFn g_framePreTranslate = nullptr;

bool IsMouseOrKeyMessage(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

}  // namespace

void SetFramePreTranslate(FramePreTranslateFn filter) { g_framePreTranslate = filter; }

bool CAppMessageLoop::OfferToMarkedParents(MSG& message) {
    if (!IsMouseOrKeyMessage(message.message)) return false;
    for (HWND window = message.hwnd; window && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
         window = GetParent(window)) {
        if (GetWindowLongPtrW(window, GWLP_USERDATA) == kParentChainMarker &&
            SendMessageW(window, kParentChainMessage, 0, reinterpret_cast<LPARAM>(&message)) != 0)
            return true;
    }
    return false;
}

void CAppMessageLoop::Process(MSG& message) {
    if (m_app && m_app->PreTranslateHook(message) == 0) return;
    if (g_framePreTranslate && !g_framePreTranslate(message)) return;
    if (OfferToMarkedParents(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// Paint, the caret timer and a mouse that did not move do not end idling,
// or the idle hook would restart its count on every blink.
bool CAppMessageLoop::IsIdleResetMessage(const MSG& message) {
    if (message.message == WM_PAINT || message.message == kSystemTimer) return false;
    if (message.message == WM_MOUSEMOVE || message.message == WM_NCMOUSEMOVE) {
        const bool same = m_lastMouseMessage == message.message && m_lastMousePoint.x == message.pt.x &&
                          m_lastMousePoint.y == message.pt.y;
        m_lastMouseMessage = message.message;
        m_lastMousePoint = message.pt;
        return !same;
    }
    return true;
}

int CAppMessageLoop::RunUnguarded() {
    bool idling = true;
    DWORD idleStart = Seams().GetTickCount();
    MSG message{};
    for (;;) {
        while (idling && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            const int elapsed = static_cast<int>(Seams().GetTickCount() - idleStart);
            if (!m_app || m_app->IdleHook(elapsed) == 0) idling = false;
        }
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        if (got == -1) return -1;
        Process(message);
        RethrowPendingException();
        if (m_app && !IsWindow(m_app->MainWindow())) return 0;
        if (IsIdleResetMessage(message)) {
            idling = true;
            idleStart = Seams().GetTickCount();
        }
    }
}

int CAppMessageLoop::Run() {
    // The start-up guard does not cover the loop. A failure kept by a window
    // procedure is still not swallowed: it is shown the way the guard shows
    // one and the process ends with -1, since the window that failed may be
    // half-way through its work. Under a debugger it propagates unhandled.
    if (IsDebuggerPresent()) return RunUnguarded();
    try {
        return RunUnguarded();
    } catch (...) {
        ReportExceptionAndExit(std::current_exception());
    }
}
