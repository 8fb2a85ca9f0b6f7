#pragma once

#include <windows.h>

namespace testsupport {

// Shows that a timer did not tick, without a fixed wait: sets a one-shot
// thread timer of intervalMs and dispatches this thread's messages until it
// has fired. Timer messages come in the order their timers fall due, so a
// timer of this thread that was running with a shorter interval has ticked
// at least once before the sentinel. False when the sentinel did not fire
// within timeoutMs.
bool PumpUntilTimerSentinel(DWORD intervalMs, DWORD timeoutMs = 10000);

} // namespace testsupport
