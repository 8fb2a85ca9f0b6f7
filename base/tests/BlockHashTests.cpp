#include <gtest/gtest.h>

#include <string>

#include "base/BlockHash.h"

namespace {

struct Case {
    std::string bytes;
    int32_t expected;
};

// Worked by hand: "a" -> 1*5+0x61; "ab" -> (2*5+0x61)*5+0x62; "abcd" is one
// word 0x64636261 after the seed 4*5; "abcde" -> (5*5+0x64636261)*5+0x65 with
// bit 31 cleared; four 0xFF -> 20+0xFFFFFFFF wraps to 0x13; eight 0xFF ->
// (39*5-1) = 0xC2; 00 00 00 80 -> 20+0x80000000 loses bit 31.
TEST(BlockHash, MatchesHandWorkedValues) {
    const Case cases[] = {
        {"", 0},
        {"a", 0x66},
        {"ab", 0x279},
        {"abcd", 0x64636275},
        {"abcde", 0x75F0ECC7},
        {std::string(4, '\xff'), 0x13},
        {std::string(8, '\xff'), 0xC2},
        {std::string("\x00\x00\x00\x80", 4), 0x14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockHash31(c.bytes.data(), c.bytes.size()), c.expected) << c.bytes.size() << " bytes";
}

TEST(BlockHash, NullDataHashesToZero) { EXPECT_EQ(BlockHash31(nullptr, 5), 0); }

}  // namespace
