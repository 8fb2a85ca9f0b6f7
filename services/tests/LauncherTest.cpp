#include "services/processes/Launcher.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "platform/system/Seams.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/LetterCase.h"
#include "tests/support/ProcessList.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/ScopedTempDir.h"

namespace {

using namespace rg_Orvane_MingLingJi;

// Filled by position in ShellExecuteW below, with owner last although it is the first argument
// there, so the order of the members matters.
struct ShellCall {
    std::wstring verb, file, parameters, directory;
    int show;
    HWND owner;
};

struct MessageCall {
    HWND owner;
    std::wstring text, caption;
    UINT type;
};

// Answers message boxes with OK and records what the launcher hands on.
// With passShell the real shell runs.
class LauncherSeams : public RealSeams {
public:
    bool passShell = false;
    // ShellExecute reports success with a value above 32, so 42 makes a call succeed unless a test
    // sets another result.
    INT_PTR shellResult = 42;
    std::vector<ShellCall> shellCalls;
    std::vector<MessageCall> messages;
    std::vector<std::wstring> clipboard;

    INT_PTR ShellExecuteW(HWND owner, const std::wstring& verb, const std::wstring& file,
                          const std::wstring& parameters, const std::wstring& directory, int show) override {
        // Recorded before the shell is asked, so a failing call is seen too.
        shellCalls.push_back({verb, file, parameters, directory, show, owner});
        return passShell ? RealSeams::ShellExecuteW(owner, verb, file, parameters, directory, show) : shellResult;
    }
    int MessageBoxW(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) override {
        messages.push_back({owner, text, caption, type});
        return IDOK;
    }
    bool SetClipboardText(const std::wstring& text) override {
        clipboard.push_back(text);
        return true;
    }
};

TEST(Launcher, MissingFileFailsWithClipboardAndMessage) {
    testsupport::ScopedTempDir dir;
    // Nothing creates this file in the temporary folder, so the real shell has to refuse it.
    const std::wstring missing = dir.File(L"no such program.exe");
    LauncherSeams seams;
    seams.passShell = true;
    // Declared after seams, so it is destroyed first and the seams outlive their use.
    ScopedSeams scope(seams);

    EXPECT_FALSE(rg_DaKaiDiZhi(missing, L"-x"));
    ASSERT_EQ(seams.shellCalls.size(), 1u);
    EXPECT_EQ(seams.shellCalls[0].verb, L"Open");
    EXPECT_EQ(seams.shellCalls[0].file, missing);
    EXPECT_EQ(seams.shellCalls[0].parameters, L"-x");
    EXPECT_EQ(seams.shellCalls[0].directory, L"");
    EXPECT_EQ(seams.shellCalls[0].show, SW_SHOWNORMAL);
    EXPECT_EQ(seams.shellCalls[0].owner, nullptr);
    EXPECT_EQ(seams.clipboard, std::vector<std::wstring>{missing});
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].text, L"打开失败：" + missing + L"\r\n\r\n已将该地址复制，请手动到我的电脑粘贴打开！");
    EXPECT_EQ(seams.messages[0].caption, L"信息:");
    EXPECT_EQ(seams.messages[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(seams.messages[0].owner, nullptr);
}

TEST(Launcher, ShellResultsAtOrBelow32AreFailures) {
    // The two sides of the limit: 32 is the last failing value and 33, tested after the loop, the
    // first good one. Fresh seams in each round keep the message count at one per call.
    for (INT_PTR result : {0, 2, 31, 32}) {
        LauncherSeams seams;
        seams.shellResult = result;
        ScopedSeams scope(seams);
        EXPECT_FALSE(rg_DaKaiDiZhi(L"C:\\x.exe", L"")) << result;
        EXPECT_EQ(seams.messages.size(), 1u);
    }
    LauncherSeams seams;
    seams.shellResult = 33;
    ScopedSeams scope(seams);
    EXPECT_TRUE(rg_DaKaiDiZhi(L"C:\\x.exe", L""));
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_TRUE(seams.clipboard.empty());
}

// The sleep helper writes the command line it was started with to the file
// this variable names; the started program inherits the variable.
constexpr wchar_t kCommandLineVariable[] = L"KESTRUM_HELPER_COMMAND_LINE";

// Gives an empty text when the file can't be opened or read, and at most 4096 characters of a
// longer one. ReadFile counts bytes, so the count is halved for the final length.
std::wstring ReadUtf16File(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::wstring text(4096, L'\0');
    DWORD read = 0;
    if (!ReadFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &read, nullptr)) read = 0;
    CloseHandle(file);
    text.resize(read / sizeof(wchar_t));
    return text;
}

std::vector<std::wstring> SplitLikeTheRuntime(const std::wstring& commandLine) {
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(commandLine.c_str(), &count);
    if (!words) return {};
    // The words and their pointer table share one block, so they are copied before the single
    // LocalFree.
    std::vector<std::wstring> result(words, words + count);
    LocalFree(words);
    return result;
}

TEST(Launcher, StartsARealProgramWithItsParameters) {
    const std::wstring helper = testsupport::BinPath(L"services_sleep_helper.exe");
    testsupport::ScopedTempDir dir;
    const std::wstring lineFile = dir.File(L"command line.txt");
    LauncherSeams seams;
    seams.passShell = true;
    ScopedSeams scope(seams);
    // A helper already running would satisfy the wait below and would be ended along with the one
    // started here.
    ASSERT_TRUE(testsupport::FindProcessesByImage(helper).empty());

    // The variable has to be set before the launch, because a process gets its environment when it
    // is created.
    ASSERT_TRUE(SetEnvironmentVariableW(kCommandLineVariable, lineFile.c_str()));
    const bool opened = rg_DaKaiDiZhi(helper, L"jk --flag \"two words\"");
    SetEnvironmentVariableW(kCommandLineVariable, nullptr);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(seams.messages.empty());
    std::vector<DWORD> started;
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] {
            started = testsupport::FindProcessesByImage(helper);
            return !started.empty() && GetFileAttributesW(lineFile.c_str()) != INVALID_FILE_ATTRIBUTES;
        },
        10000));
    // TerminateProcess returns before the process is gone, hence the wait of up to five seconds.
    for (DWORD pid : started) {
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
            TerminateProcess(process, 0);
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }

    // The parameters follow the program on its command line as they were given.
    const std::wstring line = ReadUtf16File(lineFile);
    const std::wstring tail = L" jk --flag \"two words\"";
    // A line shorter than the tail would make the unsigned subtraction below wrap, and substr
    // would throw.
    ASSERT_GE(line.size(), tail.size()) << line;
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
    const std::vector<std::wstring> words = SplitLikeTheRuntime(line);
    ASSERT_EQ(words.size(), 4u) << line;
    // Compared without regard to case, as Windows paths may differ in case and still name the same
    // file.
    EXPECT_EQ(CompareStringOrdinal(words[0].c_str(), -1, helper.c_str(), -1, TRUE), CSTR_EQUAL);
    EXPECT_EQ(words[1], L"jk");
    EXPECT_EQ(words[2], L"--flag");
    EXPECT_EQ(words[3], L"two words");
}

TEST(Launcher, WebAddressesGoToTheBrowserWithoutParameters) {
    // The search engine's host built into the launcher, and its short form
    // without the first label.
    const std::wstring full = L"www.search.example";
    const std::wstring shortHost = L"search.example";
    const std::wstring upper = testsupport::Upper(full);
    struct Case {
        std::wstring address;
        std::wstring opened;
    } cases[] = {
        {L"https://example.com/a?b=1", L"https://example.com/a?b=1"},
        {L"https://" + full + L"/s?wd=x&u=http://" + full + L"/y", L"https://" + shortHost + L"/s?wd=x&u=http://" +
                                                                      shortHost + L"/y"},
        {L"https://" + upper + L"/s", L"https://" + upper + L"/s"},
        {L"https://" + full, L"https://" + full},
        {L"C:\\odd://name", L"C:\\odd://name"},
    };
    for (const Case& c : cases) {
        LauncherSeams seams;
        ScopedSeams scope(seams);
        EXPECT_TRUE(rg_DaKaiDiZhi(c.address, L"--ignored"));
        ASSERT_EQ(seams.shellCalls.size(), 1u);
        EXPECT_EQ(seams.shellCalls[0].verb, L"open");
        EXPECT_EQ(seams.shellCalls[0].file, c.opened);
        EXPECT_EQ(seams.shellCalls[0].parameters, L"");
        EXPECT_EQ(seams.shellCalls[0].show, SW_SHOWNORMAL);
        EXPECT_TRUE(seams.messages.empty());
        EXPECT_TRUE(seams.clipboard.empty());
    }
}

TEST(Launcher, ExplorerSelectsThePathInQuotes) {
    LauncherSeams seams;
    ScopedSeams scope(seams);
    EXPECT_TRUE(rg_DingWeiWenJian(L"C:\\Program Files\\My App\\a b.exe"));
    ASSERT_EQ(seams.shellCalls.size(), 1u);
    EXPECT_EQ(seams.shellCalls[0].verb, L"Open");
    EXPECT_EQ(seams.shellCalls[0].file, L"explorer.exe");
    EXPECT_EQ(seams.shellCalls[0].parameters, L"/n,/select,\"C:\\Program Files\\My App\\a b.exe\"");

    seams.shellResult = 2;
    EXPECT_FALSE(rg_DingWeiWenJian(L"C:\\x.exe"));
    // The clipboard and the message name the program that was to be opened, explorer.exe, and not
    // the path to be selected.
    EXPECT_EQ(seams.clipboard, std::vector<std::wstring>{L"explorer.exe"});
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].text, L"打开失败：explorer.exe\r\n\r\n已将该地址复制，请手动到我的电脑粘贴打开！");
}

}  // namespace
