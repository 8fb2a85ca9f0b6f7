// The wait that keeps dispatching while a quit message is pending.
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/app/WinWait.h"

namespace {

void DropPendingMessages() {
    MSG stale{};
    while (PeekMessageW(&stale, nullptr, 0, 0, PM_REMOVE)) {
    }
}

int g_ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }

// A timer tick comes after a pending quit in the queue's order: a wait that
// takes the quit out first on every pass never gets to it.
TEST(WinWaitKeepingQuit, TimersRunWhileAQuitIsPendingAndTheQuitStaysForTheCaller) {
    DropPendingMessages();
    g_ticks = 0;
    PostQuitMessage(9);
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, &CountTick);
    ASSERT_NE(timer, 0u);
    const DWORD start = GetTickCount();
    PumpWhileKeepingQuit([&] { return g_ticks < 3 && GetTickCount() - start < 5000; }, kFineWaitStepMs);
    KillTimer(nullptr, timer);
    EXPECT_GE(g_ticks, 3);

    MSG quit{};
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(quit.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(quit.wParam, 9u);
    DropPendingMessages();
}

TEST(WinWaitKeepingQuit, AQuitPostedAsAThreadMessageIsNeverTakenOut) {
    DropPendingMessages();
    PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 4, 0);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER + 7, 0, 0);
    PostThreadMessageW(GetCurrentThreadId(), WM_APP + 7, 0, 0);
    // The thread messages have no window: seen here only through the check
    // that they left the queue.
    int passes = 0;
    PumpWhileKeepingQuit([&] { return ++passes < 4; }, kFineWaitStepMs);
    MSG left{};
    EXPECT_FALSE(PeekMessageW(&left, nullptr, WM_USER + 7, WM_USER + 7, PM_NOREMOVE));
    EXPECT_FALSE(PeekMessageW(&left, nullptr, WM_APP + 7, WM_APP + 7, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageW(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(left.wParam, 4u);
    DropPendingMessages();
}

TEST(WinWaitKeepingQuit, WithoutAQuitNothingIsPostedAfterwards) {
    DropPendingMessages();
    int passes = 0;
    PumpWhileKeepingQuit([&] { return ++passes < 3; }, kFineWaitStepMs);
    MSG left{};
    EXPECT_FALSE(PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE));
}

}  // namespace
