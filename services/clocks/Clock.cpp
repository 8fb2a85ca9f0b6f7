#include "services/clocks/Clock.h"

#include "base/Random.h"
#include "platform/system/BoundFunctions.h"
#include "platform/system/Seams.h"

namespace rg_Orvane_MingLingJi {

std::map<uint64_t, rg_OrvaneShiZhongLei*> rg_JuBingDuiXiangBiao;
CMutex rg_JuBingDuiXiangBiaoSuo;

uint64_t RequestedTimerId() {
    const uint32_t random = static_cast<uint32_t>(RandomBetween(0, 10000));
    const uint32_t seconds = static_cast<uint32_t>(UnixTimeSeconds());
    return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(random + seconds)));
}

rg_OrvaneShiZhongLei::rg_OrvaneShiZhongLei() { SeedRandom(Seams().GetTickCount()); }

rg_OrvaneShiZhongLei::rg_OrvaneShiZhongLei(const rg_OrvaneShiZhongLei& other) : rg_OrvaneShiZhongLei() {
    rg_FuZhi(other);
}

rg_OrvaneShiZhongLei& rg_OrvaneShiZhongLei::operator=(const rg_OrvaneShiZhongLei& other) {
    rg_FuZhi(other);
    return *this;
}

rg_OrvaneShiZhongLei::~rg_OrvaneShiZhongLei() {
    BeginDestruction();
    StopTimer();
    rg_ShiZhongZhouQi = 0;
    rg_ZhouQiShiJian.Clear();
}

void rg_OrvaneShiZhongLei::StopTimer() {
    if (rg_ShiZhongBiaoShi == 0) return;
    Bound().KillTimer(nullptr, static_cast<UINT_PTR>(rg_ShiZhongBiaoShi));
    CMutexLock<CMutex> lock(rg_JuBingDuiXiangBiaoSuo);
    // Only our own entry: another clock may hold the id by now.
    auto entry = rg_JuBingDuiXiangBiao.find(rg_ShiZhongBiaoShi);
    if (entry != rg_JuBingDuiXiangBiao.end() && entry->second == this) rg_JuBingDuiXiangBiao.erase(entry);
    rg_ShiZhongBiaoShi = 0;
}

void rg_OrvaneShiZhongLei::rg_ZhiShiZhongZhouQi(int32_t interval) {
    if (interval == rg_ShiZhongZhouQi) return;
    StopTimer();
    rg_ShiZhongZhouQi = interval;
    if (interval < 1) return;
    const uint64_t requested = RequestedTimerId();
    CMutexLock<CMutex> lock(rg_JuBingDuiXiangBiaoSuo);
    const UINT_PTR id = Bound().SetTimer(nullptr, static_cast<UINT_PTR>(requested), static_cast<UINT>(interval),
                                         rg_ShiZhongHuiDiao);
    rg_ShiZhongBiaoShi = id;
    if (id != 0) rg_JuBingDuiXiangBiao[id] = this;
}

void rg_OrvaneShiZhongLei::rg_FuZhi(const rg_OrvaneShiZhongLei& other) {
    if (&other == this) return;
    StopTimer();
    CBaseObject::rg_FuZhi(other);
    rg_ShiZhongZhouQi = 0;
    rg_FuJiaWenBen = other.rg_FuJiaWenBen;
}

void rg_OrvaneShiZhongLei::rg_FuGaiQianChuLi() {
    StopTimer();
    rg_ShiZhongZhouQi = 0;
}

void CALLBACK rg_ShiZhongHuiDiao(HWND, UINT, UINT_PTR timerId, DWORD) {
    rg_OrvaneShiZhongLei* clock = nullptr;
    {
        CMutexLock<CMutex> lock(rg_JuBingDuiXiangBiaoSuo);
        auto entry = rg_JuBingDuiXiangBiao.find(timerId);
        if (entry != rg_JuBingDuiXiangBiao.end()) clock = entry->second;
    }
    // A tick queued before its clock stopped finds no entry.
    if (clock) clock->rg_ZhouQiShiJian.Raise(clock);
}

}  // namespace rg_Orvane_MingLingJi
