// The colour chooser's grid side by side: drawing all 900 swatches (the
// first chooser of a size, or a saturation change), showing the picture
// kept for that size (every later chooser of it), and a pointer move, which
// redraws two swatches and copies the hidden surface.
#include <benchmark/benchmark.h>

#include <windows.h>

#include "components/colour/ColourChooser.h"
#include "components/colour/ColourGridCache.h"
#include "platform/system/Seams.h"
#include "tests/support/InputSeams.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

// A chooser window made without its modal wait (never shown).
class OpenChooser {
public:
    OpenChooser() { chooser.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, chooser.rg_QuSheJiKuanDu(),
                                                   chooser.rg_QuSheJiGaoDu(), 0); }
    ~OpenChooser() { chooser.DestroyNativeWindow(); }
    int32_t Key() const { return GridCacheKey(chooser.Width(), chooser.Height()); }
    rg_OrvaneYanSeXuanZeChuangKouLei chooser;
};

void WholeGridDrawn(benchmark::State& state) {
    OpenChooser open;
    for (auto _ : state) {
        rg_SeGeWeiTuHuanCun.erase(open.Key());
        open.chooser.rg_HuiZhiSeGe(-1, -1);
    }
}
BENCHMARK(WholeGridDrawn)->Unit(benchmark::kMillisecond);

void WholeGridFromKeptPicture(benchmark::State& state) {
    OpenChooser open;
    open.chooser.rg_HuiZhiSeGe(-1, -1);
    for (auto _ : state) open.chooser.rg_HuiZhiSeGe(-1, -1);
}
BENCHMARK(WholeGridFromKeptPicture)->Unit(benchmark::kMillisecond);

void PointerMoveToTheNextSwatch(benchmark::State& state) {
    OpenChooser open;
    bool left = false;
    for (auto _ : state) {
        left = !left;
        open.chooser.rg_HuiZhiSeGe(left ? 90 : 115, 33);
    }
}
BENCHMARK(PointerMoveToTheNextSwatch)->Unit(benchmark::kMillisecond);

// The same move with the Ctrl key's state answered at once: what the sixty
// asynchronous key-state questions of a scan (two before each row) cost.
void PointerMoveWithoutAskingTheKeyboard(benchmark::State& state) {
    // At the system's own scale, as the move above runs.
    testsupport::InputSeams quiet(RealSeams().DpiScale());
    quiet.fakeKeys = true;
    ScopedSeams scoped(quiet);
    OpenChooser open;
    bool left = false;
    for (auto _ : state) {
        left = !left;
        open.chooser.rg_HuiZhiSeGe(left ? 90 : 115, 33);
    }
}
BENCHMARK(PointerMoveWithoutAskingTheKeyboard)->Unit(benchmark::kMillisecond);

}  // namespace
