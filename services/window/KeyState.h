// Whether a key is held down now.
#pragma once

#include <cstdint>

namespace rg_Orvane_MingLingJi {

// Whether the key is down now.
bool rg_JianShiFouAnXia(int32_t virtualKey);

}  // namespace rg_Orvane_MingLingJi
