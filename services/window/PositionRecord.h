// Eleven integers; the input box keeps its text metrics in one.
#pragma once

#include <cstdint>

#include "base/Object.h"

namespace rg_Orvane_MingLingJi {

class rg_OrvaneWeiZhiLei : public Generated<rg_OrvaneWeiZhiLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneWeiZhiLei";

    int32_t rg_QiYong = 1;
    int32_t rg_ZhengShu2 = 0;
    int32_t rg_ZhengShu3 = 0;
    int32_t rg_ZhengShu4 = 0;
    int32_t rg_ZhengShu5 = 0;
    int32_t rg_ZhengShu6 = 0;
    int32_t rg_ZhengShu7 = 0;
    int32_t rg_ZhengShu8 = 0;
    int32_t rg_ZhengShu9 = 0;
    int32_t rg_ZhengShu10 = 0;
    int32_t rg_ZhengShu11 = 0;

    KESTRUM_MEMBERS(rg_QiYong, rg_ZhengShu2, rg_ZhengShu3, rg_ZhengShu4, rg_ZhengShu5, rg_ZhengShu6, rg_ZhengShu7,
                    rg_ZhengShu8, rg_ZhengShu9, rg_ZhengShu10, rg_ZhengShu11)
};

}  // namespace rg_Orvane_MingLingJi
