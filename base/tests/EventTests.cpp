#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>
#include <vector>

#include "base/Event.h"

namespace {

class Source : public Generated<Source, CBaseObject> {
public:
    static constexpr char kClassName[] = "test::Source";
    EventSlot<int, const std::wstring&> changed;
};

class Listener : public Generated<Listener, CBaseObject> {
public:
    static constexpr char kClassName[] = "test::Listener";
    std::atomic<int> calls{0};
    int lastValue = 0;
    CBaseObject* lastSender = nullptr;
    int OnChanged(CBaseObject* sender, int tag, int value, const std::wstring& text) {
        EXPECT_EQ(0, tag);
        ++calls;
        lastValue = value + static_cast<int>(text.size());
        lastSender = sender;
        return 42;
    }
    int OnChangedOther(CBaseObject*, int, int, const std::wstring&) {
        calls += 100;
        return 1;
    }
};

class SelfDestroying : public Generated<SelfDestroying, CBaseObject> {
public:
    static constexpr char kClassName[] = "test::SelfDestroying";
    int* destroyedCount = nullptr;
    ~SelfDestroying() override {
        if (destroyedCount) ++*destroyedCount;
    }
    int OnChanged(CBaseObject*, int, int, const std::wstring&) {
        delete this;
        return 5;
    }
};

}  // namespace

TEST(Events, BindRaiseRebindAndClear) {
    Source source;
    Listener listener;
    EXPECT_EQ(0, source.changed.Raise(&source, 1, L"x"));  // unbound

    source.changed.Bind<&Listener::OnChanged>(&listener);
    EXPECT_EQ(42, source.changed.Raise(&source, 2, L"abc"));
    EXPECT_EQ(1, listener.calls);
    EXPECT_EQ(5, listener.lastValue);
    EXPECT_EQ(&source, listener.lastSender);

    source.changed.Bind<&Listener::OnChangedOther>(&listener);
    EXPECT_EQ(1, source.changed.Raise(&source, 0, L""));
    EXPECT_EQ(101, listener.calls);

    source.changed.Bind(nullptr, nullptr);  // a null receiver clears the slot
    EXPECT_FALSE(source.changed.IsBound());
    EXPECT_EQ(0, source.changed.Raise(&source, 0, L""));
    EXPECT_EQ(101, listener.calls);
}

TEST(Events, CopiedSourceStartsUnbound) {
    Source source;
    Listener listener;
    source.changed.Bind<&Listener::OnChanged>(&listener);
    Source copy(source);
    EXPECT_FALSE(copy.changed.IsBound());
    EXPECT_TRUE(source.changed.IsBound());
}

TEST(Events, NoHandlerRunsOnADestroyedReceiver) {
    Source source;
    auto* listener = new Listener;
    source.changed.Bind<&Listener::OnChanged>(listener);
    delete listener;  // the slot still holds the receiver, which outlives it
    EXPECT_EQ(0, source.changed.Raise(&source, 1, L""));
}

TEST(Events, HandlerMayDestroyItsOwnTarget) {
    Source source;
    int destroyed = 0;
    auto* target = new SelfDestroying;
    target->destroyedCount = &destroyed;
    source.changed.Bind<&SelfDestroying::OnChanged>(target);
    EXPECT_EQ(5, source.changed.Raise(&source, 0, L""));
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ(0, source.changed.Raise(&source, 0, L""));  // gone: skipped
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
            for (int i = 0; i < kPerThread; ++i) source.changed.Raise(&source, 0, L"");
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(4 * kPerThread, listener.calls);
}

TEST(Events, BindingWhileRaisingOnOtherThreadsIsSafe) {
    Source source;
    Listener first, second;
    std::atomic<bool> stop{false};
    std::thread raiser([&] {
        while (!stop) source.changed.Raise(&source, 0, L"");
    });
    for (int i = 0; i < 5000; ++i) {
        if (i % 2)
            source.changed.Bind<&Listener::OnChanged>(&first);
        else
            source.changed.Bind<&Listener::OnChanged>(&second);
    }
    stop = true;
    raiser.join();
    source.changed.Clear();
    SUCCEED();
}
