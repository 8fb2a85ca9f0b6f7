// The work queue: requests as byte buffers, handed one at a time to the item
// event on the thread that processes, each later request equal to the one
// being handled dropped.
#pragma once

#include <cstdint>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Mutex.h"
#include "base/Object.h"

struct QueueItemArgs {
    CByteBuffer& item;  // the queue's own copy of the request
};

namespace rg_Orvane_MingLingJi {

class rg_OrvaneDuiLieLei : public Generated<rg_OrvaneDuiLieLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneDuiLieLei";

    // Owners append copies directly (without the lock) and then process.
    CObjectArray<CByteBuffer> rg_XiangMuShuZu;
    int32_t rg_ZhengZaiChuLi = 0;  // 1 while an item's event runs
    CSharedMutex rg_DuiLieSuo;     // shared with copies
    // Raised with the queue's own copy of the request, the lock held.
    EventSlot<QueueItemArgs> rg_XiangMuShiJian;

    // Handles every waiting request in order of first arrival; returns at
    // once when called from inside this queue's own item event.
    void rg_ChuLiDuiLie();

    KESTRUM_MEMBERS(rg_XiangMuShuZu, rg_ZhengZaiChuLi, rg_DuiLieSuo)
};

}  // namespace rg_Orvane_MingLingJi
