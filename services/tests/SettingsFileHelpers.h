// Small file helpers for the settings tests.
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/TestFiles.h"

namespace settings_test {

// The whole file; "<missing>" when there is none.
inline std::string ReadAll(const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return "<missing>";
    return testsupport::ReadFileBytes(path);
}

// UTF-16LE bytes of a text, no mark.
inline std::string Le(const std::wstring& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

inline const std::string kMark("\xFF\xFE", 2);

inline int CountFiles(const std::wstring& folder) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++count;
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return count;
}

}  // namespace settings_test
