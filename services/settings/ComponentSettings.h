// The settings store that also keeps the state of combo-box components.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "services/settings/SettingsAccess.h"

// The combo box lives in components/, which builds on this folder: the store
// knows it by name only, and its operation on it is defined beside it.
namespace rg_OrvaneMingLingJi_ChuangKouZuJian {
class rg_OrvaneZuGeKuang1;
}

namespace rg_Orvane_MingLingJi {

class rg_OrvaneMFCZuJianPeiZhiLei : public Generated<rg_OrvaneMFCZuJianPeiZhiLei, rg_OrvanePeiZhiLei> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneMFCZuJianPeiZhiLei";

    // The key formed for a component (by its address) when the caller gave
    // none; kept, unchanged, until the store is destroyed or reset.
    std::map<intptr_t, std::wstring> rg_ZuJianJianMingHuanCun;
    // Non-zero: the component operation saves; 0: it restores.
    int32_t rg_BaoCunBiaoZhi = 0;

    // Saves (save flag set) or restores the combo box's selection, or its
    // colour in colour mode, under "组合框" + key in the current section; an
    // empty key is formed once from the combo's caption (or its base text)
    // and kept for that combo.
    void rg_PeiZhiZuHeKuang(rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneZuGeKuang1& combo, const std::wstring& key);

    KESTRUM_MEMBERS(rg_ZuJianJianMingHuanCun, rg_BaoCunBiaoZhi)
};

}  // namespace rg_Orvane_MingLingJi
