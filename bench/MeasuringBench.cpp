// Text measuring with and without the cache, and an icon made into BMP
// bytes the way the program list's pictures are, side by side in one run.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <string>
#include <vector>

#include "components/BitmapOps.h"
#include "components/TextFit.h"
#include "components/TextMeasure.h"
#include "platform/paint/ImagePixels.h"
#include "platform/system/UniqueHandle.h"
#include "platform/win/WinControl.h"

using namespace rg_Orvane_MingLingJi;

namespace {

const std::wstring kText = L"C:\\Program Files\\Kestrum\\Kestrum.exe";

// One real window with a real font, made on first use.
CWinControl& MeasuringControl() {
    static CWinControl* control = [] {
        auto* made = new CWinControl();
        made->SetFontText(L"Tahoma, 10");
        made->rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 200, 60, 0);
        return made;
    }();
    return *control;
}

void CachedWidth(benchmark::State& state) {
    CWinControl& control = MeasuringControl();
    std::wstring font = L"Tahoma, 10, 0, 0, 0, 0, 0";
    if (rg_QuWenBenKuanDu(control, kText, font) <= 0) state.SkipWithError("no window to measure on");
    for (auto _ : state) benchmark::DoNotOptimize(rg_QuWenBenKuanDu(control, kText, font));
}
BENCHMARK(CachedWidth);

void UncachedWidth(benchmark::State& state) {
    CWinControl& control = MeasuringControl();
    if (rg_GuJiWenBenKuanDu(control, kText, 10) <= 0) state.SkipWithError("no window to measure on");
    for (auto _ : state) benchmark::DoNotOptimize(rg_GuJiWenBenKuanDu(control, kText, 10));
}
BENCHMARK(UncachedWidth);

// A 32 x 32 icon with per-pixel alpha: a transparent frame round an
// opaque square.
UniqueIcon MakeIcon() {
    uint32_t* pixels = nullptr;
    UniqueBitmap colour = CreateDib32(32, 32, &pixels);
    if (!colour) return UniqueIcon();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixels[y * 32 + x] = (x >= 4 && x < 28 && y >= 4 && y < 28) ? 0xFF2060A0 : 0;
    std::vector<uint8_t> maskBits(4 * 32, 0);
    UniqueBitmap mask(CreateBitmap(32, 32, 1, 1, maskBits.data()));
    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmColor = colour.Get();
    icon.hbmMask = mask.Get();
    return UniqueIcon(CreateIconIndirect(&icon));
}

// What the program list does per row: an object, the conversion, the
// bytes, the object gone.
void IconToBmpBytes(benchmark::State& state) {
    UniqueIcon icon = MakeIcon();
    if (!icon) state.SkipWithError("no icon");
    for (auto _ : state) {
        rg_OrvaneWeiTuCaoZuoLei ops;
        ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 32, 32);
        CByteBuffer bytes = ops.rg_QuWeiTuWenJianShuJu();
        benchmark::DoNotOptimize(bytes.Data());
    }
}
BENCHMARK(IconToBmpBytes);

}  // namespace
