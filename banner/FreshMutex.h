// A lock that belongs to one object alone: a copy of its holder makes a lock
// of its own, and assigning keeps the lock the holder had. Locks are no part
// of their holder's value, so any two compare equal.
#pragma once

#include "base/Mutex.h"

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
