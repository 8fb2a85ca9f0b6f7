// The font description the window components keep and hand to the window
// layer as a one-line font text: "name, size, bold, italic, underline,
// strikeout, angle".
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

namespace rg_Orvane_MingLingJi {

class rg_OrvaneZiTiLei1 : public Generated<rg_OrvaneZiTiLei1, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneZiTiLei1";

    std::wstring rg_MingCheng = L"微软雅黑";
    int32_t rg_ChiCun = 11;
    int32_t rg_JiaCu = 0;
    int32_t rg_QingXie = 0;
    int32_t rg_XiaHuaXian = 0;
    int32_t rg_ShanChuXian = 0;
    int32_t rg_JiaoDu = 0;  // tenths of a degree
    // Neither written nor read by the text form; copied and compared.
    int32_t rg_FuJiaZhi = 0;

    // Sets all fields but rg_FuJiaZhi from a font text; missing fields read
    // as empty (size and angle 0, flags off), never as the defaults.
    void rg_CongWenBenJieXi(const std::wstring& fontText);
    std::wstring rg_QuZiTiWenBen() const;

    KESTRUM_MEMBERS(rg_MingCheng, rg_ChiCun, rg_JiaCu, rg_QingXie, rg_XiaHuaXian, rg_ShanChuXian, rg_JiaoDu,
                    rg_FuJiaZhi)
};

}  // namespace rg_Orvane_MingLingJi
