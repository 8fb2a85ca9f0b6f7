/*
 * Serves small requests from a fixed pool through a free list and the rest from the process heap,
 * behind both the plain functions and the global operators. The first small request takes the pool
 * if nothing has yet; blocks then move on and off the list by index under one lock. Freeing picks
 * the way back from the address alone, so callers need not keep the size. Over-aligned operators
 * bypass all this, and their blocks do not show in the statistics.
 */
#include "base/Memory.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Everything here runs before and during static construction, so it uses no
// C++ objects that need construction itself.
INIT_ONCE g_poolOnce = INIT_ONCE_STATIC_INIT;
SRWLOCK g_poolLock = SRWLOCK_INIT;
uint8_t* g_pool = nullptr;
// The links live outside the blocks, so an allocated block can use its full 256 bytes.
int32_t* g_next = nullptr;  // free-list links, -1 ends the list
int32_t g_freeHead = -1;
std::atomic<size_t> g_poolInUse{0};
std::atomic<size_t> g_heapBlocks{0};
std::atomic<size_t> g_heapBytes{0};

[[noreturn]] void OutOfMemory() { TerminateProcess(GetCurrentProcess(), static_cast<UINT>(-1)); for (;;) {} }

BOOL CALLBACK TakePool(PINIT_ONCE, PVOID, PVOID*) {
    const size_t bytes = kPoolBlockSize * kPoolBlockCount;
    g_pool = static_cast<uint8_t*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    g_next = static_cast<int32_t*>(
        VirtualAlloc(nullptr, sizeof(int32_t) * kPoolBlockCount, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (!g_pool || !g_next) OutOfMemory();
    // Chains the blocks in address order: 0 leads to 1, and 16383 holds -1 as the end.
    for (size_t i = 0; i < kPoolBlockCount; ++i)
        g_next[i] = i + 1 < kPoolBlockCount ? static_cast<int32_t>(i + 1) : -1;
    g_freeHead = 0;
    return TRUE;
}

void* HeapBlock(size_t size) {
    void* block = HeapAlloc(GetProcessHeap(), 0, size);
    if (!block) OutOfMemory();
    g_heapBlocks.fetch_add(1, std::memory_order_relaxed);
    // HeapSize is what gets counted, here and in KestrumFree, so the two cancel out without the
    // requested size being stored.
    g_heapBytes.fetch_add(HeapSize(GetProcessHeap(), 0, block), std::memory_order_relaxed);
    return block;
}

}  // namespace

void InitMemoryPool() { InitOnceExecuteOnce(&g_poolOnce, TakePool, nullptr, nullptr); }

bool IsPoolBlock(const void* block) {
    auto p = reinterpret_cast<uintptr_t>(block);
    auto start = reinterpret_cast<uintptr_t>(g_pool);
    return g_pool && p >= start && p < start + kPoolBlockSize * kPoolBlockCount;
}

void* KestrumAllocate(size_t size) {
    if (size == 0) size = 1;
    if (size <= kPoolBlockSize) {
        InitMemoryPool();
        AcquireSRWLockExclusive(&g_poolLock);
        // An empty list gives -1, and the small request then falls through to the heap.
        int32_t index = g_freeHead;
        if (index >= 0) g_freeHead = g_next[index];
        ReleaseSRWLockExclusive(&g_poolLock);
        if (index >= 0) {
            g_poolInUse.fetch_add(1, std::memory_order_relaxed);
            return g_pool + static_cast<size_t>(index) * kPoolBlockSize;
        }
    }
    return HeapBlock(size);
}

void KestrumFree(void* block) {
    if (!block) return;
    if (IsPoolBlock(block)) {
        // A block 512 bytes into the pool has index 512 / 256 = 2. It becomes the new head, so the
        // block freed last is handed out first.
        auto index = static_cast<int32_t>((static_cast<uint8_t*>(block) - g_pool) / kPoolBlockSize);
        AcquireSRWLockExclusive(&g_poolLock);
        g_next[index] = g_freeHead;
        g_freeHead = index;
        ReleaseSRWLockExclusive(&g_poolLock);
        g_poolInUse.fetch_sub(1, std::memory_order_relaxed);
        return;
    }
    // The size has to be read before HeapFree, after which the block can no longer be queried.
    g_heapBytes.fetch_sub(HeapSize(GetProcessHeap(), 0, block), std::memory_order_relaxed);
    g_heapBlocks.fetch_sub(1, std::memory_order_relaxed);
    HeapFree(GetProcessHeap(), 0, block);
}

MemoryStats KestrumMemoryStats() {
    return {g_poolInUse.load(), g_heapBlocks.load(), g_heapBytes.load()};
}

// Alignments above what the heap gives go through the CRT's aligned blocks.
void* operator new(size_t size) { return KestrumAllocate(size); }
void* operator new[](size_t size) { return KestrumAllocate(size); }
// The nothrow forms never return null either, since running out of memory ends the process.
void* operator new(size_t size, const std::nothrow_t&) noexcept { return KestrumAllocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return KestrumAllocate(size); }
void operator delete(void* block) noexcept { KestrumFree(block); }
void operator delete[](void* block) noexcept { KestrumFree(block); }
void operator delete(void* block, size_t) noexcept { KestrumFree(block); }
void operator delete[](void* block, size_t) noexcept { KestrumFree(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { KestrumFree(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { KestrumFree(block); }

void* operator new(size_t size, std::align_val_t align) {
    // Blocks from _aligned_malloc must go back through _aligned_free, which is why the aligned
    // deletes do not call KestrumFree.
    void* block = _aligned_malloc(size ? size : 1, static_cast<size_t>(align));
    if (!block) OutOfMemory();
    return block;
}
void* operator new[](size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* block, std::align_val_t) noexcept { _aligned_free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { _aligned_free(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { _aligned_free(block); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { _aligned_free(block); }
