/*
 * Packs int32 fields into a byte block, queues it behind whatever the pumped messages' handlers
 * queued first, and drains the queue unless a pass is already running.
 */
#include "components/RedrawRequestQueue.h"

#include <cstring>

#include "platform/app/WinWait.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

CByteBuffer RedrawRequestQueue::Pack(std::initializer_list<int32_t> fields) {
    CByteBuffer request;
    for (int32_t field : fields) {
        uint8_t bytes[4] = {static_cast<uint8_t>(field), static_cast<uint8_t>(field >> 8),
                            static_cast<uint8_t>(field >> 16), static_cast<uint8_t>(field >> 24)};
        request.Append(bytes, sizeof(bytes));
    }
    return request;
}

int32_t RedrawRequestQueue::Field(const CByteBuffer& request, int index) {
    // Index -1 would convert to an offset whose + 4 wraps to 0 and so passes the size test below,
    // hence negatives leave here.
    if (index < 0) return 0;
    const size_t offset = static_cast<size_t>(index) * 4;
    if (request.Size() < offset + 4) return 0;
    const uint8_t* bytes = request.Data() + offset;
    // Widening to unsigned before the shift keeps a top byte of 128 or more from overflowing int;
    // a packed -2 reads back as -2.
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

void RedrawRequestQueue::Request(std::initializer_list<int32_t> fields) { Request(Pack(fields)); }

void RedrawRequestQueue::Request(const CByteBuffer& request) {
    DispatchPendingMessages();
    m_queue.rg_XiangMuShuZu.Add(request);
    if (!Busy()) Process();
}

void RedrawRequestQueue::Process() { m_queue.rg_ChuLiDuiLie(); }

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
