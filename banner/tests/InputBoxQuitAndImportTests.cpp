// The input box while a quit message is pending, with real input from a
// person on another thread, and the import buttons' handling in the shown
// box.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "banner/tests/InputBoxFixture.h"
#include "tests/support/TestSupport.h"

using namespace rg_Orvane_MingLingJi;
using namespace inputboxtest;

namespace {

// Sleeps without handling messages, so it must not run on the thread that owns the box, which
// would freeze. The unsigned subtraction stays right when the tick count wraps around.
bool WaitOnThisThread(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
    return true;
}

// The result is in screen coordinates, as the simulated clicks are given.
POINT CentreOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(InputBoxTest, APendingQuitLeavesTheBoxTakingInputAndClosingAndStaysQueued) {
    constexpr wchar_t kTitle[] = L"退出消息等待中";
    std::atomic<bool> typed{false};
    std::atomic<bool> clicked{false};
    // A person who clicks into the text, types and clicks 确定. Should the box
    // not take the input, a close request ends the show all the same.
    std::thread personAtTheBox([&] {
        HWND box = nullptr;
        // The box is found by its title alone, so the title has to be unique on the desktop. If it
        // never shows up, both flags stay false and the test fails after the join.
        if (!WaitOnThisThread([&] { return (box = FindWindowW(nullptr, kTitle)) && IsWindowVisible(box); }, 10000))
            return;
        HWND text = GetDlgItem(box, 110);
        HWND ok = GetDlgItem(box, 107);
        const POINT inText = CentreOf(text);
        testsupport::XdoClick(inText.x, inText.y);
        testsupport::XdoKey(L"h i");
        // Waits for both letters before going on to 确定, since an early click could confirm a
        // partial text.
        typed = WaitOnThisThread([&] { return GetWindowTextLengthW(text) == 2; }, 5000);
        const POINT onOk = CentreOf(ok);
        testsupport::XdoClick(onOk.x, onOk.y);
        clicked = WaitOnThisThread([&] { return !IsWindow(box); }, 5000);
        // Without this the box would stay open, rg_XianShi would not return and the join would
        // never be reached.
        if (!clicked) PostMessageW(box, WM_CLOSE, 0, 0);
    });

    // A quit message belongs to the thread that posts it, so it is posted here, on the thread that
    // shows the box. The code 3 identifies it again at the end.
    PostQuitMessage(3);
    std::wstring result = L"before";
    const int32_t confirmed = rg_OrvaneShuRuKuangLei::rg_XianShi(L"", L"", kTitle, &result, L"", L"", L"");
    personAtTheBox.join();
    EXPECT_TRUE(typed);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(result, L"hi");

    MSG quit{};
    // PM_REMOVE also takes the quit message off the queue, so it cannot end the message loop of a
    // later test on this thread.
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(quit.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(quit.wParam, 3u);
}

// Replaces an existing file and writes the bytes as given, without conversion. A short write
// counts as failure.
bool WriteText(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return written == bytes.size();
}

TEST_F(InputBoxTest, TheImportButtonsFillTheTextAreaThroughTheFileDialog) {
    rg_OrvaneShuRuKuangLei& box = Box();
    testsupport::ScopedTempDir dir;
    ASSERT_TRUE(WriteText(dir.File(L"甲.txt"), "\xE7\x94\xB2"));  // "甲" in UTF-8
    ASSERT_TRUE(WriteText(dir.File(L"b.txt"), "b"));
    person.chosen = {dir.File(L"甲.txt"), dir.File(L"b.txt")};
    std::wstring result;
    ShowScript script({
        [&] { return ShownOnScreen(box.Hwnd()); },
        Do([&] {
            ButtonClickedArgs click;
            box.rg_AnNiuBeiDanJi(&box.rg_DaoRuNeiRongAnNiu, 0, click);
            EXPECT_EQ(person.dialogOwner, box.Hwnd());
            // Ctrl is not held, so the contents replace the initial 旧.
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"甲\r\nb");
            // Ctrl keeps the present text and Alt cuts each path down to its name without
            // extension. The added lines 甲 and b therefore look just like the contents above them.
            person.ctrl = true;
            person.alt = true;
            box.rg_AnNiuBeiDanJi(&box.rg_DaoRuLuJingAnNiu, 0, click);
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"甲\r\nb\r\n甲\r\nb");
            // With nothing chosen the text must stay as it is, even with both keys still held. The
            // dialog was opened all the same, which makes three.
            person.chosen.clear();
            box.rg_AnNiuBeiDanJi(&box.rg_DaoRuLuJingAnNiu, 0, click);
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"甲\r\nb\r\n甲\r\nb");
            EXPECT_EQ(person.dialogs, 3);
            Click(box.rg_QueDingAnNiu);
        }),
    });
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"旧", L"", L"", &result, L"", L"", L""), 1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(result, L"甲\r\nb\r\n甲\r\nb");
}

}  // namespace
