// The tree box's nodes at 100,000: building the background indexes, the
// visible-line list after a scroll, and lookups by node number, each beside
// what the box does without the indexes (or the separator search the buffer
// format alone allows), in one run.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "lists/tree/TreeBox.h"
#include "lists/tree/TreeIndexBuild.h"
#include "lists/tree/TreeNodes.h"

namespace {

constexpr int kNodes = 100000;
// Per group of ten: a top-level node, children and grandchildren.
constexpr int kLevels[10] = {0, 1, 2, 2, 1, 2, 1, 1, 2, 1};

std::unique_ptr<TreeNodes> MakeTree(bool expandTopLevel) {
    auto nodes = std::make_unique<TreeNodes>();
    for (int i = 0; i < kNodes; ++i) {
        TreeNodes::Record record;
        record.text = L"process" + std::to_wstring(i) + L".exe";
        record.level = kLevels[i % 10];
        record.itemData = i;
        record.state = expandTopLevel && record.level == 0 ? 2 : 0;
        nodes->AppendRecord(record);
    }
    return nodes;
}

bool IndexAll(TreeNodes& nodes) {
    for (int job : nodes.RequestIndexJobs()) nodes.Jobs().StartThread(job);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 30000) {
        bool ready = true;
        for (int job = 1; job <= kTreeIndexJobCount; ++job) ready = ready && nodes.IndexReady(job);
        if (ready) return true;
        Sleep(1);
    }
    return false;
}

TreeNodes& Plain() {
    static auto nodes = MakeTree(true);
    return *nodes;
}

TreeNodes& Indexed() {
    static auto nodes = [] {
        auto made = MakeTree(true);
        IndexAll(*made);
        return made;
    }();
    return *nodes;
}

// Ten top-level nodes of 9,999 children each: siblings and parents lie far
// from each other, as in a folder tree with big folders.
std::unique_ptr<TreeNodes> MakeWideTree() {
    auto nodes = std::make_unique<TreeNodes>();
    for (int i = 0; i < kNodes; ++i) {
        TreeNodes::Record record;
        record.text = L"file" + std::to_wstring(i);
        record.level = i % 10000 == 0 ? 0 : 1;
        nodes->AppendRecord(record);
    }
    return nodes;
}

TreeNodes& WidePlain() {
    static auto nodes = MakeWideTree();
    return *nodes;
}

TreeNodes& WideIndexed() {
    static auto nodes = [] {
        auto made = MakeWideTree();
        IndexAll(*made);
        return made;
    }();
    return *nodes;
}

// Index build: one job's pass over a snapshot, the snapshot itself, and the
// whole round from the request to four published indexes on their threads.
void IndexBuild(benchmark::State& state) {
    const auto snapshot = Plain().Buffer().Snapshot();
    const int job = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TreeIndex index;
        benchmark::DoNotOptimize(BuildTreeIndex(job, *snapshot, index));
    }
}
BENCHMARK(IndexBuild)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void IndexSnapshot(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Plain().Buffer().Snapshot());
}
BENCHMARK(IndexSnapshot)->Unit(benchmark::kMillisecond);

void IndexAllJobsOnThreads(benchmark::State& state) {
    static auto nodes = MakeTree(true);
    for (auto _ : state) {
        nodes->AppendRoot(L"x", 0, 0);  // a new layout
        if (!IndexAll(*nodes)) state.SkipWithError("indexes not ready");
    }
}
BENCHMARK(IndexAllJobsOnThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

// The visible-line list after a scroll: the top node of the new position and
// one screen of 30 lines walked from it, collapsed subtrees skipped by their
// size, with and without ready indexes; then what a full rebuild costs.
void ScrollScreen(benchmark::State& state, TreeNodes& nodes) {
    if (!nodes.LinesCurrent()) nodes.RebuildLines();
    const int lines = nodes.Lines().Count();
    int position = 1;
    for (auto _ : state) {
        position = position * 7919 % lines + 1;
        int n = nodes.Lines().NodeAtLine(position);
        for (int line = 0; line < 30 && nodes.Valid(n); ++line) {
            CIntArray location;
            const uint8_t node = nodes.State(n, location);
            CIntArray range;
            n += node >= 2 ? 1 : nodes.SubtreeRange(n, location, range, true);
        }
        benchmark::DoNotOptimize(n);
    }
}
void ScrollIndexed(benchmark::State& state) { ScrollScreen(state, Indexed()); }
void ScrollScanned(benchmark::State& state) { ScrollScreen(state, Plain()); }
BENCHMARK(ScrollIndexed);
BENCHMARK(ScrollScanned);

// The same in a real box: a scroll by the bar, drawn from the new top node
// (30 lines on the canvas, copied to the surface), with the indexes ready.
void ScrollRefreshInABox(benchmark::State& state) {
    using rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneShuXingKuang;
    static rg_ZuJianBuJuQi host;
    static rg_OrvaneShuXingKuang box;
    static bool made = [] {
        if (!host.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 420, 620, 0)) return false;
        ShowWindow(host.Hwnd(), SW_SHOWNOACTIVATE);
        box.SetVisible(false);
        if (!box.rg_ChuangJianChuangKou(host.Hwnd(), &host, 0, 0, 400, 600, 102)) return false;
        box.m_autoRedraw = 0;
        for (int i = 0; i < kNodes; ++i) {
            TreeNodes::Record record;
            record.text = L"process" + std::to_wstring(i) + L".exe";
            record.level = kLevels[i % 10];
            record.state = record.level == 0 ? 2 : 0;
            box.AppendNodeRecord(record);
        }
        box.m_autoRedraw = 1;
        ShowWindow(box.Hwnd(), SW_SHOW);
        return IndexAll(box.Nodes());
    }();
    if (!made) state.SkipWithError("no box");
    const int lines = box.Nodes().Lines().Count();
    int position = 1;
    for (auto _ : state) {
        position = position * 7919 % lines + 1;
        box.m_verticalBar.rg_ZhiWeiZhi(position);
    }
}
BENCHMARK(ScrollRefreshInABox)->Unit(benchmark::kMicrosecond);

void VisibleLinesRebuild(benchmark::State& state) {
    TreeNodes& nodes = Indexed();
    for (auto _ : state) benchmark::DoNotOptimize(nodes.RebuildLines());
}
BENCHMARK(VisibleLinesRebuild)->Unit(benchmark::kMillisecond);

// Lookups by node number, spread over the whole tree.
template <class Lookup>
void Lookups(benchmark::State& state, TreeNodes& nodes, Lookup lookup) {
    int n = 0;
    for (auto _ : state) {
        n = (n + 7919) % kNodes;
        benchmark::DoNotOptimize(lookup(nodes, n));
    }
}

void LocateNode(benchmark::State& state) {
    Lookups(state, Indexed(), [](TreeNodes& nodes, int n) {
        CIntArray location;
        return nodes.Locate(n, location);
    });
}
BENCHMARK(LocateNode);

// The locate the buffer format alone allows: counting separators from byte 0.
void LocateBySeparatorSearch(benchmark::State& state) {
    const CByteBuffer& bytes = Plain().Buffer().Bytes();
    const uint8_t* begin = bytes.Data();
    const uint8_t* end = begin + bytes.Size();
    const uint8_t separator[4] = {1, 2, 3, 4};
    int n = 0;
    for (auto _ : state) {
        n = (n + 7919) % kNodes;
        const uint8_t* at = begin;
        for (int c = 0; c <= n && at < end; ++c) at = std::search(at, end, separator, separator + 4) + 4;
        benchmark::DoNotOptimize(at);
    }
}
BENCHMARK(LocateBySeparatorSearch);

int ParentOf(TreeNodes& nodes, int n) {
    CIntArray location, parent;
    int32_t separator = 0;
    return nodes.Parent(n, location, parent, separator);
}
int NextSiblingOf(TreeNodes& nodes, int n) {
    CIntArray location, sibling;
    int32_t separator = 0;
    return nodes.NextSibling(n, location, sibling, separator);
}
int SubtreeOf(TreeNodes& nodes, int n) {
    CIntArray location, range;
    return nodes.SubtreeRange(n, location, range, false);
}
int OffsetOf(TreeNodes& nodes, int n) { return nodes.FindByOffset(nodes.Buffer().TextStart(n), 0, false); }

// Small groups of ten, and the wide tree.
void ParentIndexed(benchmark::State& state) { Lookups(state, Indexed(), ParentOf); }
void ParentScanned(benchmark::State& state) { Lookups(state, Plain(), ParentOf); }
void NextSiblingIndexed(benchmark::State& state) { Lookups(state, Indexed(), NextSiblingOf); }
void NextSiblingScanned(benchmark::State& state) { Lookups(state, Plain(), NextSiblingOf); }
void NodeByOffsetIndexed(benchmark::State& state) { Lookups(state, Indexed(), OffsetOf); }
void NodeByOffsetScanned(benchmark::State& state) { Lookups(state, Plain(), OffsetOf); }
void WideParentIndexed(benchmark::State& state) { Lookups(state, WideIndexed(), ParentOf); }
void WideParentScanned(benchmark::State& state) { Lookups(state, WidePlain(), ParentOf); }
void WideNextSiblingIndexed(benchmark::State& state) { Lookups(state, WideIndexed(), NextSiblingOf); }
void WideNextSiblingScanned(benchmark::State& state) { Lookups(state, WidePlain(), NextSiblingOf); }
void WideSubtreeIndexed(benchmark::State& state) { Lookups(state, WideIndexed(), SubtreeOf); }
void WideSubtreeScanned(benchmark::State& state) { Lookups(state, WidePlain(), SubtreeOf); }
BENCHMARK(ParentIndexed);
BENCHMARK(ParentScanned);
BENCHMARK(NextSiblingIndexed);
BENCHMARK(NextSiblingScanned);
BENCHMARK(NodeByOffsetIndexed);
BENCHMARK(NodeByOffsetScanned);
BENCHMARK(WideParentIndexed);
BENCHMARK(WideParentScanned);
BENCHMARK(WideNextSiblingIndexed);
BENCHMARK(WideNextSiblingScanned);
BENCHMARK(WideSubtreeIndexed);
BENCHMARK(WideSubtreeScanned);

}  // namespace
