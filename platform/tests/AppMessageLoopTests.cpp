#include "platform/app/AppMessageLoop.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/app/AppProgramClasses.h"
#include "platform/system/Seams.h"
#include "tests/support/InputSeams.h"

namespace {

struct Seen {
    HWND window;
    UINT message;
    UINT askedAbout;  // for the chain message: the message it carried
};

// Written by the window procedure and read by the tests. They are globals because a window
// procedure has no fixture to reach; SetUp clears both.
std::vector<Seen> g_seen;
std::map<HWND, LRESULT> g_answers;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kParentChainMessage) {
        // The chain message carries a pointer to the original MSG in lParam. It is read during the
        // call and just its message number is kept.
        g_seen.push_back({window, message, reinterpret_cast<const MSG*>(lParam)->message});
        auto answer = g_answers.find(window);
        // A window without a set answer replies 0, which lets the message go on.
        return answer == g_answers.end() ? 0 : answer->second;
    }
    // Records the kinds the tests send and leaves out the rest, such as creation and paint
    // messages, so that a check for an empty list stays meaningful.
    if (message == WM_KEYDOWN || message == WM_CHAR || message == WM_LBUTTONDOWN || message == WM_MOUSEWHEEL ||
        message == WM_APP + 5)
        g_seen.push_back({window, message, 0});
    return DefWindowProcW(window, message, wParam, lParam);
}

constexpr wchar_t kClassName[] = L"KestrumAppLoopTestWindow";

// A hidden top-level host with the chain host > a > b > c of child windows.
class ChainFixture : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        // The class is not unregistered between tests, so later registrations fail because it
        // already exists. The result is ignored, and creating the window is the real check.
        RegisterClassW(&windowClass);
        host_ = CreateWindowExW(0, kClassName, L"host", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(host_, nullptr);
        a_ = Child(host_);
        b_ = Child(a_);
        c_ = Child(b_);
        // Cleared after the windows exist, so that anything recorded during creation does not
        // count.
        g_seen.clear();
        g_answers.clear();
    }
    void TearDown() override {
        // Destroying the host takes its nested child windows with it.
        DestroyWindow(host_);
        // The frame step outlives a test, so it is removed here to keep it from acting on the next
        // one.
        SetFramePreTranslate(nullptr);
    }

    static HWND Child(HWND parent) {
        return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }
    static void Mark(HWND window, LRESULT answer) {
        // The marker in the window's user data is what makes a window take part in the chain; the
        // stored answer alone would not get it asked.
        SetWindowLongPtrW(window, GWLP_USERDATA, kParentChainMarker);
        g_answers[window] = answer;
    }
    static MSG Message(HWND target, UINT message) {
        MSG msg{};
        msg.hwnd = target;
        msg.message = message;
        return msg;
    }
    // Windows that got the chain question, in the order they were asked.
    std::vector<HWND> Asked() const {
        std::vector<HWND> asked;
        for (const Seen& seen : g_seen)
            if (seen.message == kParentChainMessage) asked.push_back(seen.window);
        return asked;
    }
    // Tells whether the message itself reached the window, as opposed to a chain question about
    // it.
    bool Delivered(HWND window, UINT message) const {
        for (const Seen& seen : g_seen)
            if (seen.window == window && seen.message == message) return true;
        return false;
    }

    HWND host_ = nullptr, a_ = nullptr, b_ = nullptr, c_ = nullptr;
};

}  // namespace

TEST_F(ChainFixture, AsksMarkedChildWindowsFromTheTargetUpUntilOneTakesTheMessage) {
    // These values index the windows array in the loop below, so the two orders must stay the
    // same.
    enum Who { kA, kB, kC, kHost };
    const struct {
        const char* name;
        UINT message;
        std::vector<std::pair<Who, LRESULT>> marks;
        std::vector<Who> asked;
        bool delivered;
    } cases[] = {
        {"parent takes a key", WM_KEYDOWN, {{kA, 1}}, {kA}, false},
        {"parent declines", WM_KEYDOWN, {{kA, 0}}, {kA}, true},
        {"target first, then parent", WM_KEYDOWN, {{kC, 0}, {kA, 1}}, {kC, kA}, false},
        {"target takes it, parent not asked", WM_CHAR, {{kC, 1}, {kA, 1}}, {kC}, false},
        {"a marker answer counts as taking it", WM_KEYDOWN, {{kB, kParentChainMarker}}, {kB}, false},
        {"mouse button", WM_LBUTTONDOWN, {{kB, 1}}, {kB}, false},
        {"wheel", WM_MOUSEWHEEL, {{kA, 1}}, {kA}, false},
        {"not mouse or key", WM_APP + 5, {{kA, 1}, {kC, 1}}, {}, true},
        {"top-level window is not asked", WM_KEYDOWN, {{kHost, 1}}, {}, true},
        {"nothing marked", WM_KEYDOWN, {}, {}, true},
    };
    CAppMessageLoop loop;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND windows[] = {a_, b_, c_, host_};
        // Wipes the markers of the previous case, as the windows are shared by all cases.
        for (HWND window : windows) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        g_answers.clear();
        g_seen.clear();
        for (const auto& mark : c.marks) Mark(windows[mark.first], mark.second);

        // Messages go to the innermost window, so the walk runs c, b, a. With c and a marked and c
        // answering 0, b is passed over and a is asked next.
        MSG message = Message(c_, c.message);
        loop.Process(message);

        std::vector<HWND> expected;
        for (Who who : c.asked) expected.push_back(windows[who]);
        EXPECT_EQ(Asked(), expected);
        for (const Seen& seen : g_seen) {
            if (seen.message == kParentChainMessage) {
                // The question must carry the original message, so that the asked window can
                // decide by its kind.
                EXPECT_EQ(seen.askedAbout, c.message);
            }
        }
        // A nonzero answer ends the walk and keeps the message from its target; with 0 or no
        // marked window it is delivered.
        EXPECT_EQ(Delivered(c_, c.message), c.delivered);
    }
}

namespace apptest {

class SwallowsKeys : public Generated<SwallowsKeys, rg_ChuangKouChengXuLei> {
public:
    static constexpr char kClassName[] = "apptest::SwallowsKeys";
    // Returning 0 consumes the message and 1 passes it on, the opposite sense of a chain answer.
    int rg_YuChuLiXiaoXi(MSG& message) override { return message.message == WM_KEYDOWN ? 0 : 1; }
};

}  // namespace apptest

TEST_F(ChainFixture, PreTranslateHookComesFirstAndZeroConsumes) {
    apptest::SwallowsKeys app;
    CAppMessageLoop loop;
    loop.InstallHooks(&app);
    Mark(a_, 1);

    MSG key = Message(c_, WM_KEYDOWN);
    loop.Process(key);
    // Neither a chain question nor the key itself may be recorded, although a is marked and would
    // take it.
    EXPECT_TRUE(g_seen.empty());

    MSG character = Message(c_, WM_CHAR);
    loop.Process(character);
    EXPECT_EQ(Asked(), std::vector<HWND>{a_});
}

TEST_F(ChainFixture, FrameStepComesAfterTheHookAndBeforeTheChain) {
    // Static so that the lambda can use it without a capture; cleared because it would keep its
    // contents if the test were repeated in one process.
    static std::vector<UINT> framed;
    framed.clear();
    SetFramePreTranslate([](MSG& message) {
        framed.push_back(message.message);
        // False means the frame took the message, so WM_CHAR stops here and others go on.
        return message.message != WM_CHAR;
    });
    apptest::SwallowsKeys app;
    CAppMessageLoop loop;
    loop.InstallHooks(&app);
    Mark(a_, 0);

    MSG key = Message(c_, WM_KEYDOWN);
    loop.Process(key);  // the hook took it: the frame never saw it
    MSG character = Message(c_, WM_CHAR);
    loop.Process(character);  // the frame took it: no chain, no delivery
    MSG other = Message(c_, WM_APP + 5);
    loop.Process(other);

    // The key is absent because the hook ran first; the other two reached the frame in the order
    // they were sent.
    EXPECT_EQ(framed, (std::vector<UINT>{WM_CHAR, WM_APP + 5}));
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(Delivered(c_, WM_CHAR));
    EXPECT_TRUE(Delivered(c_, WM_APP + 5));
}

namespace apptest {

class CountsIdle : public Generated<CountsIdle, rg_ChuangKouChengXuLei> {
public:
    static constexpr char kClassName[] = "apptest::CountsIdle";
    std::vector<int> elapsed;
    int wantMore = 3;
    int rg_KongXianChuLi(int milliseconds) override {
        elapsed.push_back(milliseconds);
        // Asks for more idle time three times, with wantMore at 3, 2 and 1; the fourth call posts
        // the quit message with code 7.
        if (wantMore-- > 0) return 1;
        PostQuitMessage(7);
        return 0;
    }
};

}  // namespace apptest

TEST_F(ChainFixture, IdleHookGetsTheTimeSinceIdlingBeganAndQuitEndsTheLoop) {
    // Each reading of the clock is 5 ms after the last.
    testsupport::InputSeams clock;
    clock.FakeTicks(1000, 5);
    ScopedSeams seams(clock);
    apptest::CountsIdle app;
    app.SetMainWindow(host_);
    CAppMessageLoop loop;
    loop.InstallHooks(&app);
    MSG drain{};
    while (PeekMessageW(&drain, nullptr, 0, 0, PM_REMOVE)) {
    }

    EXPECT_EQ(loop.Run(), 7);
    ASSERT_GE(app.elapsed.size(), 4u);
    EXPECT_EQ(std::vector<int>(app.elapsed.begin(), app.elapsed.begin() + 4), (std::vector<int>{5, 10, 15, 20}));
}

TEST_F(ChainFixture, LoopEndsWithZeroOnceTheMainWindowIsGone) {
    rg_ChuangKouChengXuLei app;
    app.SetMainWindow(host_);
    CAppMessageLoop loop;
    loop.InstallHooks(&app);
    // DefWindowProcW answers WM_CLOSE by destroying the window, and the test's window procedure
    // posts no quit message, so the loop has to notice the missing window itself.
    ASSERT_TRUE(PostMessageW(host_, WM_CLOSE, 0, 0));
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_FALSE(IsWindow(host_));
}
