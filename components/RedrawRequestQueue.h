// The redraw request queue of an owner-drawn component. A request is a few
// int32 fields packed into a byte block; making one first dispatches the
// thread's pending messages (so handlers of earlier input run before the
// frame), then appends the block and works the queue off unless it is
// already being worked off. Equal waiting requests are drawn once.
//
// The owner binds the item event (QueueItemArgs, services/threads/WorkQueue.h) to its
// frame drawing and reads the fields back with Field.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "base/ByteBuffer.h"
#include "base/Object.h"
#include "services/threads/WorkQueue.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class RedrawRequestQueue : public Generated<RedrawRequestQueue, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::RedrawRequestQueue";

    // The fields as consecutive little-endian int32 values.
    static CByteBuffer Pack(std::initializer_list<int32_t> fields);
    // Field `index` of a request; a field the block does not hold reads 0.
    static int32_t Field(const CByteBuffer& request, int index);

    // Dispatches pending messages (stopping at a quit message, which stays
    // queued), appends the request, and works the queue off unless that is
    // running already (a nested request only appends; the running pass
    // draws it).
    void Request(std::initializer_list<int32_t> fields);
    void Request(const CByteBuffer& request);
    // Works off what is waiting; returns at once while already working.
    void Process();

    bool Busy() const { return m_queue.rg_ZhengZaiChuLi != 0; }
    int Waiting() const { return m_queue.rg_XiangMuShuZu.Count(); }

    // Raised once per distinct waiting request, oldest first, with the queue
    // lock held.
    EventSlot<QueueItemArgs>& ItemEvent() { return m_queue.rg_XiangMuShiJian; }
    // The queue itself: its item list, busy flag and lock. Copies of the
    // owner clone the waiting requests and share the lock.
    rg_Orvane_MingLingJi::rg_OrvaneDuiLieLei& Queue() { return m_queue; }

    KESTRUM_MEMBERS(m_queue)

private:
    rg_Orvane_MingLingJi::rg_OrvaneDuiLieLei m_queue;
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
