#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

enum class TitleMatch { Exact, Prefix };

// The first visible top-level window of process pid whose title matches;
// pumps this thread's messages while it waits. nullptr after timeoutMs.
HWND FindTopWindow(DWORD pid, const std::wstring& title, DWORD timeoutMs,
    TitleMatch match = TitleMatch::Exact);

// The top-level window of process pid that no window owns and whose title
// starts with titlePrefix, shown or hidden; nullptr when there is none.
// Does not wait.
HWND FindUnownedWindow(DWORD pid, const std::wstring& titlePrefix);

// The window's title text, read with GetWindowTextW.
std::wstring WindowTitle(HWND hwnd);

} // namespace testsupport
