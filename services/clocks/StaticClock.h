// The callback clock: a window-less thread timer whose ticks call a plain
// timer procedure that the owner stores in it. No registry.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "base/Object.h"

namespace rg_Orvane_MingLingJi {

class rg_OrvaneShiZhongJingTaiLei : public Generated<rg_OrvaneShiZhongJingTaiLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneShiZhongJingTaiLei";

    rg_OrvaneShiZhongJingTaiLei();
    // A copy takes the procedure and text but starts stopped: stopping the
    // copy must not kill the original's timer.
    rg_OrvaneShiZhongJingTaiLei(const rg_OrvaneShiZhongJingTaiLei& other);
    rg_OrvaneShiZhongJingTaiLei& operator=(const rg_OrvaneShiZhongJingTaiLei& other);
    // Does not stop the timer: the owner sets the interval to 0 first.
    ~rg_OrvaneShiZhongJingTaiLei() override = default;

    TIMERPROC rg_HuiDiaoGuoCheng = nullptr;  // may stay null: the ticks then call nothing
    uint64_t rg_ShiZhongBiaoShi = 0;
    int32_t rg_ShiZhongZhouQi = 0;
    std::wstring rg_FuJiaWenBen;

    void rg_ZhiShiZhongZhouQi(int32_t interval);

    // Copy and reset stop this clock's own timer first.
    void rg_FuZhi(const rg_OrvaneShiZhongJingTaiLei& other);
    void rg_FuGaiQianChuLi() override;

    KESTRUM_MEMBERS(rg_HuiDiaoGuoCheng, rg_ShiZhongBiaoShi, rg_ShiZhongZhouQi, rg_FuJiaWenBen)

private:
    void StopTimer();
};

}  // namespace rg_Orvane_MingLingJi
