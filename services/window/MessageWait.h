// Waiting on the user-interface thread without freezing it.
#pragma once

#include <cstdint>

namespace rg_Orvane_MingLingJi {

// Waits while dispatching this thread's messages; ends early once *abort
// is true.
void rg_YanShi(int64_t milliseconds, const bool* abort = nullptr);

}  // namespace rg_Orvane_MingLingJi
