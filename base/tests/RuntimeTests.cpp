#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <cstdlib>
#include <ctime>

#include "base/Random.h"
#include "base/RuntimeException.h"

TEST(RuntimeException, KeepsCodeAndDescriptionAndFormsItsText) {
    const struct {
        CRuntimeException error;
        int code;
        const wchar_t* text;
    } cases[] = {
        {CRuntimeException(5, L"x"), 5, L"代码: 5; 描述: x"},
        {CRuntimeException(L"只有描述"), -1, L"代码: -1; 描述: 只有描述"},
        {CRuntimeException(0, L""), 0, L"代码: 0; 描述: "},
        {CRuntimeException(INT_MIN, L"a; b"), INT_MIN, L"代码: -2147483648; 描述: a; b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.Code(), c.code);
        EXPECT_EQ(c.error.ToText(), c.text);
    }
}

namespace {

// The documented draw, worked out from the C library's own sequence.
int32_t ExpectedDraw(unsigned seed, int32_t lo, int32_t hi) {
    std::srand(seed);
    const uint32_t r1 = static_cast<uint32_t>(std::rand());
    const uint32_t r2 = static_cast<uint32_t>(std::rand());
    const int32_t value = static_cast<int32_t>((r1 << 16) | (r2 & 0xFFFF));
    // 32-bit signed arithmetic: a span wider than INT32_MAX wraps, the whole
    // range wraps to 0 and leaves the value as drawn.
    const int32_t range = static_cast<int32_t>(static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u);
    if (range == 0) return value;
    return static_cast<int32_t>(static_cast<uint32_t>(lo) + static_cast<uint32_t>(value % range));
}

}  // namespace

TEST(RandomBetween, DrawsTwiceAndReducesIntoTheOrderedBounds) {
    const struct {
        int32_t a, b;
    } cases[] = {{1, 6}, {6, 1}, {-5, 5}, {0, 0}, {100, 100000}, {-2000000000, 2000000000}, {INT_MIN, INT_MAX}};
    for (unsigned seed : {1u, 42u, 123456u}) {
        for (const auto& c : cases) {
            const int32_t lo = c.a < c.b ? c.a : c.b;
            const int32_t hi = c.a < c.b ? c.b : c.a;
            const int32_t expected = ExpectedDraw(seed, lo, hi);
            SeedRandom(seed);
            EXPECT_TRUE(RandomSeeded());
            const int32_t drawn = RandomBetween(c.a, c.b);
            EXPECT_EQ(drawn, expected) << seed << " " << c.a << " " << c.b;
            EXPECT_GE(drawn, lo);
            EXPECT_LE(drawn, hi);
        }
    }
}

TEST(RandomBetween, StaysInsideSmallBoundsOverManyDraws) {
    SeedRandom(7);
    bool seen[6] = {};
    for (int i = 0; i < 600; ++i) {
        const int32_t drawn = RandomBetween(6, 1);
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 6);
        seen[drawn - 1] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

TEST(UnixTimeSeconds, IsTheLocalClockWithTheStandardBiasOnly) {
    TIME_ZONE_INFORMATION zone;
    const DWORD kind = GetTimeZoneInformation(&zone);
    // Local time plus the standard bias is UTC, less the daylight bias when
    // daylight time is in force.
    const int64_t daylight = kind == TIME_ZONE_ID_DAYLIGHT ? static_cast<int64_t>(zone.DaylightBias) * 60 : 0;
    const int64_t expected = static_cast<int64_t>(std::time(nullptr)) - daylight;
    EXPECT_NEAR(static_cast<double>(UnixTimeSeconds()), static_cast<double>(expected), 2.0);
}
