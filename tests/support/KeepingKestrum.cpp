#include "tests/support/KeepingKestrum.h"

#include "platform/system/ProgramFile.h"
#include "tests/support/ProcessList.h"
#include "tests/support/TestFiles.h"

namespace testsupport {

namespace {

constexpr wchar_t kSettingsName[] = L"\\软件配置.ini";

bool WriteSettings(const std::wstring& path, const std::wstring& kept) {
    return WriteUtf16TextFile(path, L"[主界面]\r\n0_程序路径=" + kept +
                                        L"\r\n0_附加命令行=\r\n0_启用=真\r\n程序数=1\r\n组合框检测到未运行时=0\r\n");
}

}  // namespace

bool KeepingKestrum::Start(const std::wstring& folderPrefix, const std::wstring& keptName) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps test processes that run at the same time out of each other's folders.
    m_folder = std::wstring(temp) + folderPrefix + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(m_folder.c_str(), nullptr);
    m_kestrum = m_folder + L"\\Kestrum.exe";
    m_kept = m_folder + L"\\" + keptName;
    const std::wstring bin = ProgramFolder();
    if (!CopyFileW((bin + L"Kestrum.exe").c_str(), m_kestrum.c_str(), FALSE) ||
        !CopyFileW((bin + L"services_sleep_helper.exe").c_str(), m_kept.c_str(), FALSE) ||
        !WriteSettings(m_folder + kSettingsName, m_kept)) {
        m_error = L"could not prepare " + m_folder;
        return false;
    }
    // A writable string, because CreateProcessW may modify the command line buffer it is given.
    std::wstring commandLine = L"\"" + m_kestrum + L"\" jk";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(m_kestrum.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, m_folder.c_str(),
                        &startup, &info)) {
        m_error = L"could not start Kestrum: error " + std::to_wstring(GetLastError());
        return false;
    }
    CloseHandle(info.hThread);
    m_process = info.hProcess;
    m_processId = info.dwProcessId;
    return true;
}

KeepingKestrum::~KeepingKestrum() {
    if (m_process) {
        if (WaitForSingleObject(m_process, 0) != WAIT_OBJECT_0) {
            TerminateProcess(m_process, 1);
            // Termination is asynchronous, and a running image cannot be deleted.
            WaitForSingleObject(m_process, 5000);
        }
        CloseHandle(m_process);
    }
    if (m_folder.empty()) return;
    if (!m_kept.empty()) KillProcessesByImage(m_kept);
    for (const std::wstring& file : {m_kestrum, m_kept, m_folder + kSettingsName, m_folder + L"\\Orvane.svgs"})
        DeleteFileW(file.c_str());
    // Succeeds only on an empty folder, so the files go first.
    RemoveDirectoryW(m_folder.c_str());
}

} // namespace testsupport
