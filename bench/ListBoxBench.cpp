// The program list with 10,000 rows: inserting them into the row model and
// into a shown box (repainting each new line, or in one batch as the main
// window loads its list), a full repaint of the visible page (one frame is
// 16 ms), and sorting by a column, side by side in one run.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <string>

#include "lists/listbox/ListBox.h"
#include "platform/app/WinWait.h"
#include "platform/win/WinComponent.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

constexpr int kRows = 10000;

CTextArray RowCells(int i) {
    return {L"程序 " + std::to_wstring(i), L"-arg " + std::to_wstring(i * 7919 % kRows), L"未运行",
            L"C:\\Program Files\\Tools\\Tool" + std::to_wstring(i) + L"\\tool.exe"};
}

template <class Box>
void AddColumns(Box& box) {
    box.rg_JiaRuLie(L"程序名称 (勾选者监控)", 400);
    box.rg_JiaRuLie(L"附加命令行", 300);
    box.rg_JiaRuLie(L"运行状态", 150);
    box.rg_JiaRuLie(L"程序路径", 1000);
}

// A 24 x 24 BMP whose alpha bytes are 0, as the main window makes them.
CByteBuffer RowPicture() {
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = 24;
    info.biHeight = 24;
    info.biPlanes = 1;
    info.biBitCount = 32;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + 24 * 24 * 4;
    CByteBuffer bytes;
    bytes.Append(&file, sizeof file);
    bytes.Append(&info, sizeof info);
    const uint8_t pixel[4] = {0x33, 0x66, 0xCC, 0};
    for (int i = 0; i < 24 * 24; ++i) bytes.Append(pixel, sizeof pixel);
    return bytes;
}

class BenchHost : public Generated<BenchHost, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "ListBoxBenchHost";
    rg_OrvaneChaoLieKuang list;

    void rg_ChuangJianZiZuJian() override {
        list.rg_KongBaiDanJiQingXuanZe = 1;
        CreateChild(list, 105, 9, 9, 1085, 447);
        list.rg_XianShiXuanZeKuang = 1;
        list.rg_BiaoTouXuanZeKuang = 1;
        list.rg_ZiTiDaXiao = 15;
        list.rg_YingYongZiTi();
        list.rg_DuoXuan = 1;
    }
};

// One shown box with the main window's columns and picture, made on first use.
rg_OrvaneChaoLieKuang& ShownBox() {
    static BenchHost* host = [] {
        auto* made = new BenchHost();
        made->rg_ChuangJianChuangKou(nullptr, nullptr, 20, 20, 1103, 465, 0);
        ShowWindow(made->Hwnd(), SW_SHOWNOACTIVATE);
        AddColumns(made->list);
        const CByteBuffer picture = RowPicture();
        made->list.rg_JiaRuTuPian(&picture);
        DispatchPendingMessages();
        return made;
    }();
    return host->list;
}

void FillShownBox(int rows) {
    rg_OrvaneChaoLieKuang& box = ShownBox();
    box.rg_ZiDongZhongHua = 0;
    box.rg_BiaoXiangShuZu.Clear();
    box.rg_DingHang = 0;
    for (int i = 0; i < rows; ++i) box.rg_ChaRuBiaoXiang(-1, L"", 0, 1, RowCells(i));
    box.rg_ZiDongZhongHua = 1;
}

void InsertIntoTheModel(benchmark::State& state) {
    for (auto _ : state) {
        ListBoxRows rows;
        AddColumns(rows);
        for (int i = 0; i < kRows; ++i) rows.rg_ChaRuBiaoXiang(-1, L"", 0, 1, RowCells(i));
        benchmark::DoNotOptimize(rows.rg_QuBiaoXiangShu());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(InsertIntoTheModel)->Unit(benchmark::kMillisecond);

// Auto redraw on: every insert queues the painting of its own line.
void InsertIntoAShownBoxLineByLine(benchmark::State& state) {
    rg_OrvaneChaoLieKuang& box = ShownBox();
    for (auto _ : state) {
        state.PauseTiming();
        FillShownBox(0);
        state.ResumeTiming();
        for (int i = 0; i < kRows; ++i) box.rg_ChaRuBiaoXiang(-1, L"", 0, 1, RowCells(i));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(InsertIntoAShownBoxLineByLine)->Unit(benchmark::kMillisecond);

// As the main window loads its list: auto redraw off, then one repaint.
void InsertIntoAShownBoxInOneBatch(benchmark::State& state) {
    rg_OrvaneChaoLieKuang& box = ShownBox();
    for (auto _ : state) {
        FillShownBox(kRows);
        box.rg_ZhongHuaBiaoXiang(-1, -1, 0, 0, 0, 0);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(InsertIntoAShownBoxInOneBatch)->Unit(benchmark::kMillisecond);

void RepaintAFullPage(benchmark::State& state) {
    FillShownBox(kRows);
    rg_OrvaneChaoLieKuang& box = ShownBox();
    box.rg_DingHang = static_cast<int32_t>(state.range(0));
    box.rg_XuanZhongLieBiao = {box.rg_DingHang + 1, box.rg_DingHang + 3};
    for (auto _ : state) box.rg_ZhongHuaBiaoXiang(-1, -1, 0, 0, 0, 1);
    state.counters["lines"] = box.VisibleRows();
}
BENCHMARK(RepaintAFullPage)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

// Only the lines whose selection changed, as a click repaints.
void RepaintTheChangedLines(benchmark::State& state) {
    FillShownBox(kRows);
    rg_OrvaneChaoLieKuang& box = ShownBox();
    int32_t row = 0;
    for (auto _ : state) {
        box.rg_XuanZhongLieBiao = {row};
        row = (row + 1) % 5;
        box.rg_ZhongHuaBiaoXiang(-1, -1, 0, 1, 0, 1);
    }
}
BENCHMARK(RepaintTheChangedLines)->Unit(benchmark::kMillisecond);

void SortByAColumn(benchmark::State& state) {
    ListBoxRows rows;
    AddColumns(rows);
    rows.rg_ZiDongZhongHua = 0;
    for (int i = 0; i < kRows; ++i) rows.rg_ChaRuBiaoXiang(-1, L"", 0, 1, RowCells(i));
    // Each pass finds the other column's order left by the pass before.
    int pass = 0;
    for (auto _ : state) {
        rows.rg_AnLiePaiXu(pass % 2 == 0 ? 1 : 3, pass % 4 < 2 ? 1 : 0);
        ++pass;
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(SortByAColumn)->Unit(benchmark::kMillisecond);

}  // namespace
