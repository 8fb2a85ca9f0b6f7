/*
 * Finds this process's running threads by their start address and waits for them to end.
 * ThreadsStartedAt walks a thread snapshot and puts the handle of each match into a ThreadSet,
 * which owns it from then on and closes it when destroyed or assigned over. WaitAllEnded polls
 * those handles through PumpUntil, so this thread's messages are still dispatched meanwhile.
 */
#include "tests/support/ThreadList.h"

#include "tests/support/PumpUntil.h"

#include <tlhelp32.h>
#include <winternl.h>

#include <utility>

#include "platform/system/BoundFunctions.h"

namespace testsupport {

ThreadSet::~ThreadSet() {
    for (HANDLE thread : handles_) {
        CloseHandle(thread);
    }
}

// Leaves other empty, so no handle is closed twice.
ThreadSet::ThreadSet(ThreadSet&& other) noexcept : handles_(std::exchange(other.handles_, {})) {}

ThreadSet& ThreadSet::operator=(ThreadSet&& other) noexcept {
    if (this != &other) {
        for (HANDLE thread : handles_) {
            CloseHandle(thread);
        }
        handles_ = std::exchange(other.handles_, {});
    }
    return *this;
}

bool ThreadSet::WaitAllEnded(DWORD timeoutMs) {
    return PumpUntil([this] {
        for (HANDLE thread : handles_) {
            // A zero timeout only tests the handle. An empty set counts as ended at once.
            if (WaitForSingleObject(thread, 0) != WAIT_OBJECT_0) {
                return false;
            }
        }
        return true;
    }, timeoutMs);
}

ThreadSet ThreadsStartedAt(LPTHREAD_START_ROUTINE routine) {
    ThreadSet found;
    // Looked up by name: the test support does not link ntdll.
    auto query = LookUpFunction<decltype(&::NtQueryInformationThread)>(GetModuleHandleW(L"ntdll.dll"),
                                                                       "NtQueryInformationThread");
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (!query || snapshot == INVALID_HANDLE_VALUE) {
        if (snapshot != INVALID_HANDLE_VALUE) {
            CloseHandle(snapshot);
        }
        return found;
    }
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        // The thread snapshot covers the whole system, whatever process id it was given.
        if (entry.th32OwnerProcessID != GetCurrentProcessId()) {
            continue;
        }
        // The query needs the first right, the waits need SYNCHRONIZE. A thread that cannot be
        // opened is skipped.
        HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION | SYNCHRONIZE, FALSE, entry.th32ThreadID);
        if (!thread) {
            continue;
        }
        void* start = nullptr;
        // Zero is the query's success status, and WAIT_TIMEOUT means the thread has not ended.
        // Only a match hands its handle to the set; others are closed here.
        if (query(thread, ThreadQuerySetWin32StartAddress, &start, sizeof(start), nullptr) == 0 &&
            start == reinterpret_cast<void*>(routine) && WaitForSingleObject(thread, 0) == WAIT_TIMEOUT) {
            found.Add(thread);
        } else {
            CloseHandle(thread);
        }
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace testsupport
