// Baseline: what copying and comparing UTF-16 texts costs under Wine.
#include <benchmark/benchmark.h>

#include <string>

static void WideStringCopy(benchmark::State& state) {
    const std::wstring text(static_cast<size_t>(state.range(0)), L'测');
    for (auto _ : state) {
        std::wstring copy = text;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * static_cast<int64_t>(sizeof(wchar_t)));
}
BENCHMARK(WideStringCopy)->Arg(16)->Arg(1024)->Arg(65536);
