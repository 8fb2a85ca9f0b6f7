#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

// A Windows program a test started. The destructor kills it when it still
// runs, so a failing test leaves nothing behind.
class TestProcess {
public:
    TestProcess() = default;
    ~TestProcess();
    TestProcess(const TestProcess&) = delete;
    TestProcess& operator=(const TestProcess&) = delete;
    TestProcess(TestProcess&& other) noexcept;
    TestProcess& operator=(TestProcess&& other) noexcept;

    // exePath is quoted into the command line; arguments follow as given.
    // An empty workingDir keeps the test's own.
    bool Start(const std::wstring& exePath, const std::wstring& arguments = {},
        const std::wstring& workingDir = {});

    DWORD Pid() const { return pid_; }
    bool Started() const { return process_ != nullptr; }
    bool IsRunning() const;
    // Pumps this thread's messages while it waits. True once the process ended.
    bool WaitExit(DWORD timeoutMs);
    // STILL_ACTIVE while running; 0xFFFFFFFF when nothing was started.
    DWORD ExitCode() const;
    // Ends the process when it still runs and waits for it.
    void Kill();

private:
    void Close();

    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
};

} // namespace testsupport
