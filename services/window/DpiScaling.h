// Lengths worked out while placing or drawing, scaled to the screen.
#pragma once

#include <cstdint>

namespace rg_Orvane_MingLingJi {

// length × the DPI scale (at least 1, read once), truncated toward zero.
int32_t rg_DPISuoFang(int32_t length);

}  // namespace rg_Orvane_MingLingJi
