#include "services/clocks/Stopwatch.h"

#include <gtest/gtest.h>

#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"
#include "tests/support/InputSeams.h"

namespace {

using namespace rg_Orvane_MingLingJi;

TEST(Stopwatch, ReadingRestartsAndFormatsTheRoundedDuration) {
    testsupport::InputSeams clock;
    clock.FakeTicks(100000);
    ScopedSeams scope(clock);
    rg_OrvaneShiJianCeLiangLei watch;
    EXPECT_EQ(watch.m_mark, 100000);
    clock.ticks += 250;
    EXPECT_EQ(watch.rg_QuYongShi(L"读取", false), L"读取用时 250 毫秒");
    EXPECT_EQ(watch.m_mark, 100250);
    clock.ticks += 1500;
    EXPECT_EQ(watch.rg_QuYongShi(L"", true), L"用时 1.5 秒");
    // A restart by storing the tick count.
    clock.ticks += 61000;
    watch.m_mark = clock.ticks - 10;
    EXPECT_EQ(watch.rg_QuYongShi(L"x", true), L"x用时 10 毫秒");
    // The reset stopwatch starts at the moment of the reset.
    clock.ticks = 5000;
    watch.rg_ChongZhi();
    EXPECT_EQ(watch.m_mark, 5000);
    EXPECT_FALSE(watch.m_outputBox.HasWindow());
}

TEST(Stopwatch, LinesGoToTheOutputBoxOnceItHasAWindow) {
    testsupport::InputSeams clock;
    clock.FakeTicks(100000);
    ScopedSeams scope(clock);
    CWinForm host;
    ASSERT_TRUE(host.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 300, 200, 0));
    rg_OrvaneShiJianCeLiangLei watch;
    watch.m_outputBox.SetMultiLine(true);
    ASSERT_TRUE(watch.m_outputBox.rg_ChuangJianChuangKou(host.Hwnd(), nullptr, 0, 0, 280, 180, 101));
    watch.m_outputBox.SetText(L"start\r\n");
    clock.ticks += 20;
    watch.rg_QuYongShi(L"a", false);
    clock.ticks += 30;
    watch.rg_QuYongShi(L"b", true);
    clock.ticks += 40;
    EXPECT_EQ(watch.rg_QuYongShi(L"c", false), L"c用时 40 毫秒");
    EXPECT_EQ(watch.m_outputBox.Text(), L"start\r\na用时 20 毫秒\r\nc用时 40 毫秒\r\n");
}

}  // namespace
