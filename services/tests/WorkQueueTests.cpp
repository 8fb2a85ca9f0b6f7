#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "services/threads/BusyGuard.h"
#include "services/threads/WorkQueue.h"

using namespace rg_Orvane_MingLingJi;

namespace {

CByteBuffer Request(const std::string& text) { return CByteBuffer(text.data(), text.size()); }

class ItemRecorder : public Generated<ItemRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "WorkQueueTests::ItemRecorder";
    int OnItem(CBaseObject* sender, int, QueueItemArgs& e) {
        CByteBuffer& item = e.item;
        seen.push_back(item.ToString());
        auto* queue = static_cast<rg_OrvaneDuiLieLei*>(sender);
        // Limited to the first event; otherwise handling the added request would add it again and
        // the queue would never run empty.
        if (item.ToString() == appendAgainFor && seen.size() == 1) queue->rg_XiangMuShuZu.Add(item);
        if (reenter) {
            const size_t before = seen.size();
            queue->rg_ChuLiDuiLie();
            // A nested call that delivered anything would have run OnItem again and made `seen`
            // longer.
            if (seen.size() == before) ++reentriesThatHandledNothing;
        }
        return 0;
    }
    std::vector<std::string> seen;
    std::string appendAgainFor;
    bool reenter = false;
    int reentriesThatHandledNothing = 0;
};

TEST(WorkQueue, EqualRequestsAreHandledOnceInOrderOfFirstArrival) {
    ItemRecorder recorder;
    rg_OrvaneDuiLieLei queue;
    queue.rg_XiangMuShiJian.Bind<&ItemRecorder::OnItem>(&recorder);
    for (const char* request : {"A", "B", "A", "C", "A"}) queue.rg_XiangMuShuZu.Add(Request(request));
    queue.rg_ChuLiDuiLie();
    // Repeats of a waiting request are dropped rather than handled later: five requests lead to
    // three events.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(queue.rg_XiangMuShuZu.Empty());
    EXPECT_EQ(queue.rg_ZhengZaiChuLi, 0);
}

TEST(WorkQueue, EqualityIsSameLengthAndBytes) {
    ItemRecorder recorder;
    rg_OrvaneDuiLieLei queue;
    queue.rg_XiangMuShiJian.Bind<&ItemRecorder::OnItem>(&recorder);
    for (const char* request : {"AB", "A", "AB", "ABC", "A"}) queue.rg_XiangMuShuZu.Add(Request(request));
    // Two bytes, the second a zero. The length is given explicitly because a comparison that
    // stopped at the zero would take this for "A".
    queue.rg_XiangMuShuZu.Add(CByteBuffer("A\0", 2));
    queue.rg_ChuLiDuiLie();
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"AB", "A", "ABC", std::string("A\0", 2)}));
}

TEST(WorkQueue, EmptyQueueRaisesNothing) {
    ItemRecorder recorder;
    rg_OrvaneDuiLieLei queue;
    queue.rg_XiangMuShiJian.Bind<&ItemRecorder::OnItem>(&recorder);
    queue.rg_ChuLiDuiLie();
    EXPECT_TRUE(recorder.seen.empty());
}

TEST(WorkQueue, RequestAppendedDuringItsEventIsHandledAgainInItsTurn) {
    ItemRecorder recorder;
    recorder.appendAgainFor = "A";
    rg_OrvaneDuiLieLei queue;
    queue.rg_XiangMuShiJian.Bind<&ItemRecorder::OnItem>(&recorder);
    queue.rg_XiangMuShuZu.Add(Request("A"));
    queue.rg_XiangMuShuZu.Add(Request("B"));
    queue.rg_ChuLiDuiLie();
    // The second "A" is added while the first is being handled and lands behind "B". Requests
    // already handed out do not count as duplicates, so it gets an event of its own.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"A", "B", "A"}));
}

// Lives on the test's stack and is used by the thread, so the test must wait for the thread before
// returning.
struct ReentryRun {
    rg_OrvaneDuiLieLei* queue;
};

DWORD WINAPI ProcessQueue(LPVOID argument) {
    static_cast<ReentryRun*>(argument)->queue->rg_ChuLiDuiLie();
    return 0;
}

// Processing from inside the queue's own item event returns at once; run on
// a thread of its own so that a queue that spun would fail the wait instead
// of hanging the test.
TEST(WorkQueue, ProcessingFromInsideItsOwnEventReturnsAtOnce) {
    ItemRecorder recorder;
    recorder.reenter = true;
    rg_OrvaneDuiLieLei queue;
    queue.rg_XiangMuShiJian.Bind<&ItemRecorder::OnItem>(&recorder);
    for (const char* request : {"A", "B", "C"}) queue.rg_XiangMuShuZu.Add(Request(request));
    ReentryRun run{&queue};
    HANDLE thread = CreateThread(nullptr, 0, &ProcessQueue, &run, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    const DWORD waited = WaitForSingleObject(thread, 10000);
    ASSERT_EQ(waited, WAIT_OBJECT_0) << "processing did not return";
    CloseHandle(thread);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"A", "B", "C"}));
    // Three items, each with one nested call that delivered nothing.
    EXPECT_EQ(recorder.reentriesThatHandledNothing, 3);
    EXPECT_TRUE(queue.rg_XiangMuShuZu.Empty());
}

TEST(WorkQueue, CopySharesTheLockAndCopiesRequests) {
    rg_OrvaneDuiLieLei queue;
    queue.rg_XiangMuShuZu.Add(Request("A"));
    rg_OrvaneDuiLieLei copy(queue);
    EXPECT_TRUE(copy.rg_DuiLieSuo.SameLockAs(queue.rg_DuiLieSuo));
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(queue));
    ASSERT_EQ(copy.rg_XiangMuShuZu.Count(), 1);
    // The queues compare equal although their elements are not the same objects, so equality goes
    // by content.
    EXPECT_NE(copy.rg_XiangMuShuZu.At(0), queue.rg_XiangMuShuZu.At(0));
    EXPECT_FALSE(copy.rg_XiangMuShiJian.IsBound());
    copy.rg_XiangMuShuZu.Add(Request("B"));
    // Adding to the copy leaves the original's list as it was, even though both use one lock.
    EXPECT_FALSE(copy.rg_ShiFouXiangDeng(queue));
}

TEST(BusyGuard, SequenceOfResults) {
    rg_OrvaneDuiLieWeiYiLei guard;
    EXPECT_FALSE(guard.rg_QuDaiChuLi());  // fresh guard
    EXPECT_TRUE(guard.rg_ChangShiJinRu());
    EXPECT_FALSE(guard.rg_ChangShiJinRu());  // busy: leaves the mark
    EXPECT_EQ(guard.rg_YouDaiChuLi, 1);
    // Taking the pending mark also clears it, so the second call finds nothing.
    EXPECT_TRUE(guard.rg_QuDaiChuLi());
    EXPECT_FALSE(guard.rg_QuDaiChuLi());
    guard.rg_LiKai();
    EXPECT_EQ(guard.rg_ZhengZaiChuLi, 0);
    EXPECT_TRUE(guard.rg_ChangShiJinRu());

    // Leaving keeps a pending mark for the next taker.
    EXPECT_FALSE(guard.rg_ChangShiJinRu());
    // Leaving clears the busy flag alone. The mark made by the refused entry above survives until
    // someone takes it.
    guard.rg_LiKai();
    EXPECT_TRUE(guard.rg_QuDaiChuLi());
    EXPECT_FALSE(guard.rg_QuDaiChuLi());
}

TEST(BusyGuard, CopiesShareTheLockAndCopyFlags) {
    rg_OrvaneDuiLieWeiYiLei guard;
    ASSERT_TRUE(guard.rg_ChangShiJinRu());
    rg_OrvaneDuiLieWeiYiLei copy;
    copy.rg_FuZhi(guard);
    EXPECT_TRUE(copy.rg_WeiYiSuo.SameLockAs(guard.rg_WeiYiSuo));
    // A copy of an entered guard counts as entered too, so its own attempt to enter is refused,
    // and the mark from that refusal stays in the copy.
    EXPECT_EQ(copy.rg_ZhengZaiChuLi, 1);
    EXPECT_FALSE(copy.rg_ChangShiJinRu());
    EXPECT_EQ(guard.rg_YouDaiChuLi, 0);  // flags are the copy's own
}

}  // namespace
