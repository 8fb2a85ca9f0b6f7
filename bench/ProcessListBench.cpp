// The running-path list with 200 helper processes running, against a bare
// loop of the same system calls; the interleaved run reports our time over
// the bare loop's as "ratio".
#include <benchmark/benchmark.h>

#include <windows.h>
#include <psapi.h>

#include <string>
#include <vector>

#include "platform/system/ProgramFile.h"
#include "services/processes/ProcessList.h"

namespace {

// Times the running-path list while up to 200 extra processes run, and sets it against a direct
// walk through the process API. The benchmarks share one set of helpers, which the first
// CheckHelpers call starts and static destruction kills. Each benchmark checks that set before its
// loop, so process creation stays out of the timed part.
constexpr int kHelpers = 200;

std::wstring HelperPath() { return ProgramFolder() + L"services_sleep_helper.exe"; }

// Started once for the whole run; killed when the program ends.
class Helpers {
public:
    // The first failed start ends the loop and leaves m_processes short, which Started() shows to
    // CheckHelpers. The wait that follows sleeps at most 500 times 20 ms, about 10 seconds, plus
    // the time of the listings.
    Helpers() {
        const std::wstring path = HelperPath();
        for (int i = 0; i < kHelpers; ++i) {
            // CreateProcessW may write into its command line, so it gets a writable string built
            // anew for each helper. The quotes keep a path with spaces together as one argument.
            std::wstring commandLine = L"\"" + path + L"\"";
            STARTUPINFOW startup{};
            startup.cb = sizeof(startup);
            PROCESS_INFORMATION info{};
            if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                &startup, &info))
                break;
            CloseHandle(info.hThread);
            m_processes.push_back(info.hProcess);
        }
        // Until every helper's executable can be read.
        for (int round = 0; round < 500 && Listed() < static_cast<int>(m_processes.size()); ++round) Sleep(20);
    }
    // TerminateProcess returns before the process is gone, hence the wait of up to 5 seconds. The
    // handle has to stay open until then.
    ~Helpers() {
        for (HANDLE process : m_processes) {
            TerminateProcess(process, 0);
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
    int Started() const { return static_cast<int>(m_processes.size()); }
    static int Listed() {
        CTextArray paths;
        rg_Orvane_MingLingJi::rg_QuJinChengLuJingLieBiao(paths);
        const std::wstring path = HelperPath();
        int count = 0;
        for (const std::wstring& p : paths) count += p == path;
        return count;
    }

private:
    std::vector<HANDLE> m_processes;
};

Helpers& RunningHelpers() {
    static Helpers helpers;
    return helpers;
}

// The same calls as the list command, with nothing around them.
size_t BareLoop(std::vector<std::wstring>& paths) {
    DWORD ids[2048];
    DWORD bytes = 0;
    EnumProcesses(ids, sizeof(ids), &bytes);
    paths.clear();
    wchar_t buffer[4096];
    for (DWORD i = 0; i < bytes / sizeof(DWORD); ++i) {
        HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ids[i]);
        if (!process) continue;
        HMODULE first = nullptr;
        DWORD needed = 0;
        // Emptied for each process, so that one whose module cannot be read is left out instead of
        // adding the previous path again.
        buffer[0] = 0;
        // With room for one handle only, the call gives the first module, which is the executable
        // itself.
        if (EnumProcessModules(process, &first, sizeof(first), &needed))
            GetModuleFileNameExW(process, first, buffer, 4096);
        CloseHandle(process);
        if (buffer[0]) paths.emplace_back(buffer);
    }
    return paths.size();
}

void CheckHelpers(benchmark::State& state) {
    // An error set before the loop makes the caller's timed loop run no iterations.
    if (RunningHelpers().Started() < kHelpers) state.SkipWithError("could not start the helper processes");
}

void RunningPathList(benchmark::State& state) {
    CheckHelpers(state);
    CTextArray paths;
    for (auto _ : state) benchmark::DoNotOptimize(rg_Orvane_MingLingJi::rg_QuJinChengLuJingLieBiao(paths));
    state.counters["paths"] = static_cast<double>(paths.size());
}

void BareSystemCalls(benchmark::State& state) {
    CheckHelpers(state);
    std::vector<std::wstring> paths;
    for (auto _ : state) benchmark::DoNotOptimize(BareLoop(paths));
    state.counters["paths"] = static_cast<double>(paths.size());
}

// Both in turn in every iteration, so that a busy machine slows both alike.
void RatioToBareLoop(benchmark::State& state) {
    CheckHelpers(state);
    CTextArray ours;
    std::vector<std::wstring> bare;
    LARGE_INTEGER a, b, c;
    double oursTime = 0, bareTime = 0;
    for (auto _ : state) {
        QueryPerformanceCounter(&a);
        rg_Orvane_MingLingJi::rg_QuJinChengLuJingLieBiao(ours);
        QueryPerformanceCounter(&b);
        BareLoop(bare);
        QueryPerformanceCounter(&c);
        oursTime += static_cast<double>(b.QuadPart - a.QuadPart);
        bareTime += static_cast<double>(c.QuadPart - b.QuadPart);
    }
    // Both sums are in counter ticks, so the unit cancels out: 3000 ticks against 2000 give 1.5.
    // Without any bare time the ratio is 0.
    state.counters["ratio"] = bareTime > 0 ? oursTime / bareTime : 0;
    state.counters["paths"] = static_cast<double>(ours.size());
}

}  // namespace

BENCHMARK(RunningPathList)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSystemCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(RatioToBareLoop)->Unit(benchmark::kMillisecond);
