// Events: a slot inside the object that raises it, and the receiver that each
// handling object owns. A raise never calls a handler on an object whose
// destruction has begun.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <type_traits>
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

    // Clears the target for good. Waits, for as long as it takes, until the
    // calls running on other threads have returned, so none of them uses a
    // freed object; calls on this thread (a handler destroying its own
    // target) go on. A handler must therefore never wait for the thread that
    // destroys its target: that would deadlock both.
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
template <class C, class R, class... P>
struct MethodClass<R (C::*)(P...) const> {
    using type = C;
};

class RaiseScope {
public:
    explicit RaiseScope(CEventReceiver* receiver) : m_receiver(receiver) {}
    ~RaiseScope() {
        if (m_began) m_receiver->EndCall();
        m_receiver->Release();
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
    CBaseObject* Begin() {
        CBaseObject* target = m_receiver->BeginCall();
        m_began = target != nullptr;
        return target;
    }

private:
    CEventReceiver* m_receiver;
    bool m_began = false;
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

// The argument struct of an event that carries nothing. Each such event names
// its own tag type, so a handler written for one cannot be bound to another.
template <class Tag>
struct NoEventArgs {};

namespace kestrum_detail {
// Method is `int T::Method(CBaseObject* sender, int tag, Args& args)` (or
// takes the arguments as const Args&) of a class that T derives from.
template <auto Method, class T, class Args>
concept EventHandlerOf =
    std::is_base_of_v<typename MethodClass<decltype(Method)>::type, T> &&
    std::is_invocable_r_v<int, decltype(Method), typename MethodClass<decltype(Method)>::type*, CBaseObject*, int,
                          Args&>;
}  // namespace kestrum_detail

// An event whose arguments are one struct of its own, Args: every event has
// its own argument type, so binding a handler to the wrong event does not
// compile. Handlers are called as handler(target, sender, tag, args) and
// return the event's result; they may write to args where the event says so.
// Copies of a slot start unbound: a copied object does not inherit bindings.
//
// A handler runs with its receiver counted in: destroying the receiving
// object on another thread waits until the handler returns, so a handler
// must never wait for a thread that is destroying its own target.
template <class Args>
class EventSlot {
public:
    using Arguments = Args;
    using Handler = int (*)(CBaseObject* target, CBaseObject* sender, int tag, Args& args);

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

    // Binds a member function `int T::Method(CBaseObject* sender, int tag,
    // Args& args)` of `target`, through the target's own receiver.
    template <auto Method, class T>
        requires kestrum_detail::EventHandlerOf<Method, T, Args>
    void Bind(T* target) {
        Bind(&MethodThunk<Method>, target ? target->rg_QuJieShouQi() : nullptr);
    }

    void Clear() { Bind(nullptr, nullptr); }

    bool IsBound() const {
        kestrum_detail::SpinGuard guard(m_spin);
        return m_handler != nullptr;
    }

    // Returns the handler's result, 0 when nothing ran.
    int Raise(CBaseObject* sender, Args& args) const {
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
        // A handler may throw (the window thunk keeps the exception for the
        // frame): the call is counted out and the reference dropped anyway.
        kestrum_detail::RaiseScope scope(receiver);
        CBaseObject* target = scope.Begin();
        return target ? handler(target, sender, tag, args) : 0;
    }
    int Raise(CBaseObject* sender, Args&& args) const { return Raise(sender, args); }
    int Raise(CBaseObject* sender) const
        requires std::is_default_constructible_v<Args>
    {
        Args args{};
        return Raise(sender, args);
    }

private:
    template <auto Method>
    static int MethodThunk(CBaseObject* target, CBaseObject* sender, int tag, Args& args) {
        using T = typename kestrum_detail::MethodClass<decltype(Method)>::type;
        return std::invoke(Method, static_cast<T*>(target), sender, tag, args);
    }

    mutable std::atomic<int> m_spin{1};  // 1 = free
    Handler m_handler = nullptr;
    CEventReceiver* m_receiver = nullptr;  // owned reference
    int m_tag = 0;
};

// True when `Method` can be bound to events of the slot type `Slot`.
template <class Slot, auto Method, class T>
inline constexpr bool kBindable = kestrum_detail::EventHandlerOf<Method, T, typename Slot::Arguments>;
