// Whether a file or folder exists at a path, the way the main window's
// commands ask it.
#pragma once

#include <string>

namespace rg_Orvane_MingLingJi {

// True when the system reports file attributes for the path; a trailing
// backslash is dropped first unless a colon stands before it ("C:\" keeps
// it); the empty path never exists. Folders count.
bool PathExists(const std::wstring& path);

}  // namespace rg_Orvane_MingLingJi
