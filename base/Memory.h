// The process-wide allocator: blocks of up to 256 bytes come from one pool of
// 16384 blocks taken at start, larger ones and pool overflow from the process
// heap. Allocation never reports failure: without memory the process ends
// with exit code -1. The global operator new and delete use it.
#pragma once

#include <cstddef>

constexpr size_t kPoolBlockSize = 256;
constexpr size_t kPoolBlockCount = 16384;

void* KestrumAllocate(size_t size);
void KestrumFree(void* block);

struct MemoryStats {
    size_t poolBlocksInUse;
    size_t heapBlocksInUse;
    size_t heapBytesInUse;
};
MemoryStats KestrumMemoryStats();

// Takes the pool; called first thing at start, and by any allocation.
void InitMemoryPool();
bool IsPoolBlock(const void* block);
