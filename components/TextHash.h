// The 64-bit text hash that keys the text-measurement cache.
#pragma once

#include <cstdint>
#include <string>

namespace rg_Orvane_MingLingJi {

// Over the text's UTF-16LE bytes (n of them): b = b * 31 + i * byte[i] for
// i = 1 .. n (the product a wrapping signed 32-bit number), then
// n * b + the 31-bit block hash of the same bytes, all wrapping. The empty
// text hashes to 0.
int64_t rg_WenBenHaXi64(const std::wstring& text);

}  // namespace rg_Orvane_MingLingJi
