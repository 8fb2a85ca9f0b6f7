// Writing a whole file so that a crash or a full disk never leaves it cut.
#pragma once

#include <cstddef>
#include <string>

namespace rg_Orvane_MingLingJi {

// Writes the bytes to a new file beside `path`, then puts it in place of
// `path` in one step. False, with `path` untouched, when any step failed.
bool ReplaceFileBytes(const std::wstring& path, const void* data, size_t size);

}  // namespace rg_Orvane_MingLingJi
