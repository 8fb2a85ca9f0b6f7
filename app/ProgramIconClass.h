// A class of the maker's common classes that this program declares but never
// makes an instance of; it has only the generated operations.
#pragma once

#include "base/Object.h"

namespace rg_OrvaneMingLingJi_ChangYongJiChengLei {

class rg_QuTuBiaoLei : public Generated<rg_QuTuBiaoLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_QuTuBiaoLei";
};

}  // namespace rg_OrvaneMingLingJi_ChangYongJiChengLei
