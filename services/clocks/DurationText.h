// Milliseconds as a Chinese duration text for display.
#pragma once

#include <cstdint>
#include <string>

// exact != 0: whole units from years down to seconds ("1 小时 1 分钟 1 秒");
// below one second the milliseconds, or "0 秒" when zeroSeconds != 0.
// exact == 0: one unit with at most two decimals ("1.5 秒"); zeroSeconds is
// not read. A month is 30 days and a year 12 months.
namespace rg_Orvane_MingLingJi {

std::wstring rg_ShiChangZhuanWenBen(int64_t milliseconds, int32_t exact, int32_t zeroSeconds);

}  // namespace rg_Orvane_MingLingJi
