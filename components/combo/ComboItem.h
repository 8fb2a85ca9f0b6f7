// One row of a combo box's list.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// The text that makes an item a separator row.
inline constexpr wchar_t kSeparatorRowText[] = L"[-]";

class rg_OrvaneXiangMu : public Generated<rg_OrvaneXiangMu, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneXiangMu";

    std::wstring rg_WenBen;      // the row's text; kSeparatorRowText makes a separator
    int32_t rg_ShuZhi = 0;       // list-text number, inserted item's data index, or colour
    int32_t rg_TuPianXuHao = 0;  // picture group index; -1 or one without a picture: none
    int32_t rg_BeiYongZhi = 0;   // the list text's fourth field; nothing reads it
    int32_t rg_ZhuangTai = 0;    // 0 normal, 1 greyed, 2+ text colour; non-zero: not pickable

    bool IsSeparatorRow() const { return rg_WenBen == kSeparatorRowText; }

    KESTRUM_MEMBERS(rg_WenBen, rg_ShuZhi, rg_TuPianXuHao, rg_BeiYongZhi, rg_ZhuangTai)
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
