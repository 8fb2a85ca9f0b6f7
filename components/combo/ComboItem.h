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

    std::wstring rg_WenBen;
    // A number from the list text, the index of an inserted item's data
    // text, or a colour in colour mode.
    int32_t rg_ShuZhi = 0;
    // Index into the component's picture group; -1 (or any index without a
    // picture) draws none.
    int32_t rg_TuPianXuHao = 0;
    // Kept for the list text's fourth field; nothing reads it.
    int32_t rg_BeiYongZhi = 0;
    // 0 normal, 1 greyed, 2 and above the text colour; non-zero cannot be picked.
    int32_t rg_ZhuangTai = 0;

    bool IsSeparatorRow() const { return rg_WenBen == kSeparatorRowText; }

    KESTRUM_MEMBERS(rg_WenBen, rg_ShuZhi, rg_TuPianXuHao, rg_BeiYongZhi, rg_ZhuangTai)
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
