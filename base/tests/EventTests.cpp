/*
 * Exercises event slots from binding to the destruction of either side. The small classes here act
 * as event sources and handler targets, and their handlers return distinct numbers so that a
 * raise's result tells which one ran. The first tests stay on one thread; later ones raise, rebind
 * and destroy across threads, then compare exact counts. The last checks that an exception leaves
 * no handler counted as running.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>
#include <vector>

#include "base/Event.h"

namespace {

struct ChangedArgs {
    int value = 0;
    std::wstring text;
};
struct OtherArgs {
    int value = 0;
    std::wstring text;
};

class Source : public Generated<Source, CBaseObject> {
public:
    static constexpr char kClassName[] = "test::Source";
    EventSlot<ChangedArgs> changed;
    EventSlot<OtherArgs> other;  // the same fields, another event
};

// Each handler leaves its own trace: OnChanged returns 42 and adds 1 to calls, OnChangedOther
// returns 1 and adds 100. A total of 101 therefore means one run of each.
class Listener : public Generated<Listener, CBaseObject> {
public:
    static constexpr char kClassName[] = "test::Listener";
    // Atomic because raises on several threads run the handlers at the same time.
    std::atomic<int> calls{0};
    int lastValue = 0;
    CBaseObject* lastSender = nullptr;
    int OnChanged(CBaseObject* sender, int tag, ChangedArgs& args) {
        EXPECT_EQ(0, tag);
        ++calls;
        lastValue = args.value + static_cast<int>(args.text.size());
        lastSender = sender;
        args.value = -1;  // handlers may answer through their arguments
        return 42;
    }
    int OnChangedOther(CBaseObject*, int, const ChangedArgs&) {
        calls += 100;
        return 1;
    }
    int OnOther(CBaseObject*, int, OtherArgs&) { return 7; }
};

// Its handler deletes the very object it runs on. The count lives outside the object, so the test
// can still read it afterwards.
class SelfDestroying : public Generated<SelfDestroying, CBaseObject> {
public:
    static constexpr char kClassName[] = "test::SelfDestroying";
    int* destroyedCount = nullptr;
    ~SelfDestroying() override {
        if (destroyedCount) ++*destroyedCount;
    }
    int OnChanged(CBaseObject*, int, ChangedArgs&) {
        // No member may be touched after this; the return value is a constant for that reason.
        delete this;
        return 5;
    }
};

// A handler binds only to the event it was written for, even where two
// events carry the same fields.
static_assert(kBindable<decltype(Source::changed), &Listener::OnChanged, Listener>);
// A handler that takes its arguments by const reference binds as well; it just cannot answer
// through them.
static_assert(kBindable<decltype(Source::changed), &Listener::OnChangedOther, Listener>);
// OtherArgs matches ChangedArgs field for field but is a distinct type, and the type decides.
static_assert(!kBindable<decltype(Source::changed), &Listener::OnOther, Listener>);
static_assert(!kBindable<decltype(Source::other), &Listener::OnChanged, Listener>);
// ... and only for an object of the handler's class.
static_assert(!kBindable<decltype(Source::changed), &Listener::OnChanged, Source>);

}  // namespace

TEST(Events, BindRaiseRebindAndClear) {
    Source source;
    Listener listener;
    EXPECT_EQ(0, source.changed.Raise(&source, ChangedArgs{1, L"x"}));  // unbound

    source.changed.Bind<&Listener::OnChanged>(&listener);
    // A named object, so that the handler's answer can be read back after the raise.
    ChangedArgs args{2, L"abc"};
    EXPECT_EQ(42, source.changed.Raise(&source, args));
    EXPECT_EQ(1, listener.calls);
    // The value 2 plus the three characters of "abc".
    EXPECT_EQ(5, listener.lastValue);
    EXPECT_EQ(&source, listener.lastSender);
    EXPECT_EQ(-1, args.value);

    source.changed.Bind<&Listener::OnChangedOther>(&listener);
    // Raised without arguments; the result 1 shows that the second binding replaced the first
    // instead of joining it.
    EXPECT_EQ(1, source.changed.Raise(&source));
    EXPECT_EQ(101, listener.calls);

    source.changed.Bind(nullptr, nullptr);  // a null receiver clears the slot
    EXPECT_FALSE(source.changed.IsBound());
    EXPECT_EQ(0, source.changed.Raise(&source));
    EXPECT_EQ(101, listener.calls);
}

TEST(Events, CopiedSourceStartsUnbound) {
    Source source;
    Listener listener;
    source.changed.Bind<&Listener::OnChanged>(&listener);
    // The copy constructor copies the slot member directly, without going through the generated
    // copy, so the slot itself has to drop the binding.
    Source copy(source);
    EXPECT_FALSE(copy.changed.IsBound());
    EXPECT_TRUE(source.changed.IsBound());
}

TEST(Events, NoHandlerRunsOnADestroyedReceiver) {
    Source source;
    auto* listener = new Listener;
    source.changed.Bind<&Listener::OnChanged>(listener);
    delete listener;  // the slot still holds the receiver, which outlives it
    // A slot whose target is gone answers 0, just as an unbound one does.
    EXPECT_EQ(0, source.changed.Raise(&source));
}

TEST(Events, HandlerMayDestroyItsOwnTarget) {
    Source source;
    int destroyed = 0;
    // Never deleted by the test: the handler does that during the first raise.
    auto* target = new SelfDestroying;
    target->destroyedCount = &destroyed;
    source.changed.Bind<&SelfDestroying::OnChanged>(target);
    // The handler's result still reaches the caller although its object no longer exists.
    EXPECT_EQ(5, source.changed.Raise(&source));
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ(0, source.changed.Raise(&source));  // gone: skipped
    EXPECT_EQ(1, destroyed);
}

TEST(Events, RaisingFromFourThreadsLosesAndDoublesNothing) {
    Source source;
    Listener listener;
    source.changed.Bind<&Listener::OnChanged>(&listener);
    constexpr int kPerThread = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kPerThread; ++i) source.changed.Raise(&source);
        });
    for (auto& thread : threads) thread.join();
    // An exact total, 80000: a lost raise would leave it short and a doubled one would exceed it.
    EXPECT_EQ(4 * kPerThread, listener.calls);
}

TEST(Events, BindingWhileRaisingOnOtherThreadsIsSafe) {
    Source source;
    Listener first, second;
    // Each listener has a handler of its own; a raise that paired one
    // listener's handler with the other listener would show in the counts.
    source.changed.Bind<&Listener::OnChanged>(&first);
    std::atomic<bool> stop{false};
    // Plain integers are enough for the three tallies: only the raiser writes them, and the test
    // reads them after the join.
    int toFirst = 0;
    int toSecond = 0;
    int other = 0;
    std::thread raiser([&] {
        while (!stop) {
            const int result = source.changed.Raise(&source);
            if (result == 42)
                ++toFirst;
            else if (result == 1)
                ++toSecond;
            else
                ++other;
        }
    });
    // Odd rounds bind first and even rounds second. The last round, 4999, is odd, so the slot ends
    // on first.
    for (int i = 0; i < 5000; ++i) {
        if (i % 2)
            source.changed.Bind<&Listener::OnChanged>(&first);
        else
            source.changed.Bind<&Listener::OnChangedOther>(&second);
    }
    // Must be set before the join, since the raiser loops until it sees the flag.
    stop = true;
    raiser.join();
    EXPECT_EQ(0, other);  // bound all along: no raise fell through
    // Every 42 must match one call on first. Had OnChanged run on second instead, toFirst would
    // grow while first.calls stood still.
    EXPECT_EQ(toFirst, first.calls);
    EXPECT_EQ(100 * toSecond, second.calls);
    source.changed.Clear();
    EXPECT_FALSE(source.changed.IsBound());
    EXPECT_EQ(0, source.changed.Raise(&source));
    EXPECT_EQ(toFirst, first.calls);
}

namespace {

// Handlers run on a worker thread; the destructor cuts them off first, as
// such classes must.
class WorkerListener : public Generated<WorkerListener, CBaseObject> {
public:
    static constexpr char kClassName[] = "test::WorkerListener";
    // Both events are manual-reset, so a signal set before the other thread starts waiting is not
    // lost.
    HANDLE entered = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<int>* destructorsDone = nullptr;
    std::atomic<int>* seenAtReturn = nullptr;  // outlives the object
    ~WorkerListener() override {
        // Returns only once the running handler has left. Without it the handles below would be
        // closed, and the members destroyed, while the handler still uses them.
        BeginDestruction();
        // Counted after the wait, so a handler that reads 0 on its way out knows the destructor
        // had not got past it.
        ++*destructorsDone;
        CloseHandle(entered);
        CloseHandle(release);
    }
    int OnChanged(CBaseObject*, int, ChangedArgs&) {
        SetEvent(entered);
        WaitForSingleObject(release, INFINITE);
        *seenAtReturn = destructorsDone->load();
        return 1;
    }
};

}  // namespace

TEST(Events, DestroyingATargetWaitsForItsHandlerOnAnotherThread) {
    Source source;
    std::atomic<int> destructorsDone{0};
    std::atomic<int> seenAtReturn{-1};
    auto* listener = new WorkerListener;
    listener->destructorsDone = &destructorsDone;
    listener->seenAtReturn = &seenAtReturn;
    source.changed.Bind<&WorkerListener::OnChanged>(listener);

    std::thread raiser([&] { source.changed.Raise(&source); });
    // The handler must be inside its call before the delete starts; otherwise the destruction
    // could finish first and there would be nothing to wait for. The ten-second limit makes a
    // missed call fail instead of hanging.
    ASSERT_EQ(WaitForSingleObject(listener->entered, 10000), WAIT_OBJECT_0);
    std::thread destroyer([&] { delete listener; });
    // The destroyer has begun and is held at the running handler.
    for (int i = 0; i < 100000 && !listener->DestructionBegun(); ++i) Sleep(0);
    // Reading the listener during its deletion is possible here because its destructor cannot
    // finish until the handler is released.
    ASSERT_TRUE(listener->DestructionBegun());
    EXPECT_EQ(destructorsDone.load(), 0);

    // The last use of listener: once the handler is released, the destroyer may free it at any
    // moment.
    SetEvent(listener->release);
    raiser.join();
    // The handler stored this value as its last step; the starting -1 would mean it never got that
    // far.
    EXPECT_EQ(seenAtReturn.load(), 0) << "the handler returned before its object was destroyed";
    destroyer.join();
    EXPECT_EQ(destructorsDone.load(), 1);
}

namespace {
struct ThrowArgs {};
// Serves as both source and target in the test below; the thrown int has a type that the test can
// name.
class Thrower : public Generated<Thrower, CBaseObject> {
public:
    static constexpr char kClassName[] = "test::Thrower";
    EventSlot<ThrowArgs> fire;
    int OnFire(CBaseObject*, int, ThrowArgs&) { throw 17; }
};
}  // namespace

TEST(Events, AHandlerThatThrowsIsCountedOut) {
    Thrower source;
    Thrower target;
    source.fire.Bind<&Thrower::OnFire>(&target);
    EXPECT_THROW(source.fire.Raise(&source), int);
    // The running count must fall back to zero on the exception path too, not just on a normal
    // return.
    EXPECT_EQ(target.rg_QuJieShouQi()->RunningCalls(), 0);
}
