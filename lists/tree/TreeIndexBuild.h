// The four background indexes of the tree box, built from a snapshot of its
// node buffer: node offsets (job 1), subtree ends (2), parents (3) and
// previous and next siblings (4). Pure functions of the snapshot, so a job
// needs nothing of the box while it builds.
#pragma once

#include <atomic>
#include <cstdint>

#include "base/ByteBuffer.h"
#include "lists/tree/TreeNodeBuffer.h"

enum TreeIndexJob : int {
    kTreeOffsetJob = 1,
    kTreeSubtreeEndJob = 2,
    kTreeParentJob = 3,
    kTreeSiblingJob = 4,
};
inline constexpr int kTreeIndexJobCount = 4;

// One finished index, published with the layout it was built for.
struct TreeIndex {
    int job = 0;        // kTreeOffsetJob ... kTreeSiblingJob
    TreeLayoutKey key;  // the layout it was built for
    // Job 1: 03 04, then per node int32 text offset and 03 04. Jobs 2 and 3:
    // one int32 per node. Job 4: the previous siblings, one int32 per node.
    CByteBuffer entries;
    // Job 4 only: the next siblings, one int32 per node (0 = none).
    CByteBuffer nextSiblings;

    // The entry for node n: job 1 reads byte 6n + 2, the others byte 4n;
    // past the end 0, and -1 for a negative n.
    int32_t Entry(int n) const;
    int32_t NextSibling(int n) const;
    int Count() const;
};

// Asked before every record: a newer request or the box going away ends the
// pass unfinished.
struct TreeBuildStop {
    const std::atomic<int>* restart = nullptr;
    const std::atomic<bool>* cancelled = nullptr;
    bool Now() const {
        return (restart && restart->load(std::memory_order_relaxed) != 0) ||
               (cancelled && cancelled->load(std::memory_order_relaxed));
    }
};

// Builds the index of `job`; false when the pass was stopped, or for job 2
// when a record has a negative level. An empty snapshot gives false: an
// empty buffer has no index.
bool BuildTreeIndex(int job, const TreeSnapshot& snapshot, TreeIndex& index, TreeBuildStop stop = {});
