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
// 3 right. Keys as xdotool names them, blank-separated, e.g. L"ctrl+a
// Return". True when xdotool succeeded.
bool XdoMove(int screenX, int screenY);
// A click at the point; `holding` names keys held down around it (L"ctrl").
bool XdoClick(int screenX, int screenY, int button = 1, const std::wstring& holding = L"");
// Two clicks at the point, delayMs apart: a double-click.
bool XdoDoubleClick(int screenX, int screenY, int delayMs = 50, int button = 1);
// Presses or releases a button where the pointer is, for drags.
bool XdoButtonDown(int button = 1);
bool XdoButtonUp(int button = 1);
// Presses and releases the keys in turn; modifiers the user holds are
// released first (--clearmodifiers).
bool XdoKey(const std::wstring& keys);
// Holds keys down, or lets them go, leaving every other key as it is.
bool XdoKeyDown(const std::wstring& keys);
bool XdoKeyUp(const std::wstring& keys);
// Types the text (ASCII) into whatever has the keyboard focus, 20 ms a key,
// with held modifiers released first.
bool XdoType(const std::wstring& text);
// Turns the wheel count notches up or down over the given point.
bool XdoWheel(int screenX, int screenY, bool up, int count = 1);
// Puts the X keyboard focus on an X window (its id) and waits until it has it.
bool XdoFocusXWindow(UINT_PTR xWindow);

} // namespace testsupport
