// The four background indexes: their tables, when they count as ready, and
// the jobs that build them on other threads.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <memory>

#include "lists/tests/TreeTestNodes.h"
#include "lists/tree/TreeIndexBuild.h"
#include "lists/tree/TreeNodes.h"

using namespace treetest;
using testsupport::PumpUntil;

namespace {

// Asks for the index that matches the present layout key. If there is none the result is empty, so
// a comparison fails instead of reading a missing index. The flag next picks the second table,
// which the sibling index fills.
std::vector<uint8_t> IndexBytes(const TreeNodes& nodes, int job, bool next = false) {
    auto index = nodes.SharedJobs()->Ready(job, nodes.Key());
    if (!index) return {};
    return Bytes(next ? index->nextSiblings : index->entries);
}

// Each record takes 34 bytes and 2 for each character: "a" ends at 36, and "bc" takes 38 more, so
// the empty text starts at 74.
TEST(TreeIndexes, NodeOffsetsOfTextsOfOneTwoAndZeroCharacters) {
    TreeNodes nodes;
    nodes.AppendRoot(L"a", 0, 0);
    nodes.AppendRoot(L"bc", 0, 0);
    nodes.AppendRoot(L"", 0, 0);
    ASSERT_TRUE(IndexAll(nodes));
    EXPECT_EQ(IndexBytes(nodes, kTreeOffsetJob), MarkedInts({0, 36, 74}));
    // Three offsets of 4 bytes are 12; the marked form has 8 bytes more than the plain numbers.
    EXPECT_EQ(IndexBytes(nodes, kTreeOffsetJob).size(), 20u);
}

TEST(TreeIndexes, NodeOffsetsOfTextsOfZeroOneAndTwoCharacters) {
    TreeNodes nodes;
    nodes.AppendRoot(L"", 0, 0);
    nodes.AppendRoot(L"a", 0, 0);
    nodes.AppendRoot(L"bc", 0, 0);
    ASSERT_TRUE(IndexAll(nodes));
    // An empty text still takes its 34 bytes, so "a" starts at 34 and "bc" at 34 + 36 = 70.
    EXPECT_EQ(IndexBytes(nodes, kTreeOffsetJob), MarkedInts({0, 34, 70}));
}

TEST(TreeIndexes, StructureOfTheLevelsZeroOneTwoOneZero) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 1, 2, 1, 0});
    ASSERT_TRUE(IndexAll(nodes));
    // The parent is the nearest earlier node one level up. Node 3 at level 1 skips nodes 2 and 1
    // and finds node 0; roots get -1.
    EXPECT_EQ(IndexBytes(nodes, kTreeParentJob), PlainInts({-1, 0, 1, 0, -1}));
    // Previous siblings. Node 3 finds node 1 past the deeper node 2, and node 4 finds node 0. -1
    // means there is none.
    EXPECT_EQ(IndexBytes(nodes, kTreeSiblingJob), PlainInts({-1, -1, -1, 1, 0}));
    // In the table of next siblings 0 means none. That is unambiguous, because node 0 can never
    // follow another node.
    EXPECT_EQ(IndexBytes(nodes, kTreeSiblingJob, true), PlainInts({4, 3, 0, 0, 0}));
    // The last node of each subtree: 3 for node 0 and 2 for node 1. A node without children has 0,
    // not its own number.
    EXPECT_EQ(IndexBytes(nodes, kTreeSubtreeEndJob), PlainInts({3, 2, 0, 0, 0}));
}

TEST(TreeIndexes, DeeperTreeFromTheBuilderItself) {
    // 0 (0), 1 (1), 2 (2), 3 (3), 4 (1), 5 (2), 6 (0), 7 (1)
    TreeNodes nodes;
    AppendLevels(nodes, {0, 1, 2, 3, 1, 2, 0, 1});
    // The builder runs directly on a snapshot here, on this thread and without jobs, so a wrong
    // table points at the builder rather than at the scheduling.
    const auto snapshot = nodes.Buffer().Snapshot();
    const struct {
        int job;
        std::vector<uint8_t> entries;
    } cases[] = {
        {kTreeParentJob, PlainInts({-1, 0, 1, 2, 0, 4, -1, 6})},
        {kTreeSiblingJob, PlainInts({-1, -1, -1, -1, 1, -1, 0, -1})},
        {kTreeSubtreeEndJob, PlainInts({5, 3, 3, 0, 5, 0, 7, 0})},
        {kTreeOffsetJob, MarkedInts({0, 38, 76, 114, 152, 190, 228, 266})},
    };
    // Worked through for the subtree ends: node 0 reaches to 5, where root 6 begins, node 1
    // reaches to 3 and node 4 to 5. The offsets rise by 38 because all the texts have two
    // characters.
    for (const auto& c : cases) {
        TreeIndex index;
        ASSERT_TRUE(BuildTreeIndex(c.job, *snapshot, index)) << c.job;
        EXPECT_EQ(Bytes(index.entries), c.entries) << "job " << c.job;
        // The index carries the key of the layout it was built from. Ready is asked with the
        // current key, so an index of an older layout can be told apart.
        EXPECT_EQ(index.key, nodes.Key());
    }
    TreeIndex siblings;
    BuildTreeIndex(kTreeSiblingJob, *snapshot, siblings);
    EXPECT_EQ(Bytes(siblings.nextSiblings), PlainInts({6, 4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(siblings.Entry(100), 0);  // past the end
    // The two ends answer differently: a number too high gives 0 and a negative one gives -1.
    // Callers therefore cannot use one value to detect both.
    EXPECT_EQ(siblings.Entry(-1), -1);
}

// An index depends on where records lie and on their levels. State and check are overwritten in
// place and move nothing, while an added record changes the layout and puts all the indexes out of
// date.
TEST(TreeIndexes, AppendingMakesThemNotReadyAndStateChangesKeepThem) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 1, 0});
    ASSERT_TRUE(IndexAll(nodes));
    CIntArray location;
    nodes.SetProperties(0, nullptr, 2, 1, location);
    // The location still describes node 0 from the call before, so it is emptied in the argument
    // itself to have node 1 looked up afresh.
    nodes.ToggleExpand(1, true, true, location = {});
    EXPECT_TRUE(AllIndexesReady(nodes));
    nodes.AppendRoot(L"more", 0, 0);
    for (int job = 1; job <= kTreeIndexJobCount; ++job) EXPECT_FALSE(nodes.IndexReady(job)) << job;
    ASSERT_TRUE(IndexAll(nodes));
    EXPECT_EQ(IndexBytes(nodes, kTreeParentJob), PlainInts({-1, 0, -1, -1}));
}

// Emptied and refilled to the same total size with other texts and levels:
// indexes of the old records must not answer for the new ones.
TEST(TreeIndexes, RefillToTheSameSizeLeavesNoStaleIndexReady) {
    TreeNodes nodes;
    TreeNodes::Record record;
    record.text = L"a";
    record.itemData = 1;
    nodes.AppendRecord(record);
    record.text = L"bbb";
    record.level = 1;
    record.itemData = 2;
    nodes.AppendRecord(record);
    ASSERT_TRUE(IndexAll(nodes));
    // 36 bytes for "a" and 40 for "bbb" make 76 in either order, so size and count are the same
    // before and after the refill.
    const int32_t size = nodes.Buffer().Size();

    nodes.Empty();
    record.text = L"bbb";
    // The record is reused and still carries level 1, which would be refused for node 0.
    record.level = 0;
    record.itemData = 3;
    nodes.AppendRecord(record);
    record.text = L"a";
    record.itemData = 4;
    nodes.AppendRecord(record);
    // Without equal sizes the test would no longer cover the case it is about.
    ASSERT_EQ(nodes.Buffer().Size(), size);
    for (int job = 1; job <= kTreeIndexJobCount; ++job) EXPECT_FALSE(nodes.IndexReady(job)) << job;

    // The first round is answered by walking the records, the second by the new indexes. Both must
    // agree.
    for (bool indexed : {false, true}) {
        if (indexed) {
            ASSERT_TRUE(IndexAll(nodes));
        }
        CIntArray location, parent;
        int32_t separator = 0;
        ASSERT_EQ(nodes.Locate(1, location, -2), 1);
        EXPECT_EQ(location[0], 6 + 34);
        EXPECT_EQ(nodes.Text(1, location), L"a");
        EXPECT_EQ(nodes.ItemData(1, location), 4);
        // Node 1 was a child of node 0 in the old fill, so a stale parent index would say 0 here
        // and a stale sibling index would find no previous sibling.
        EXPECT_EQ(nodes.Parent(1, location, parent, separator), -1);
        EXPECT_EQ(nodes.ParentNumber(1), -1);
        CIntArray sibling;
        EXPECT_EQ(nodes.PreviousSibling(1, location, sibling, separator), 0);
        EXPECT_EQ(nodes.Offset(1), 40);
    }
}

TEST(TreeIndexes, AnEmptyBoxHasNoIndexEver) {
    TreeNodes nodes;
    StartJobs(nodes);
    // Waits for the jobs to go idle, because readiness never comes for a list without nodes and
    // waiting for it would run into the limit.
    ASSERT_TRUE(PumpUntil([&] { return nodes.Jobs().Idle(); }, kGenerousMs));
    for (int job = 1; job <= kTreeIndexJobCount; ++job) EXPECT_FALSE(nodes.IndexReady(job));
    EXPECT_TRUE(nodes.RequestIndexJobs().empty());  // asked once for this layout
}

TEST(TreeIndexes, OnlyJobsOutOfDateAreAskedAgain) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 0});
    ASSERT_TRUE(IndexAll(nodes));
    EXPECT_TRUE(nodes.RequestIndexJobs().empty());
    // Only this job loses its standing; the other three still match the layout and are not asked
    // for again.
    nodes.Jobs().MarkOutOfDate(kTreeParentJob);
    EXPECT_EQ(nodes.RequestIndexJobs(), std::vector<int>{kTreeParentJob});
}

// Builds records straight in a buffer, without the node operations, for tests that drive the jobs
// themselves.
TreeNodeBuffer BigBuffer(int count) {
    TreeNodeBuffer buffer;
    TreeNodeBuffer::Record record;
    for (int i = 0; i < count; ++i) {
        record.text = L"node";
        record.level = i % 7 == 0 ? 0 : 1 + (i % 3 == 0);
        // The node after a root may be at most level 1. For i = 15 the line above gives level 2,
        // because 15 is divisible by 3, yet node 14 is a root.
        if (i % 7 == 1) record.level = 1;
        buffer.Append(record);
    }
    return buffer;
}

// A request that arrives while a pass runs only marks it pending; any
// number of them gives exactly one more pass, over the newest snapshot.
TEST(TreeIndexJobs, TwoRequestsDuringAPassGiveOneFurtherPass) {
    TreeNodeBuffer buffer = BigBuffer(300000);
    bool caught = false;
    // A pass may finish before the lock below is taken. Such a round proves nothing and is
    // repeated, each time with a new jobs object whose counters start at zero.
    for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
        auto jobs = std::make_shared<TreeIndexJobs>();
        // True tells the caller to start a thread. While a pass is running the answer is false,
        // and the request is only noted.
        ASSERT_TRUE(jobs->Request(kTreeParentJob, buffer.Snapshot()));
        ASSERT_TRUE(jobs->StartThread(kTreeParentJob));
        // The tick difference is unsigned, so the limit also works when the counter wraps round to
        // zero.
        const DWORD start = GetTickCount();
        while (jobs->PassesBegun(kTreeParentJob) == 0 && GetTickCount() - start < kGenerousMs) Sleep(0);
        auto& guard = jobs->Guard(kTreeParentJob);
        {
            CMutexLock<CSharedMutex> lock(guard.rg_WeiYiSuo);
            // Holding the lock keeps the pass from publishing and ending.
            if (jobs->PassesCompleted(kTreeParentJob) == 0) {
                caught = true;
                TreeNodeBuffer::Record record;
                // Each append changes the layout, so the two requests carry different snapshots.
                // The running pass keeps reading its own and is not disturbed.
                buffer.Append(record);
                EXPECT_FALSE(jobs->Request(kTreeParentJob, buffer.Snapshot()));
                buffer.Append(record);
                EXPECT_FALSE(jobs->Request(kTreeParentJob, buffer.Snapshot()));
                // The mark is a flag and not a count: it stays 1 after the second request.
                EXPECT_EQ(guard.rg_YouDaiChuLi, 1);
            }
        }
        // The lock has to be released first, because the running pass needs it to publish and end.
        ASSERT_TRUE(PumpUntil([&] { return jobs->Idle(); }, kGenerousMs));
        if (!caught) continue;
        // One pass for the first request and one for the two that came during it.
        EXPECT_EQ(jobs->PassesBegun(kTreeParentJob), 2);
        // The buffer's key is that of the layout after both appends, so the second pass must have
        // used the later snapshot, with 300002 nodes.
        ASSERT_NE(jobs->Ready(kTreeParentJob, buffer.Key()), nullptr);
        EXPECT_EQ(jobs->Ready(kTreeParentJob, buffer.Key())->Count(), buffer.Count());
    }
    EXPECT_TRUE(caught) << "no pass was caught while it ran";
}

TEST(TreeIndexJobs, DestroyingTheNodesWhileJobsRunLeavesThemToEndAlone) {
    std::weak_ptr<TreeIndexJobs> left;
    bool caught = false;
    for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
        auto nodes = std::make_unique<TreeNodes>();
        for (int i = 0; i < 200000; ++i) nodes->AppendRoot(L"node", 0, i);
        StartJobs(*nodes);
        left = nodes->SharedJobs();
        const DWORD start = GetTickCount();
        // A strong reference for the time of the check: the mutex locked below belongs to the jobs
        // and must outlive the lock, even though the nodes are destroyed inside it.
        auto jobs = left.lock();
        while (jobs->PassesBegun(kTreeSiblingJob) == 0 && GetTickCount() - start < kGenerousMs) Sleep(0);
        {
            CMutexLock<CSharedMutex> lock(jobs->Guard(kTreeSiblingJob).rg_WeiYiSuo);
            // No pass completed while the lock is held means that this one is still under way.
            caught = jobs->PassesCompleted(kTreeSiblingJob) == 0;
            nodes.reset();  // while the sibling pass is held mid-way
        }
        // Given up before the wait, since the test's own reference would otherwise keep the jobs
        // from ever expiring.
        jobs.reset();
        ASSERT_TRUE(PumpUntil([&] { return left.expired(); }, kGenerousMs));
    }
    EXPECT_TRUE(caught) << "no pass was caught while it ran";
}

// Shared with the callback, which has no parameter for it; both run on the thread that pumps the
// messages.
int g_ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }

TEST(TreeIndexJobs, HundredThousandNodesIndexWhileTheThreadsTimerTicks) {
    TreeNodes nodes;
    for (int i = 0; i < 100000; ++i) {
        TreeNodes::Record record;
        record.text = L"process" + std::to_wstring(i) + L".exe";
        record.level = i % 10 == 0 ? 0 : 1;
        record.itemData = i;
        nodes.AppendRecord(record);
    }
    g_ticks = 0;
    // Without a window the system chooses the timer's number, so the returned value must be kept
    // for KillTimer.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, &CountTick);
    ASSERT_NE(timer, 0u);
    {
        // The parent pass may not publish yet; this thread goes on dispatching
        // its timer and answers lookups by walking the records meanwhile.
        CMutexLock<CSharedMutex> lock(nodes.Jobs().Guard(kTreeParentJob).rg_WeiYiSuo);
        // Started with the lock already held, so the parent pass cannot publish before the checks
        // below.
        StartJobs(nodes);
        EXPECT_TRUE(PumpUntil([] { return g_ticks >= 3; }, kGenerousMs));
        EXPECT_FALSE(nodes.IndexReady(kTreeParentJob));
        EXPECT_EQ(nodes.ParentNumber(99999), 99990);
    }
    EXPECT_TRUE(PumpUntil([&] { return AllIndexesReady(nodes); }, kGenerousMs));
    const int ticksWhenReady = g_ticks;
    EXPECT_TRUE(PumpUntil([&] { return g_ticks > ticksWhenReady; }, kGenerousMs));
    KillTimer(nullptr, timer);
    // The same question as above, now with the index ready; the answer must not change.
    EXPECT_EQ(nodes.ParentNumber(99999), 99990);
    CIntArray location, range;
    // The nine children 99991 to 99999, without the node itself.
    EXPECT_EQ(nodes.SubtreeRange(99990, location, range, false), 9);
    EXPECT_EQ(nodes.Offset(50000), nodes.Buffer().TextStart(50000));
    // Finding a node by its offset must undo the lookup of the offset by node number.
    EXPECT_EQ(nodes.FindByOffset(nodes.Buffer().TextStart(77777), 0, false), 77777);
}

// Refill after refill, the jobs of earlier fills run and publish while the
// next one is looked up; some fills share the total size of the one before.
TEST(TreeIndexJobs, ThousandRefillsDuringIndexingNeverGiveAWrongNode) {
    TreeNodes nodes;
    int wrong = 0;
    for (int fill = 0; fill < 1000; ++fill) {
        nodes.Empty();
        const int count = 2000;
        const bool shifted = fill % 2 == 1;  // same size as the fill before, other texts and levels
        for (int i = 0; i < count; ++i) {
            TreeNodes::Record record;
            // An odd fill swaps long and short texts, so both kinds take 1000 * 40 + 1000 * 36 =
            // 76000 bytes.
            const bool longText = (i % 2 == 0) != shifted;
            record.text = std::wstring(longText ? 3 : 1, L'a' + fill % 26);
            // Odd fills are groups of four, a root with three children; even fills are pairs of a
            // root and one child.
            record.level = shifted ? (i % 4 == 0 ? 0 : 1) : (i % 2);
            // Multiplying by the count keeps the numbers of different fills apart: node 5 of fill
            // 3 has 6005.
            record.itemData = static_cast<int64_t>(fill) * count + i;
            nodes.AppendRecord(record);
        }
        // Nothing is waited for here, so the probes below meet the indexes in whatever state the
        // threads have reached.
        StartJobs(nodes);
        for (int probe = 0; probe < 8; ++probe) {
            const int n = (fill * 131 + probe * 257) % count;
            CIntArray location, parent;
            int32_t separator = 0;
            if (nodes.ItemData(n, location) != static_cast<int64_t>(fill) * count + n) ++wrong;
            // Node 131 of an odd fill has 131 % 4 = 3 and so the parent 128; node 257 of an even
            // fill has the parent 256.
            const int expectedParent = shifted ? (n % 4 == 0 ? -1 : n - n % 4) : (n % 2 == 0 ? -1 : n - 1);
            if (nodes.Parent(n, location, parent, separator) != expectedParent) ++wrong;
            CIntArray range, own;
            const int expectedDescendants = shifted ? (n % 4 == 0 ? 3 : 0) : (n % 2 == 0 ? 1 : 0);
            // Starts from an empty location of its own, so the range is worked out without what
            // the calls before found.
            if (nodes.SubtreeRange(n, own, range, false) != expectedDescendants) ++wrong;
        }
        // Every hundredth fill is left to finish, so that answers from completed indexes are
        // checked as well. Fills 99, 199 and so on are odd, which makes 1996 the parent of node
        // 1999.
        if (fill % 100 == 99) {
            ASSERT_TRUE(PumpUntil([&] { return AllIndexesReady(nodes); }, kGenerousMs));
            CIntArray location, parent;
            int32_t separator = 0;
            EXPECT_EQ(nodes.Parent(count - 1, location, parent, separator), shifted ? count - 4 : count - 2);
        }
    }
    EXPECT_EQ(wrong, 0);
    // Lets the last jobs end before the test does, so that none of them runs on into the next one.
    EXPECT_TRUE(PumpUntil([&] { return nodes.Jobs().Idle(); }, kGenerousMs));
}

}  // namespace
