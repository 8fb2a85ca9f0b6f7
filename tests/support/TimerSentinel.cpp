#include "tests/support/TimerSentinel.h"

#include "tests/support/PumpUntil.h"

namespace testsupport {
namespace {

// Thread timers carry no context but their id.
UINT_PTR g_firedSentinel = 0;

void CALLBACK OnSentinel(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    g_firedSentinel = id;
}

} // namespace

bool PumpUntilTimerSentinel(DWORD intervalMs, DWORD timeoutMs) {
    // Cleared first: the system may hand out the id of an earlier sentinel again.
    g_firedSentinel = 0;
    const UINT_PTR id = SetTimer(nullptr, 0, intervalMs, &OnSentinel);
    if (id == 0) {
        return false;
    }
    const bool fired = PumpUntil([id] { return g_firedSentinel == id; }, timeoutMs);
    if (!fired) {
        KillTimer(nullptr, id);
    }
    return fired;
}

} // namespace testsupport
