#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

#include "base/Random.h"
#include "base/RuntimeException.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TextBytes.h"
#include "tests/support/UnixCommand.h"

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

// Worked out by hand from the C library's generator (state = state * 214013
// + 2531011, each draw bits 16-30 of the state): seed 1 draws 41 then 18467,
// so the value is (41 << 16) | 18467 = 2705443; seed 42 draws 175, 400
// (11469200); seed 123456 draws 9977, 22818 (653875490). The span of the
// widest bounds wraps in 32 bits: -2000000000..2000000000 gives 4000000001,
// that is -294967295, and the remainder keeps the value's sign; the whole
// 32-bit range gives 0 and the value is returned as drawn; INT_MIN..INT_MAX-1
// gives -1 and leaves only the low bound.
TEST(RandomBetween, DrawsTwiceAndReducesIntoTheOrderedBounds) {
    std::srand(1);
    const int first = std::rand();
    const int second = std::rand();
    ASSERT_EQ(first, 41) << "not the C library generator these rows were worked out for";
    ASSERT_EQ(second, 18467);

    const struct {
        unsigned seed;
        int32_t a, b;
        int32_t drawn;
    } cases[] = {
        {1, 1, 6, 2},
        {1, 6, 1, 2},
        {1, -5, 5, -1},
        {1, 0, 0, 0},
        {1, 100, 100000, 8216},
        {1, -2000000000, 2000000000, -1997294557},
        {1, INT_MIN, INT_MAX, 2705443},
        {1, INT_MIN, INT_MAX - 1, INT_MIN},
        {42, 1, 6, 3},
        {42, -5, 5, 1},
        {42, 100, 100000, 80586},
        {42, 2000000000, -2000000000, -1988530800},
        {42, INT_MAX, INT_MIN, 11469200},
        {123456, 6, 1, 3},
        {123456, -5, 5, -1},
        {123456, 100, 100000, 23545},
        {123456, -2000000000, 2000000000, -1936059100},
        {123456, INT_MIN, INT_MAX, 653875490},
    };
    for (const auto& c : cases) {
        SeedRandom(c.seed);
        EXPECT_TRUE(RandomSeeded());
        EXPECT_EQ(RandomBetween(c.a, c.b), c.drawn) << c.seed << " " << c.a << " " << c.b;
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

namespace {

constexpr wchar_t kZoneVariable[] = L"KESTRUM_TIME_ZONE_CHILD";
constexpr DWORD kPassedInDaylightTime = 78;

// Wine takes the time zone from TZ. Biases are minutes west of UTC; both
// zones with daylight time move their clocks by an hour (bias -60).
const struct ZoneCase {
    const wchar_t* zone;
    LONG bias;
    bool hasDaylightTime;
} kZones[] = {
    {L"UTC", 0, false},
    {L"Asia/Shanghai", -480, false},
    {L"Etc/GMT+5", 300, false},
    {L"America/New_York", 300, true},
    {L"Australia/Sydney", -600, true},
};

}  // namespace

// The child half of UnixTimeSeconds.IsTheLocalClockWithTheStandardBiasOnly:
// runs in the zone the parent names; exits with kPassedInDaylightTime when
// it passed while daylight time was in force there.
TEST(UnixTimeSecondsChild, InTheZoneItWasStartedIn) {
    wchar_t zone[64] = {};
    if (GetEnvironmentVariableW(kZoneVariable, zone, 64) == 0)
        GTEST_SKIP() << "runs only as the child of UnixTimeSeconds.IsTheLocalClockWithTheStandardBiasOnly";
    const ZoneCase* row = nullptr;
    for (const ZoneCase& c : kZones)
        if (std::wstring(zone) == c.zone) row = &c;
    ASSERT_NE(row, nullptr);
    TIME_ZONE_INFORMATION info;
    const DWORD kind = GetTimeZoneInformation(&info);
    ASSERT_EQ(info.Bias, row->bias) << "the child does not run in its zone";
    const bool daylight = kind == TIME_ZONE_ID_DAYLIGHT;
    EXPECT_TRUE(!daylight || row->hasDaylightTime);
    // UTC seconds, plus the hour the daylight clock runs ahead: the standard
    // bias alone is taken off the local clock.
    const int64_t expected = static_cast<int64_t>(std::time(nullptr)) + (daylight ? 3600 : 0);
    EXPECT_NEAR(static_cast<double>(UnixTimeSeconds()), static_cast<double>(expected), 2.0);
    if (daylight && !HasFailure()) ExitProcess(kPassedInDaylightTime);
}

TEST(UnixTimeSeconds, IsTheLocalClockWithTheStandardBiasOnly) {
    if (GetEnvironmentVariableW(kZoneVariable, nullptr, 0) != 0) GTEST_SKIP();
    if (testsupport::UnixPathFromDos(L"C:\\").empty()) GTEST_SKIP() << "not running under Wine";
    bool sawDaylightTime = false;
    for (const ZoneCase& c : kZones) {
        std::string output;
        const int status = testsupport::RunSelfUnderWine(
            L"TZ=" + std::wstring(c.zone) + L" " + kZoneVariable + L"=" + c.zone, L"UnixTimeSecondsChild.*", 60000,
            &output);
        EXPECT_TRUE(status == 0 || status == static_cast<int>(kPassedInDaylightTime))
            << testsupport::Utf8(c.zone) << "\n" << output;
        sawDaylightTime = sawDaylightTime || status == static_cast<int>(kPassedInDaylightTime);
    }
    // New York keeps daylight time from March to November, Sydney from
    // October to April: on any day one of them does.
    EXPECT_TRUE(sawDaylightTime);
}
