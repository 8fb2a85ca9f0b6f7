// Kestrum.exe's commands as the user meets them: files dropped on the list
// and the boxes, add, modify, delete and "已存在", a modify after a header
// sort, logon entries for a listed program and for Kestrum itself, the
// picker of running programs, the path box's picture, and the tray icon's
// releases. The list is read from the settings file the window writes when
// it closes.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "platform/win/WinMessages.h"
#include "tests/e2e/KestrumE2e.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProcess.h"
#include "tests/support/TopWindow.h"
#include "tests/support/UnixCommand.h"

using namespace e2e;
using testsupport::PumpUntil;

namespace {

constexpr wchar_t kRunKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

std::wstring ReadRunValue(const std::wstring& name) {
    wchar_t data[2048] = {};
    DWORD bytes = sizeof(data) - sizeof(wchar_t);
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, name.c_str(), RRF_RT_REG_SZ, nullptr, data, &bytes) != ERROR_SUCCESS)
        return L"<none>";
    return data;
}

void RemoveRunValue(const std::wstring& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueW(key, name.c_str());
        RegCloseKey(key);
    }
}

// A Run-key value of the test's own, removed before and after.
class ScratchEntry {
public:
    explicit ScratchEntry(std::wstring name) : name_(std::move(name)) { RemoveRunValue(name_); }
    ~ScratchEntry() { RemoveRunValue(name_); }
    std::wstring Read() const { return ReadRunValue(name_); }

private:
    std::wstring name_;
};

// The text of a message box (its static text child).
std::wstring DialogText(HWND dialog) { return WindowText(GetDlgItem(dialog, 0xFFFF)); }

// Screen pixels of a box without its edit box, where the text changes.
std::vector<uint32_t> BoxPicturePixels(HWND box) {
    const RECT rect = ScreenRect(box);
    const RECT edit = ScreenRect(GetDlgItem(box, kComboEdit));
    const testsupport::ScreenImage image = testsupport::CaptureScreenRect(rect);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const POINT p{rect.left + x, rect.top + y};
            if (!PtInRect(&edit, p)) pixels.push_back(image.At(x, y));
        }
    return pixels;
}

class Commands : public KestrumRun {
protected:
    // Starts Kestrum visible, and waits until the list has been drawn.
    void StartShown(const std::vector<ListedProgram>& programs = {}) {
        PrepareSettings(programs, 1);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitShown(10000));
    }
    // Closes Kestrum and gives the list it saved: one line per row, path
    // then arguments then the tick.
    std::vector<std::wstring> SavedRows() {
        EXPECT_TRUE(Close());
        const std::wstring text = SettingsText();
        std::vector<std::wstring> rows;
        const size_t at = text.find(L"程序数=");
        if (at == std::wstring::npos) return rows;
        const int count = _wtoi(text.c_str() + at + 4);
        auto value = [&](const std::wstring& key) {
            const size_t start = text.find(L"\n" + key + L"=");
            if (start == std::wstring::npos) return std::wstring(L"?");
            const size_t from = start + key.size() + 2;
            return text.substr(from, text.find(L"\r\n", from) - from);
        };
        for (int i = 0; i < count; ++i) {
            const std::wstring n = std::to_wstring(i);
            rows.push_back(value(n + L"_程序路径") + L"|" + value(n + L"_附加命令行") + L"|" + value(n + L"_启用"));
        }
        return rows;
    }
    bool WaitBoxText(int box, const std::wstring& text) {
        return PumpUntil([&] { return BoxText(box) == text; }, 5000);
    }
    // A message box of Kestrum, closed with OK once seen.
    std::wstring AnswerMessage(const std::wstring& caption) {
        HWND dialog = testsupport::FindTopWindow(process_.Pid(), caption, 5000);
        if (!dialog) return L"<no message>";
        const std::wstring text = DialogText(dialog);
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        PumpUntil([&] { return !IsWindow(dialog); }, 5000);
        return text;
    }
};

}  // namespace

TEST_F(Commands, DropsOnTheListAddTickedRowsForProgramsAndShortcutsToThem) {
    const std::wstring first = Helper(L"dropped-first.exe");
    const std::wstring target = Helper(L"shortcut-target.exe");
    const std::wstring shouted = Helper(L"DROPPED-LOUD.EXE");
    const std::wstring shortcut = dir_.File(L"快捷方式.lnk");
    ASSERT_TRUE(testsupport::MakeShellShortcut(shortcut, target, L"--from-shortcut"));
    const std::wstring text = dir_.File(L"notes.txt");
    ASSERT_TRUE(testsupport::WriteFileBytes(text, "notes"));
    const std::wstring folder = dir_.File(L"a folder");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    StartShown();
    ASSERT_TRUE(DropFiles(Child(kList), {first, text, shortcut, folder, shouted, first}));
    // The last row added ends selected and fills the path box.
    ASSERT_TRUE(WaitBoxText(kPathBox, shouted));
    EXPECT_EQ(SavedRows(), (std::vector<std::wstring>{first + L"||真", target + L"|--from-shortcut|真",
                                                      shouted + L"||真"}));
}

TEST_F(Commands, DropsOnTheBoxesFillThePathBoxAndAShortcutTheArgumentsToo) {
    const std::wstring target = Helper(L"boxed.exe");
    const std::wstring shortcut = dir_.File(L"boxed.lnk");
    ASSERT_TRUE(testsupport::MakeShellShortcut(shortcut, target, L"/q 2"));
    const std::wstring text = dir_.File(L"readme.txt");
    ASSERT_TRUE(testsupport::WriteFileBytes(text, "readme"));
    const std::wstring folder = dir_.File(L"folder");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    StartShown();
    ASSERT_TRUE(DropFiles(Child(kArgumentBox), {shortcut}));
    EXPECT_TRUE(WaitBoxText(kPathBox, target));
    EXPECT_TRUE(WaitBoxText(kArgumentBox, L"/q 2"));
    ASSERT_TRUE(DropFiles(Child(kPathBox), {text, target}));
    EXPECT_TRUE(WaitBoxText(kPathBox, text));
    EXPECT_EQ(BoxText(kArgumentBox), L"/q 2");
    ASSERT_TRUE(DropFiles(Child(kArgumentBox), {folder}));
    EXPECT_TRUE(WaitBoxText(kPathBox, folder));
    EXPECT_TRUE(SavedRows().empty()) << "the boxes add no row";
}

TEST_F(Commands, AddModifyDeleteAndAlreadyListed) {
    const std::wstring a = Helper(L"program-a.exe");
    const std::wstring b = Helper(L"program-b.exe");
    const std::wstring c = Helper(L"program-c.exe");
    StartShown({{a, L"-a", true}});
    // Add b with its arguments.
    ASSERT_TRUE(DropFiles(Child(kArgumentBox), {b}));
    ASSERT_TRUE(WaitBoxText(kPathBox, b));
    ASSERT_TRUE(ClickWindow(Child(kAddButton)));
    // Add a again: its row is selected and the button says so for a while.
    ASSERT_TRUE(DropFiles(Child(kPathBox), {a}));
    ASSERT_TRUE(WaitBoxText(kPathBox, a));
    ASSERT_TRUE(ClickWindow(Child(kAddButton)));
    EXPECT_TRUE(PumpUntil([&] { return Caption(kAddButton) == L"已存在"; }, 3000));
    EXPECT_TRUE(PumpUntil([&] { return Caption(kAddButton) == L"添加"; }, 3000));
    EXPECT_EQ(BoxText(kArgumentBox), L"-a") << "the listed row's arguments";
    // Modify the selected row (a) into c.
    ASSERT_TRUE(DropFiles(Child(kPathBox), {c}));
    ASSERT_TRUE(WaitBoxText(kPathBox, c));
    ASSERT_TRUE(ClickWindow(Child(kModifyButton)));
    // Add a once more: it is no longer listed.
    ASSERT_TRUE(DropFiles(Child(kPathBox), {a}));
    ASSERT_TRUE(WaitBoxText(kPathBox, a));
    ASSERT_TRUE(ClickWindow(Child(kAddButton)));
    // Delete the new row, which the add selected.
    ASSERT_TRUE(ClickWindow(Child(kDeleteButton)));
    // With nothing selected now, delete refuses.
    ASSERT_TRUE(ClickWindow(Child(kDeleteButton)));
    EXPECT_EQ(AnswerMessage(L"信息:"), L"请先选择一个列表中的程序项目");
    EXPECT_EQ(SavedRows(), (std::vector<std::wstring>{c + L"|-a|真", b + L"||真"}));
}

TEST_F(Commands, AModifyAfterAHeaderSortRewritesThePickedRowAndLosesNone) {
    const std::wstring note = Helper(L"note.exe");
    const std::wstring keep = Helper(L"Keep Me.exe");
    StartShown({{note, L"", true}, {keep, L"--keep", true}});
    HWND list = Child(kList);
    ASSERT_TRUE(ClickWindowAt(GetDlgItem(list, kListSurface), 200, 10));  // the first row
    ASSERT_TRUE(WaitBoxText(kPathBox, note));

    // The header reports a press on the cell its hover timer found under the
    // pointer: the cell shows the hot colour (0xEEF5FF) once it has.
    const RECT header = ScreenRect(GetDlgItem(list, kListHeader));
    const int x = header.left + 200, y = header.top + 10;
    ASSERT_TRUE(testsupport::XdoMove(x + 1, y));
    ASSERT_TRUE(testsupport::XdoMove(x, y));
    ASSERT_TRUE(PumpUntil(
        [&] {
            const testsupport::ScreenImage image = testsupport::CaptureScreenRect(header);
            return image.width > 200 && image.height > 3 && image.At(200, 3) == 0xFFF5EEu;
        },
        5000));
    ASSERT_TRUE(testsupport::XdoClick(x, y));  // "程序名称": ascending by name
    ASSERT_TRUE(ClickWindow(Child(kModifyButton)));
    // Input is handled in order: once "添加" shows that the path is listed,
    // the modify has been done.
    ASSERT_TRUE(ClickWindow(Child(kAddButton)));
    EXPECT_TRUE(PumpUntil([&] { return Caption(kAddButton) == L"已存在"; }, 3000));
    EXPECT_TRUE(PumpUntil([&] { return Caption(kAddButton) == L"添加"; }, 3000));
    EXPECT_EQ(BoxText(kPathBox), note);
    EXPECT_EQ(BoxText(kArgumentBox), L"");
    EXPECT_EQ(SavedRows(), (std::vector<std::wstring>{keep + L"|--keep|真", note + L"||真"}));
}

TEST_F(Commands, LogonEntryButtonWritesAndRemovesTheListedProgramsEntry) {
    const std::wstring name = L"KestrumE2eEntry" + std::to_wstring(GetCurrentProcessId());
    ScratchEntry entry(name);
    const std::wstring program = Helper(name + L".exe");
    StartShown({{program, L"-at-logon", true}});
    // Selecting the row fills both boxes.
    ASSERT_TRUE(DropFiles(Child(kPathBox), {program}));
    ASSERT_TRUE(WaitBoxText(kPathBox, program));
    ASSERT_TRUE(ClickWindow(Child(kAddButton)));  // "已存在": the row is selected, its arguments shown
    ASSERT_TRUE(WaitBoxText(kArgumentBox, L"-at-logon"));
    ASSERT_TRUE(PumpUntil([&] { return Caption(kAddButton) == L"添加"; }, 3000));

    ASSERT_TRUE(ClickWindow(Child(kLogonButton)));
    EXPECT_EQ(AnswerMessage(name), L"添加《" + name + L"》的系统启动项（也就是开机运行）成功");
    EXPECT_EQ(entry.Read(), L"\"" + program + L"\" -at-logon");
    ASSERT_TRUE(ClickWindow(Child(kLogonButton)));
    EXPECT_EQ(AnswerMessage(name), L"删除《" + name + L"》的系统启动项成功");
    EXPECT_EQ(entry.Read(), L"<none>");
}

TEST_F(Commands, HostSlotSwitchesKestrumsOwnLogonEntry) {
    const std::wstring name = L"KestrumE2eOwn" + std::to_wstring(GetCurrentProcessId());
    ScratchEntry entry(name);
    NameCopy(name + L".exe");
    StartShown();
    HWND link = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (link = OwnEntryLink()) != nullptr; }, 5000));
    ASSERT_EQ(WindowText(link), L"开机运行");
    ASSERT_TRUE(ClickWindow(link));
    ASSERT_TRUE(PumpUntil([&] { return WindowText(link) == L"关闭开机运行"; }, 5000));
    EXPECT_EQ(entry.Read(), L"\"" + exe_ + L"\" jk");
    ASSERT_TRUE(ClickWindow(link));
    ASSERT_TRUE(PumpUntil([&] { return WindowText(link) == L"开机运行"; }, 5000));
    EXPECT_EQ(entry.Read(), L"<none>");

    // With the entry there, the next start offers to remove it.
    ASSERT_TRUE(ClickWindow(link));
    ASSERT_TRUE(PumpUntil([&] { return WindowText(link) == L"关闭开机运行"; }, 5000));
    ASSERT_TRUE(Close());
    ASSERT_TRUE(Start());
    ASSERT_TRUE(PumpUntil([&] { return (link = OwnEntryLink()) != nullptr; }, 5000));
    EXPECT_TRUE(PumpUntil([&] { return WindowText(link) == L"关闭开机运行"; }, 5000));
}

TEST_F(Commands, PickerShowsTheRunningProgramsAndFillsThePathBox) {
    const std::wstring picked = Helper(L"zzzz-picked.exe");
    testsupport::TestProcess running;
    ASSERT_TRUE(running.Start(picked));
    ASSERT_TRUE(WaitRunning(picked, 10000));
    StartShown();
    HWND picker = Child(kPicker);
    ASSERT_FALSE(IsWindowVisible(picker));
    ASSERT_TRUE(ClickWindow(Child(kPickerButton)));
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(picker) != FALSE; }, 10000));
    ASSERT_TRUE(PumpUntil([&] { return Caption(kPickerButton) == L"已运行.."; }, 10000));
    EXPECT_TRUE(testsupport::SaveWindowPng(Main(), L"kestrum-picker.png"));
    // The largest file name comes first: a click on the top node picks it.
    ASSERT_TRUE(ClickWindowAt(picker, 60, 12));
    EXPECT_TRUE(WaitBoxText(kPathBox, picked));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(picker); }, 5000)) << "a left click closes the picker";
}

TEST_F(Commands, ThePathBoxPictureChangesWithItsText) {
    const std::wstring program = Helper(L"pictured.exe");
    const std::wstring folder = dir_.File(L"pictured folder");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring missing = dir_.File(L"no such program.exe");
    StartShown();
    HWND box = Child(kPathBox);
    auto settle = [&](const std::wstring& path) {
        EXPECT_TRUE(DropFiles(box, {path}));
        EXPECT_TRUE(WaitBoxText(kPathBox, path));
        RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        std::vector<uint32_t> last, now = BoxPicturePixels(box);
        // Until two captures in a row agree: the box has drawn.
        PumpUntil(
            [&] {
                last = now;
                now = BoxPicturePixels(box);
                return now == last;
            },
            3000);
        return now;
    };
    const std::vector<uint32_t> none = settle(missing);
    const std::vector<uint32_t> exe = settle(program);
    const std::vector<uint32_t> shownFolder = settle(folder);
    const std::vector<uint32_t> noneAgain = settle(missing);
    EXPECT_NE(exe, none);
    EXPECT_NE(shownFolder, exe);
    EXPECT_EQ(noneAgain, none);
}

TEST_F(Commands, TrayLeftReleaseTogglesTheWindowAndRightReleaseAsksBeforeClosing) {
    StartShown();
    PostMessageW(Main(), kMsgTrayCallback, kTrayIconId, WM_LBUTTONUP);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(Main()); }, 5000));
    PostMessageW(Main(), kMsgTrayCallback, kTrayIconId, WM_LBUTTONUP);
    ASSERT_TRUE(WaitShown(5000));

    PostMessageW(Main(), kMsgTrayCallback, kTrayIconId, WM_RBUTTONUP);
    HWND question = testsupport::FindTopWindow(process_.Pid(), L"Orvane·Kestrum", 5000);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(DialogText(question), L"确定要关闭吗？");
    PostMessageW(question, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(question); }, 5000));
    EXPECT_TRUE(process_.IsRunning()) << "cancelled";

    PostMessageW(Main(), kMsgTrayCallback, kTrayIconId, WM_RBUTTONUP);
    question = testsupport::FindTopWindow(process_.Pid(), L"Orvane·Kestrum", 5000);
    ASSERT_NE(question, nullptr);
    PostMessageW(question, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(process_.WaitExit(10000)) << "OK closes Kestrum";
    EXPECT_EQ(process_.ExitCode(), 0u);
}
