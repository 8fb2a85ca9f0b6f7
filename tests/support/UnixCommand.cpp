#include "tests/support/UnixCommand.h"

#include "tests/support/BuildPaths.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestFiles.h"

#include <atomic>
#include <string>

namespace testsupport {
namespace {

// Quotes one argument the way CommandLineToArgvW splits it, which is also
// how Wine builds a Unix program's argv from a command line.
std::wstring QuoteArgument(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

std::wstring Number(int value) { return std::to_wstring(value); }

} // namespace

std::wstring ShellQuote(const std::wstring& text) {
    std::wstring quoted = L"'";
    for (wchar_t c : text) {
        if (c == L'\'') {
            quoted += L"'\\''";
        } else {
            quoted.push_back(c);
        }
    }
    quoted.push_back(L'\'');
    return quoted;
}

int RunUnix(const std::wstring& shellCommand, DWORD timeoutMs) {
    // The process handle Wine returns for a Unix program cannot be waited
    // on, so the shell reports its status through a file; it is renamed into
    // place so we never read it half written.
    static std::atomic<unsigned> counter{0};
    const std::string marker = "/tmp/kestrum-unix-" + std::to_string(GetCurrentProcessId()) + "-" +
        std::to_string(counter++) + "-" + std::to_string(GetTickCount64());
    const std::wstring wideMarker(marker.begin(), marker.end());
    // timeout(1) ends a command that hangs, so nothing is left behind on the
    // Unix side; it then reports 124.
    const DWORD seconds = (timeoutMs + 999) / 1000;
    // The shell and whatever it starts get no share of this process's output
    // pipes: a Wine process started from the Unix side may leave helpers
    // behind that would hold ctest's pipe open until the run ends.
    const std::wstring script = L"exec </dev/null >/dev/null 2>&1; timeout -k 1 " + std::to_wstring(seconds) +
        L" /bin/sh -c " +
        ShellQuote(shellCommand) + L"; echo $? > " + wideMarker + L".part && mv " + wideMarker +
        L".part " + wideMarker;
    std::wstring commandLine = L"Z:\\bin\\sh -c " + QuoteArgument(script);

    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &si, &pi)) {
        return -1;
    }
    // The process information Wine 8 gives back for a Unix program holds no
    // handles, only whatever lay on its stack: closing those could close one
    // of ours (the test's own output, say), so they are left alone.
    const std::wstring markerPath = DosPathFromUnix(marker);
    const bool finished = PumpUntil([&] {
        return GetFileAttributesW(markerPath.c_str()) != INVALID_FILE_ATTRIBUTES;
    }, timeoutMs + 3000);
    if (!finished) {
        return -1;
    }
    const std::string text = ReadFileBytes(markerPath);
    DeleteFileW(markerPath.c_str());
    if (text.empty() || text[0] < '0' || text[0] > '9') {
        return -1;
    }
    return std::stoi(text);
}

int RunSelfUnderWine(const std::wstring& environment, const std::wstring& gtestFilter, DWORD timeoutMs,
    std::string* output) {
    wchar_t self[MAX_PATH * 2];
    const DWORD length = GetModuleFileNameW(nullptr, self, static_cast<DWORD>(std::size(self)));
    const std::wstring unixSelf = UnixPathFromDos(std::wstring(self, length));
    ScopedTempDir dir;
    const std::wstring unixLog = dir.Path().empty() ? std::wstring() : UnixPathFromDos(dir.File(L"child.log"));
    if (length == 0 || unixSelf.empty() || unixLog.empty()) {
        return -1;
    }
    const int status = RunUnix(environment + L" wine " + ShellQuote(unixSelf) + L" " +
        ShellQuote(L"--gtest_filter=" + gtestFilter) + L" </dev/null >" + ShellQuote(unixLog) + L" 2>&1", timeoutMs);
    if (output) {
        *output = ReadFileBytes(dir.File(L"child.log"));
    }
    return status;
}

// No --sync: xdotool 3.20160805 then waits forever when the pointer is
// already there. The X server handles the move before the click anyway.
static std::wstring MoveCommand(int screenX, int screenY) {
    return L"xdotool mousemove " + Number(screenX) + L" " + Number(screenY);
}

// The blank-separated keys, each quoted for the shell, after a blank.
static std::wstring KeyWords(const std::wstring& keys) {
    std::wstring words;
    size_t at = 0;
    while (at < keys.size()) {
        const size_t end = keys.find(L' ', at);
        const std::wstring key = keys.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at);
        if (!key.empty()) {
            words += L" " + ShellQuote(key);
        }
        if (end == std::wstring::npos) {
            break;
        }
        at = end + 1;
    }
    return words;
}

bool XdoMove(int screenX, int screenY) {
    return RunUnix(MoveCommand(screenX, screenY)) == 0;
}

bool XdoClick(int screenX, int screenY, int button, const std::wstring& holding) {
    const std::wstring held = KeyWords(holding);
    std::wstring command = MoveCommand(screenX, screenY);
    if (!held.empty()) {
        command += L" keydown" + held;
    }
    command += L" click " + Number(button);
    if (!held.empty()) {
        command += L" keyup" + held;
    }
    return RunUnix(command) == 0;
}

bool XdoDoubleClick(int screenX, int screenY, int delayMs, int button) {
    return RunUnix(MoveCommand(screenX, screenY) + L" click --repeat 2 --delay " + Number(delayMs) + L" " +
        Number(button)) == 0;
}

bool XdoButtonDown(int button) {
    return RunUnix(L"xdotool mousedown " + Number(button)) == 0;
}

bool XdoButtonUp(int button) {
    return RunUnix(L"xdotool mouseup " + Number(button)) == 0;
}

bool XdoKey(const std::wstring& keys) {
    return RunUnix(L"xdotool key --clearmodifiers" + KeyWords(keys)) == 0;
}

bool XdoKeyDown(const std::wstring& keys) {
    return RunUnix(L"xdotool keydown" + KeyWords(keys)) == 0;
}

bool XdoKeyUp(const std::wstring& keys) {
    return RunUnix(L"xdotool keyup" + KeyWords(keys)) == 0;
}

bool XdoType(const std::wstring& text) {
    return RunUnix(L"xdotool type --clearmodifiers --delay 20 " + ShellQuote(text)) == 0;
}

bool XdoWheel(int screenX, int screenY, bool up, int count) {
    return RunUnix(MoveCommand(screenX, screenY) + L" click --repeat " + Number(count) + L" --delay 30 " +
        Number(up ? 4 : 5)) == 0;
}

bool XdoFocusXWindow(UINT_PTR xWindow) {
    return RunUnix(L"xdotool windowfocus --sync " + std::to_wstring(xWindow)) == 0;
}

} // namespace testsupport
