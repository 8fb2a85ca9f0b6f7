#include "services/threads/ThreadPool.h"

#include "base/Random.h"
#include "platform/system/BoundFunctions.h"

namespace rg_Orvane_MingLingJi {

CMutex rg_XianChengChiSuo;

namespace {

constexpr DWORD kIdlePauseMs = 10;

struct Task {
    int64_t value1 = 0;
    int64_t value2 = 0;
    int64_t value3 = 0;
    std::wstring text1;
    std::wstring text2;
    std::wstring text3;
};

enum class Turn { kRetire, kIdle, kTask };

template <class T>
T TakeFront(std::vector<T>& values) {
    T front = std::move(values.front());
    values.erase(values.begin());
    return front;
}

// One look at the pool under the lock.
Turn NextTurn(rg_OrvaneXianChengChiLei& pool, Task& task) {
    CMutexLock<CMutex> lock(rg_XianChengChiSuo);
    if (pool.rg_HuoDongXianChengShu > pool.rg_MuBiaoXianChengShu) {
        --pool.rg_HuoDongXianChengShu;
        return Turn::kRetire;
    }
    if (pool.rg_RenWuZhi1.empty()) return Turn::kIdle;
    task.value1 = TakeFront(pool.rg_RenWuZhi1);
    task.value2 = TakeFront(pool.rg_RenWuZhi2);
    task.value3 = TakeFront(pool.rg_RenWuZhi3);
    task.text1 = TakeFront(pool.rg_RenWuWenBen1);
    task.text2 = TakeFront(pool.rg_RenWuWenBen2);
    task.text3 = TakeFront(pool.rg_RenWuWenBen3);
    ++pool.rg_YunXingRenWuShu;
    return Turn::kTask;
}

}  // namespace

void rg_OrvaneXianChengChiLei::rg_TianJiaRenWu(int64_t value, const std::wstring& text1,
                                               const std::wstring& text2, const std::wstring& text3) {
    CMutexLock<CMutex> lock(rg_XianChengChiSuo);
    rg_RenWuZhi1.push_back(value);
    rg_RenWuZhi2.push_back(0);
    rg_RenWuZhi3.push_back(0);
    rg_RenWuWenBen1.push_back(text1);
    rg_RenWuWenBen2.push_back(text2);
    rg_RenWuWenBen3.push_back(text3);
}

DWORD WINAPI rg_OrvaneXianChengChiLei::rg_GongZuoXianCheng(LPVOID argument) {
    auto* pool = static_cast<rg_OrvaneXianChengChiLei*>(argument);
    const uint32_t seed = static_cast<uint32_t>(UnixTimeSeconds()) + static_cast<uint32_t>(GetCurrentThreadId());
    SeedRandom(seed != 0 ? seed : GetTickCount());
    // Pool threads have no thread object of an application framework, so
    // there are no framework messages to dispatch between turns.
    for (;;) {
        Task task;
        const Turn turn = NextTurn(*pool, task);
        if (turn == Turn::kRetire) return 0;
        if (turn == Turn::kIdle) {
            Sleep(kIdlePauseMs);
            continue;
        }
        // The lock is free while the handler runs, so it may add tasks.
        pool->rg_RenWuShiJian.Raise(
            pool, PoolTaskArgs{task.value1, task.value2, task.value3, task.text1, task.text2, task.text3});
        CMutexLock<CMutex> lock(rg_XianChengChiSuo);
        --pool->rg_YunXingRenWuShu;
    }
}

int rg_OrvaneXianChengChiLei::StartWorkers(int32_t target) {
    int started = 0;
    for (;;) {
        {
            CMutexLock<CMutex> lock(rg_XianChengChiSuo);
            rg_MuBiaoXianChengShu = target;
            if (rg_HuoDongXianChengShu >= rg_MuBiaoXianChengShu) break;
            // Counted before the thread exists, so a worker that retires at
            // once never sees a live count that does not include it.
            ++rg_HuoDongXianChengShu;
        }
        HANDLE thread = Bound().CreateThread(nullptr, 0, &rg_GongZuoXianCheng, this, 0, nullptr);
        if (!thread) {
            CMutexLock<CMutex> lock(rg_XianChengChiSuo);
            --rg_HuoDongXianChengShu;
            break;
        }
        Bound().CloseHandle(thread);
        ++started;
    }
    return started;
}

void rg_OrvaneXianChengChiLei::SetWorkerTarget(int32_t target) {
    CMutexLock<CMutex> lock(rg_XianChengChiSuo);
    rg_MuBiaoXianChengShu = target;
}

int32_t rg_OrvaneXianChengChiLei::LiveWorkers() const {
    CMutexLock<CMutex> lock(rg_XianChengChiSuo);
    return rg_HuoDongXianChengShu;
}

int32_t rg_OrvaneXianChengChiLei::RunningTasks() const {
    CMutexLock<CMutex> lock(rg_XianChengChiSuo);
    return rg_YunXingRenWuShu;
}

int32_t rg_OrvaneXianChengChiLei::WaitingTasks() const {
    CMutexLock<CMutex> lock(rg_XianChengChiSuo);
    return static_cast<int32_t>(rg_RenWuZhi1.size());
}

void rg_OrvaneXianChengChiLei::rg_FuZhi(const rg_OrvaneXianChengChiLei& other) {
    if (&other == this) return;
    CMutexLock<CMutex> lock(rg_XianChengChiSuo);
    Generated::rg_FuZhi(other);
}

}  // namespace rg_Orvane_MingLingJi
