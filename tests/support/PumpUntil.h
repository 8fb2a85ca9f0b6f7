#pragma once

#include <windows.h>

#include <functional>

namespace testsupport {

// Dispatches this thread's messages and checks pred every 10 ms until it
// holds or timeoutMs has passed; returns pred's last value. A WM_QUIT seen
// on the way is posted again and ends the wait.
bool PumpUntil(const std::function<bool()>& pred, DWORD timeoutMs);

// Dispatches every message pending for this thread. False when it met WM_QUIT
// (posted again for the caller's loop).
bool PumpPending();

} // namespace testsupport
