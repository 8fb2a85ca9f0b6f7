// Writing a whole file so that a crash or a full disk never leaves it cut.
#pragma once

#include <cstddef>
#include <string>

namespace rg_Orvane_MingLingJi {

// Writes the bytes to a new file beside `path`, then puts it in place of
// `path` in one step. False, with `path` untouched, when any step failed.
// When another program holds `path` open so that it cannot be replaced (an
// editor or a sync tool that shares reading and writing but not deletion),
// `path` is overwritten in place instead, as far as that program shares
// writing; true only when every byte was written and the file cut to size.
// A read-only file is always refused.
bool ReplaceFileBytes(const std::wstring& path, const void* data, size_t size);

}  // namespace rg_Orvane_MingLingJi
