// The object model's extended object base; it adds no members.
#pragma once

#include "base/Object.h"

class rg_KuoZhanDuiXiangLei : public Generated<rg_KuoZhanDuiXiangLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_KuoZhanDuiXiangLei";
};
