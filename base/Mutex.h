// Critical sections of the library's own classes. CMutex is one lock owned by
// one object; CSharedMutex is a lock that copies of an object share (the work
// queue, the busy guard and the regular-expression class hand theirs to their
// copies), kept alive by a reference count; CFreshMutex is a member lock that
// stays with its holder (the web access class's request lock).
#pragma once

#include <windows.h>

#include <memory>

class CMutex {
public:
    CMutex() { InitializeCriticalSection(&m_section); }
    ~CMutex() { DeleteCriticalSection(&m_section); }
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    void Lock() { EnterCriticalSection(&m_section); }
    void Unlock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

class CSharedMutex {
public:
    CSharedMutex() : m_mutex(std::make_shared<CMutex>()) {}
    // Copying takes another reference to the same lock.
    CSharedMutex(const CSharedMutex&) = default;
    CSharedMutex& operator=(const CSharedMutex&) = default;

    void Lock() { m_mutex->Lock(); }
    void Unlock() { m_mutex->Unlock(); }
    bool SameLockAs(const CSharedMutex& other) const { return m_mutex == other.m_mutex; }

    // A lock is not part of its holder's value: two queues with equal
    // requests are equal whichever locks they carry.
    bool operator==(const CSharedMutex&) const { return true; }

private:
    std::shared_ptr<CMutex> m_mutex;
};

// A lock that belongs to one object alone: a copy of its holder makes a lock
// of its own, and assigning keeps the lock the holder had. Locks are no part
// of their holder's value, so any two compare equal.
class CFreshMutex {
public:
    CFreshMutex() = default;
    CFreshMutex(const CFreshMutex&) {}
    CFreshMutex& operator=(const CFreshMutex&) { return *this; }

    void Lock() { m_mutex.Lock(); }
    void Unlock() { m_mutex.Unlock(); }
    bool operator==(const CFreshMutex&) const { return true; }

private:
    CMutex m_mutex;
};

// Holds a CMutex, CSharedMutex or CFreshMutex for a scope.
template <class M>
class CMutexLock {
public:
    explicit CMutexLock(M& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~CMutexLock() { m_mutex.Unlock(); }
    CMutexLock(const CMutexLock&) = delete;
    CMutexLock& operator=(const CMutexLock&) = delete;

private:
    M& m_mutex;
};
