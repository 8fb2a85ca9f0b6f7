// Files the tests prepare and read back.
#pragma once

#include <string>

namespace testsupport {

// A shortcut written by the shell (IShellLinkW), as a user's desktop holds
// them. COM must be initialised on the thread.
bool MakeShellShortcut(const std::wstring& file, const std::wstring& target, const std::wstring& arguments);

// Writes the bytes as the whole file.
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);

// A UTF-16LE text file with its byte-order mark, without the mark; empty
// when the file is missing or carries no mark.
std::wstring ReadUtf16TextFile(const std::wstring& path);

} // namespace testsupport
