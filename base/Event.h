// Events: a slot inside the object that raises it, and the receiver that each
// handling object owns. A raise never calls a handler on an object whose
// destruction has begun.
#pragma once

#include <windows.h>

#include <atomic>
#include <vector>

#include "base/Object.h"

class CEventReceiver {
public:
    // Starts with one reference, held by the target's owner.
    explicit CEventReceiver(CBaseObject* target);
    CEventReceiver(const CEventReceiver&) = delete;
    CEventReceiver& operator=(const CEventReceiver&) = delete;

    void AddRef();
    void Release();

    // Counts a call in and returns the target, or null when the event must be
    // skipped (the target is gone or being destroyed). A non-null result must
    // be paired with EndCall.
    CBaseObject* BeginCall();
    void EndCall();

    // Clears the target for good. Waits for calls running on other threads;
    // calls on this thread (a handler destroying its own target) go on.
    void DetachTarget();

    CBaseObject* Target();
    int RunningCalls();

private:
    ~CEventReceiver();

    std::atomic<long> m_refs{1};
    CRITICAL_SECTION m_state;
    CBaseObject* m_target;
    bool m_detached = false;
    std::vector<DWORD> m_callThreads;  // one entry per running call
};

namespace kestrum_detail {
template <class T>
struct MethodClass;
template <class C, class R, class... P>
struct MethodClass<R (C::*)(P...)> {
    using type = C;
};

class SpinGuard {
public:
    explicit SpinGuard(std::atomic<int>& word);
    ~SpinGuard();
    SpinGuard(const SpinGuard&) = delete;
    SpinGuard& operator=(const SpinGuard&) = delete;

private:
    std::atomic<int>& m_word;
};
}  // namespace kestrum_detail

// An event with arguments Args. Handlers are called as
// handler(target, sender, tag, args...) and return the event's result.
// Copies of a slot start unbound: a copied object does not inherit bindings.
template <class... Args>
class EventSlot {
public:
    using Handler = int (*)(CBaseObject* target, CBaseObject* sender, int tag, Args... args);

    EventSlot() = default;
    EventSlot(const EventSlot&) {}
    EventSlot& operator=(const EventSlot&) { return *this; }
    ~EventSlot() { Bind(nullptr, nullptr); }

    // Binding a null receiver clears the slot.
    void Bind(Handler handler, CEventReceiver* receiver) {
        CEventReceiver* previous;
        if (receiver) receiver->AddRef();
        {
            kestrum_detail::SpinGuard guard(m_spin);
            previous = m_receiver;
            m_receiver = handler ? receiver : nullptr;
            m_handler = receiver ? handler : nullptr;
        }
        if (receiver && !handler) receiver->Release();
        if (previous) previous->Release();
    }

    // Binds a member function `int T::Method(CBaseObject* sender, int tag, Args...)`
    // of `target`, through the target's own receiver.
    template <auto Method, class T>
    void Bind(T* target) {
        static_assert(std::is_base_of_v<typename kestrum_detail::MethodClass<decltype(Method)>::type, T>);
        Bind(&MethodThunk<Method>, target ? target->rg_QuJieShouQi() : nullptr);
    }

    void Clear() { Bind(nullptr, nullptr); }

    bool IsBound() const {
        kestrum_detail::SpinGuard guard(m_spin);
        return m_handler != nullptr;
    }

    // Returns the handler's result, 0 when nothing ran.
    int Raise(CBaseObject* sender, Args... args) const {
        Handler handler;
        CEventReceiver* receiver;
        int tag;
        {
            kestrum_detail::SpinGuard guard(m_spin);
            handler = m_handler;
            receiver = m_receiver;
            tag = m_tag;
            if (receiver) receiver->AddRef();
        }
        if (!receiver) return 0;
        int result = 0;
        if (CBaseObject* target = receiver->BeginCall()) {
            result = handler(target, sender, tag, args...);
            receiver->EndCall();
        }
        receiver->Release();
        return result;
    }

private:
    template <auto Method>
    static int MethodThunk(CBaseObject* target, CBaseObject* sender, int tag, Args... args) {
        using T = typename kestrum_detail::MethodClass<decltype(Method)>::type;
        return (static_cast<T*>(target)->*Method)(sender, tag, args...);
    }

    mutable std::atomic<int> m_spin{1};  // 1 = free
    Handler m_handler = nullptr;
    CEventReceiver* m_receiver = nullptr;  // owned reference
    int m_tag = 0;
};
