#include "base/Random.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<bool> g_seeded{false};
}

void SeedRandom(unsigned seed) {
    std::srand(seed);
    g_seeded = true;
}

bool RandomSeeded() { return g_seeded; }

int32_t RandomBetween(int32_t a, int32_t b) {
    int32_t lo = a < b ? a : b;
    int32_t hi = a < b ? b : a;
    if (!g_seeded) SeedRandom(GetTickCount());
    uint32_t r1 = static_cast<uint32_t>(std::rand());
    uint32_t r2 = static_cast<uint32_t>(std::rand());
    // 32-bit signed arithmetic that wraps on overflow, worked in uint32_t
    // where C++ defines the wrap.
    int32_t value = static_cast<int32_t>((r1 << 16) | (r2 & 0xFFFFu));
    int32_t range = static_cast<int32_t>(static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u);
    // Only the full 32-bit span wraps the range to 0, which cannot be a divisor, so the draw
    // itself is the answer.
    if (range == 0) return value;
    return static_cast<int32_t>(static_cast<uint32_t>(lo) + static_cast<uint32_t>(value % range));
}

int64_t UnixTimeSeconds() {
    SYSTEMTIME local;
    GetLocalTime(&local);
    FILETIME fileTime;
    SystemTimeToFileTime(&local, &fileTime);
    ULARGE_INTEGER ticks;
    ticks.LowPart = fileTime.dwLowDateTime;
    ticks.HighPart = fileTime.dwHighDateTime;
    // 100 ns units, rounded to the nearest second.
    int64_t seconds = static_cast<int64_t>((ticks.QuadPart + 5000000ULL) / 10000000ULL) - 11644473600LL;
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    // Bias is minutes west of UTC: Shanghai's -480 takes 28800 seconds off the local reading.
    return seconds + static_cast<int64_t>(zone.Bias) * 60;
}
