#include <gtest/gtest.h>

#include <atomic>

#include "services/clocks/Clock.h"
#include "services/clocks/StaticClock.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TimerSentinel.h"

using namespace rg_Orvane_MingLingJi;
using testsupport::PumpUntil;
using testsupport::PumpUntilTimerSentinel;

namespace {

constexpr DWORD kGenerousMs = 5000;
// A sentinel timer several times longer than the clocks' intervals: a clock
// that still ran would have ticked before it fires.
constexpr DWORD kSentinelMs = 200;

int EntriesFor(const rg_OrvaneShiZhongLei* clock) {
    CMutexLock<CMutex> lock(rg_JuBingDuiXiangBiaoSuo);
    int count = 0;
    for (const auto& [id, owner] : rg_JuBingDuiXiangBiao)
        if (owner == clock) ++count;
    return count;
}

rg_OrvaneShiZhongLei* Registered(uint64_t id) {
    CMutexLock<CMutex> lock(rg_JuBingDuiXiangBiaoSuo);
    auto entry = rg_JuBingDuiXiangBiao.find(id);
    return entry == rg_JuBingDuiXiangBiao.end() ? nullptr : entry->second;
}

// Counts the ticks of the clocks bound to it and remembers the last sender.
class TickCounter : public Generated<TickCounter, CBaseObject> {
public:
    static constexpr char kClassName[] = "ClockTests::TickCounter";
    int OnTick(CBaseObject* sender, int, ClockTickArgs&) {
        ++ticks;
        lastSender = sender;
        return 0;
    }
    int ticks = 0;
    CBaseObject* lastSender = nullptr;
};

// Pumps until the counter moves.
bool TicksArriveWithin(const TickCounter& counter, DWORD ms) {
    const int before = counter.ticks;
    return PumpUntil([&] { return counter.ticks != before; }, ms);
}

// Pumps until a sentinel timer longer than the clock's interval has fired
// and reports whether the counter moved meanwhile (it must not).
bool TicksArriveBeforeTheSentinel(const TickCounter& counter) {
    const int before = counter.ticks;
    EXPECT_TRUE(PumpUntilTimerSentinel(kSentinelMs));
    return counter.ticks != before;
}

TEST(Clock, IntervalTable) {
    rg_OrvaneShiZhongLei clock;
    EXPECT_STREQ(clock.rg_QuBenLeiXinXi().name, "rg_Orvane_MingLingJi::rg_OrvaneShiZhongLei");
    clock.rg_ZhiShiZhongZhouQi(0);  // never started: nothing happens
    EXPECT_EQ(clock.rg_ShiZhongBiaoShi, 0u);
    EXPECT_EQ(EntriesFor(&clock), 0);

    clock.rg_ZhiShiZhongZhouQi(50);
    const uint64_t first = clock.rg_ShiZhongBiaoShi;
    ASSERT_NE(first, 0u);
    EXPECT_EQ(clock.rg_ShiZhongZhouQi, 50);
    EXPECT_EQ(Registered(first), &clock);
    EXPECT_EQ(EntriesFor(&clock), 1);

    clock.rg_ZhiShiZhongZhouQi(50);
    EXPECT_EQ(clock.rg_ShiZhongBiaoShi, first);
    EXPECT_EQ(EntriesFor(&clock), 1);

    clock.rg_ZhiShiZhongZhouQi(100);
    const uint64_t second = clock.rg_ShiZhongBiaoShi;
    ASSERT_NE(second, 0u);
    EXPECT_EQ(clock.rg_ShiZhongZhouQi, 100);
    EXPECT_EQ(Registered(second), &clock);
    EXPECT_EQ(EntriesFor(&clock), 1);  // the first id is gone (unless the system reused it)

    clock.rg_ZhiShiZhongZhouQi(0);
    EXPECT_EQ(clock.rg_ShiZhongBiaoShi, 0u);
    EXPECT_EQ(clock.rg_ShiZhongZhouQi, 0);
    EXPECT_EQ(EntriesFor(&clock), 0);

    clock.rg_ZhiShiZhongZhouQi(-5);
    EXPECT_EQ(clock.rg_ShiZhongZhouQi, -5);
    EXPECT_EQ(clock.rg_ShiZhongBiaoShi, 0u);
    EXPECT_EQ(EntriesFor(&clock), 0);
    clock.rg_ZhiShiZhongZhouQi(-5);
    EXPECT_EQ(clock.rg_ShiZhongZhouQi, -5);
    EXPECT_EQ(EntriesFor(&clock), 0);
}

TEST(Clock, TicksArriveThroughTheMessageLoop) {
    TickCounter counter;
    rg_OrvaneShiZhongLei clock;
    clock.rg_ZhouQiShiJian.Bind<&TickCounter::OnTick>(&counter);
    clock.rg_ZhiShiZhongZhouQi(20);
    EXPECT_TRUE(PumpUntil([&] { return counter.ticks >= 3; }, kGenerousMs));
    EXPECT_EQ(counter.lastSender, &clock);

    // A tick that was already due when the clock stopped finds no clock
    // either: nothing at all arrives after the stop.
    clock.rg_ZhiShiZhongZhouQi(0);
    EXPECT_FALSE(TicksArriveBeforeTheSentinel(counter));
}

TEST(Clock, DestroyedRunningClockLeavesNoEntryAndNoTick) {
    TickCounter counter;
    uint64_t id = 0;
    {
        rg_OrvaneShiZhongLei clock;
        clock.rg_ZhouQiShiJian.Bind<&TickCounter::OnTick>(&counter);
        clock.rg_ZhiShiZhongZhouQi(10);
        id = clock.rg_ShiZhongBiaoShi;
        ASSERT_TRUE(PumpUntil([&] { return counter.ticks >= 1; }, kGenerousMs));
    }
    EXPECT_EQ(Registered(id), nullptr);
    EXPECT_FALSE(TicksArriveBeforeTheSentinel(counter));
    // A tick that was queued before the clock went finds nothing.
    rg_ShiZhongHuiDiao(nullptr, WM_TIMER, static_cast<UINT_PTR>(id), 0);
    EXPECT_EQ(Registered(id), nullptr);
}

TEST(Clock, CopyStartsStoppedAndLeavesTheOriginalRunning) {
    TickCounter original;
    TickCounter copied;
    rg_OrvaneShiZhongLei clock;
    clock.rg_FuJiaWenBen = L"note";
    clock.rg_ZhouQiShiJian.Bind<&TickCounter::OnTick>(&original);
    clock.rg_ZhiShiZhongZhouQi(10);
    const uint64_t id = clock.rg_ShiZhongBiaoShi;
    {
        rg_OrvaneShiZhongLei copy(clock);
        copy.rg_ZhouQiShiJian.Bind<&TickCounter::OnTick>(&copied);
        EXPECT_EQ(copy.rg_ShiZhongBiaoShi, 0u);
        EXPECT_EQ(copy.rg_ShiZhongZhouQi, 0);
        EXPECT_EQ(copy.rg_FuJiaWenBen, L"note");
        EXPECT_EQ(EntriesFor(&copy), 0);
        auto* clone = static_cast<rg_OrvaneShiZhongLei*>(clock.rg_KeLong());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->rg_ShiZhongBiaoShi, 0u);
        clone->rg_ShanChu();
        // The copy can be started on its own timer.
        copy.rg_ZhiShiZhongZhouQi(10);
        EXPECT_NE(copy.rg_ShiZhongBiaoShi, 0u);
        EXPECT_NE(copy.rg_ShiZhongBiaoShi, id);
        EXPECT_TRUE(PumpUntil([&] { return copied.ticks >= 1; }, kGenerousMs));
    }
    // Destroying the copies did not stop the original.
    EXPECT_EQ(Registered(id), &clock);
    EXPECT_TRUE(TicksArriveWithin(original, kGenerousMs));
}

TEST(Clock, ResetAndCopyIntoStopAndUnregisterFirst) {
    TickCounter counter;
    rg_OrvaneShiZhongLei clock;
    clock.rg_ZhouQiShiJian.Bind<&TickCounter::OnTick>(&counter);
    clock.rg_ZhiShiZhongZhouQi(10);
    const uint64_t id = clock.rg_ShiZhongBiaoShi;
    ASSERT_TRUE(PumpUntil([&] { return counter.ticks >= 1; }, kGenerousMs));

    clock.rg_ChongZhi();
    EXPECT_EQ(clock.rg_ShiZhongBiaoShi, 0u);
    EXPECT_EQ(clock.rg_ShiZhongZhouQi, 0);
    EXPECT_EQ(Registered(id), nullptr);
    EXPECT_FALSE(TicksArriveBeforeTheSentinel(counter));

    // A reset clock starts again normally, its event binding kept.
    clock.rg_ZhiShiZhongZhouQi(10);
    EXPECT_TRUE(TicksArriveWithin(counter, kGenerousMs));

    rg_OrvaneShiZhongLei other;
    other.rg_ZhiShiZhongZhouQi(30);
    const uint64_t running = clock.rg_ShiZhongBiaoShi;
    ASSERT_TRUE(clock.rg_FuZhiZi(other));
    EXPECT_EQ(Registered(running), nullptr);
    EXPECT_EQ(clock.rg_ShiZhongBiaoShi, 0u);
    EXPECT_EQ(EntriesFor(&other), 1);
}

std::atomic<int> g_staticTicks{0};
void CALLBACK CountStaticTick(HWND, UINT, UINT_PTR, DWORD) { ++g_staticTicks; }

TEST(StaticClock, CallsItsProcedureAndCopiesStartStopped) {
    g_staticTicks = 0;
    rg_OrvaneShiZhongJingTaiLei clock;
    EXPECT_STREQ(clock.rg_QuBenLeiXinXi().name, "rg_Orvane_MingLingJi::rg_OrvaneShiZhongJingTaiLei");
    clock.rg_HuiDiaoGuoCheng = &CountStaticTick;
    clock.rg_ZhiShiZhongZhouQi(10);
    ASSERT_NE(clock.rg_ShiZhongBiaoShi, 0u);
    EXPECT_TRUE(PumpUntil([] { return g_staticTicks >= 2; }, kGenerousMs));

    {
        rg_OrvaneShiZhongJingTaiLei copy(clock);
        EXPECT_EQ(copy.rg_HuiDiaoGuoCheng, &CountStaticTick);
        EXPECT_EQ(copy.rg_ShiZhongBiaoShi, 0u);
        copy.rg_ZhiShiZhongZhouQi(0);  // must not kill the original's timer
    }
    const int before = g_staticTicks;
    EXPECT_TRUE(PumpUntil([&] { return g_staticTicks > before; }, kGenerousMs));

    clock.rg_ZhiShiZhongZhouQi(0);
    EXPECT_EQ(clock.rg_ShiZhongBiaoShi, 0u);
    const int stopped = g_staticTicks;
    EXPECT_TRUE(PumpUntilTimerSentinel(kSentinelMs));
    EXPECT_EQ(g_staticTicks, stopped);
}

// Its ticks are WM_TIMER messages of this thread that name no procedure, so
// dispatching them calls nothing.
TEST(StaticClock, WithoutProcedureItStillRunsAndCallsNothing) {
    rg_OrvaneShiZhongJingTaiLei clock;
    clock.rg_ZhiShiZhongZhouQi(10);
    const UINT_PTR id = static_cast<UINT_PTR>(clock.rg_ShiZhongBiaoShi);
    ASSERT_NE(id, 0u);
    MSG tick{};
    bool seen = false;
    const ULONGLONG deadline = GetTickCount64() + kGenerousMs;
    while (!seen && GetTickCount64() < deadline) {
        if (!PeekMessageW(&tick, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            Sleep(5);
            continue;
        }
        seen = tick.hwnd == nullptr && tick.wParam == id;
        DispatchMessageW(&tick);
    }
    ASSERT_TRUE(seen);
    EXPECT_EQ(tick.lParam, 0);
    clock.rg_ZhiShiZhongZhouQi(0);
    EXPECT_EQ(clock.rg_ShiZhongBiaoShi, 0u);
}

}  // namespace
