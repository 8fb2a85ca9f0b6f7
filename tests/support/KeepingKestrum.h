#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

// Kestrum.exe started with "jk" from a fresh folder of its own under the
// temporary folder, whose settings file lists one ticked program (a copy of
// the sleep helper) in immediate mode. The destructor ends Kestrum if it
// still runs, kills the kept program and removes the folder.
class KeepingKestrum {
public:
    KeepingKestrum() = default;
    KeepingKestrum(const KeepingKestrum&) = delete;
    KeepingKestrum& operator=(const KeepingKestrum&) = delete;
    ~KeepingKestrum();

    // `folderPrefix` names the folder (the process id is appended) and
    // `keptName` the copy of the sleep helper. False with Error() set when
    // the folder could not be prepared or Kestrum did not start.
    bool Start(const std::wstring& folderPrefix, const std::wstring& keptName);

    const std::wstring& Error() const { return m_error; }
    const std::wstring& Folder() const { return m_folder; }
    const std::wstring& KestrumPath() const { return m_kestrum; }
    const std::wstring& KeptPath() const { return m_kept; }
    HANDLE Process() const { return m_process; }
    DWORD ProcessId() const { return m_processId; }

private:
    std::wstring m_error;
    std::wstring m_folder;
    std::wstring m_kestrum;
    std::wstring m_kept;
    HANDLE m_process = nullptr;
    DWORD m_processId = 0;
};

} // namespace testsupport
