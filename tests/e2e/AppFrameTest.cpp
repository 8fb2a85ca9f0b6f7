// The application frame as a process: start-up and exit order, the start-up
// guard's messages and exit code, and the settings path, through AppProbe.exe
// whose message boxes are written to its log instead of shown.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

constexpr DWORD kExitTimeoutMs = 30000;

// Each run gets its own copy of the probe in a folder of its own, and its log.
class ProbeRun : public testing::Test {
protected:
    // A private copy matters because the program looks for its settings beside the executable;
    // runs from a shared folder could affect each other.
    void SetUp() override {
        ASSERT_FALSE(dir_.Path().empty());
        exe_ = dir_.File(L"AppProbe.exe");
        ASSERT_TRUE(CopyFileW(BinPath(L"AppProbe.exe").c_str(), exe_.c_str(), FALSE)) << GetLastError();
        log_ = dir_.File(L"probe.log");
    }

    bool Start(const wchar_t* mode, const std::wstring& arguments = {}, const std::wstring& workingDir = {}) {
        // The mode and log path travel through the environment, which the new process inherits at
        // its start. They must therefore be set before Start.
        SetEnvironmentVariableW(L"KESTRUM_PROBE_MODE", mode);
        SetEnvironmentVariableW(L"KESTRUM_PROBE_LOG", log_.c_str());
        const bool started = process_.Start(exe_, arguments, workingDir.empty() ? dir_.Path() : workingDir);
        // The child has its own copy of the environment by now. Clearing the variables keeps them
        // from reaching processes started later.
        SetEnvironmentVariableW(L"KESTRUM_PROBE_MODE", nullptr);
        SetEnvironmentVariableW(L"KESTRUM_PROBE_LOG", nullptr);
        return started;
    }

    // Runs a mode to its end; the process's exit code.
    DWORD RunToEnd(const wchar_t* mode) {
        // Returned when the process did not start or did not end in time. It differs from
        // 0xFFFFFFFF, which the callers expect, so their comparison fails.
        if (!Start(mode)) return 0xDEADBEEF;
        if (!process_.WaitExit(kExitTimeoutMs)) return 0xDEADBEEF;
        return process_.ExitCode();
    }

    // Reads the file anew on each call, which lets a test poll it while the probe is still
    // writing. A log that does not exist yet gives an empty list.
    std::vector<std::string> Log() const {
        std::ifstream in(log_.c_str(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    bool Logged(const std::string& line) const {
        const std::vector<std::string> lines = Log();
        // Compares whole lines, so a line caught half written does not match and is found on a
        // later look.
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::string Joined() const {
        std::string all;
        for (const std::string& line : Log()) all += line + "\n";
        return all;
    }

    // Declared before process_, so the process object is destroyed first and the folder after it.
    ScopedTempDir dir_;
    std::wstring exe_;
    std::wstring log_;
    TestProcess process_;
};

// The steps expected before the start method reports its result, in exact order. The normal run
// compares its whole log against this list and the lines that follow it.
const std::vector<std::string> kStartUpSteps = {
    "frame memory-pool",      "frame curl-init",       "construct static-first", "construct static-second",
    "frame static-objects",   "frame ole",             "frame common-controls",  "frame control-container",
    "frame recorded",         "frame com",             "frame dpi-awareness",    "frame dpi-scale",
    "frame gdiplus-startup",  "frame application-object", "frame hooks",
};

// The box the guard shows, as the probe wrote it down.
std::vector<std::string> GuardBox(const std::string& text) {
    // Type 0x10 is the error icon with a single OK button, and owner 0 means the box belongs to no
    // window.
    return {"box owner=0 type=0x10", "box caption=运行时异常", "box text=" + text};
}

// Looks for the wanted lines as a subsequence: other lines may lie between them, but the order
// must hold.
bool ContainsInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end()) return false;
        // Moves past the match, so one log line cannot serve for two equal wanted lines.
        ++at;
    }
    return true;
}

}  // namespace

TEST_F(ProbeRun, NormalStartAndCloseRunTheStartUpAndExitStepsInOrder) {
    ASSERT_TRUE(Start(L"normal"));
    HWND window = FindTopWindow(process_.Pid(), L"Orvane", kExitTimeoutMs, TitleMatch::Prefix);
    ASSERT_NE(window, nullptr);
    // The window can exist before the loop runs. Waiting for this line makes sure the close
    // request below meets a running message loop.
    ASSERT_TRUE(PumpUntil([&] { return Logged("frame message-loop"); }, 10000)) << Joined();

    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client));
    HDC screen = GetDC(nullptr);
    // Scales below 1 count as 1, so a screen under 96 DPI still gets the full size.
    const double scale = std::max(1.0, GetDeviceCaps(screen, LOGPIXELSY) / 96.0);
    ReleaseDC(nullptr, screen);
    // Adding 0.5 before the cut rounds to the nearest pixel. At 144 DPI the scale is 1.5: 1103
    // gives 1654.5 and becomes 1655, while 664 gives exactly 996.
    EXPECT_EQ(client.right, static_cast<int>(0.5 + 1103 * scale));
    EXPECT_EQ(client.bottom, static_cast<int>(0.5 + 664 * scale));
    EXPECT_TRUE(IsWindowVisible(window));

    ASSERT_TRUE(PostMessageW(window, WM_CLOSE, 0, 0));
    ASSERT_TRUE(process_.WaitExit(kExitTimeoutMs));
    EXPECT_EQ(process_.ExitCode(), 0u);

    std::vector<std::string> expected = kStartUpSteps;
    // The second half of the log, from the start method's result to the last clean-up. Static
    // objects go in reverse order of construction, second before first, and curl is cleaned up
    // after both.
    const std::vector<std::string> rest = {
        "start result=1",
        "title=Orvane·Kestrum",
        "usage length=" + std::to_string(412),
        "auto-monitor=0",
        "main window=yes",
        "icons=11",  // large and small, asked inside the probe: Wine answers WM_GETICON from outside with 0
        "frame started",
        "frame message-loop",
        "application exit hook",
        "frame exit-hook",
        "application destructor",
        "frame application-destroyed",
        "frame bound-libraries-released",
        "frame gdiplus-shutdown",
        "frame frame-exit",
        "destroy static-second",
        "destroy static-first",
        "frame curl-cleanup",
    };
    const std::vector<std::string> lines = Log();
    std::vector<std::string> withoutSettings;
    // The settings line holds the path of this run's temporary folder, so it cannot be in a fixed
    // list; the settings test checks it.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(withoutSettings),
                 [](const std::string& line) { return line.rfind("settings=", 0) != 0; });
    expected.insert(expected.end(), rest.begin(), rest.end());
    // Compares the complete lists, so an extra, missing or misplaced line fails as well.
    EXPECT_EQ(withoutSettings, expected) << Joined();
}

TEST_F(ProbeRun, JkAsFirstArgumentSetsTheAutoMonitorFlag) {
    // The second word shows that further arguments do not disturb the flag. Without arguments the
    // normal run logs auto-monitor=0.
    ASSERT_TRUE(Start(L"normal", L"jk other"));
    HWND window = FindTopWindow(process_.Pid(), L"Orvane", kExitTimeoutMs, TitleMatch::Prefix);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return Logged("auto-monitor=1"); }, 10000)) << Joined();
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(process_.WaitExit(kExitTimeoutMs));
    EXPECT_EQ(process_.ExitCode(), 0u);
}

TEST_F(ProbeRun, SettingsFileLiesBesideTheExecutableWhateverTheWorkingDirectory) {
    ScopedTempDir elsewhere;
    ASSERT_FALSE(elsewhere.Path().empty());
    // The working directory and the executable's folder differ here, so a path built from the
    // working directory would show up in the log.
    ASSERT_TRUE(Start(L"normal", L"", elsewhere.Path()));
    HWND window = FindTopWindow(process_.Pid(), L"Orvane", kExitTimeoutMs, TitleMatch::Prefix);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Logged("main window=yes"); }, 10000)) << Joined();
    EXPECT_TRUE(Logged("settings=" + Utf8(dir_.Path() + L"\\软件配置.ini"))) << Joined();
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(process_.WaitExit(kExitTimeoutMs));
}

TEST_F(ProbeRun, RuntimeExceptionFromTheStartMethodIsShownAndEndsWithMinusOne) {
    // An exit code of -1 reads as 0xFFFFFFFF through the unsigned DWORD.
    EXPECT_EQ(RunToEnd(L"runtime-error"), 0xFFFFFFFFu);
    const std::vector<std::string> lines = Log();
    EXPECT_TRUE(ContainsInOrder(lines, GuardBox("俘获到异常,代码值为: 5, 描述为: x"))) << Joined();
    // At once: no exit step runs after the box.
    EXPECT_FALSE(Logged("frame started")) << Joined();
    // The process has ended, so its log is complete and a missing line means that the step did not
    // run.
    EXPECT_FALSE(Logged("frame exit-hook")) << Joined();
    EXPECT_FALSE(Logged("frame curl-cleanup")) << Joined();
}

TEST_F(ProbeRun, AnyOtherExceptionFromTheStartMethodIsShownAsUnmanaged) {
    EXPECT_EQ(RunToEnd(L"other-error"), 0xFFFFFFFFu);
    EXPECT_TRUE(ContainsInOrder(Log(), GuardBox("程序在运行时抛出了未被管理的异常"))) << Joined();
    EXPECT_FALSE(Logged("frame started")) << Joined();
}

TEST_F(ProbeRun, MissingBoundFunctionIsShownAndEndsWithMinusOne) {
    EXPECT_EQ(RunToEnd(L"missing-function"), 0xFFFFFFFFu);
    EXPECT_TRUE(ContainsInOrder(
        Log(), GuardBox("俘获到异常,代码值为: -1, 描述为: 在外部动态链接库\"kernel32.dll\"中未找到所需要的输出函数"
                        "\"KestrumMissingExport\"!")))
        << Joined();
    EXPECT_FALSE(Logged("bound anyway")) << Joined();
}

TEST_F(ProbeRun, FailureInsideAWindowProcedureDuringStartReachesTheGuard) {
    EXPECT_EQ(RunToEnd(L"window-error"), 0xFFFFFFFFu);
    const std::vector<std::string> lines = Log();
    // The start method still reaches its return although a window procedure failed on the way. The
    // box is checked separately, so the order of the two is not fixed by this test.
    EXPECT_TRUE(ContainsInOrder(lines, {"window made", "start method returns"})) << Joined();
    EXPECT_TRUE(ContainsInOrder(lines, GuardBox("俘获到异常,代码值为: 9, 描述为: 创建时出错"))) << Joined();
    EXPECT_FALSE(Logged("frame started")) << Joined();
}

TEST_F(ProbeRun, FailureInsideAWindowProcedureInTheMessageLoopIsShownAndEndsWithMinusOne) {
    EXPECT_EQ(RunToEnd(L"loop-error"), 0xFFFFFFFFu);
    const std::vector<std::string> lines = Log();
    // These lines show that start-up was complete and the failure came from the running loop,
    // unlike the start-up cases, where "frame started" must be missing.
    EXPECT_TRUE(ContainsInOrder(lines, {"frame started", "frame message-loop"})) << Joined();
    EXPECT_TRUE(ContainsInOrder(lines, GuardBox("俘获到异常,代码值为: 7, 描述为: loop"))) << Joined();
    EXPECT_FALSE(Logged("frame exit-hook")) << Joined();
}

TEST_F(ProbeRun, ApplicationClassThatIsNoCUserAppEndsWithMinusOneWithoutStarting) {
    EXPECT_EQ(RunToEnd(L"not-an-application"), 0xFFFFFFFFu);
    const std::vector<std::string> lines = Log();
    // The frame gets as far as GDI+ and then finds no usable application object, so the hooks that
    // would come next must not appear.
    EXPECT_TRUE(ContainsInOrder(lines, {"frame gdiplus-startup", "frame no-application-object"})) << Joined();
    EXPECT_FALSE(Logged("frame hooks")) << Joined();
    EXPECT_FALSE(Logged("frame started")) << Joined();
    // Matches lines that begin with "box". This ending shows no message, and the exit code alone
    // tells the caller.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("box", 0) == 0; }),
              0)
        << Joined();
}
