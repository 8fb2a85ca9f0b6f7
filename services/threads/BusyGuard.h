// The busy guard: one caller runs a piece of work; a caller arriving while it
// runs leaves a pending mark asking for one more run instead.
#pragma once

#include <cstdint>

#include "base/Mutex.h"
#include "base/Object.h"

namespace rg_Orvane_MingLingJi {

// Usage: if (guard.rg_ChangShiJinRu()) { work; while (guard.rg_QuDaiChuLi())
// work; guard.rg_LiKai(); } — a caller that got false does nothing more.
class rg_OrvaneDuiLieWeiYiLei : public Generated<rg_OrvaneDuiLieWeiYiLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneDuiLieWeiYiLei";

    CSharedMutex rg_WeiYiSuo;  // shared with copies
    int32_t rg_ZhengZaiChuLi = 0;
    int32_t rg_YouDaiChuLi = 0;

    // True when the caller may work; false leaves the pending mark.
    bool rg_ChangShiJinRu();
    // Free again; a pending mark stays for rg_QuDaiChuLi.
    void rg_LiKai();
    // Takes the pending mark: true once per mark.
    bool rg_QuDaiChuLi();

    KESTRUM_MEMBERS(rg_WeiYiSuo, rg_ZhengZaiChuLi, rg_YouDaiChuLi)
};

}  // namespace rg_Orvane_MingLingJi
