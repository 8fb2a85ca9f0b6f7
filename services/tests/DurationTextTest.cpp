#include "services/clocks/DurationText.h"

#include <gtest/gtest.h>

namespace {

using rg_Orvane_MingLingJi::rg_ShiChangZhuanWenBen;

struct DurationCase {
    int64_t milliseconds;
    int32_t zeroSeconds;
    const wchar_t* expected;
};

TEST(DurationText, ExactForm) {
    // A month counts 30 days and a year twelve such months, so 365 days read as one year and 5
    // days. Left-over milliseconds are dropped once there is a full second: 1999 gives "1 秒".
    const DurationCase cases[] = {
        {0, 0, L"0 毫秒"},
        {999, 0, L"999 毫秒"},
        {500, 1, L"0 秒"},
        {1000, 0, L"1 秒"},
        {1999, 0, L"1 秒"},
        {60000, 0, L"1 分钟"},
        {61000, 0, L"1 分钟 1 秒"},
        {3600000, 0, L"1 小时"},
        {3661000, 0, L"1 小时 1 分钟 1 秒"},
        {86403000, 0, L"1 天 3 秒"},
        {90061001, 0, L"1 天 1 小时 1 分钟 1 秒"},
        {2592000000LL, 0, L"1 月"},
        {31104000000LL, 0, L"1 年"},
        {31536000000LL, 0, L"1 年 5 天"},
        {-500, 0, L"-500 毫秒"},
        {-500, 1, L"0 秒"},
        {-1000, 0, L""},
        {-90061001, 1, L""},
        {1000, 1, L"1 秒"},
        {-5, 0, L"-5 毫秒"},
    };
    for (const DurationCase& c : cases) {
        EXPECT_EQ(rg_ShiChangZhuanWenBen(c.milliseconds, 1, c.zeroSeconds), c.expected)
            << c.milliseconds << " flag " << c.zeroSeconds;
    }
}

TEST(DurationText, RoundedForm) {
    // The unit is chosen before rounding: 59999 ms is still below a minute, so its 59.999 seconds
    // round to "60 秒" and do not become "1 分".
    const DurationCase cases[] = {
        {0, 0, L"0 毫秒"},
        {999, 0, L"999 毫秒"},
        {1000, 0, L"1 秒"},
        {1500, 0, L"1.5 秒"},
        {59999, 0, L"60 秒"},
        {60000, 0, L"1 分"},
        {61000, 0, L"1.02 分"},
        {3599999, 0, L"60 分"},
        {3661000, 0, L"1.02 小时"},
        {90061001, 0, L"1.04 天"},
        {31536000000LL, 0, L"1.01 年"},
        {-5000, 0, L"-5000 毫秒"},
        // The flag is not read by the rounded form.
        {500, 1, L"500 毫秒"},
        {1234, 0, L"1.23 秒"},
        {1235, 0, L"1.24 秒"},
        {2592000000LL, 0, L"1 月"},
    };
    for (const DurationCase& c : cases) {
        EXPECT_EQ(rg_ShiChangZhuanWenBen(c.milliseconds, 0, c.zeroSeconds), c.expected)
            << c.milliseconds;
    }
}

TEST(DurationText, AnyNonZeroExactSelectsExactForm) {
    EXPECT_EQ(rg_ShiChangZhuanWenBen(61000, -7, 0), L"1 分钟 1 秒");
}

}  // namespace
