// The 31-bit block hash of a byte sequence that text measuring and the SVG
// icon cache share: seeded with the byte count, then h = h * 5 + w for each
// whole little-endian 32-bit word and h = h * 5 + byte for the 0 to 3 bytes
// left, all modulo 2^32; bit 31 cleared. No bytes hash to 0.
#pragma once

#include <cstddef>
#include <cstdint>

int32_t BlockHash31(const void* data, size_t size);
