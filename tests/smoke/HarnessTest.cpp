// The test harness itself, on the real Win32 calls it wraps.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace testsupport;

namespace {

// SetTimer's callback runs on the thread that dispatches its messages, here the test's own, so the
// counter needs no lock. It outlives a test, hence the reset at the start of each test that uses
// it.
struct TimerHits {
    static inline int count = 0;
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) { ++count; }
};

// Both the body of the threads and the address ThreadsStartedAt is asked to look for. The 30 s
// limit lets a thread end even if a failed assertion leaves the event unset.
DWORD WINAPI WaitForEvent(LPVOID event) {
    return WaitForSingleObject(static_cast<HANDLE>(event), 30000);
}

constexpr wchar_t kChildVariable[] = L"KESTRUM_HARNESS_CHILD";

// GetFullPathNameW gives back a path that is already absolute and normalised unchanged:
// "C:\\a\\b.txt" stays equal, while "b.txt" gains the current folder and differs.
bool IsAbsoluteDosPath(const std::wstring& path) {
    wchar_t full[MAX_PATH * 2];
    const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(std::size(full)), full, nullptr);
    return length > 0 && path == full;
}

} // namespace

TEST(PumpUntil, DeliversThreadTimerTicksWhileWaiting) {
    TimerHits::count = 0;
    // Without a window the ticks go to this thread's message queue, so the callback runs only if
    // the wait dispatches messages.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, &TimerHits::OnTimer);
    ASSERT_NE(timer, 0u);
    EXPECT_TRUE(PumpUntil([] { return TimerHits::count >= 3; }, 5000));
    KillTimer(nullptr, timer);
}

TEST(PumpUntil, GivesUpAfterTimeoutWithLastValue) {
    const ULONGLONG start = GetTickCount64();
    int calls = 0;
    // Counting the calls shows that the condition is polled repeatedly, not just looked at once
    // when the time is up.
    EXPECT_FALSE(PumpUntil([&] { ++calls; return false; }, 200));
    const ULONGLONG elapsed = GetTickCount64() - start;
    EXPECT_GE(elapsed, 200u);
    EXPECT_LT(elapsed, 3000u);
    EXPECT_GT(calls, 1);
}

TEST(PumpUntil, ReturnsAtOnceWhenAlreadyTrue) {
    int calls = 0;
    EXPECT_TRUE(PumpUntil([&] { ++calls; return true; }, 5000));
    EXPECT_EQ(calls, 1);
}

TEST(TimerSentinel, FiresOnlyAfterAShorterRunningTimerHasTicked) {
    TimerHits::count = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, &TimerHits::OnTimer);
    ASSERT_NE(timer, 0u);
    // The sentinel's 200 ms leave room for about ten ticks of the 20 ms timer, though one is
    // enough to pass.
    EXPECT_TRUE(PumpUntilTimerSentinel(200));
    EXPECT_GE(TimerHits::count, 1);
    KillTimer(nullptr, timer);
    const int stopped = TimerHits::count;
    // With the timer killed, a second sentinel gives stray ticks time to arrive; an unchanged
    // count shows that there were none.
    EXPECT_TRUE(PumpUntilTimerSentinel(100));
    EXPECT_EQ(TimerHits::count, stopped);
}

TEST(ThreadsStartedAt, FindsRunningThreadsOfARoutineUntilTheyEnd) {
    // A manual-reset event, so that the single SetEvent below releases both threads; an auto-reset
    // one would let only one through.
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(ThreadsStartedAt(&WaitForEvent).Size(), 0u);
    for (int i = 0; i < 2; ++i) {
        HANDLE thread = CreateThread(nullptr, 0, &WaitForEvent, release, 0, nullptr);
        ASSERT_NE(thread, nullptr);
        // Closing the handle does not end the thread, so the lookup has to find it without any
        // help from the test.
        CloseHandle(thread);
    }
    ThreadSet threads = ThreadsStartedAt(&WaitForEvent);
    EXPECT_EQ(threads.Size(), 2u);
    // A zero timeout only polls: both threads still wait for the event here.
    EXPECT_FALSE(threads.WaitAllEnded(0));
    SetEvent(release);
    EXPECT_TRUE(threads.WaitAllEnded(10000));
    EXPECT_EQ(ThreadsStartedAt(&WaitForEvent).Size(), 0u);
    CloseHandle(release);
}

// The child half of RunSelfUnderWine.ChildGetsTheUnixEnvironment.
TEST(RunSelfUnderWineChild, ReportsWhatItSees) {
    wchar_t value[64] = {};
    // In an ordinary run the variable is unset, the call returns 0 and the test skips itself.
    if (GetEnvironmentVariableW(kChildVariable, value, 64) == 0) {
        GTEST_SKIP() << "runs only as the child of RunSelfUnderWine.ChildGetsTheUnixEnvironment";
    }
    wprintf(L"child sees %ls\n", value);
    // ExitProcess does not go through exit, which would flush stdout, so the line is pushed out
    // first for the parent to read.
    fflush(stdout);
    EXPECT_STREQ(value, L"two words");
    // Googletest itself ends with 0 or 1, so a status of 5 tells the parent that this line was
    // reached, not that the test was skipped or failed.
    if (!HasFailure()) ExitProcess(5);
}

TEST(RunSelfUnderWine, ChildGetsTheUnixEnvironment) {
    // A child carries the variable, so this guard keeps it from starting children in turn.
    if (GetEnvironmentVariableW(kChildVariable, nullptr, 0) != 0) {
        GTEST_SKIP();
    }
    std::string output;
    // The value is quoted for the shell so that its space does not split it into two words.
    const int status = RunSelfUnderWine(std::wstring(kChildVariable) + L"='two words'",
        L"RunSelfUnderWineChild.*", 60000, &output);
    EXPECT_EQ(status, 5) << output;
    EXPECT_NE(output.find("child sees two words"), std::string::npos) << output;
}

TEST(BuildPaths, UnixAndDosFormsOfAPathMapBack) {
    const std::wstring dos = ArtifactPath(L"probe.txt");
    const std::wstring unix = UnixPathFromDos(dos);
    ASSERT_FALSE(unix.empty());
    EXPECT_EQ(unix.front(), L'/');
    EXPECT_EQ(CompareStringOrdinal(DosPathFromUnix(Utf8(unix)).c_str(), -1, dos.c_str(), -1, TRUE), CSTR_EQUAL);
}

TEST(BuildPaths, ArtifactPathIsAbsoluteAndItsFolderExists) {
    const std::wstring path = ArtifactPath(L"probe.txt");
    EXPECT_TRUE(IsAbsoluteDosPath(path)) << Utf8(path);
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(BuildPaths, BinFolderHoldsThisTestExecutable) {
    wchar_t self[MAX_PATH * 2];
    const DWORD length = GetModuleFileNameW(nullptr, self, static_cast<DWORD>(std::size(self)));
    ASSERT_GT(length, 0u);
    EXPECT_EQ(CompareStringOrdinal(self, -1, BinPath(L"smoke_tests.exe").c_str(), -1, TRUE), CSTR_EQUAL);
}

TEST(ScopedTempDir, RemovesItsFolderWithContents) {
    std::wstring path;
    {
        ScopedTempDir dir;
        ASSERT_FALSE(dir.Path().empty());
        path = dir.Path();
        ASSERT_TRUE(CreateDirectoryW(dir.File(L"sub").c_str(), nullptr));
        HANDLE file = CreateFileW(dir.File(L"sub\\a.txt").c_str(), GENERIC_WRITE, 0, nullptr,
            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        // The file was opened without sharing, so an open handle would keep the folder from being
        // removed at the end of the block.
        CloseHandle(file);
    }
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(RunUnix, ReportsTheShellsExitStatus) {
    const struct {
        const wchar_t* command;
        int status;
    } cases[] = {
        {L"true", 0},
        {L"exit 3", 3},
        {L"test \"a b\" = 'a b'", 0},
        {L"false; exit 7", 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunUnix(c.command), c.status) << Utf8(c.command);
    }
}

TEST(RunUnix, EndsACommandThatOverrunsItsTimeout) {
    const ULONGLONG start = GetTickCount64();
    // 124 is the status the Unix timeout tool reports for a command it had to end. The 10 s bound
    // below shows that the 30 s sleep did not run out.
    EXPECT_EQ(RunUnix(L"sleep 30", 1000), 124);
    EXPECT_LT(GetTickCount64() - start, 10000u);
}

TEST(RunUnix, ShellQuoteKeepsAWordWhole) {
    // Unquoted, these characters would end a string, expand a variable, escape a space or start a
    // new command.
    const std::wstring word = L"it's \"quoted\" $HOME \\ ;";
    EXPECT_EQ(RunUnix(L"test " + ShellQuote(word) + L" = " + ShellQuote(word)), 0);
    // The counter-check: test returns 1 for unequal words, whereas a command line broken by bad
    // quoting would give some other status.
    EXPECT_EQ(RunUnix(L"test " + ShellQuote(word) + L" = 'other'"), 1);
}

TEST(TestProcess, ReportsExitCodeOfAProgramItStarted) {
    wchar_t system[MAX_PATH];
    ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
    TestProcess process;
    ASSERT_TRUE(process.Start(std::wstring(system) + L"\\cmd.exe", L"/c exit 5"));
    EXPECT_NE(process.Pid(), 0u);
    ASSERT_TRUE(process.WaitExit(20000));
    EXPECT_EQ(process.ExitCode(), 5u);
}

TEST(TestProcess, DestructorEndsAProgramStillRunning) {
    wchar_t system[MAX_PATH];
    ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
    HANDLE watched = nullptr;
    {
        TestProcess process;
        // Sixty pings at about one a second keep cmd.exe busy far longer than the 5 s wait below,
        // so only the destructor can end it in time.
        ASSERT_TRUE(process.Start(std::wstring(system) + L"\\cmd.exe", L"/c ping -n 60 127.0.0.1 >nul"));
        // A handle of the test's own keeps the process object waitable after TestProcess is gone.
        watched = OpenProcess(SYNCHRONIZE, FALSE, process.Pid());
        ASSERT_NE(watched, nullptr);
        EXPECT_TRUE(process.IsRunning());
    }
    EXPECT_EQ(WaitForSingleObject(watched, 5000), WAIT_OBJECT_0);
    CloseHandle(watched);
}
