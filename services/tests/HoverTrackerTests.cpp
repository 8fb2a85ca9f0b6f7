#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win/WinControl.h"
#include "services/window/HoverTracker.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TimerSentinel.h"
#include "tests/support/WindowPoints.h"

using namespace rg_Orvane_MingLingJi;
using testsupport::PumpUntil;
using testsupport::PumpUntilTimerSentinel;

namespace {

// Upper limit for waits that end as soon as their condition holds; only a failing wait uses it up.
constexpr DWORD kGenerousMs = 3000;
// The poll runs every 50 ms; under Wine and a loaded machine a leave may take
// a few polls, but never this long.
constexpr DWORD kLeaveBoundMs = 1000;
// A sentinel timer of four poll intervals: a poll that is due has run before
// it fires, so a leave that was going to come has come.
constexpr DWORD kSentinelMs = 4 * rg_OrvaneYiRuYiChuShiJianLei::kPollIntervalMs;

// One list takes both kinds, so the order of enter and leave can be checked. The pointers are only
// compared.
struct Event {
    std::string kind;
    CWinControl* window;
    CWinControl* sameWindow;
    int32_t value;
};

class HoverRecorder : public Generated<HoverRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "HoverTrackerTests::HoverRecorder";
    int OnEnter(CBaseObject*, int, HoverEnterArgs& e) {
        events.push_back({"enter", e.window, e.sameWindow, e.value});
        return 0;
    }
    int OnLeave(CBaseObject*, int, HoverLeaveArgs& e) {
        events.push_back({"leave", e.window, e.sameWindow, e.value});
        // Taken inside the event, so the time the waiting loop needs to notice it does not count
        // in the measured delay.
        leaveTick = GetTickCount();
        return 0;
    }
    std::vector<Event> events;
    DWORD leaveTick = 0;
};

class HoverTrackerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_w.rg_ChuangJianChuangKou(nullptr, nullptr, kWLeft, kTop, kWidth, kHeight, 0));
        ASSERT_TRUE(m_v.rg_ChuangJianChuangKou(nullptr, nullptr, kVLeft, kTop, kWidth, kHeight, 0));
        ShowWindow(m_w.Hwnd(), SW_SHOWNA);
        ShowWindow(m_v.Hwnd(), SW_SHOWNA);
        m_tracker.rg_YiRuShiJian.Bind<&HoverRecorder::OnEnter>(&m_recorder);
        m_tracker.rg_YiChuShiJian.Bind<&HoverRecorder::OnLeave>(&m_recorder);
        testsupport::PumpPending();
    }
    void TearDown() override {
        // Stopped before the windows go, so that no poll runs for a destroyed one.
        m_tracker.rg_LunXunShiZhong.rg_ZhiShiZhongZhouQi(0);
        // GoogleTest calls TearDown even after a failed SetUp, when a window may not exist.
        if (m_w.Hwnd()) DestroyWindow(m_w.Hwnd());
        if (m_v.Hwnd()) DestroyWindow(m_v.Hwnd());
    }

    // Puts the real cursor at a client point of a window and reports it.
    int32_t MoveOver(CWinControl& window, int x, int y) {
        const POINT screen = testsupport::ScreenPointOf(window.Hwnd(), x, y);
        EXPECT_TRUE(SetCursorPos(screen.x, screen.y));
        EXPECT_TRUE(PumpUntil([&] {
            POINT now;
            return GetCursorPos(&now) && now.x == screen.x && now.y == screen.y;
        }, kGenerousMs));
        return m_tracker.rg_ChuLiShuBiaoYiDong(&window, x, y);
    }
    // Puts the real cursor at a screen point and waits until the system reports it there.
    void MoveCursorTo(int screenX, int screenY) {
        EXPECT_TRUE(SetCursorPos(screenX, screenY));
        EXPECT_TRUE(PumpUntil([&] {
            POINT now;
            return GetCursorPos(&now) && now.x == screenX && now.y == screenY;
        }, kGenerousMs));
    }
    int OuterWidth(CWinControl& window) {
        RECT rect;
        GetWindowRect(window.Hwnd(), &rect);
        return rect.right - rect.left;
    }
    int OuterHeight(CWinControl& window) {
        RECT rect;
        GetWindowRect(window.Hwnd(), &rect);
        return rect.bottom - rect.top;
    }

    // The windows span 100 to 300 and 400 to 600 across, leaving a gap in which the cursor is over
    // neither.
    static constexpr int kWLeft = 100;
    static constexpr int kVLeft = 400;
    static constexpr int kTop = 100;
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;

    // Members are destroyed in reverse order, so the tracker goes first, while the controls and
    // the recorder it points to still exist.
    CWinControl m_w;
    CWinControl m_v;
    HoverRecorder m_recorder;
    rg_OrvaneYiRuYiChuShiJianLei m_tracker;
};

TEST_F(HoverTrackerTest, EnterOnFirstReportThenLeaveSoonAfterTheCursorLeaves) {
    EXPECT_EQ(MoveOver(m_w, 5, 5), 1);
    ASSERT_EQ(m_recorder.events.size(), 1u);
    EXPECT_EQ(m_recorder.events[0].kind, "enter");
    EXPECT_EQ(m_recorder.events[0].window, &m_w);
    EXPECT_EQ(m_recorder.events[0].sameWindow, &m_w);
    EXPECT_EQ(m_recorder.events[0].value, 0);
    EXPECT_EQ(m_tracker.rg_LunXunShiZhong.rg_ShiZhongZhouQi, 50);
    EXPECT_EQ(m_tracker.rg_GenZongChuangKou, &m_w);
    EXPECT_EQ(m_tracker.rg_ZaiChuangKouNei, 1);

    EXPECT_EQ(MoveOver(m_w, 20, 30), 0);
    EXPECT_TRUE(PumpUntilTimerSentinel(kSentinelMs));  // polls with the cursor inside
    EXPECT_EQ(m_recorder.events.size(), 1u);

    const DWORD left = GetTickCount();
    // x is 100 + 200 + 50 = 350 and y is 100 + 150 + 50 = 300: past the first window's edges and
    // short of the second, which starts at 400.
    MoveCursorTo(kWLeft + kWidth + 50, kTop + kHeight + 50);
    ASSERT_TRUE(PumpUntil([&] { return m_recorder.events.size() == 2; }, kGenerousMs));
    EXPECT_LE(m_recorder.leaveTick - left, kLeaveBoundMs);
    EXPECT_EQ(m_recorder.events[1].kind, "leave");
    EXPECT_EQ(m_recorder.events[1].window, &m_w);
    EXPECT_EQ(m_recorder.events[1].sameWindow, &m_w);
    EXPECT_EQ(m_recorder.events[1].value, 0);
    EXPECT_EQ(m_tracker.rg_LunXunShiZhong.rg_ShiZhongZhouQi, 0);
    EXPECT_EQ(m_tracker.rg_GenZongChuangKou, nullptr);
    EXPECT_EQ(m_tracker.rg_ZaiChuangKouNei, 0);

    // The leave cleared the tracked window, so the same window counts as newly entered.
    EXPECT_EQ(MoveOver(m_w, 6, 6), 1);
    ASSERT_EQ(m_recorder.events.size(), 3u);
    EXPECT_EQ(m_recorder.events[2].kind, "enter");
}

TEST_F(HoverTrackerTest, ReportOverAnotherWindowLeavesTheFirstThenEntersTheSecond) {
    ASSERT_EQ(MoveOver(m_w, 5, 5), 1);
    // The leave may come from a poll while MoveOver pumps or from the report itself; either way
    // there is exactly one, ahead of the enter.
    EXPECT_EQ(MoveOver(m_v, 5, 5), 1);
    ASSERT_EQ(m_recorder.events.size(), 3u);
    EXPECT_EQ(m_recorder.events[1].kind, "leave");
    EXPECT_EQ(m_recorder.events[1].window, &m_w);
    EXPECT_EQ(m_recorder.events[2].kind, "enter");
    EXPECT_EQ(m_recorder.events[2].window, &m_v);
    EXPECT_EQ(m_tracker.rg_GenZongChuangKou, &m_v);
}

TEST_F(HoverTrackerTest, PointsOutsideTheReportedWindowAreIgnored) {
    const int width = OuterWidth(m_w);
    const int height = OuterHeight(m_w);
    // The cursor is not moved here: the reported point alone is outside, so no event may be raised
    // and the polling must not start.
    EXPECT_EQ(m_tracker.rg_ChuLiShuBiaoYiDong(&m_w, -1, 5), 0);
    EXPECT_EQ(m_tracker.rg_ChuLiShuBiaoYiDong(&m_w, width, 5), 0);
    EXPECT_EQ(m_tracker.rg_ChuLiShuBiaoYiDong(&m_w, 5, height), 0);
    EXPECT_EQ(m_tracker.rg_ChuLiShuBiaoYiDong(&m_w, 5, -1), 0);
    EXPECT_TRUE(m_recorder.events.empty());
    EXPECT_EQ(m_tracker.rg_LunXunShiZhong.rg_ShiZhongZhouQi, 0);

    struct Case {
        int32_t extraWidth, extraHeight, x, y;
        bool outside;
    };
    // A point is inside while 0 <= x < width + extra width, and likewise for y. With 10 extra,
    // width + 9 is the last column inside. The extras leave the left and top edges where they are,
    // so -1 stays outside.
    const Case cases[] = {
        {0, 0, 0, 0, false},
        {0, 0, width - 1, height - 1, false},
        {0, 0, width, 0, true},
        {0, 0, 0, height, true},
        {10, 0, width + 9, 0, false},
        {10, 0, width + 10, 0, true},
        {0, 7, 0, height + 6, false},
        {0, 7, 0, height + 7, true},
        {10, 7, -1, 0, true},
        {10, 7, 0, -1, true},
    };
    for (const Case& c : cases) {
        m_tracker.rg_KuoZhanKuanDu = c.extraWidth;
        m_tracker.rg_KuoZhanGaoDu = c.extraHeight;
        EXPECT_EQ(m_tracker.rg_ShiFouZaiChuangKouWai(c.x, c.y, &m_w), c.outside)
            << c.extraWidth << " " << c.extraHeight << " " << c.x << " " << c.y;
    }
    // A control without a window has no size: every point is outside.
    CWinControl windowless;
    m_tracker.rg_KuoZhanKuanDu = 0;
    m_tracker.rg_KuoZhanGaoDu = 0;
    EXPECT_TRUE(m_tracker.rg_ShiFouZaiChuangKouWai(0, 0, &windowless));
}

TEST_F(HoverTrackerTest, ExtendedWidthKeepsTrackingBeyondTheRightEdge) {
    m_tracker.rg_KuoZhanKuanDu = 10;
    const int width = OuterWidth(m_w);
    // A report in the extra strip is accepted.
    EXPECT_EQ(m_tracker.rg_ChuLiShuBiaoYiDong(&m_w, width + 9, 5), 1);
    m_tracker.rg_LunXunShiZhong.rg_ZhiShiZhongZhouQi(0);
    m_tracker.rg_GenZongChuangKou = nullptr;
    m_recorder.events.clear();

    ASSERT_EQ(MoveOver(m_w, width - 5, 20), 1);
    RECT outer;
    GetWindowRect(m_w.Hwnd(), &outer);
    const POINT client = testsupport::ScreenPointOf(m_w.Hwnd(), 0, 0);
    // Five pixels beyond the right edge of the outer size, still within the extra ten.
    MoveCursorTo(client.x + width + 4, client.y + 20);
    EXPECT_TRUE(PumpUntilTimerSentinel(kSentinelMs));
    EXPECT_EQ(m_recorder.events.size(), 1u);
    MoveCursorTo(client.x + width + 30, client.y + 20);
    ASSERT_TRUE(PumpUntil([&] { return m_recorder.events.size() == 2; }, kGenerousMs));
    EXPECT_EQ(m_recorder.events[1].kind, "leave");
}

TEST_F(HoverTrackerTest, ReportAfterTheWindowMovedRefreshesTheReferencePoint) {
    ASSERT_EQ(MoveOver(m_w, 5, 5), 1);
    const int32_t oldLeft = m_tracker.rg_ChuangKouZuoBian;
    // After this move the stored left edge no longer fits; the next report notices it and stores
    // the edge, the client point and the cursor anew, without a second enter.
    SetWindowPos(m_w.Hwnd(), nullptr, kWLeft + 40, kTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(MoveOver(m_w, 7, 8), 0);
    EXPECT_EQ(m_tracker.rg_ChuangKouZuoBian, oldLeft + 40);
    EXPECT_EQ(m_tracker.rg_KeHuQuX, 7);
    EXPECT_EQ(m_tracker.rg_KeHuQuY, 8);
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(m_tracker.rg_GuangBiaoX, cursor.x);
    // Unmoved: a report changes nothing.
    EXPECT_EQ(m_tracker.rg_ChuLiShuBiaoYiDong(&m_w, 50, 50), 0);
    EXPECT_EQ(m_tracker.rg_KeHuQuX, 7);
    EXPECT_EQ(m_recorder.events.size(), 1u);
    // Still inside at the new place: no leave.
    EXPECT_TRUE(PumpUntilTimerSentinel(kSentinelMs));
    EXPECT_EQ(m_recorder.events.size(), 1u);
}

TEST_F(HoverTrackerTest, DestroyingATrackingTrackerRaisesNoLeaveAndStopsPolling) {
    HoverRecorder recorder;
    uint64_t id = 0;
    {
        rg_OrvaneYiRuYiChuShiJianLei tracker;
        tracker.rg_YiChuShiJian.Bind<&HoverRecorder::OnLeave>(&recorder);
        // The real cursor may be elsewhere, but no messages are pumped before the tracker is
        // destroyed, so no poll can raise a leave meanwhile.
        ASSERT_EQ(tracker.rg_ChuLiShuBiaoYiDong(&m_w, 5, 5), 1);
        id = tracker.rg_LunXunShiZhong.rg_ShiZhongBiaoShi;
        ASSERT_NE(id, 0u);
    }
    {
        // The id was saved because the tracker is gone by now; its clock must have left the shared
        // table, which is read under its lock.
        CMutexLock<CMutex> lock(rg_JuBingDuiXiangBiaoSuo);
        EXPECT_EQ(rg_JuBingDuiXiangBiao.count(id), 0u);
    }
    // This point is outside both windows, so a poll still alive would raise the leave that must
    // not come.
    MoveCursorTo(5, 5);
    EXPECT_TRUE(PumpUntilTimerSentinel(kSentinelMs));
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(HoverTrackerTest, CopyOfATrackingTrackerHasAStoppedClockAndNoBindings) {
    ASSERT_EQ(MoveOver(m_w, 5, 5), 1);
    rg_OrvaneYiRuYiChuShiJianLei copy(m_tracker);
    EXPECT_EQ(copy.rg_GenZongChuangKou, &m_w);
    EXPECT_EQ(copy.rg_KeHuQuX, 5);
    EXPECT_EQ(copy.rg_LunXunShiZhong.rg_ShiZhongBiaoShi, 0u);
    EXPECT_EQ(copy.rg_LunXunShiZhong.rg_ShiZhongZhouQi, 0);
    EXPECT_FALSE(copy.rg_YiRuShiJian.IsBound());
    EXPECT_NE(m_tracker.rg_LunXunShiZhong.rg_ShiZhongBiaoShi, 0u);
    // The copy's own clock reaches the copy: a report makes it track anew.
    HoverRecorder recorder;
    // Only leave is bound, so the enter raised by the report is not listed: the first entry is the
    // leave for the carried-over window, the second comes from the copy's own poll.
    copy.rg_YiChuShiJian.Bind<&HoverRecorder::OnLeave>(&recorder);
    EXPECT_EQ(copy.rg_ChuLiShuBiaoYiDong(&m_w, 5, 5), 1);
    ASSERT_EQ(recorder.events.size(), 1u);  // leave for the window it carried over
    MoveCursorTo(kWLeft + kWidth + 50, kTop + kHeight + 50);
    EXPECT_TRUE(PumpUntil([&] { return recorder.events.size() == 2; }, kGenerousMs));
}

}  // namespace
