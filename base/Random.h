// The process-wide random numbers (the C library's generator with one seeded
// flag) and the Unix time the clocks and pool workers mix into their seeds.
#pragma once

#include <cstdint>

// Seeds the generator and marks it seeded.
void SeedRandom(unsigned seed);
bool RandomSeeded();
// lo + (((r1 << 16) | (r2 & 0xFFFF)) mod (hi - lo + 1)), bounds ordered first;
// seeds with the tick count on first use.
int32_t RandomBetween(int32_t a, int32_t b);

// Seconds since 1970, rounded to the nearest second, from the local clock and
// the standard time-zone bias (no daylight bias).
int64_t UnixTimeSeconds();
