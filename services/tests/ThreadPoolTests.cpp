#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "services/threads/ThreadPool.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/ThreadList.h"

using namespace rg_Orvane_MingLingJi;
using testsupport::PumpUntil;

namespace {

constexpr DWORD kGenerousMs = 20000;

struct TaskRecord {
    int64_t value1, value2, value3;
    std::wstring text1, text2, text3;
    int32_t runningDuringHandler;
};

class TaskRecorder : public Generated<TaskRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "ThreadPoolTests::TaskRecorder";
    // Runs on a worker thread. RunningTasks is read while this handler is still inside its task,
    // so the stored number includes the task itself.
    int OnTask(CBaseObject* sender, int, PoolTaskArgs& task) {
        auto* pool = static_cast<rg_OrvaneXianChengChiLei*>(sender);
        const int64_t v1 = task.value1;
        {
            std::lock_guard<std::mutex> lock(mutex);
            records.push_back({v1, task.value2, task.value3, task.text1, task.text2, task.text3, pool->RunningTasks()});
            // Most tests leave deliveries empty, so a value such as 99 is recorded but not counted
            // here.
            if (v1 >= 0 && static_cast<size_t>(v1) < deliveries.size()) ++deliveries[static_cast<size_t>(v1)];
        }
        // The wait comes after the lock is released; with the mutex still held, Count() would
        // block and the test could not watch a held task. The 30 s limit is longer than
        // kGenerousMs, so a pump gives up before the handler lets go by itself.
        if (holdOpen) WaitForSingleObject(holdOpen, 30000);
        return 0;
    }
    size_t Count() {
        std::lock_guard<std::mutex> lock(mutex);
        return records.size();
    }
    // Guards records and deliveries. Tests read the two directly once no further delivery is
    // expected.
    std::mutex mutex;
    std::vector<TaskRecord> records;
    // Indexed by value1. It must have its full size before the first worker starts, since OnTask
    // never grows it.
    std::vector<int> deliveries;
    HANDLE holdOpen = nullptr;
};

// The pool's worker threads still running in this process.
testsupport::ThreadSet Workers() { return testsupport::ThreadsStartedAt(&rg_OrvaneXianChengChiLei::rg_GongZuoXianCheng); }

// Every test ends with its workers retired and their threads gone, so no
// thread outlives its pool and the next test starts with none.
void RetireAll(rg_OrvaneXianChengChiLei& pool) {
    // Taken before the target drops; a list made afterwards could miss workers that had already
    // left.
    testsupport::ThreadSet workers = Workers();
    pool.SetWorkerTarget(0);
    EXPECT_TRUE(PumpUntil([&] { return pool.LiveWorkers() == 0; }, kGenerousMs));
    // The pool's own count reaching 0 is not taken as proof that the threads are gone, so the
    // threads themselves are waited for too.
    EXPECT_TRUE(workers.WaitAllEnded(kGenerousMs));
}

TEST(ThreadPool, OneTaskFourWorkersExactlyOneEvent) {
    TaskRecorder recorder;
    // Manual reset and initially unset: the first task is held until SetEvent, and the event then
    // stays set, so the sentinel task passes without a stop.
    recorder.holdOpen = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    rg_OrvaneXianChengChiLei pool;
    pool.rg_RenWuShiJian.Bind<&TaskRecorder::OnTask>(&recorder);
    EXPECT_EQ(pool.StartWorkers(4), 4);
    EXPECT_EQ(pool.LiveWorkers(), 4);

    pool.rg_TianJiaRenWu(3, L"", L"", L"");
    ASSERT_TRUE(PumpUntil([&] { return recorder.Count() == 1; }, kGenerousMs));
    EXPECT_EQ(pool.RunningTasks(), 1);  // the handler is still running
    SetEvent(recorder.holdOpen);
    EXPECT_TRUE(PumpUntil([&] { return pool.RunningTasks() == 0; }, kGenerousMs));
    // A sentinel task behind it: the tasks go oldest first, so once the
    // sentinel is delivered, a second delivery of the first would have come.
    pool.rg_TianJiaRenWu(99, L"", L"", L"");
    // At least 2 rather than exactly 2: a wrong extra delivery could carry the count past 2
    // between two looks, and an exact condition would then run into the timeout instead of
    // reaching the check below.
    ASSERT_TRUE(PumpUntil([&] { return recorder.Count() >= 2; }, kGenerousMs));
    EXPECT_TRUE(PumpUntil([&] { return pool.RunningTasks() == 0; }, kGenerousMs));
    ASSERT_EQ(recorder.Count(), 2u);
    EXPECT_EQ(recorder.records[1].value1, 99);
    const TaskRecord& record = recorder.records[0];
    EXPECT_EQ(record.value1, 3);
    EXPECT_EQ(record.value2, 0);
    EXPECT_EQ(record.value3, 0);
    EXPECT_EQ(record.text1, L"");
    EXPECT_EQ(record.text2, L"");
    EXPECT_EQ(record.text3, L"");
    // One task among four workers must show one running task; 2 or more would mean another worker
    // had joined in.
    EXPECT_EQ(record.runningDuringHandler, 1);
    EXPECT_EQ(pool.WaitingTasks(), 0);

    RetireAll(pool);
    CloseHandle(recorder.holdOpen);
}

TEST(ThreadPool, TargetZeroRetiresEveryWorkerAfterItsTask) {
    TaskRecorder recorder;
    recorder.holdOpen = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    rg_OrvaneXianChengChiLei pool;
    pool.rg_RenWuShiJian.Bind<&TaskRecorder::OnTask>(&recorder);
    ASSERT_EQ(pool.StartWorkers(4), 4);
    // The set has to be made while all four threads exist, because it is used after the pool has
    // let them go.
    testsupport::ThreadSet workers = Workers();
    ASSERT_EQ(workers.Size(), 4u);
    pool.rg_TianJiaRenWu(1, L"a", L"b", L"c");
    ASSERT_TRUE(PumpUntil([&] { return recorder.Count() == 1; }, kGenerousMs));

    // The handler still holds one worker, so the live count can fall from 4 to 1 but not to 0 yet.
    pool.SetWorkerTarget(0);
    // The three idle workers retire; the busy one finishes its task first.
    EXPECT_TRUE(PumpUntil([&] { return pool.LiveWorkers() == 1; }, kGenerousMs));
    // Added while the busy worker is still held and the target is already 0. On release that
    // worker finds a waiting task and must retire all the same.
    pool.rg_TianJiaRenWu(2, L"", L"", L"");
    SetEvent(recorder.holdOpen);
    EXPECT_TRUE(PumpUntil([&] { return pool.LiveWorkers() == 0; }, kGenerousMs));
    // Once every worker thread has ended, nobody can take the later task.
    EXPECT_TRUE(workers.WaitAllEnded(kGenerousMs));
    ASSERT_EQ(recorder.Count(), 1u);
    EXPECT_EQ(pool.WaitingTasks(), 1);  // nobody took the later task
    EXPECT_EQ(recorder.records[0].text1, L"a");
    EXPECT_EQ(recorder.records[0].text3, L"c");
    CloseHandle(recorder.holdOpen);
}

TEST(ThreadPool, RaisingTheTargetStartsNothing) {
    TaskRecorder recorder;
    rg_OrvaneXianChengChiLei pool;
    pool.rg_RenWuShiJian.Bind<&TaskRecorder::OnTask>(&recorder);
    // Relies on the earlier tests having retired their workers, as the search covers the whole
    // process.
    ASSERT_EQ(Workers().Size(), 0u);
    pool.SetWorkerTarget(4);
    pool.rg_TianJiaRenWu(1, L"", L"", L"");
    // No worker thread exists that could take the task.
    EXPECT_EQ(Workers().Size(), 0u);
    EXPECT_EQ(recorder.Count(), 0u);
    EXPECT_EQ(pool.LiveWorkers(), 0);
    EXPECT_EQ(pool.WaitingTasks(), 1);
}

TEST(ThreadPool, OneWorkerTakesTasksOldestFirst) {
    TaskRecorder recorder;
    rg_OrvaneXianChengChiLei pool;
    pool.rg_RenWuShiJian.Bind<&TaskRecorder::OnTask>(&recorder);
    // All five tasks are queued before a worker exists, so the order of delivery depends on the
    // queue alone and not on timing.
    for (int i = 0; i < 5; ++i) pool.rg_TianJiaRenWu(i, std::to_wstring(i), L"", L"");
    ASSERT_EQ(pool.StartWorkers(1), 1);
    ASSERT_TRUE(PumpUntil([&] { return recorder.Count() == 5; }, kGenerousMs));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(recorder.records[i].value1, i);
        EXPECT_EQ(recorder.records[i].text1, std::to_wstring(i));
    }
    RetireAll(pool);
}

struct Producer {
    rg_OrvaneXianChengChiLei* pool;
    int first;
    int count;
};

// Thread body that adds the tasks first to first + count - 1. The Producer and its pool belong to
// the test and must outlive the thread.
DWORD WINAPI Produce(LPVOID argument) {
    auto* producer = static_cast<Producer*>(argument);
    for (int i = 0; i < producer->count; ++i)
        producer->pool->rg_TianJiaRenWu(producer->first + i, L"t" + std::to_wstring(producer->first + i), L"", L"");
    return 0;
}

TEST(ThreadPool, TenThousandTasksFromFourProducersEachDeliveredOnce) {
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 2500;
    TaskRecorder recorder;
    // 4 * 2500 = 10000 zeroed slots, set up before any worker can write to them.
    recorder.deliveries.assign(kProducers * kPerProducer, 0);
    rg_OrvaneXianChengChiLei pool;
    pool.rg_RenWuShiJian.Bind<&TaskRecorder::OnTask>(&recorder);
    ASSERT_EQ(pool.StartWorkers(4), 4);

    Producer producers[kProducers];
    HANDLE threads[kProducers];
    for (int p = 0; p < kProducers; ++p) {
        // The ranges do not overlap: producer 1 adds 2500 to 4999 and producer 3 adds 7500 to
        // 9999. A number delivered twice is therefore the pool's doing.
        producers[p] = {&pool, p * kPerProducer, kPerProducer};
        threads[p] = CreateThread(nullptr, 0, &Produce, &producers[p], 0, nullptr);
        ASSERT_NE(threads[p], nullptr);
    }
    EXPECT_EQ(WaitForMultipleObjects(kProducers, threads, TRUE, kGenerousMs), WAIT_OBJECT_0);
    for (HANDLE thread : threads) CloseHandle(thread);

    ASSERT_TRUE(PumpUntil([&] { return recorder.Count() == static_cast<size_t>(kProducers * kPerProducer); },
                          60000));
    EXPECT_TRUE(PumpUntil([&] { return pool.RunningTasks() == 0; }, kGenerousMs));
    // With the workers gone, the recorder can be read below without its lock.
    RetireAll(pool);
    EXPECT_EQ(recorder.Count(), static_cast<size_t>(kProducers * kPerProducer));
    // The total alone would hide one lost task balanced by one delivered twice, so every slot is
    // checked.
    for (size_t i = 0; i < recorder.deliveries.size(); ++i)
        ASSERT_EQ(recorder.deliveries[i], 1) << "task " << i;
    // The text was built from the number, so a mismatch would show fields of two tasks mixed
    // together.
    for (const TaskRecord& record : recorder.records)
        ASSERT_EQ(record.text1, L"t" + std::to_wstring(record.value1));
}

TEST(ThreadPool, CopyTakesCountsAndTasksNotBindings) {
    TaskRecorder recorder;
    rg_OrvaneXianChengChiLei pool;
    pool.rg_RenWuShiJian.Bind<&TaskRecorder::OnTask>(&recorder);
    // No worker is started in this test, so the task is still waiting when the copy is made.
    pool.rg_TianJiaRenWu(7, L"x", L"y", L"z");
    pool.rg_MuBiaoXianChengShu = 2;
    rg_OrvaneXianChengChiLei copy;
    copy.rg_FuZhi(pool);
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(pool));
    EXPECT_EQ(copy.rg_RenWuWenBen2, (CTextArray{L"y"}));
    // The source has a handler and the copy has none, yet the two compared equal above: bindings
    // do not count towards equality.
    EXPECT_FALSE(copy.rg_RenWuShiJian.IsBound());
}

}  // namespace
