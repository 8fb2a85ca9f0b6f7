#pragma once

#include <windows.h>

#include <vector>

namespace testsupport {

// Handles of threads of this process, to wait for their end.
class ThreadSet {
public:
    ThreadSet() = default;
    ~ThreadSet();
    ThreadSet(const ThreadSet&) = delete;
    ThreadSet& operator=(const ThreadSet&) = delete;
    ThreadSet(ThreadSet&& other) noexcept;
    ThreadSet& operator=(ThreadSet&& other) noexcept;

    void Add(HANDLE thread) { handles_.push_back(thread); }
    size_t Size() const { return handles_.size(); }
    // Pumps this thread's messages while it waits. True once every thread of
    // the set has ended.
    bool WaitAllEnded(DWORD timeoutMs);

private:
    std::vector<HANDLE> handles_;
};

// The threads of this process, still running, that were started at routine
// (CreateThread's start address). A thread counts from its creation on,
// before it has run a single instruction.
ThreadSet ThreadsStartedAt(LPTHREAD_START_ROUTINE routine);

} // namespace testsupport
