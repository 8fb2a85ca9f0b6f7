#include "services/files/FileReplace.h"

#include <windows.h>

namespace rg_Orvane_MingLingJi {

namespace {

constexpr int kNameAttempts = 64;

// A new, empty file in the target's folder (so the final move is a rename on
// one volume); INVALID_HANDLE_VALUE when none could be made.
HANDLE CreateSiblingTemp(const std::wstring& path, std::wstring& tempPath) {
    static LONG counter = 0;
    const DWORD pid = GetCurrentProcessId();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        wchar_t suffix[40];
        wsprintfW(suffix, L".%lx-%lx.tmp", pid, static_cast<unsigned long>(InterlockedIncrement(&counter)));
        tempPath = path + suffix;
        HANDLE file = CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    tempPath.clear();
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, const void* data, size_t size) {
    const auto* bytes = static_cast<const BYTE*>(data);
    size_t done = 0;
    while (done < size) {
        const size_t left = size - done;
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(file, bytes + done, chunk, &written, nullptr) || written == 0) return false;
        done += written;
    }
    return true;
}

// Windows refuses to replace a file that another handle holds open with
// access denied, Wine says so too, or reports a sharing violation.
bool IsHeldOpenError(DWORD error) { return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION; }

// Overwrites the existing file from its start and cuts it after the data.
// Shares reading and writing with the program that holds it open.
bool WriteInPlace(const std::wstring& path, const void* data, size_t size) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool written = WriteAll(file, data, size) && SetEndOfFile(file) && FlushFileBuffers(file);
    CloseHandle(file);
    return written;
}

}  // namespace

bool ReplaceFileBytes(const std::wstring& path, const void* data, size_t size) {
    if (path.empty()) return false;
    // A read-only target is refused on Windows by the replacing move; Wine
    // replaces it anyway, so the refusal is made here for both.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return false;

    std::wstring tempPath;
    HANDLE file = CreateSiblingTemp(path, tempPath);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool written = WriteAll(file, data, size) && FlushFileBuffers(file);
    CloseHandle(file);
    if (written &&
        MoveFileExW(tempPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    const bool heldOpen = written && IsHeldOpenError(GetLastError());
    DeleteFileW(tempPath.c_str());
    return heldOpen && WriteInPlace(path, data, size);
}

}  // namespace rg_Orvane_MingLingJi
