// The file-drop holder the tree box embeds: one reference and one event.
#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "base/Object.h"

// One dropped file: count, index, path.
struct FileDropArgs {
    int32_t count = 0;
    int32_t index = 0;
    const std::wstring& path;
};

namespace rg_Orvane_MingLingJi {

class rg_OrvaneWenJianTuoFangLei : public Generated<rg_OrvaneWenJianTuoFangLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneWenJianTuoFangLei";

    // Not owned and never followed; compared and copied as a value.
    CBaseObject* rg_GuanLianDuiXiang = nullptr;
    EventSlot<FileDropArgs> rg_TuoFangShiJian;

    KESTRUM_MEMBERS(rg_GuanLianDuiXiang)
};

}  // namespace rg_Orvane_MingLingJi
