#include "services/clocks/Stopwatch.h"

#include <gtest/gtest.h>

#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"

namespace {

using namespace rg_Orvane_MingLingJi;

class ClockSeams : public RealSeams {
public:
    DWORD now = 100000;
    DWORD GetTickCount() override { return now; }
};

TEST(Stopwatch, ReadingRestartsAndFormatsTheRoundedDuration) {
    ClockSeams clock;
    ScopedSeams scope(clock);
    rg_OrvaneShiJianCeLiangLei watch;
    EXPECT_EQ(watch.m_mark, 100000);
    clock.now += 250;
    EXPECT_EQ(watch.rg_QuYongShi(L"读取", false), L"读取用时 250 毫秒");
    EXPECT_EQ(watch.m_mark, 100250);
    clock.now += 1500;
    EXPECT_EQ(watch.rg_QuYongShi(L"", true), L"用时 1.5 秒");
    // A restart by storing the tick count.
    clock.now += 61000;
    watch.m_mark = clock.now - 10;
    EXPECT_EQ(watch.rg_QuYongShi(L"x", true), L"x用时 10 毫秒");
    // The reset stopwatch starts at the moment of the reset.
    clock.now = 5000;
    watch.rg_ChongZhi();
    EXPECT_EQ(watch.m_mark, 5000);
    EXPECT_FALSE(watch.m_outputBox.HasWindow());
}

TEST(Stopwatch, LinesGoToTheOutputBoxOnceItHasAWindow) {
    ClockSeams clock;
    ScopedSeams scope(clock);
    CWinForm host;
    ASSERT_TRUE(host.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 300, 200, 0));
    rg_OrvaneShiJianCeLiangLei watch;
    watch.m_outputBox.SetMultiLine(true);
    ASSERT_TRUE(watch.m_outputBox.rg_ChuangJianChuangKou(host.Hwnd(), nullptr, 0, 0, 280, 180, 101));
    watch.m_outputBox.SetText(L"start\r\n");
    clock.now += 20;
    watch.rg_QuYongShi(L"a", false);
    clock.now += 30;
    watch.rg_QuYongShi(L"b", true);
    clock.now += 40;
    EXPECT_EQ(watch.rg_QuYongShi(L"c", false), L"c用时 40 毫秒");
    EXPECT_EQ(watch.m_outputBox.Text(), L"start\r\na用时 20 毫秒\r\nc用时 40 毫秒\r\n");
}

}  // namespace
