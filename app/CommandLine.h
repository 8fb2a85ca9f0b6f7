// The start method's reading of the process command line.
#pragma once

#include <string>

#include "base/Containers.h"

// The arguments after the program's own path. Leading characters 1-32 and
// U+3000 are skipped; a quoted path runs to its closing quote (one blank
// after it is skipped), an unquoted one to the first blank; then every
// character below 33 separates, a double quote starts an argument running to
// the next quote or the end (quotes dropped, "" gives an empty argument), and
// any other argument ends at a double quote or a character of 32 or less.
CTextArray SplitCommandLineArguments(const std::wstring& commandLine);

// True when the first argument is exactly "jk": start monitoring at once.
bool IsAutoMonitorCommandLine(const std::wstring& commandLine);
