// Rounding up to a whole number, and two 16-bit halves packed into one
// 32-bit value (the keys of per-line caches).
#pragma once

#include <cstdint>

namespace rg_Orvane_MingLingJi {

// value when it is whole, else value + 1 truncated toward zero; with
// zeroGivesOne, 0 gives 1.
int32_t rg_XiangShangQuZheng(double value, bool zeroGivesOne);
// low in the low 16 bits, high in the high 16 bits.
int32_t rg_HeBingZhengShu(int32_t low, int32_t high);

}  // namespace rg_Orvane_MingLingJi
