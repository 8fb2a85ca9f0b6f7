#include "services/files/FileIcon.h"
#include "services/window/DpiScaling.h"
#include "services/window/IntegerHelpers.h"
#include "services/window/KeyState.h"
#include "services/window/MessageWait.h"
#include "services/window/WindowRect.h"
#include "services/window/WindowTitle.h"

#include <gtest/gtest.h>

#include <optional>

#include <climits>
#include <vector>

#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"
#include "tests/support/InputSeams.h"
#include "tests/support/MessageBoxSeams.h"
#include "tests/support/ScaleSeams.h"

namespace {

using namespace rg_Orvane_MingLingJi;

// Negative fractions do not follow the mathematical ceiling: -1.5 gives 0 and -2.5 gives -1, one
// higher than the ceiling, while -0.5 gives 0 and the whole number -3 stays as it is.
TEST(WindowHelpers, RoundUpTable) {
    struct Case {
        double value;
        // Matters for an exact 0, which then gives 1. In the table -0.5 still gives 0 with the
        // flag set, and 0.2 gives 1.
        bool zeroGivesOne;
        int32_t expected;
    } cases[] = {
        {2, false, 2},     {2.1, false, 3},   {0, false, 0},     {0, true, 1},       {-0.5, false, 0},
        {-1.5, false, 0},  {-2.5, false, -1}, {-3, false, -3},   {2.0000001, false, 3}, {0.2, true, 1},
        {-0.5, true, 0},   {7, true, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rg_XiangShangQuZheng(c.value, c.zeroGivesOne), c.expected) << c.value << " " << c.zeroGivesOne;
}

// Only the low 16 bits of either number count. 65536 + 5 is 0x10005, of which 5 remains; with 1 as
// the high half the result is 0x10005, or 65541. A high half of 0x8000 sets the sign bit, so the
// result turns negative.
TEST(WindowHelpers, MergeTable) {
    struct Case {
        int32_t low, high, expected;
    } cases[] = {
        {65536 + 5, 1, 65541},
        {0xFFFF, 0xFFFF, -1},
        {1, 0x8000, INT_MIN + 1},
        {-1, 0, 0xFFFF},
        {0, -1, static_cast<int32_t>(0xFFFF0000u)},
        {0x1234, 0x7FFF, 0x7FFF1234},
    };
    for (const Case& c : cases) EXPECT_EQ(rg_HeBingZhengShu(c.low, c.high), c.expected) << c.low << " " << c.high;
}

TEST(WindowHelpers, DpiScalingTable) {
    testsupport::ScaleSeams seams(1.5);
    // Held in an optional so that the seams can be taken out and installed again halfway through
    // the test.
    std::optional<ScopedSeams> scope(seams);
    struct Case {
        // Results are cut towards zero: 11 * 1.5 = 16.5 gives 16, and -3 * 1.5 = -4.5 gives -4.
        int32_t length, expected;
    } atOneAndAHalf[] = {{10, 15}, {11, 16}, {-3, -4}, {0, 0}, {1, 1}, {24, 36}};
    for (const Case& c : atOneAndAHalf) EXPECT_EQ(rg_DPISuoFang(c.length), c.expected) << c.length;
    // Read once: a later change of the system's scale does not count.
    seams.scale = 2;
    // A fresh reading of the scale would give 20 here.
    EXPECT_EQ(rg_DPISuoFang(10), 15);

    // Installing seams reads the scale again; below 1 it counts as 1.
    seams.scale = 0.5;
    scope.reset();
    scope.emplace(seams);
    // Unclamped, a scale of 0.5 would give 5.
    EXPECT_EQ(rg_DPISuoFang(10), 10);
    EXPECT_EQ(rg_DPISuoFang(-7), -7);
}

// Plays back prepared key states in order and notes which key was asked for. Once the answers run
// out it reports 0, a key that is up.
class KeySeams : public RealSeams {
public:
    std::vector<SHORT> answers;
    std::vector<int> asked;
    SHORT GetAsyncKeyState(int key) override {
        asked.push_back(key);
        const SHORT answer = answers.empty() ? 0 : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return answer;
    }
};

// GetAsyncKeyState reports a key that is down in the top bit, 0x8000, while the lowest bit can
// tell of an earlier press. In the first row only the first reading has that lowest bit, so the
// key must count as up.
TEST(WindowHelpers, KeyStateTakesTheSecondReading) {
    struct Case {
        SHORT first, second;
        bool down;
    } cases[] = {{1, 0, false}, {0, static_cast<SHORT>(0x8000), true}, {static_cast<SHORT>(0x8001), static_cast<SHORT>(0x8000), true}, {0, 0, false}};
    for (const Case& c : cases) {
        KeySeams seams;
        seams.answers = {c.first, c.second};
        ScopedSeams scope(seams);
        EXPECT_EQ(rg_JianShiFouAnXia(VK_CONTROL), c.down);
        // Exactly two readings of the same key; a third call or another key would fail here.
        EXPECT_EQ(seams.asked, (std::vector<int>{VK_CONTROL, VK_CONTROL}));
    }
}

LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) {
        auto* count = reinterpret_cast<int*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        // The pointer is null until CountingWindow has stored it, so messages during creation are
        // passed over.
        if (count) ++*count;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A top-level window that counts the texts set on it.
HWND CountingWindow(const std::wstring& title, int* count) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = CountingProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KestrumServicesCounting";
    // The class is registered again on each call. Later attempts fail because the name exists, and
    // the window is then made from the class already there.
    RegisterClassW(&windowClass);
    HWND hwnd = CreateWindowExW(0, windowClass.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                nullptr, nullptr, windowClass.hInstance, nullptr);
    // The window keeps a raw pointer to the caller's counter, so the counter must live until the
    // window is destroyed.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(count));
    return hwnd;
}

TEST(WindowHelpers, VersionTextInTitles) {
    struct Case {
        std::wstring title, expected;
        // How often the title may be written: once even for two placeholders, and not at all when
        // there is nothing to replace.
        int sets;
    } cases[] = {
        {L"Kestrum [版本名称]", L"Kestrum 1.3.0.0", 1},
        {L"[版本名称] - [版本名称]", L"1.3.0.0 - 1.3.0.0", 1},
        {L"[版本名称][版本名称]]", L"1.3.0.01.3.0.0]", 1},
        {L"Kestrum [版本]", L"Kestrum [版本]", 0},
        {L"", L"", 0},
    };
    for (const Case& c : cases) {
        int sets = 0;
        HWND hwnd = CountingWindow(c.title, &sets);
        ASSERT_NE(hwnd, nullptr);
        rg_TiHuanBiaoTiBanBenHao(hwnd);
        EXPECT_EQ(rg_QuChuangKouWenBen(hwnd), c.expected);
        EXPECT_EQ(sets, c.sets) << c.title;
        DestroyWindow(hwnd);
    }
}

TEST(WindowHelpers, WindowTextIsExact) {
    int sets = 0;
    // 1000 characters, so a helper reading into a short fixed buffer would return a cut title.
    const std::wstring longTitle(1000, L'字');
    HWND hwnd = CountingWindow(longTitle, &sets);
    EXPECT_EQ(rg_QuChuangKouWenBen(hwnd), longTitle);
    SetWindowTextW(hwnd, L"a");
    EXPECT_EQ(rg_QuChuangKouWenBen(hwnd), L"a");
    DestroyWindow(hwnd);
    // A handle whose window is gone gives an empty text rather than the last title.
    EXPECT_EQ(rg_QuChuangKouWenBen(hwnd), L"");
}

// The helper's rectangle holds right and bottom edges, not width and height.
rg_JuXingLei FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(WindowHelpers, WindowRectangles) {
    HWND parent = CreateWindowExW(0, L"STATIC", L"parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 120, 400, 300,
                                  nullptr, nullptr, nullptr, nullptr);
    // The two border styles make the client area smaller than the window, so mixing up the two
    // rectangles cannot go unnoticed.
    HWND child = CreateWindowExW(WS_EX_CLIENTEDGE, L"STATIC", L"child", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 20, 50,
                                 40, parent, nullptr, nullptr, nullptr);
    ASSERT_TRUE(parent && child);

    RECT window{};
    GetWindowRect(child, &window);
    EXPECT_EQ(rg_QuChuangKouJuXing(child, 1, 0), FromRect(window));

    RECT client{};
    GetClientRect(child, &client);
    // The rectangle is converted as two points, its corners; a null target window stands for the
    // screen.
    MapWindowPoints(child, nullptr, reinterpret_cast<POINT*>(&client), 2);
    EXPECT_EQ(rg_QuChuangKouJuXing(child, 0, 0), FromRect(client));

    // The child's client area in the parent's client coordinates.
    RECT relativeClient{};
    GetClientRect(child, &relativeClient);
    MapWindowPoints(child, parent, reinterpret_cast<POINT*>(&relativeClient), 2);
    EXPECT_EQ(rg_QuChuangKouJuXing(child, 0, 1), FromRect(relativeClient));
    EXPECT_GT(relativeClient.left, 10);  // inside the borders

    RECT parentWindow{};
    GetWindowRect(parent, &parentWindow);
    // For the whole window, positions count from the outer corner of the parent, not from its
    // client area as in the client case above.
    const rg_JuXingLei whole = rg_QuChuangKouJuXing(child, 1, 1);
    EXPECT_EQ(whole, (rg_JuXingLei{window.left - parentWindow.left, window.top - parentWindow.top,
                                   window.right - parentWindow.left, window.bottom - parentWindow.top}));
    // A window without a parent keeps its screen coordinates.
    EXPECT_EQ(rg_QuChuangKouJuXing(parent, 1, 1), FromRect(parentWindow));
    // Windows destroys the child together with its parent.
    DestroyWindow(parent);
}

TEST(WindowHelpers, TitleHintWithoutMainWindowTellsTheUser) {
    rg_ZhuChuangKouZhiZhen = nullptr;
    rg_YuanBiaoTi.clear();
    testsupport::MessageBoxSeams seams;
    seams.owner = reinterpret_cast<HWND>(1);  // not null until a box is shown
    ScopedSeams scope(seams);
    rg_SheZhiBiaoTiTiShi(L"hint", L"5");
    EXPECT_EQ(seams.boxes, 1);
    EXPECT_EQ(seams.owner, nullptr);
    EXPECT_EQ(seams.text, L"还没有设置主窗口指针，无法设置标题提示");
    EXPECT_EQ(seams.caption, L"信息:");
    EXPECT_EQ(seams.type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_TRUE(rg_YuanBiaoTi.empty());
}

TEST(WindowHelpers, TitleHintTable) {
    CWinForm form;
    ASSERT_TRUE(form.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 200, 100, 0));
    form.SetText(L"Kestrum");
    rg_ZhuChuangKouZhiZhen = &form;
    // Starting empty, the saved title has to be taken from the form during the test; it is checked
    // to be "Kestrum" at the end.
    rg_YuanBiaoTi.clear();
    testsupport::MessageBoxSeams seams;
    ScopedSeams scope(seams);
    struct Case {
        // The seconds are text. "2.5秒" appears exactly as written, while "0", "-2", "abc" and an
        // empty text drop the waiting part. An empty hint brings back the plain title.
        std::wstring hint, seconds, title;
    } cases[] = {
        {L"重启", L"5", L"Kestrum - 等待 5 秒后，重启"},
        {L"重启", L"0", L"Kestrum - 重启"},
        {L"重启", L"", L"Kestrum - 重启"},
        {L"重启", L"abc", L"Kestrum - 重启"},
        {L"重启", L"-2", L"Kestrum - 重启"},
        {L"重启", L"2.5秒", L"Kestrum - 等待 2.5秒 秒后，重启"},
        {L"", L"5", L"Kestrum"},
        {L"x", L"", L"Kestrum - x"},
    };
    // The rows run on the same form, so each starts from the title the row before left. A helper
    // that built on the current title would pile up hints.
    for (const Case& c : cases) {
        rg_SheZhiBiaoTiTiShi(c.hint, c.seconds);
        EXPECT_EQ(rg_QuChuangKouWenBen(form.Hwnd()), c.title) << c.hint << " " << c.seconds;
    }
    // A title changed by other code gives way to the saved one.
    form.SetText(L"changed");
    rg_SheZhiBiaoTiTiShi(L"y", L"");
    EXPECT_EQ(rg_QuChuangKouWenBen(form.Hwnd()), L"Kestrum - y");
    EXPECT_EQ(rg_YuanBiaoTi, L"Kestrum");
    EXPECT_EQ(seams.boxes, 0);
    // The form is a local object, so the global pointer must let go of it before the test returns.
    rg_ZhuChuangKouZhiZhen = nullptr;
    rg_YuanBiaoTi.clear();
}

TEST(WindowHelpers, ShellIconOfAFile) {
    wchar_t own[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, own, MAX_PATH);
    for (int32_t small : {1, 0}) {
        HICON icon = rg_QuWenJianTuBiao(own, small);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        // A monochrome icon has no colour bitmap, so its mask is measured instead.
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
        EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON));
        // GetIconInfo hands out its own copies of the bitmaps, which the caller has to delete
        // apart from the icon.
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    EXPECT_EQ(rg_QuWenJianTuBiao(L"C:\\no\\such\\file.exe", 1), nullptr);
}

// Globals, because a timer callback gets no pointer to the test's own data. Each test resets the
// one it uses.
bool g_abort = false;
int g_ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }
void CALLBACK AbortTick(HWND, UINT, UINT_PTR, DWORD) { g_abort = true; }

TEST(WindowHelpers, WaitKeepsTimersRunning) {
    g_ticks = 0;
    // A timer without a window calls back when the waiting thread dispatches its messages, so
    // ticks prove that the wait does so. About ten would fit into 500 ms; asking for four leaves
    // room for a busy machine.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, CountTick);
    const ULONGLONG start = GetTickCount64();
    rg_YanShi(500);
    const ULONGLONG elapsed = GetTickCount64() - start;
    KillTimer(nullptr, timer);
    EXPECT_GE(elapsed, 490u);
    EXPECT_LT(elapsed, 1500u);
    EXPECT_GE(g_ticks, 4);

    const ULONGLONG before = GetTickCount64();
    rg_YanShi(0);
    // Zero and negative lengths must come back at once; read as unsigned, -5 would be a wait of
    // many days.
    rg_YanShi(-5);
    EXPECT_LT(GetTickCount64() - before, 50u);
}

TEST(WindowHelpers, WaitEndsWhenAHandlerSetsTheAbortFlag) {
    g_abort = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, AbortTick);
    const ULONGLONG start = GetTickCount64();
    rg_YanShi(5000, &g_abort);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(g_abort);
    // The flag is set after about 100 ms. The limit of 2 s allows for delay but stays well below
    // the 5 s asked for.
    EXPECT_LT(GetTickCount64() - start, 2000u);
}

TEST(WindowHelpers, WaitAcrossTheTickCountWrapEndsOnTime) {
    // Each reading moves the fake clock 10 ms; the first one is the start.
    testsupport::InputSeams seams;
    seams.FakeTicks(0xFFFFFF00u, 10);
    ScopedSeams scope(seams);
    rg_YanShi(300);
    const DWORD waited = seams.ticks - 0xFFFFFF0Au;
    EXPECT_GE(waited, 300u);
    EXPECT_LE(waited, 310u);
}

}  // namespace
