#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// Ids of the running processes whose executable is imagePath (full Windows
// path, compared without regard to case).
std::vector<DWORD> FindProcessesByImage(const std::wstring& imagePath);

// Ends every process running imagePath and waits for each; true when none is
// left.
bool KillProcessesByImage(const std::wstring& imagePath);

} // namespace testsupport
