#include "services/clocks/StaticClock.h"

#include "base/Random.h"
#include "platform/system/BoundFunctions.h"
#include "platform/system/Seams.h"
#include "services/clocks/Clock.h"

namespace rg_Orvane_MingLingJi {

rg_OrvaneShiZhongJingTaiLei::rg_OrvaneShiZhongJingTaiLei() { SeedRandom(Seams().GetTickCount()); }

rg_OrvaneShiZhongJingTaiLei::rg_OrvaneShiZhongJingTaiLei(const rg_OrvaneShiZhongJingTaiLei& other)
    : rg_OrvaneShiZhongJingTaiLei() {
    rg_FuZhi(other);
}

rg_OrvaneShiZhongJingTaiLei& rg_OrvaneShiZhongJingTaiLei::operator=(const rg_OrvaneShiZhongJingTaiLei& other) {
    rg_FuZhi(other);
    return *this;
}

void rg_OrvaneShiZhongJingTaiLei::StopTimer() {
    if (rg_ShiZhongBiaoShi == 0) return;
    Bound().KillTimer(nullptr, static_cast<UINT_PTR>(rg_ShiZhongBiaoShi));
    rg_ShiZhongBiaoShi = 0;
}

void rg_OrvaneShiZhongJingTaiLei::rg_ZhiShiZhongZhouQi(int32_t interval) {
    if (interval == rg_ShiZhongZhouQi) return;
    StopTimer();
    rg_ShiZhongZhouQi = interval;
    if (interval < 1) return;
    rg_ShiZhongBiaoShi = Bound().SetTimer(nullptr, static_cast<UINT_PTR>(RequestedTimerId()),
                                          static_cast<UINT>(interval), rg_HuiDiaoGuoCheng);
}

void rg_OrvaneShiZhongJingTaiLei::rg_FuZhi(const rg_OrvaneShiZhongJingTaiLei& other) {
    if (&other == this) return;
    StopTimer();
    CBaseObject::rg_FuZhi(other);
    rg_HuiDiaoGuoCheng = other.rg_HuiDiaoGuoCheng;
    rg_ShiZhongZhouQi = 0;
    rg_FuJiaWenBen = other.rg_FuJiaWenBen;
}

void rg_OrvaneShiZhongJingTaiLei::rg_FuGaiQianChuLi() {
    StopTimer();
    rg_ShiZhongZhouQi = 0;
}

}  // namespace rg_Orvane_MingLingJi
