#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

enum class TitleMatch { Exact, Prefix };

// The first visible top-level window of process pid whose title matches;
// pumps this thread's messages while it waits. nullptr after timeoutMs.
HWND FindTopWindow(DWORD pid, const std::wstring& title, DWORD timeoutMs,
    TitleMatch match = TitleMatch::Exact);

// The window's title text, read with GetWindowTextW.
std::wstring WindowTitle(HWND hwnd);

} // namespace testsupport
