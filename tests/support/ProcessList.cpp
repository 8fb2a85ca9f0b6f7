/*
 * Finds processes by the full path of their executable and ends them, searching a second time
 * after the kill to learn whether one is left.
 */
#include "tests/support/ProcessList.h"

#include <psapi.h>

namespace testsupport {

std::vector<DWORD> FindProcessesByImage(const std::wstring& imagePath) {
    std::vector<DWORD> ids(4096);
    DWORD bytes = 0;
    std::vector<DWORD> found;
    if (!EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes)) {
        return found;
    }
    // EnumProcesses reports bytes, not ids: 480 bytes make 120 ids.
    ids.resize(bytes / sizeof(DWORD));
    for (DWORD pid : ids) {
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
        if (!process) {
            continue;
        }
        wchar_t path[MAX_PATH * 4];
        DWORD size = static_cast<DWORD>(std::size(path));
        // size goes in as the buffer's capacity and comes back as the length of path without its
        // terminator, which is the length the comparison takes.
        if (QueryFullProcessImageNameW(process, 0, path, &size) &&
            CompareStringOrdinal(path, static_cast<int>(size), imagePath.c_str(),
                static_cast<int>(imagePath.size()), TRUE) == CSTR_EQUAL) {
            found.push_back(pid);
        }
        CloseHandle(process);
    }
    return found;
}

bool KillProcessesByImage(const std::wstring& imagePath) {
    for (DWORD pid : FindProcessesByImage(imagePath)) {
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
            TerminateProcess(process, 1);
            // Termination completes asynchronously. Without this wait the search below could still
            // find a process that is on its way out.
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
    return FindProcessesByImage(imagePath).empty();
}

} // namespace testsupport
