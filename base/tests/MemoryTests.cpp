/*
 * Checks the allocator that serves small blocks from a fixed pool and the rest from the heap:
 * which side a size lands on, whether blocks keep their content and the counters balance under
 * four threads, and what happens once the pool is full.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "base/Memory.h"

TEST(Memory, SmallBlocksComeFromThePoolLargeOnesFromTheHeap) {
    // 256 bytes is the largest size expected from the pool; 257 is the first to go to the heap.
    void* small = KestrumAllocate(256);
    void* large = KestrumAllocate(257);
    EXPECT_TRUE(IsPoolBlock(small));
    EXPECT_FALSE(IsPoolBlock(large));
    KestrumFree(small);
    KestrumFree(large);
    // Plain new has to reach the same allocator, which the pool check on its result shows.
    auto* viaNew = new char[100];
    EXPECT_TRUE(IsPoolBlock(viaNew));
    delete[] viaNew;
}

TEST(Memory, FourThreadStressKeepsBlocksIntactAndReturnsToStart) {
    constexpr int kRounds = 4000;
    std::vector<std::thread> threads;
    // The first threads leave runtime bookkeeping behind; count from after it.
    for (int t = 0; t < 4; ++t) threads.emplace_back([] {});
    for (auto& thread : threads) thread.join();
    threads.clear();
    const MemoryStats before = KestrumMemoryStats();
    std::atomic<int> corrupt{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &corrupt] {
            std::vector<std::pair<unsigned char*, size_t>> held;
            for (int i = 0; i < kRounds; ++i) {
                // Mostly small blocks, every seventh one from the heap.
                size_t size = (i % 7 == 0) ? 300 + (i % 5000) : 1 + (i * 37 + t) % 256;
                auto* block = static_cast<unsigned char*>(KestrumAllocate(size));
                // The whole block gets one byte value, so a write from another block's owner shows
                // up later as a byte that differs from the first.
                std::memset(block, (t * 31 + i) & 0xFF, size);
                held.push_back({block, size});
                // Every third round frees the oldest block, so blocks pile up and each thread
                // still holds 2666 after 4000 rounds.
                if (held.size() > 3000 || i % 3 == 0) {
                    auto [old, oldSize] = held.front();
                    held.erase(held.begin());
                    unsigned char expected = old[0];
                    for (size_t k = 0; k < oldSize; ++k)
                        if (old[k] != expected) ++corrupt;
                    KestrumFree(old);
                }
            }
            for (auto& [block, size] : held) KestrumFree(block);
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(0, corrupt);
    const MemoryStats after = KestrumMemoryStats();
    EXPECT_EQ(before.poolBlocksInUse, after.poolBlocksInUse);
    EXPECT_EQ(before.heapBlocksInUse, after.heapBlocksInUse);
    EXPECT_EQ(before.heapBytesInUse, after.heapBytesInUse);
}

TEST(Memory, PoolOverflowFallsBackToTheHeap) {
    std::vector<void*> blocks;
    for (size_t i = 0; i < kPoolBlockCount + 10; ++i) blocks.push_back(KestrumAllocate(16));
    size_t fromHeap = 0;
    for (void* block : blocks) fromHeap += IsPoolBlock(block) ? 0 : 1;
    // At least ten, not exactly ten: other live allocations, such as the vector's own storage, may
    // occupy pool blocks too.
    EXPECT_GE(fromHeap, 10u);
    // The one free function takes blocks of both origins.
    for (void* block : blocks) KestrumFree(block);
}
