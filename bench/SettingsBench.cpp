// Load and save of the settings file with a program list of N rows (three
// keys each), to show both grow linearly with the list.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <string>

#include "services/settings/ContentDigest.h"
#include "services/settings/SettingsStore.h"

using rg_Orvane_MingLingJi::rg_OrvaneNeiCunPeiZhiJiLei;

namespace {

// Times saving and loading a settings file at growing row counts, and hashing an empty buffer for
// comparison. FillRows fills a store, which is then saved to a file in the temporary folder that
// each benchmark deletes at its end. The file name depends only on the row count, so benchmarks of
// the same size share a path and must run one after another.
std::wstring BenchFile(int rows) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"kestrum_settings_bench_" + std::to_wstring(rows) + L".ini";
}

// Rows count from 1, so the entry "1_选中" that SettingsSave changes is already there. Row 2, for
// example, gets the command line "--start --profile 2".
void FillRows(rg_OrvaneNeiCunPeiZhiJiLei& store, int rows) {
    for (int i = 1; i <= rows; ++i) {
        const std::wstring n = std::to_wstring(i);
        store.rg_ZhiPeiZhiXiang(L"主界面", n + L"_程序路径", L"C:\\Program Files\\Tool " + n + L"\\tool.exe");
        store.rg_ZhiPeiZhiXiang(L"主界面", n + L"_命令行", L"--start --profile " + n);
        store.rg_ZhiPeiZhiXiang(L"主界面", n + L"_选中", L"真");
    }
}

void SettingsSave(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::wstring path = BenchFile(rows);
    rg_OrvaneNeiCunPeiZhiJiLei store;
    FillRows(store, rows);
    // Kept outside the loop so the value goes on alternating: round 1 is odd and replaces the 真
    // from FillRows with 假, round 2 puts 真 back.
    int64_t round = 0;
    for (auto _ : state) {
        // A changed value every time, so every save writes the file.
        store.rg_ZhiPeiZhiXiang(L"主界面", L"1_选中", (++round & 1) ? L"假" : L"真");
        if (!store.rg_BaoCunDaoWenJian(path)) state.SkipWithError("save failed");
    }
    state.SetComplexityN(rows);
    DeleteFileW(path.c_str());
}

void SettingsLoad(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::wstring path = BenchFile(rows);
    {
        // A separate store writes the file and is gone before timing starts, so the loaded store
        // gets its entries from the file alone.
        rg_OrvaneNeiCunPeiZhiJiLei writer;
        FillRows(writer, rows);
        if (!writer.rg_BaoCunDaoWenJian(path)) state.SkipWithError("could not write the file");
    }
    rg_OrvaneNeiCunPeiZhiJiLei store;
    for (auto _ : state) {
        store.rg_CongWenJianJiaZai(path, 0);
        benchmark::DoNotOptimize(store.rg_ZhaiYao.data());
    }
    state.SetComplexityN(rows);
    DeleteFileW(path.c_str());
}

void SettingsUnchangedSave(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::wstring path = BenchFile(rows);
    rg_OrvaneNeiCunPeiZhiJiLei store;
    FillRows(store, rows);
    // This first save stays untimed; the timed ones follow with no entry changed in between.
    store.rg_BaoCunDaoWenJian(path);
    for (auto _ : state) benchmark::DoNotOptimize(store.rg_BaoCunDaoWenJian(path));
    state.SetComplexityN(rows);
    DeleteFileW(path.c_str());
}

// The fixed part of every load and save: one CryptoAPI provider and hash.
void SettingsDigestOfNothing(benchmark::State& state) {
    const CByteBuffer none;
    for (auto _ : state) benchmark::DoNotOptimize(rg_Orvane_MingLingJi::rg_QuSHA1(none).size());
}

}  // namespace

BENCHMARK(SettingsDigestOfNothing)->Unit(benchmark::kMillisecond);
// Runs with 100, 1000 and 10000 rows; the times are fitted to a linear curve over the count given
// to SetComplexityN.
BENCHMARK(SettingsLoad)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(SettingsSave)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(SettingsUnchangedSave)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
