/*
 * Turns a byte run into a repeatable non-negative 32-bit hash in one pass, keeping no state
 * between calls.
 */
#include "base/BlockHash.h"

int32_t BlockHash31(const void* data, size_t size) {
    if (!data || size == 0) return 0;
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t h = static_cast<uint32_t>(size);
    size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        const uint32_t word = static_cast<uint32_t>(bytes[i]) | static_cast<uint32_t>(bytes[i + 1]) << 8 |
                              static_cast<uint32_t>(bytes[i + 2]) << 16 | static_cast<uint32_t>(bytes[i + 3]) << 24;
        h = h * 5 + word;
    }
    // A single byte of value 1 starts at h = 1 and gives 1 * 5 + 1 = 6.
    for (; i < size; ++i) h = h * 5 + bytes[i];
    return static_cast<int32_t>(h & 0x7FFFFFFFu);
}
