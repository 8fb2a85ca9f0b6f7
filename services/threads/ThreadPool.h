// A plain pool of worker threads with one task queue. The owner adds tasks and
// starts workers with the pool's worker routine; every pool of the process
// shares rg_XianChengChiSuo for its task lists and counters.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Mutex.h"
#include "base/Object.h"

// One task: its 64-bit value, the two further values and the three texts,
// which the handler may change.
struct PoolTaskArgs {
    int64_t value1 = 0;
    int64_t value2 = 0;
    int64_t value3 = 0;
    std::wstring& text1;
    std::wstring& text2;
    std::wstring& text3;
};

namespace rg_Orvane_MingLingJi {

extern CMutex rg_XianChengChiSuo;

class rg_OrvaneXianChengChiLei : public Generated<rg_OrvaneXianChengChiLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneXianChengChiLei";

    int32_t rg_MuBiaoXianChengShu = 0;   // target worker count
    int32_t rg_HuoDongXianChengShu = 0;  // workers started and not yet retired
    CInt64Array rg_BeiYongShuZu;
    CInt64Array rg_RenWuZhi1;
    CInt64Array rg_RenWuZhi2;
    CInt64Array rg_RenWuZhi3;
    CTextArray rg_RenWuWenBen1;
    CTextArray rg_RenWuWenBen2;
    CTextArray rg_RenWuWenBen3;
    int32_t rg_YunXingRenWuShu = 0;  // tasks taken and not yet finished
    // Raised on a worker's thread with the pool as sender; the texts are the
    // worker's own copies.
    EventSlot<PoolTaskArgs> rg_RenWuShiJian;

    void rg_TianJiaRenWu(int64_t value, const std::wstring& text1, const std::wstring& text2,
                         const std::wstring& text3);
    // The worker routine; its argument is the pool.
    static DWORD WINAPI rg_GongZuoXianCheng(LPVOID pool);

    // The owner's part: sets the target and starts workers (CreateThread, no
    // handle kept) until the live count reaches it, raising the live count
    // under rg_XianChengChiSuo before each start. Returns how many started.
    int StartWorkers(int32_t target);
    // Sets the target under the lock; workers beyond it retire at their next
    // turn (0 stops all).
    void SetWorkerTarget(int32_t target);
    // The counters, read under the lock.
    int32_t LiveWorkers() const;
    int32_t RunningTasks() const;
    int32_t WaitingTasks() const;

    // Copies the counts and the waiting tasks under the lock, no workers.
    void rg_FuZhi(const rg_OrvaneXianChengChiLei& other);

    KESTRUM_MEMBERS(rg_MuBiaoXianChengShu, rg_HuoDongXianChengShu, rg_BeiYongShuZu, rg_RenWuZhi1, rg_RenWuZhi2,
                    rg_RenWuZhi3, rg_RenWuWenBen1, rg_RenWuWenBen2, rg_RenWuWenBen3, rg_YunXingRenWuShu)
};

}  // namespace rg_Orvane_MingLingJi
