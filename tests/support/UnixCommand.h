#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

// Runs shellCommand with /bin/sh on the Unix side of Wine and waits, pumping
// this thread's messages, for its exit status; -1 when it could not be
// started, 124 when it did not finish within timeoutMs (it is then ended).
int RunUnix(const std::wstring& shellCommand, DWORD timeoutMs = 10000);

// Runs this test executable again, as a Wine process started from the Unix
// side with the given environment assignments before it (for example
// L"TZ=Asia/Shanghai"), and only the tests gtestFilter names. Wine takes the
// code page from LANG and the time zone from TZ of the Unix process, which a
// Windows environment cannot change. Returns the child's exit status, -1
// when not running under Wine or when the child could not be run; output,
// when given, receives what the child printed.
int RunSelfUnderWine(const std::wstring& environment, const std::wstring& gtestFilter, DWORD timeoutMs,
    std::string* output = nullptr);

// Quotes text as one word for /bin/sh.
std::wstring ShellQuote(const std::wstring& text);

// Real X input through xdotool. Under Xvfb with no window manager, screen
// coordinates of Win32 are X root coordinates. Buttons: 1 left, 2 middle,
// 3 right. True when xdotool succeeded.
bool XdoMove(int screenX, int screenY);
bool XdoClick(int screenX, int screenY, int button = 1);
// keys as xdotool names them, blank-separated, e.g. L"ctrl+a Return";
// modifiers the user holds are released first (--clearmodifiers).
bool XdoKey(const std::wstring& keys);
// Turns the wheel count notches up or down over the given point.
bool XdoWheel(int screenX, int screenY, bool up, int count = 1);

} // namespace testsupport
