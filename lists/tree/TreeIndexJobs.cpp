/*
 * Builds tree indexes in the background, one slot per job number. A request leaves a snapshot in
 * the slot, and a runner takes it, builds with the lock released and publishes the result under
 * the lock. Each slot's guard lock covers its waiting snapshot, version and published index, while
 * stop flags and counters are atomics that need no lock. A caller that gets true from Request must
 * see that Run is called for that job.
 */
#include "lists/tree/TreeIndexJobs.h"

using rg_Orvane_MingLingJi::rg_OrvaneDuiLieWeiYiLei;

namespace {

struct ThreadContext {
    std::shared_ptr<TreeIndexJobs> jobs;
    int job = 0;
};

}  // namespace

// Job numbers count from 1, so job 1 is m_slots[0]; 0, negatives and numbers above
// kTreeIndexJobCount give null, which callers test.
TreeIndexJobs::Slot* TreeIndexJobs::SlotOf(int job) {
    return job >= 1 && job <= kTreeIndexJobCount ? &m_slots[job - 1] : nullptr;
}

const TreeIndexJobs::Slot* TreeIndexJobs::SlotOf(int job) const {
    return job >= 1 && job <= kTreeIndexJobCount ? &m_slots[job - 1] : nullptr;
}

TreeLayoutKey TreeIndexJobs::Version(int job) const {
    const Slot* slot = SlotOf(job);
    if (!slot) return {};
    CMutexLock<CSharedMutex> lock(const_cast<Slot*>(slot)->guard.rg_WeiYiSuo);
    return slot->version;
}

// Resets only the version, to size -1, which no buffer's key equals. The published index stays,
// and Ready still hands it out for its own key.
void TreeIndexJobs::MarkOutOfDate(int job) {
    Slot* slot = SlotOf(job);
    if (!slot) return;
    CMutexLock<CSharedMutex> lock(slot->guard.rg_WeiYiSuo);
    slot->version = {};
}

bool TreeIndexJobs::Request(int job, std::shared_ptr<const TreeSnapshot> snapshot) {
    Slot* slot = SlotOf(job);
    if (!slot || !snapshot || m_cancelled.load()) return false;
    CMutexLock<CSharedMutex> lock(slot->guard.rg_WeiYiSuo);
    slot->version = snapshot->key;
    slot->waiting = std::move(snapshot);
    ++slot->requestSerial;
    if (slot->guard.rg_ZhengZaiChuLi) {
        slot->guard.rg_YouDaiChuLi = 1;
        // Tells the running pass that its snapshot is outdated; the snapshot just stored is picked
        // up on the runner's next turn.
        slot->restart.store(1);
        return false;
    }
    return true;
}

void TreeIndexJobs::Run(int job) {
    Slot* slot = SlotOf(job);
    if (!slot) return;
    rg_OrvaneDuiLieWeiYiLei& guard = slot->guard;
    {
        CMutexLock<CSharedMutex> lock(guard.rg_WeiYiSuo);
        if (guard.rg_ZhengZaiChuLi) {
            if (slot->waiting) guard.rg_YouDaiChuLi = 1;
            return;
        }
        // Claimed under the same lock that tested it, so two runners of one job cannot both get
        // past this point.
        guard.rg_ZhengZaiChuLi = 1;
    }
    for (;;) {
        std::shared_ptr<const TreeSnapshot> snapshot;
        uint64_t serial = 0;
        {
            CMutexLock<CSharedMutex> lock(guard.rg_WeiYiSuo);
            // Testing for work and giving up the busy flag happen under one lock. A request
            // therefore either comes earlier and is found here, or comes later, sees no runner and
            // returns true.
            if (!slot->waiting || m_cancelled.load()) {
                slot->waiting.reset();
                guard.rg_YouDaiChuLi = 0;
                guard.rg_ZhengZaiChuLi = 0;
                return;
            }
            snapshot = std::move(slot->waiting);
            slot->waiting.reset();
            serial = slot->requestSerial;
            guard.rg_YouDaiChuLi = 0;
            // Cleared under the lock that takes the snapshot; clearing it later could wipe out the
            // signal of a newer request.
            slot->restart.store(0);
        }
        ++slot->begun;
        auto index = std::make_shared<TreeIndex>();
        const bool built = BuildTreeIndex(job, *snapshot, *index, TreeBuildStop{&slot->restart, &m_cancelled});
        snapshot.reset();  // the buffer need not copy its records for changes any more
        // A stopped pass publishes nothing; the next turn takes the newer snapshot or, after a
        // cancel, leaves.
        if (!built) continue;
        CMutexLock<CSharedMutex> lock(guard.rg_WeiYiSuo);
        // Only a newer pass may replace what was published.
        if (serial > slot->publishedSerial) {
            slot->published = std::move(index);
            slot->publishedSerial = serial;
            ++m_publications;
        }
        ++slot->completed;
    }
}

DWORD WINAPI TreeIndexJobs::ThreadRoutine(LPVOID argument) {
    std::unique_ptr<ThreadContext> context(static_cast<ThreadContext*>(argument));
    context->jobs->Run(context->job);
    return 0;
}

bool TreeIndexJobs::StartThread(int job) {
    // The context holds a share of this object for as long as the thread runs. ThreadRoutine frees
    // it, or the failure branch below when no thread was made.
    auto* context = new ThreadContext{shared_from_this(), job};
    HANDLE thread = CreateThread(nullptr, 0, &ThreadRoutine, context, 0, nullptr);
    if (!thread) {
        delete context;
        return false;
    }
    CloseHandle(thread);
    return true;
}

std::shared_ptr<const TreeIndex> TreeIndexJobs::Ready(int job, const TreeLayoutKey& key) const {
    const Slot* slot = SlotOf(job);
    if (!slot) return nullptr;
    CMutexLock<CSharedMutex> lock(const_cast<Slot*>(slot)->guard.rg_WeiYiSuo);
    if (!slot->published || !(slot->published->key == key)) return nullptr;
    return slot->published;
}

void TreeIndexJobs::Cancel() {
    m_cancelled.store(true);
    for (Slot& slot : m_slots) {
        CMutexLock<CSharedMutex> lock(slot.guard.rg_WeiYiSuo);
        slot.waiting.reset();
    }
}

// Slots are locked one after another, so this is no single moment across all jobs. A waiting
// request counts as work even without a runner.
bool TreeIndexJobs::Idle() const {
    for (const Slot& slot : m_slots) {
        CMutexLock<CSharedMutex> lock(const_cast<Slot&>(slot).guard.rg_WeiYiSuo);
        if (slot.guard.rg_ZhengZaiChuLi || slot.waiting) return false;
    }
    return true;
}

int TreeIndexJobs::PassesBegun(int job) const {
    const Slot* slot = SlotOf(job);
    return slot ? slot->begun.load() : 0;
}

int TreeIndexJobs::PassesCompleted(int job) const {
    const Slot* slot = SlotOf(job);
    return slot ? slot->completed.load() : 0;
}

// A reference cannot be null, so an invalid number gets the first job's guard.
rg_OrvaneDuiLieWeiYiLei& TreeIndexJobs::Guard(int job) {
    Slot* slot = SlotOf(job);
    return slot ? slot->guard : m_slots[0].guard;
}
