#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/BlockHash.h"
#include "components/TextHash.h"

using rg_Orvane_MingLingJi::rg_WenBenHaXi64;

namespace {

struct HashCase {
    std::wstring text;
    int64_t expected;
};

// Worked by hand over the UTF-16LE bytes: b = b * 31 + i * byte[i], then
// n * b + the block hash. "ab" is 61 00 62 00: b = 2898841, block hash
// 4 * 5 + 0x00620061 = 6422645, result 4 * 2898841 + 6422645.
TEST(TextHash, MatchesHandWorkedValues) {
    const HashCase cases[] = {
        {L"", 0},
        {L"A", 4405},
        {L"ab", 18018009},
        {L"abc", 16875376146},
        {L"\xFFFF", 18410},
        {L"Kestrum 监控列表", 1125820247903259965},
    };
    for (const HashCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(rg_WenBenHaXi64(c.text), c.expected);
    }
}

TEST(TextHash, EqualTextsHashAlikeAndOrderMatters) {
    EXPECT_EQ(rg_WenBenHaXi64(L"label"), rg_WenBenHaXi64(std::wstring(L"label")));
    EXPECT_NE(rg_WenBenHaXi64(L"ab"), rg_WenBenHaXi64(L"ba"));
}

// The block hash's bytes after the last whole word count unsigned, which
// the high bytes of UTF-16 texts rely on: 3 * 5 + 0xFF = 270,
// 270 * 5 + 0x80 = 1478, 1478 * 5 + 1 = 7391.
TEST(TextHash, BlockHashTakesTrailingBytesUnsigned) {
    const uint8_t bytes[] = {0xFF, 0x80, 0x01};
    EXPECT_EQ(BlockHash31(bytes, sizeof(bytes)), 7391);
}

}  // namespace
