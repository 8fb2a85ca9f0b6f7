// What the main window makes of the files it is given: the extension as it
// is compared, and a shortcut's target and arguments. The drops and the
// monitoring share them.
#pragma once

#include <string>

// The extension in lower case, A-Z only.
std::wstring LowerExtension(const std::wstring& path);

// The shortcut's local target and arguments; empty or partial when it
// cannot be read.
void ReadShortcut(const std::wstring& path, std::wstring& target, std::wstring& arguments);
