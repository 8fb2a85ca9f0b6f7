#include "services/window/MessageWait.h"

#include <windows.h>

#include "platform/app/WinWait.h"
#include "platform/system/Seams.h"

namespace rg_Orvane_MingLingJi {

void rg_YanShi(int64_t milliseconds, const bool* abort) {
    if (milliseconds <= 0) return;
    const DWORD start = Seams().GetTickCount();
    // Unsigned differences stay right across the tick count's wrap.
    while (static_cast<int64_t>(static_cast<DWORD>(Seams().GetTickCount() - start)) < milliseconds &&
           !(abort && *abort)) {
        Sleep(10);
        DispatchPendingMessages();
    }
}

}  // namespace rg_Orvane_MingLingJi
