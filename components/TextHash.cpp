/*
 * Combines a position-weighted rolling sum of the text's bytes with a block hash of the same bytes
 * into one 64-bit key.
 */
#include "components/TextHash.h"

#include "base/BlockHash.h"

namespace rg_Orvane_MingLingJi {

int64_t rg_WenBenHaXi64(const std::wstring& text) {
    static_assert(sizeof(wchar_t) == 2, "texts are UTF-16");
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const uint32_t n = static_cast<uint32_t>(text.size() * 2);
    // Unsigned arithmetic wraps as the hash's signed arithmetic is defined to.
    uint64_t b = 0;
    for (uint32_t i = 1; i <= n; ++i) {
        // The product goes through int32 so that one past the signed range enters the sum
        // sign-extended as a negative number. For "a" (bytes 97, 0) b becomes 97, then 97 * 31 =
        // 3007.
        const int32_t product = static_cast<int32_t>(i * static_cast<uint32_t>(bytes[i - 1]));
        b = b * 31 + static_cast<uint64_t>(static_cast<int64_t>(product));
    }
    const uint64_t c = static_cast<uint32_t>(BlockHash31(bytes, n));
    const uint64_t count = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(n)));
    return static_cast<int64_t>(count * b + c);
}

}  // namespace rg_Orvane_MingLingJi
