/*
 * Finds the running executable's path by growing a buffer until the path fits, and cuts the folder
 * from it.
 */
#include "platform/system/ProgramFile.h"

#include <windows.h>

#include <vector>

std::wstring ProgramFilePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return std::wstring();
        // A cut path reports the full buffer size, so a smaller length proves it complete. Sizes
        // run 260, 520 and so on up to 33280.
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        if (buffer.size() >= 32768) return std::wstring();
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring ProgramFolder() {
    const std::wstring path = ProgramFilePath();
    const size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}
