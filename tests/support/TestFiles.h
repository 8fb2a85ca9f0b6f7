// Files the tests prepare and read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A shortcut written by the shell (IShellLinkW), as a user's desktop holds
// them. COM must be initialised on the thread.
bool MakeShellShortcut(const std::wstring& file, const std::wstring& target, const std::wstring& arguments);

// Writes the bytes as the whole file; true when all of them were written.
bool WriteFileBytes(const std::wstring& path, const void* data, size_t size);
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);
bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);

// The whole file, read to its end (also a file whose size is not known
// ahead, as under /proc); empty when it is missing or unreadable. Opened
// sharing reading and writing, so a file another handle holds reads too.
std::string ReadFileBytes(const std::wstring& path);
std::vector<uint8_t> ReadFileByteVector(const std::wstring& path);

// FF FE, then the text's UTF-16LE code units: a text file as the settings
// store writes it.
std::vector<uint8_t> Utf16FileBytes(const std::wstring& text);
// Writes such a file; true when all of it was written.
bool WriteUtf16TextFile(const std::wstring& path, const std::wstring& text);
// A UTF-16LE text file with its byte-order mark, without the mark; empty
// when the file is missing or carries no mark.
std::wstring ReadUtf16TextFile(const std::wstring& path);

} // namespace testsupport
