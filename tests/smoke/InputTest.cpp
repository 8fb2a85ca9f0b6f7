// Real X input through xdotool reaches a window of this process.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <windowsx.h>

using namespace testsupport;

namespace {

// The click starts at -1,-1 so that "no click yet" differs from a click on the client corner 0,0.
struct Seen {
    int leftDowns = 0;
    int rightUps = 0;
    POINT lastClick{-1, -1};
    int wheelNotches = 0;
    std::wstring chars;
};

Seen g_seen;

// Runs on the test's thread while PumpUntil dispatches messages, so g_seen is shared with the
// conditions without a lock.
LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        ++g_seen.leftDowns;
        g_seen.lastClick = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        return 0;
    case WM_RBUTTONUP:
        ++g_seen.rightUps;
        return 0;
    case WM_MOUSEWHEEL:
        // The delta is signed, 120 to a notch: 120 adds 1, and -120 takes 1 off.
        g_seen.wheelNotches += GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        return 0;
    case WM_CHAR:
        g_seen.chars.push_back(static_cast<wchar_t>(wParam));
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// A plain visible top-level window at a known place on the screen.
class RealInput : public testing::Test {
protected:
    void SetUp() override {
        // Counts from an earlier test would otherwise satisfy or spoil the exact comparisons in
        // the next one.
        g_seen = Seen{};
        WNDCLASSW wc{};
        wc.lpfnWndProc = ProbeProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = L"KestrumInputProbe";
        RegisterClassW(&wc);
        // A popup has no frame or caption, so client 0,0 lies at screen 100,120. The tests add
        // their client offsets to these numbers: screen 140,150 is client 40,30.
        window_ = CreateWindowExW(0, wc.lpszClassName, L"input probe", WS_POPUP | WS_VISIBLE, 100, 120,
            300, 200, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(window_, nullptr);
        SetForegroundWindow(window_);
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window_; }, 5000));
    }

    // The window goes first, because a class cannot be unregistered while a window of it exists,
    // and the next test registers the same name again.
    void TearDown() override {
        if (window_) {
            DestroyWindow(window_);
        }
        UnregisterClassW(L"KestrumInputProbe", GetModuleHandleW(nullptr));
    }

    HWND window_ = nullptr;
};

} // namespace

TEST_F(RealInput, ClickArrivesAtClientPoint) {
    ASSERT_TRUE(XdoClick(100 + 40, 120 + 30, 1));
    ASSERT_TRUE(PumpUntil([] { return g_seen.leftDowns == 1; }, 5000));
    EXPECT_EQ(g_seen.lastClick.x, 40);
    EXPECT_EQ(g_seen.lastClick.y, 30);

    // X numbers the buttons 1 left, 2 middle, 3 right.
    ASSERT_TRUE(XdoClick(100 + 50, 120 + 50, 3));
    EXPECT_TRUE(PumpUntil([] { return g_seen.rightUps == 1; }, 5000));
}

TEST_F(RealInput, WheelTurnsByNotches) {
    ASSERT_TRUE(XdoWheel(100 + 150, 120 + 100, true, 2));
    EXPECT_TRUE(PumpUntil([] { return g_seen.wheelNotches == 2; }, 5000)) << g_seen.wheelNotches;
    ASSERT_TRUE(XdoWheel(100 + 150, 120 + 100, false, 3));
    // The count is a running sum and is not reset in between: two notches up and three down leave
    // 2 - 3 = -1.
    EXPECT_TRUE(PumpUntil([] { return g_seen.wheelNotches == -1; }, 5000)) << g_seen.wheelNotches;
}

TEST_F(RealInput, KeysArriveAsCharacters) {
    ASSERT_TRUE(XdoClick(100 + 10, 120 + 10, 1));
    // Shift applies to the e alone, which gives "kE5".
    ASSERT_TRUE(XdoKey(L"k shift+e 5"));
    EXPECT_TRUE(PumpUntil([] { return g_seen.chars == L"kE5"; }, 5000));
}

TEST(RealInputMove, MoveSetsTheCursorPosition) {
    // The move travels through the X server, so the position is polled instead of read once.
    ASSERT_TRUE(XdoMove(321, 234));
    POINT cursor{};
    EXPECT_TRUE(PumpUntil([&] { return GetCursorPos(&cursor) && cursor.x == 321 && cursor.y == 234; }, 5000))
        << cursor.x << "," << cursor.y;
}
