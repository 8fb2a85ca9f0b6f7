// Paths the way the file system resolves and compares them, for telling
// whether two texts name one file. The texts themselves stay as given.
#pragma once

#include <string>

namespace rg_Orvane_MingLingJi {

// The full path the system makes of `path`: against the current folder,
// "/" read as "\", "." and ".." segments applied, trailing blanks and dots
// dropped; then without a trailing backslash unless a colon stands before
// it. The path as given when the system cannot resolve it.
std::wstring ResolvedPath(const std::wstring& path);

// The resolved path with its letter case folded (ordinal, invariant upper
// case): two texts that name one file give one key.
std::wstring FileSystemKey(const std::wstring& path);

}  // namespace rg_Orvane_MingLingJi
