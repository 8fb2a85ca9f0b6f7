#include "services/window/KeyState.h"

#include "platform/system/Seams.h"

namespace rg_Orvane_MingLingJi {

bool rg_JianShiFouAnXia(int32_t virtualKey) {
    // The first reading clears the "pressed since the last query" bit.
    Seams().GetAsyncKeyState(virtualKey);
    return Seams().GetAsyncKeyState(virtualKey) != 0;
}

}  // namespace rg_Orvane_MingLingJi
