/*
 * Looks up windows of a given process by title. Each search hands a struct on the caller's stack
 * through EnumWindows to a callback, which stores the first matching handle in it and returns
 * FALSE to end the enumeration. FindTopWindow repeats that pass inside PumpUntil until a window
 * turns up or the time runs out, while FindUnownedWindow makes a single pass.
 */
#include "tests/support/TopWindow.h"

#include "tests/support/PumpUntil.h"

namespace testsupport {
namespace {

struct Search {
    DWORD pid;
    const std::wstring* title;
    TitleMatch match;
    HWND found;
};

BOOL CALLBACK VisitWindow(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != search->pid || !IsWindowVisible(hwnd)) {
        return TRUE;
    }
    const std::wstring text = WindowTitle(hwnd);
    // A title shorter than the wanted prefix compares unequal, and an empty prefix matches
    // whatever the title is.
    const bool matches = search->match == TitleMatch::Exact
        ? text == *search->title
        : text.compare(0, search->title->size(), *search->title) == 0;
    if (matches) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

struct UnownedSearch {
    DWORD pid;
    const std::wstring* prefix;
    HWND found;
};

BOOL CALLBACK VisitUnowned(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<UnownedSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    // GW_OWNER gives null for an unowned window. Visibility is not tested, so hidden windows stay
    // candidates.
    if (pid != search->pid || GetWindow(hwnd, GW_OWNER)) {
        return TRUE;
    }
    if (WindowTitle(hwnd).compare(0, search->prefix->size(), *search->prefix) == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindUnownedWindow(DWORD pid, const std::wstring& titlePrefix) {
    UnownedSearch search{pid, &titlePrefix, nullptr};
    EnumWindows(VisitUnowned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring WindowTitle(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    // The extra unit holds the terminator GetWindowTextW writes; the resize below removes it.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

HWND FindTopWindow(DWORD pid, const std::wstring& title, DWORD timeoutMs, TitleMatch match) {
    Search search{pid, &title, match, nullptr};
    PumpUntil([&] {
        EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, timeoutMs);
    return search.found;
}

} // namespace testsupport
