#include "tests/e2e/KestrumE2e.h"

#include <shlobj.h>

#include <cstring>

#include "tests/support/BuildPaths.h"
#include "tests/support/DropFiles.h"
#include "tests/support/ProcessList.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TopWindow.h"
#include "tests/support/UnixCommand.h"

using namespace testsupport;

namespace e2e {

namespace {

constexpr DWORD kStartTimeoutMs = 30000;
constexpr wchar_t kMainTitlePrefix[] = L"Orvane·Kestrum v1.3.0.0 - ";

struct TextSearch {
    const wchar_t* first;
    const wchar_t* second;
    HWND found;
};

// Returning FALSE ends the enumeration at the first match. Either caption is accepted because the
// link's text changes with its state.
BOOL CALLBACK VisitLink(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<TextSearch*>(parameter);
    const std::wstring text = WindowText(window);
    if (text == search->first || text == search->second) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::wstring WindowText(HWND window) {
    wchar_t text[2048] = {};
    DWORD_PTR copied = 0;
    if (!window || !SendMessageTimeoutW(window, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                                        5000, &copied))
        return L"<no answer>";
    return std::wstring(text, static_cast<size_t>(copied));
}

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

bool ClickWindow(HWND window) {
    // Two quick clicks at one spot are a double-click, which the buttons do
    // not take as a press: each click lands a little left or right of the
    // last one, beyond the double-click rectangle.
    static int clicks = 0;
    // The count is shared by all windows: the first click lands 6 pixels left of the middle, the
    // second 6 right, so two in a row on one window are 12 apart.
    const int side = (clicks++ % 2) ? 6 : -6;
    const RECT rect = ScreenRect(window);
    return window && XdoClick((rect.left + rect.right) / 2 + side, (rect.top + rect.bottom) / 2);
}

bool ClickWindowAt(HWND window, int x, int y) {
    const RECT rect = ScreenRect(window);
    return window && XdoClick(rect.left + x, rect.top + y);
}

bool DropFiles(HWND window, const std::vector<std::wstring>& paths) {
    const std::vector<unsigned char> block = DropFilesBlock(paths);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return false;
    // A fixed block in the receiver's memory is what its DragQueryFileW
    // reads; DragFinish cannot free it there, so it stays until the process
    // ends.
    void* remote = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    SIZE_T written = 0;
    const bool ok = remote && WriteProcessMemory(process, remote, block.data(), block.size(), &written) &&
                    written == block.size();
    CloseHandle(process);
    // True means only that the message was queued; the caller must wait for the drop to show.
    return ok && PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
}

void KestrumRun::SetUp() { ASSERT_FALSE(dir_.Path().empty()); }

void KestrumRun::TearDown() {
    // A polite close comes first, and the kill only after ten seconds without an exit.
    if (process_.Started() && process_.IsRunning()) {
        if (main_) PostMessageW(main_, WM_CLOSE, 0, 0);
        if (!process_.WaitExit(10000)) process_.Kill();
    }
    for (const std::wstring& helper : helpers_) KillProcessesByImage(helper);
}

void KestrumRun::PrepareSettings(const std::vector<ListedProgram>& programs, int delayIndex) {
    std::wstring text = L"[主界面]\r\n";
    for (size_t i = 0; i < programs.size(); ++i) {
        const std::wstring n = std::to_wstring(i);
        text += n + L"_程序路径=" + programs[i].path + L"\r\n";
        text += n + L"_附加命令行=" + programs[i].arguments + L"\r\n";
        text += n + L"_启用=" + (programs[i].ticked ? L"真" : L"假") + L"\r\n";
    }
    text += L"程序数=" + std::to_wstring(programs.size()) + L"\r\n";
    if (delayIndex >= 0) text += L"组合框检测到未运行时=" + std::to_wstring(delayIndex) + L"\r\n";
    ASSERT_TRUE(WriteUtf16TextFile(SettingsFile(), text));
}

const std::wstring& KestrumRun::KestrumCopy() {
    exe_ = dir_.File(copyName_);
    if (GetFileAttributesW(exe_.c_str()) == INVALID_FILE_ATTRIBUTES) {
        EXPECT_TRUE(CopyFileW(BinPath(L"Kestrum.exe").c_str(), exe_.c_str(), FALSE)) << GetLastError();
    }
    return exe_;
}

bool KestrumRun::Start(const std::wstring& arguments) {
    if (!process_.Start(KestrumCopy(), arguments, dir_.Path())) {
        ADD_FAILURE() << "Kestrum did not start: " << GetLastError();
        return false;
    }
    HWND found = nullptr;
    PumpUntil(
        [&] {
            found = FindUnownedWindow(process_.Pid(), kMainTitlePrefix);
            return found != nullptr && GetDlgItem(found, kStartStopButton) != nullptr;
        },
        kStartTimeoutMs);
    main_ = found;
    if (!main_) ADD_FAILURE() << "no main window within " << kStartTimeoutMs << " ms";
    return main_ != nullptr;
}

bool KestrumRun::WaitShown(DWORD timeoutMs) {
    return main_ && PumpUntil([&] { return IsWindowVisible(main_) != FALSE; }, timeoutMs);
}

bool KestrumRun::Close() {
    if (!main_ || !PostMessageW(main_, WM_CLOSE, 0, 0)) return false;
    return process_.WaitExit(10000);
}

std::wstring KestrumRun::Caption(int buttonId) const { return WindowText(GetDlgItem(Child(buttonId), kButtonBoard)); }

std::wstring KestrumRun::BoxText(int boxId) const { return WindowText(GetDlgItem(Child(boxId), kComboEdit)); }

HWND KestrumRun::OwnEntryLink() const {
    TextSearch search{L"开机运行", L"关闭开机运行", nullptr};
    // EnumChildWindows also visits nested children, so the link may sit at any depth in the
    // banner. The result is null while neither caption is there.
    EnumChildWindows(Child(kBanner), VisitLink, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring KestrumRun::SettingsText() const { return ReadUtf16TextFile(SettingsFile()); }

std::wstring KestrumRun::Helper(const std::wstring& fileName) {
    const std::wstring path = dir_.File(fileName);
    // A name asked for again is not copied again, since a running program's file cannot be
    // overwritten. The comparison is case-sensitive.
    for (const std::wstring& known : helpers_)
        if (known == path) return path;
    EXPECT_TRUE(CopyFileW(BinPath(L"services_sleep_helper.exe").c_str(), path.c_str(), FALSE)) << GetLastError();
    helpers_.push_back(path);
    return path;
}

std::vector<DWORD> KestrumRun::Running(const std::wstring& path) { return FindProcessesByImage(path); }

bool KestrumRun::WaitRunning(const std::wstring& path, DWORD timeoutMs) {
    return PumpUntil([&] { return Running(path).size() == 1; }, timeoutMs);
}

}  // namespace e2e
