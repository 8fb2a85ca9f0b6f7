// Monitoring. One tick of a shown main window with 100 ticked rows whose
// programs run, against a bare loop over the same running-path list
// (process list, set, one lookup per row), both in turn in one run; the
// ratio is the tick's time over the loop's. And the restart latency of
// Kestrum.exe in immediate mode: a kept program killed 100 times at points
// spread over the time between two ticks, the time until it runs again,
// median and worst.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "banner/web/MakerSettings.h"
#include "services/processes/ProcessList.h"
#include "tests/support/KeepingKestrum.h"
#include "tests/support/ProcessList.h"

namespace {

constexpr int kRows = 100;
constexpr int kKills = 100;

void PumpPending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The main window, shown, with rows whose paths are those of running
// processes (each one several times over).
class TickedWindow {
public:
    TickedWindow() {
        rg_Orvane_GongNengChuangKou::SetNewsFileHost(L"127.0.0.1:9");
        m_window.ShowForm();
        PumpPending();
        CTextArray running;
        rg_Orvane_MingLingJi::rg_QuJinChengLuJingLieBiao(running);
        for (int i = 0; i < kRows && !running.empty(); ++i) {
            const std::wstring& path = running[static_cast<size_t>(i) % running.size()];
            m_window.rg_ChengXuLieBiao.rg_ChaRuBiaoXiang(-1, L"", -1, 1, CTextArray{L"row", L"", L"", path});
            m_paths.push_back(path);
        }
        m_window.rg_JianKongAnNiu.rg_ZhiBiaoTi(L"停止监控");
        Tick();  // the first tick writes "运行中" into every row
        PumpPending();
    }
    void Tick() {
        TimerTickArgs args;
        m_window.rg_JianKongShiZhongChuFa(&m_window.rg_JianKongShiZhong, 0, args);
    }
    bool Steady() { return m_window.rg_ChengXuLieBiao.rg_QuBiaoXiangWenBen(kRows - 1, 2) == L"运行中"; }
    const std::vector<std::wstring>& Paths() const { return m_paths; }

private:
    rg_ZhuChuangKouLei m_window;
    std::vector<std::wstring> m_paths;
};

TickedWindow& Window() {
    static TickedWindow window;
    return window;
}

// The running paths read once, then one lookup per row.
size_t BareLoop(const std::vector<std::wstring>& rows) {
    CTextArray running;
    rg_Orvane_MingLingJi::rg_QuJinChengLuJingLieBiao(running);
    std::set<std::wstring> paths(running.begin(), running.end());
    size_t found = 0;
    for (const std::wstring& row : rows) found += paths.count(row);
    return found;
}

void TickOf100Rows(benchmark::State& state) {
    TickedWindow& window = Window();
    if (!window.Steady()) state.SkipWithError("the rows do not read running");
    for (auto _ : state) window.Tick();
}

void BareLoopOver100Rows(benchmark::State& state) {
    const std::vector<std::wstring>& rows = Window().Paths();
    for (auto _ : state) benchmark::DoNotOptimize(BareLoop(rows));
}

void TickRatioToBareLoop(benchmark::State& state) {
    TickedWindow& window = Window();
    if (!window.Steady()) state.SkipWithError("the rows do not read running");
    LARGE_INTEGER a, b, c;
    double tickTime = 0, bareTime = 0;
    for (auto _ : state) {
        QueryPerformanceCounter(&a);
        window.Tick();
        QueryPerformanceCounter(&b);
        benchmark::DoNotOptimize(BareLoop(window.Paths()));
        QueryPerformanceCounter(&c);
        tickTime += static_cast<double>(b.QuadPart - a.QuadPart);
        bareTime += static_cast<double>(c.QuadPart - b.QuadPart);
    }
    state.counters["ratio"] = bareTime > 0 ? tickTime / bareTime : 0;
}

// Polls every millisecond; the time until the file runs, or -1.
double MillisecondsUntilRunning(const std::wstring& image, DWORD timeoutMs) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    for (;;) {
        QueryPerformanceCounter(&now);
        const double elapsed = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                               static_cast<double>(frequency.QuadPart);
        if (!testsupport::FindProcessesByImage(image).empty()) return elapsed;
        if (elapsed > timeoutMs) return -1;
        Sleep(1);
    }
}

// Kestrum.exe started with "jk" from a folder of its own, keeping one
// program running in immediate mode.
void RestartLatencyOver100Kills(benchmark::State& state) {
    testsupport::KeepingKestrum run;
    if (!run.Start(L"kestrum-bench-", L"kept-running.exe")) {
        state.SkipWithError("could not start Kestrum");
        return;
    }
    const std::wstring& helper = run.KeptPath();
    std::vector<double> latencies;
    if (MillisecondsUntilRunning(helper, 30000) < 0) state.SkipWithError("Kestrum started nothing");
    for (auto _ : state) {
        latencies.clear();
        for (int i = 0; i < kKills; ++i) {
            // The kills spread evenly over the time between two ticks: the
            // first comes right after the tick that started the program.
            Sleep(static_cast<DWORD>(i * 10));
            if (!testsupport::KillProcessesByImage(helper)) break;
            const double took = MillisecondsUntilRunning(helper, 10000);
            if (took < 0) break;
            latencies.push_back(took);
        }
    }
    if (latencies.size() != kKills) {
        state.SkipWithError("a killed program did not come back");
        return;
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = (latencies[kKills / 2 - 1] + latencies[kKills / 2]) / 2;
    state.counters["worst_ms"] = latencies.back();
    state.counters["best_ms"] = latencies.front();
    // The goal: within one tick (1000 ms) and 50 ms.
    state.counters["worst_over_goal"] = latencies.back() / 1050.0;
}

}  // namespace

BENCHMARK(TickOf100Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BareLoopOver100Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(TickRatioToBareLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(RestartLatencyOver100Kills)->Unit(benchmark::kSecond)->Iterations(1);
