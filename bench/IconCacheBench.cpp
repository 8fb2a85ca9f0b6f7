// The icon cache side by side: drawing a typical 24 px icon (what a miss
// costs) and a hit among 500 records (resource load, SVG hash and the walk
// over the records before it). A hit must stay far below a render.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <cstdint>
#include <vector>

#include "base/ByteBuffer.h"
#include "components/IconCache.h"
#include "platform/svg/SvgRender.h"

using namespace rg_Orvane_MingLingJi;

namespace {

std::vector<uint8_t> Resource(int id) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* data = static_cast<const uint8_t*>(loaded ? LockResource(loaded) : nullptr);
    return data ? std::vector<uint8_t>(data, data + SizeofResource(module, found)) : std::vector<uint8_t>();
}

void PutLe(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void RenderIcon24(benchmark::State& state) {
    const std::vector<uint8_t> svg = Resource(500);
    for (auto _ : state) {
        std::vector<uint8_t> png = RenderSvg(svg.data(), svg.size(), 24, 24, 0, kSvgPng);
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(RenderIcon24);

void CacheHitAmong500(benchmark::State& state) {
    IconCacheFileRead = true;  // no file: the buffer is made here
    rg_TuBiaoBaoHuanCun.Clear();
    // 499 records of other pictures, each with a PNG-sized payload, then the
    // one asked for: the walk passes every other record first.
    std::vector<uint8_t> records;
    for (uint32_t i = 0; i < 499; ++i) {
        const std::vector<uint8_t> payload = [] {
            std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
            png.resize(600, 0x42);
            return png;
        }();
        PutLe(records, static_cast<uint32_t>(payload.size()));
        PutLe(records, 1000 + i);
        PutLe(records, 24);
        PutLe(records, 24);
        PutLe(records, 0);
        records.insert(records.end(), payload.begin(), payload.end());
    }
    rg_TuBiaoBaoHuanCun.Assign(records.data(), records.size());
    rg_QuSVGTuBiao(500, 24, 24);  // the 500th record
    const int renders = IconCacheRenderCount();
    for (auto _ : state) {
        CByteBuffer png = rg_QuSVGTuBiao(500, 24, 24);
        benchmark::DoNotOptimize(png.Data());
    }
    if (IconCacheRenderCount() != renders) state.SkipWithError("a hit drew the picture again");
    state.counters["records"] = 500;
}
BENCHMARK(CacheHitAmong500);

}  // namespace
