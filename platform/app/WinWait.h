// Waits and long loops on the user-interface thread that keep the interface
// alive: pending messages are dispatched between short sleeps, and a quit
// message stops the dispatching and stays in the queue for the main loop.
#pragma once

#include <windows.h>

#include <functional>

constexpr DWORD kWaitStepMs = 10;
// The web request and the input box wait in finer steps.
constexpr DWORD kFineWaitStepMs = 1;

// Dispatches every pending message through the frame's pump (its
// pre-translate hooks first). False when it met WM_QUIT,
// which is posted again and left for the caller's loop.
bool DispatchPendingMessages();

// Waits `milliseconds`, dispatching and sleeping stepMs at a time. Ends early
// with false at a quit message or once *abort is true.
bool WaitKeepingAlive(DWORD milliseconds, DWORD stepMs = kWaitStepMs, const volatile bool* abort = nullptr);

// Dispatches and sleeps while keepGoing() holds. With stopAtQuit a quit
// message ends the loop (false); without it the loop goes on, dispatching
// nothing more until the quit message is gone or keepGoing() fails.
bool PumpWhile(const std::function<bool()>& keepGoing, DWORD stepMs = kWaitStepMs, bool stopAtQuit = true);

// Dispatches and sleeps while keepGoing() holds, every message except a quit
// message, so windows keep taking input while a quit is pending. The quit
// that PostQuitMessage leaves comes out of PeekMessage whatever the filter
// range, ahead of input and timers: one met on the way is held back and
// posted again when the loop ends. A quit posted as a thread message stays
// queued throughout. Either way the caller's loop finds it afterwards.
void PumpWhileKeepingQuit(const std::function<bool()>& keepGoing, DWORD stepMs = kWaitStepMs);
