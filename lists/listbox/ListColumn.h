// A column of the list box: its header title, its width at 96 dpi and the
// header picture it shows.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class rg_OrvaneChaoLieKuangBiaoTouLie : public Generated<rg_OrvaneChaoLieKuangBiaoTouLie, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneChaoLieKuangBiaoTouLie";

    std::wstring rg_BiaoTi;          // the header title
    // Drawn as rg_DPISuoFang(width); 0 or less hides the column (not drawn,
    // hit-tested or scrolled to).
    int32_t rg_KuanDu = 200;         // width at 96 dpi
    int32_t rg_BiaoTouTuPian = -1;   // index into the box's header picture list; -1 = none

    bool Hidden() const { return rg_KuanDu <= 0; }

    KESTRUM_MEMBERS(rg_BiaoTi, rg_KuanDu, rg_BiaoTouTuPian)
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
