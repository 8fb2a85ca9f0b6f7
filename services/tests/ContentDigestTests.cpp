#include <gtest/gtest.h>

#include "services/settings/ContentDigest.h"

using namespace rg_Orvane_MingLingJi;

TEST(ContentDigest, Sha1KnownValues) {
    EXPECT_EQ(L"da39a3ee5e6b4b0d3255bfef95601890afd80709", rg_QuSHA1(CByteBuffer()));
    EXPECT_EQ(L"a9993e364706816aba3e25717850c26c9cd0d89d", rg_QuSHA1(CByteBuffer("abc", 3)));
    // For 0x8004 the general function gives the same digits as rg_QuSHA1, but in capitals; its
    // last argument is the room in bytes, 20 for 40 hex digits.
    EXPECT_EQ(L"DA39A3EE5E6B4B0D3255BFEF95601890AFD80709", rg_QuShuJuZhaiYao(CByteBuffer(), 0x8004, 20));
    EXPECT_EQ(L"A9993E364706816ABA3E25717850C26C9CD0D89D", rg_QuShuJuZhaiYao(CByteBuffer("abc", 3), 0x8004, 20));
}

TEST(ContentDigest, OtherAlgorithmAndFailures) {
    EXPECT_EQ(L"900150983CD24FB0D6963F7D28E17F72", rg_QuShuJuZhaiYao(CByteBuffer("abc", 3), 0x8003, 16));
    EXPECT_EQ(L"", rg_QuShuJuZhaiYao(CByteBuffer("abc", 3), 0x8004, 10));  // buffer too small
    EXPECT_EQ(L"", rg_QuShuJuZhaiYao(CByteBuffer("abc", 3), 0x1234, 20));  // no such algorithm
}

TEST(ContentDigest, LargeInput) {
    CByteBuffer million;
    million.SetSize(1000000);
    for (size_t i = 0; i < million.Size(); ++i) million.Data()[i] = 'a';
    EXPECT_EQ(L"34aa973cd4c4daa4f61eeb2bdbad27316534016f", rg_QuSHA1(million));
}
