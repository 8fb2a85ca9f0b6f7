// The start-up guard: the start method of the application object runs under
// it, and an exception that leaves the start method is shown to the user and
// ends the process with exit code -1.
#pragma once

#include <exception>
#include <string>

// Runs the application object's start method, guarded unless a debugger is
// attached, and returns its result. An exception a window procedure kept
// while the start method ran is rethrown here, inside the guard.
int rg_YunXingQiDongLei();

// The text the guard shows for an exception.
std::wstring StartGuardText(std::exception_ptr exception);
inline constexpr wchar_t kStartGuardCaption[] = L"运行时异常";

// Shows the guard's message box (no owner, error icon) and ends the process
// at once with exit code -1.
[[noreturn]] void ReportExceptionAndExit(std::exception_ptr exception);
