/*
 * Starts a program and holds its process handle for waiting, reading the exit code and killing. A
 * null process_ means that nothing is held, and the methods test for it. The destructor, move
 * assignment and Start call Kill before Close, because killing needs the handle that closing gives
 * up.
 */
#include "tests/support/TestProcess.h"

#include "tests/support/PumpUntil.h"

#include <utility>

namespace testsupport {

TestProcess::~TestProcess() {
    Kill();
    Close();
}

// Emptying the source leaves one owner, so the process is not killed or the handle closed by the
// moved-from object.
TestProcess::TestProcess(TestProcess&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)), pid_(std::exchange(other.pid_, 0)) {}

TestProcess& TestProcess::operator=(TestProcess&& other) noexcept {
    if (this != &other) {
        Kill();
        Close();
        process_ = std::exchange(other.process_, nullptr);
        pid_ = std::exchange(other.pid_, 0);
    }
    return *this;
}

bool TestProcess::Start(const std::wstring& exePath, const std::wstring& arguments,
    const std::wstring& workingDir) {
    Kill();
    Close();
    std::wstring commandLine = L"\"" + exePath + L"\"";
    if (!arguments.empty()) {
        commandLine += L" " + arguments;
    }
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into the command line, so it gets the string's own modifiable
    // buffer.
    if (!CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
            workingDir.empty() ? nullptr : workingDir.c_str(), &si, &pi)) {
        return false;
    }
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    pid_ = pi.dwProcessId;
    return true;
}

bool TestProcess::IsRunning() const {
    // A timeout of 0 only asks for the state and returns at once.
    return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

bool TestProcess::WaitExit(DWORD timeoutMs) {
    if (!process_) {
        return false;
    }
    // Pumping matters when the program sends a message to a window of this thread: a plain wait
    // would leave both sides waiting.
    return PumpUntil([this] { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; }, timeoutMs);
}

DWORD TestProcess::ExitCode() const {
    DWORD code = 0xFFFFFFFF;
    if (!process_ || !GetExitCodeProcess(process_, &code)) {
        return 0xFFFFFFFF;
    }
    return code;
}

void TestProcess::Kill() {
    if (IsRunning()) {
        TerminateProcess(process_, 0xDEAD);
        // TerminateProcess returns before the process has ended, so up to five seconds are given
        // for that.
        WaitForSingleObject(process_, 5000);
    }
}

void TestProcess::Close() {
    if (process_) {
        CloseHandle(process_);
        process_ = nullptr;
    }
}

} // namespace testsupport
