/*
 * Holds back the destruction of a handler's target while other threads run calls on it. BeginCall
 * records the calling thread and hands out the target, EndCall removes one record, and
 * DetachTarget closes the receiver and then waits for the records of other threads to go. One
 * critical section guards the target, the detached flag and the thread list, while the reference
 * count separately decides when the receiver itself is deleted.
 */
#include "base/Event.h"

#include <algorithm>

CEventReceiver::CEventReceiver(CBaseObject* target) : m_target(target) {
    InitializeCriticalSection(&m_state);
}

CEventReceiver::~CEventReceiver() { DeleteCriticalSection(&m_state); }

void CEventReceiver::AddRef() { m_refs.fetch_add(1, std::memory_order_relaxed); }

void CEventReceiver::Release() {
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

CBaseObject* CEventReceiver::BeginCall() {
    EnterCriticalSection(&m_state);
    CBaseObject* target = m_detached ? nullptr : m_target;
    if (target) m_callThreads.push_back(GetCurrentThreadId());
    LeaveCriticalSection(&m_state);
    return target;
}

void CEventReceiver::EndCall() {
    EnterCriticalSection(&m_state);
    auto it = std::find(m_callThreads.begin(), m_callThreads.end(), GetCurrentThreadId());
    if (it != m_callThreads.end()) m_callThreads.erase(it);
    LeaveCriticalSection(&m_state);
}

void CEventReceiver::DetachTarget() {
    const DWORD self = GetCurrentThreadId();
    EnterCriticalSection(&m_state);
    m_detached = true;
    m_target = nullptr;
    for (int round = 0;; ++round) {
        bool othersRunning = std::any_of(m_callThreads.begin(), m_callThreads.end(),
                                         [self](DWORD id) { return id != self; });
        if (!othersRunning) break;
        // EndCall needs this lock to remove its entry, so waiting with it held would never end.
        LeaveCriticalSection(&m_state);
        // A few yields for a short handler, then real sleeps for a long one.
        Sleep(round < 64 ? 0 : 1);
        EnterCriticalSection(&m_state);
    }
    LeaveCriticalSection(&m_state);
}

CBaseObject* CEventReceiver::Target() {
    EnterCriticalSection(&m_state);
    CBaseObject* target = m_target;
    LeaveCriticalSection(&m_state);
    return target;
}

int CEventReceiver::RunningCalls() {
    EnterCriticalSection(&m_state);
    int count = static_cast<int>(m_callThreads.size());
    LeaveCriticalSection(&m_state);
    return count;
}

namespace kestrum_detail {
SpinGuard::SpinGuard(std::atomic<int>& word) : m_word(word) {
    int expected = 1;
    while (!m_word.compare_exchange_weak(expected, 0, std::memory_order_acquire)) {
        // A failed exchange stores the value it saw in expected; left at 0, the next try would
        // match a held word and enter.
        expected = 1;
        YieldProcessor();
    }
}
SpinGuard::~SpinGuard() { m_word.store(1, std::memory_order_release); }
}  // namespace kestrum_detail
