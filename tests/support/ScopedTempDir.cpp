/*
 * Creates a folder with a name of its own under the temporary folder and deletes the whole tree
 * when the owning object goes.
 */
#include "tests/support/ScopedTempDir.h"

#include <windows.h>

#include <atomic>

namespace testsupport {

ScopedTempDir::ScopedTempDir() {
    static std::atomic<unsigned> counter{0};
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH) {
        return;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        // GetTempPathW ends its result with a backslash, so none is added. counter++ gives each
        // attempt a different name.
        std::wstring candidate = std::wstring(temp) + L"kestrum-test-" +
            std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++) + L"-" +
            std::to_wstring(GetTickCount64() % 100000);
        if (CreateDirectoryW(candidate.c_str(), nullptr)) {
            path_ = std::move(candidate);
            return;
        }
        // Only a taken name is worth another try. After another error the path stays empty.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            return;
        }
    }
}

ScopedTempDir::~ScopedTempDir() {
    // With an empty path RemoveTree would search "\*", the root of the current drive.
    if (!path_.empty()) {
        RemoveTree(path_);
    }
}

bool RemoveTree(const std::wstring& dir) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = data.cFileName;
            // Following these entries would recurse into the same folder or climb into its parent.
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring path = dir + L"\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                // DeleteFileW refuses read-only files, so the attribute is cleared first.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    // Fails while something is left inside, so a failed delete further down shows in this result
    // too.
    return RemoveDirectoryW(dir.c_str()) != FALSE;
}

} // namespace testsupport
