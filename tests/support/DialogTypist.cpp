#include "tests/support/DialogTypist.h"

#include "tests/support/PumpUntil.h"
#include "tests/support/TopWindow.h"
#include "tests/support/UnixCommand.h"

namespace testsupport {

namespace {

constexpr DWORD kAppearMs = 10000;
constexpr DWORD kShowTextMs = 3000;
constexpr DWORD kCloseMs = 10000;
constexpr int kTypingAttempts = 3;

// The edit box that has the keyboard focus in the dialog's thread, or null.
HWND FocusedEdit(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) || !info.hwndFocus) {
        return nullptr;
    }
    wchar_t className[16] = {};
    GetClassNameW(info.hwndFocus, className, 16);
    return lstrcmpiW(className, L"Edit") == 0 && IsChild(dialog, info.hwndFocus) ? info.hwndFocus : nullptr;
}

// Without a window manager the X keyboard focus can stay on a window that
// closed before, and xdotool's keys then reach nobody: it is put on the
// dialog's X window, which Wine names in a window property.
bool FocusXWindow(HWND dialog) {
    const auto xWindow = reinterpret_cast<UINT_PTR>(GetPropW(dialog, L"__wine_x11_whole_window"));
    return xWindow == 0 || XdoFocusXWindow(xWindow);
}

} // namespace

DialogTypist::DialogTypist(std::wstring title, std::wstring text)
    : m_title(std::move(title)), m_text(std::move(text)), m_thread([this] { Run(); }) {}

DialogTypist::~DialogTypist() { Finish(); }

bool DialogTypist::Finish() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return m_typed;
}

void DialogTypist::Run() {
    const HWND dialog = FindTopWindow(GetCurrentProcessId(), m_title, kAppearMs);
    if (!dialog) {
        return;
    }
    HWND edit = nullptr;
    const bool ready = PumpUntil([&] {
        edit = FocusedEdit(dialog);
        return GetForegroundWindow() == dialog && edit != nullptr;
    }, kAppearMs);
    bool shown = false;
    // Keys typed while the dialog is still filling its controls can be lost,
    // so the box is checked to show the text before Return.
    for (int attempt = 0; ready && !shown && attempt < kTypingAttempts; ++attempt) {
        // End, then Shift+Home selects whatever the box holds; typing replaces it.
        if (!FocusXWindow(dialog) || !XdoKey(L"End shift+Home") || !XdoType(m_text)) {
            break;
        }
        shown = PumpUntil([&] { return WindowTitle(edit) == m_text; }, kShowTextMs);
    }
    m_typed = shown && XdoKey(L"Return");
    if (!PumpUntil([&] { return !IsWindow(dialog); }, kCloseMs)) {
        m_typed = false;
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
}

} // namespace testsupport
