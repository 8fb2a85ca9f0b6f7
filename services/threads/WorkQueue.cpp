#include "services/threads/WorkQueue.h"

namespace rg_Orvane_MingLingJi {

void rg_OrvaneDuiLieLei::rg_ChuLiDuiLie() {
    while (!rg_XiangMuShuZu.Empty()) {
        CMutexLock<CSharedMutex> lock(rg_DuiLieSuo);
        // The critical section lets this thread in again from inside an item
        // event; the running pass handles what is left, so leave rather than
        // go round the loop for ever.
        if (rg_ZhengZaiChuLi == 1) return;
        if (rg_XiangMuShuZu.Empty()) return;
        rg_ZhengZaiChuLi = 1;
        CByteBuffer item(rg_XiangMuShuZu[0]);
        for (int i = rg_XiangMuShuZu.Count() - 1; i >= 1; --i)
            if (rg_XiangMuShuZu[i].rg_ShiFouXiangDeng(item)) rg_XiangMuShuZu.Remove(i);
        rg_XiangMuShiJian.Raise(this, QueueItemArgs{item});
        rg_XiangMuShuZu.Remove(0);
        rg_ZhengZaiChuLi = 0;
    }
}

}  // namespace rg_Orvane_MingLingJi
