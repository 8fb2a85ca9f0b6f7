// The file-drop holder the tree box embeds: one reference and one event.
#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "base/Object.h"

namespace rg_Orvane_MingLingJi {

class rg_OrvaneWenJianTuoFangLei : public Generated<rg_OrvaneWenJianTuoFangLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneWenJianTuoFangLei";

    // Not owned and never followed; compared and copied as a value.
    CBaseObject* rg_GuanLianDuiXiang = nullptr;
    // One dropped file: count, index, path.
    EventSlot<int32_t, int32_t, const std::wstring&> rg_TuoFangShiJian;

    KESTRUM_MEMBERS(rg_GuanLianDuiXiang)
};

}  // namespace rg_Orvane_MingLingJi
