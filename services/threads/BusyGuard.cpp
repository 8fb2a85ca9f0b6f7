#include "services/threads/BusyGuard.h"

namespace rg_Orvane_MingLingJi {

bool rg_OrvaneDuiLieWeiYiLei::rg_ChangShiJinRu() {
    CMutexLock<CSharedMutex> lock(rg_WeiYiSuo);
    if (rg_ZhengZaiChuLi == 1) {
        rg_YouDaiChuLi = 1;
        return false;
    }
    rg_ZhengZaiChuLi = 1;
    return true;
}

void rg_OrvaneDuiLieWeiYiLei::rg_LiKai() {
    CMutexLock<CSharedMutex> lock(rg_WeiYiSuo);
    rg_ZhengZaiChuLi = 0;
}

bool rg_OrvaneDuiLieWeiYiLei::rg_QuDaiChuLi() {
    CMutexLock<CSharedMutex> lock(rg_WeiYiSuo);
    if (rg_YouDaiChuLi != 1) return false;
    rg_YouDaiChuLi = 0;
    return true;
}

}  // namespace rg_Orvane_MingLingJi
