// The soak run that scripts/soak.sh starts under Wine: Kestrum.exe ("jk",
// immediate mode) keeps a copy of the sleep helper running while this
// program kills it again and again for the given number of seconds, at
// points spread over the time between two ticks. Kestrum's handle count,
// private bytes and working set are printed after a warm-up and at the
// end. Exit status 0 when every kill was followed by a restart
// within 5 s.
//
//   KestrumSoak.exe <seconds>
#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system/BoundFunctions.h"
#include "tests/support/KeepingKestrum.h"
#include "tests/support/ProcessList.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TextBytes.h"
#include "tests/support/TopWindow.h"

namespace {

constexpr DWORD kRestartTimeoutMs = 5000;
constexpr int kWarmUpKills = 20;

bool WaitRunning(const std::wstring& image, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (testsupport::FindProcessesByImage(image).empty()) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(5);
    }
    return true;
}

struct Figures {
    long handles = -1;
    long long privateBytes = -1;
    long long workingSet = -1;
};

// Wine answers GetProcessHandleCount for another process with 0; its list
// of every handle in the system says how many the process holds.
long HandleCount(DWORD pid) {
    using Query = LONG(NTAPI*)(ULONG, PVOID, ULONG, PULONG);
    struct Entry {
        ULONG ownerPid;
        BYTE objectType;
        BYTE flags;
        USHORT value;
        PVOID object;
        ULONG access;
    };
    constexpr ULONG kSystemHandleInformation = 16;
    constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);
    const auto query = LookUpFunction<Query>(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation");
    if (!query) return -1;
    std::vector<unsigned char> buffer(1 << 20);
    ULONG length = 0;
    LONG status;
    while ((status = query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &length)) ==
               kInfoLengthMismatch &&
           buffer.size() < (1u << 28))
        buffer.resize(buffer.size() * 2);
    if (status != 0) return -1;
    ULONG count = 0;
    std::memcpy(&count, buffer.data(), sizeof(count));
    const auto* entries = reinterpret_cast<const Entry*>(buffer.data() + sizeof(void*));
    long held = 0;
    for (ULONG i = 0; i < count; ++i) held += entries[i].ownerPid == pid;
    return held;
}

// The Linux process behind a Wine process, found by the command line Wine
// gives it (the executable's Windows path first); its /proc folder as a
// Windows path, or empty.
std::wstring ProcFolderOf(const std::wstring& exe) {
    const std::string wanted = testsupport::Utf8(exe);
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &entry);
    if (search == INVALID_HANDLE_VALUE) return L"";
    std::wstring found;
    do {
        if (entry.cFileName[0] < L'0' || entry.cFileName[0] > L'9') continue;
        const std::wstring folder = std::wstring(L"Z:\\proc\\") + entry.cFileName;
        const std::string commandLine = testsupport::ReadFileBytes(folder + L"\\cmdline");
        if (commandLine.size() >= wanted.size() &&
            CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, commandLine.c_str(), static_cast<int>(wanted.size()),
                           wanted.c_str(), static_cast<int>(wanted.size())) == CSTR_EQUAL) {
            found = folder;
            break;
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return found;
}

// A "Name:   123 kB" line of /proc/<pid>/status in bytes; -1 when missing.
long long StatusValue(const std::string& status, const char* name) {
    const size_t at = status.find(std::string("\n") + name + ":");
    if (at == std::string::npos) return -1;
    return std::strtoll(status.c_str() + at + std::strlen(name) + 2, nullptr, 10) * 1024;
}

// Private bytes as Wine counts them for a process itself (its anonymous
// resident memory and its swap): for another process Wine reports only the
// swap.
Figures Measure(DWORD pid, const std::wstring& procFolder) {
    Figures figures;
    figures.handles = HandleCount(pid);
    const std::string status = testsupport::ReadFileBytes(procFolder + L"\\status");
    const long long anonymous = StatusValue(status, "RssAnon");
    const long long swapped = StatusValue(status, "VmSwap");
    if (anonymous >= 0) figures.privateBytes = anonymous + (swapped > 0 ? swapped : 0);
    figures.workingSet = StatusValue(status, "VmRSS");
    return figures;
}

void Print(const char* when, const Figures& f, int kills) {
    std::printf("%-5s after %6d kills: handles %5ld, private bytes %11lld, working set %11lld\n", when, kills,
                f.handles, f.privateBytes, f.workingSet);
    std::fflush(stdout);
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const long seconds = argc > 1 ? wcstol(argv[1], nullptr, 10) : 0;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: KestrumSoak.exe <seconds>\n");
        return 2;
    }
    testsupport::KeepingKestrum run;
    if (!run.Start(L"kestrum-soak-", L"soak-kept.exe")) {
        std::fprintf(stderr, "%ls\n", run.Error().c_str());
        return 1;
    }
    const std::wstring& kestrum = run.KestrumPath();
    const std::wstring& helper = run.KeptPath();
    int status = 0;
    if (!WaitRunning(helper, 30000)) {
        std::fprintf(stderr, "Kestrum started nothing\n");
        status = 1;
    }

    const std::wstring procFolder = ProcFolderOf(kestrum);
    if (procFolder.empty())
        std::fprintf(stderr, "no /proc folder for Kestrum: no private bytes\n");
    else
        std::printf("Kestrum: process %lu, %ls\n", static_cast<unsigned long>(run.ProcessId()), procFolder.c_str());
    int kills = 0, missed = 0;
    DWORD worst = 0;
    Figures first{};
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (status == 0 && (kills < kWarmUpKills || GetTickCount64() < end)) {
        if (kills == kWarmUpKills) Print("start", first = Measure(run.ProcessId(), procFolder), kills);
        Sleep(static_cast<DWORD>((kills * 37) % 1000));
        testsupport::KillProcessesByImage(helper);
        const DWORD killed = GetTickCount();
        ++kills;
        if (!WaitRunning(helper, kRestartTimeoutMs)) {
            ++missed;
            if (missed > 3) status = 1;
            continue;
        }
        const DWORD took = GetTickCount() - killed;
        if (took > worst) worst = took;
        if (WaitForSingleObject(run.Process(), 0) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "Kestrum ended during the run\n");
            status = 1;
        }
    }
    const Figures last = Measure(run.ProcessId(), procFolder);
    Print("end", last, kills);
    std::printf("kills %d, missed restarts %d, worst restart %lu ms; handles %+ld, private bytes %+lld\n", kills, missed,
                static_cast<unsigned long>(worst), last.handles - first.handles, last.privateBytes - first.privateBytes);
    if (missed) status = 1;

    if (HWND window = testsupport::FindUnownedWindow(run.ProcessId(), L"Orvane·Kestrum v"))
        PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(run.Process(), 10000);
    return status;
}
