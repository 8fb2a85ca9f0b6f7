/*
 * Checks how the byte buffer sizes its storage, keeps its content while growing, and copies, moves
 * and compares by content.
 */
#include <gtest/gtest.h>

#include "base/ByteBuffer.h"

TEST(ByteBuffer, CapacityFollowsTheGrowthRule) {
    struct Step {
        size_t size;
        size_t capacity;
    };
    // Step 64: a size beyond the capacity, or more than one step below it,
    // reallocates to the next whole step beyond the size.
    const Step steps[] = {
        {1, 64},   {63, 64},   {64, 64},   {100, 128}, {65, 128}, {64, 128}, {63, 64},
        {200, 256}, {130, 192}, {128, 192}, {0, 0},     {5, 64},
    };
    // One buffer runs through every row, so a capacity depends on the row before: after 65 gives
    // 128, size 64 keeps it, being exactly one step below, while 63 drops it to 64.
    CByteBuffer buffer;
    for (const Step& step : steps) {
        buffer.SetSize(step.size);
        EXPECT_EQ(step.size, buffer.Size());
        EXPECT_EQ(step.capacity, buffer.Capacity()) << "size " << step.size;
        EXPECT_EQ(step.size == 0, buffer.Data() == nullptr);
    }
}

TEST(ByteBuffer, TextStepAndContentSurvivesGrowth) {
    CByteBuffer buffer(CByteBuffer::kTextStep);
    buffer.Assign("abc", 3);
    EXPECT_EQ(254u, buffer.Capacity());
    std::string big(600, 'x');
    buffer.Append(big.data(), big.size());
    EXPECT_EQ(603u, buffer.Size());
    // 603 bytes hold two whole steps of 254, so the next one gives 3 * 254 = 762.
    EXPECT_EQ(762u, buffer.Capacity());
    EXPECT_EQ("abc" + big, buffer.ToString());
    buffer.Append(buffer.Data(), 3);  // appending from itself
    EXPECT_EQ("abc" + big + "abc", buffer.ToString());
}

TEST(ByteBuffer, CopiesAndEqualityCompareBytes) {
    CByteBuffer a("hello", 5), b;
    EXPECT_FALSE(a.rg_ShiFouXiangDeng(b));
    b = a;
    EXPECT_TRUE(a.rg_ShiFouXiangDeng(b));
    // Separate storage is what lets the write below change b alone.
    EXPECT_NE(a.Data(), b.Data());
    b.Data()[0] = 'j';
    EXPECT_FALSE(a.rg_ShiFouXiangDeng(b));
    CByteBuffer moved(std::move(b));
    EXPECT_EQ("jello", moved.ToString());
    EXPECT_EQ(0u, b.Size());
}
