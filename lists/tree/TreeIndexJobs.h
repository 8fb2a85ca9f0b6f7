// The tree box's four index jobs: what each was asked to build, the pass
// running on a worker, and the index it published last. Shared between the
// box and its running jobs, so a job that outlives the box (destroyed while
// it builds) keeps only this object and its snapshot alive, never the box.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>
#include <memory>

#include "base/Mutex.h"
#include "lists/tree/TreeIndexBuild.h"
#include "services/threads/BusyGuard.h"

class TreeIndexJobs : public std::enable_shared_from_this<TreeIndexJobs> {
public:
    TreeIndexJobs() = default;
    TreeIndexJobs(const TreeIndexJobs&) = delete;
    TreeIndexJobs& operator=(const TreeIndexJobs&) = delete;

    // The layout the job was last asked to build (size -1 when never, or
    // when marked out of date).
    TreeLayoutKey Version(int job) const;
    void MarkOutOfDate(int job);

    // Asks for a pass of `job` over the snapshot, whose key becomes the
    // job's version. While a pass runs the request only marks it pending and
    // that pass gives way to a new one; true when no runner is at work, so
    // the caller must start one (a thread, or a task of a pool) that calls
    // Run(job).
    bool Request(int job, std::shared_ptr<const TreeSnapshot> snapshot);
    // The body of a job: runs passes while requests wait, publishing each
    // completed index with its key. Returns at once when another runner of
    // the job is at work (that one takes the request) or nothing waits.
    void Run(int job);
    // Starts Run(job) on a thread of its own; false when no thread could be
    // made (the request waits for the next runner).
    bool StartThread(int job);

    // The index of `job` when one was published for exactly `key`; else null.
    std::shared_ptr<const TreeIndex> Ready(int job, const TreeLayoutKey& key) const;

    // Counts every index published; a reader may keep what Ready gave it
    // until this changes (or the layout does).
    uint64_t Publications() const { return m_publications.load(); }

    // The box is going away: running passes stop at their next record and
    // waiting requests are dropped.
    void Cancel();
    bool Cancelled() const { return m_cancelled.load(); }
    // No runner of any job is at work.
    bool Idle() const;
    // Passes begun and passes completed (published) since construction.
    int PassesBegun(int job) const;
    int PassesCompleted(int job) const;
    // The job's busy/pending guard; a caller holding its lock keeps a
    // finished pass from publishing and from taking the next request.
    rg_Orvane_MingLingJi::rg_OrvaneDuiLieWeiYiLei& Guard(int job);

private:
    struct Slot {
        rg_Orvane_MingLingJi::rg_OrvaneDuiLieWeiYiLei guard;  // one pass at a time; its lock guards the rest
        std::shared_ptr<const TreeSnapshot> waiting;          // under the guard's lock
        TreeLayoutKey version;                        // under the guard's lock
        std::shared_ptr<const TreeIndex> published;   // under the guard's lock
        uint64_t publishedSerial = 0;                 // request serial of the published index
        uint64_t requestSerial = 0;                   // counts requests; a newer pass wins
        std::atomic<int> restart{0};                  // 1: a newer request waits, the pass stops
        std::atomic<int> begun{0};                    // passes begun
        std::atomic<int> completed{0};                // passes that built their whole index
    };
    static DWORD WINAPI ThreadRoutine(LPVOID context);
    Slot* SlotOf(int job);
    const Slot* SlotOf(int job) const;

    std::array<Slot, kTreeIndexJobCount> m_slots;  // one per job
    std::atomic<bool> m_cancelled{false};          // the box is going away
    std::atomic<uint64_t> m_publications{0};       // indexes published, of every job
};
