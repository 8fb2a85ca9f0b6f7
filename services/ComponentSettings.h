// The settings store that also keeps the state of combo-box components.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "services/SettingsAccess.h"

namespace rg_Orvane_MingLingJi {

class rg_OrvaneMFCZuJianPeiZhiLei : public Generated<rg_OrvaneMFCZuJianPeiZhiLei, rg_OrvanePeiZhiLei> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneMFCZuJianPeiZhiLei";

    // The key formed for a component (by its address) when the caller gave
    // none; kept, unchanged, until the store is destroyed or reset.
    std::map<intptr_t, std::wstring> rg_ZuJianJianMingHuanCun;
    // Non-zero: the component operation saves; 0: it restores.
    int32_t rg_BaoCunBiaoZhi = 0;

    KESTRUM_MEMBERS(rg_ZuJianJianMingHuanCun, rg_BaoCunBiaoZhi)
};

}  // namespace rg_Orvane_MingLingJi
