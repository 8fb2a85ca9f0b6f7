// Opening a web address with its default program.
#pragma once

#include <windows.h>

#include <string>

// The command line that runs `registeredCommand` (an "open" command as the
// registry keeps it, e.g. "\"C:\\b\\b.exe\" -url \"%1\"") with the address
// as one quoted argument in place of %1 or %L, or appended when neither is
// there. Empty (refused) for an empty address or one holding a double quote,
// which could end the quoting and add arguments of its own.
std::wstring BrowserCommandLine(const std::wstring& registeredCommand, const std::wstring& address);

// The "open" command registered for ".htm"; empty when there is none.
std::wstring RegisteredHtmCommand();

// ShellExecuteW "open" with the address (through the seams); when that fails,
// the command registered for ".htm" is started with it. True when something
// was started.
bool OpenWebAddress(const std::wstring& address, int show = SW_SHOWNORMAL);
