/*
 * Turns a snapshot of the tree's records into one flat byte table for the job asked for.
 * BuildTreeIndex stamps and empties the index, then hands it to one builder, which sizes the table
 * once and fills it in node order. The three level-based builders make one walk over the levels,
 * remembering the last node seen at each depth, which works because a parent comes before its
 * children. Each walk asks the stop before every record, and a false result leaves a partly filled
 * index that must not be used.
 */
#include "lists/tree/TreeIndexBuild.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint8_t kMark[2] = {0x03, 0x04};

// Low byte first whatever the machine's own order; GetInt32 reads it back the same way.
void PutInt32(uint8_t* at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt32(const CByteBuffer& bytes, int64_t position) {
    // A position outside the buffer reads as 0, which can't be told from a stored 0.
    if (position < 0 || position + 4 > static_cast<int64_t>(bytes.Size())) return 0;
    const uint8_t* at = bytes.Data() + position;
    return static_cast<int32_t>(at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24));
}

// Sized once, all zero bytes.
void SizeZeroed(CByteBuffer& buffer, size_t size) {
    buffer.SetGrowthStep(static_cast<int>(size > 0 ? size : 1));
    buffer.SetSize(size);
    if (size) std::fill(buffer.Data(), buffer.Data() + size, uint8_t{0});
}

bool BuildOffsets(const TreeSnapshot& snapshot, TreeIndex& index, TreeBuildStop stop) {
    const int count = snapshot.Count();
    // Three nodes take 6 * 3 + 2 = 20 bytes: offsets at bytes 2, 8 and 14, and the closing mark at
    // 18.
    SizeZeroed(index.entries, static_cast<size_t>(6) * count + 2);
    uint8_t* at = index.entries.Data();
    for (int k = 0; k < count; ++k) {
        if (stop.Now()) return false;
        at[0] = kMark[0];
        at[1] = kMark[1];
        PutInt32(at + 2, snapshot.Starts()[k]);
        at += 6;
    }
    at[0] = kMark[0];
    at[1] = kMark[1];
    return true;
}

// A set entry for a node number that may be out of range (a buffer that
// breaks the tree order); such writes are dropped.
void SetEntry(CByteBuffer& buffer, int n, int32_t value) {
    if (n < 0 || static_cast<size_t>(n) * 4 + 4 > buffer.Size()) return;
    PutInt32(buffer.Data() + static_cast<size_t>(n) * 4, value);
}

// Stores for each node the last node below it, once the walk climbs back to its level or higher.
// Levels 0, 1, 2, 1, 0 give 3, 2, 0, 0, 0, so 0 stands for a node with nothing below.
bool BuildSubtreeEnds(const TreeSnapshot& snapshot, TreeIndex& index, TreeBuildStop stop) {
    const int count = snapshot.Count();
    SizeZeroed(index.entries, static_cast<size_t>(4) * count);
    std::vector<int32_t> open;  // last node seen at each depth
    int32_t previous = -1;
    for (int k = 0; k < count; ++k) {
        if (stop.Now()) return false;
        const int32_t level = snapshot.LevelOf(k);
        if (level < 0) return false;
        if (open.size() < static_cast<size_t>(level) + 1) open.resize(static_cast<size_t>(level) + 1, -1);
        if (level < previous)
            for (int32_t j = level; j < previous; ++j) SetEntry(index.entries, open[j], open[previous]);
        // Set after the closing loop, which still needs the node that held this depth before.
        open[level] = k;
        previous = level;
    }
    // Closes the nodes still open when the records run out.
    for (int32_t j = 0; j < previous; ++j) SetEntry(index.entries, open[j], open[previous]);
    return true;
}

bool BuildParents(const TreeSnapshot& snapshot, TreeIndex& index, TreeBuildStop stop) {
    const int count = snapshot.Count();
    SizeZeroed(index.entries, static_cast<size_t>(4) * count);
    // Slots are shifted by one: a node at level L is stored in slot L + 1 and reads its parent
    // from slot L. Slot 0 stays -1, the parent of top nodes.
    std::vector<int32_t> lastAtDepth{-1};
    for (int k = 0; k < count; ++k) {
        if (stop.Now()) return false;
        const int32_t level = snapshot.LevelOf(k);
        if (level < 0) return false;
        if (lastAtDepth.size() < static_cast<size_t>(level) + 2)
            lastAtDepth.resize(static_cast<size_t>(level) + 2, -1);
        lastAtDepth[level + 1] = k;
        SetEntry(index.entries, k, lastAtDepth[level]);
    }
    return true;
}

bool BuildSiblings(const TreeSnapshot& snapshot, TreeIndex& index, TreeBuildStop stop) {
    const int count = snapshot.Count();
    SizeZeroed(index.entries, static_cast<size_t>(4) * count);
    std::vector<int32_t> lastAtLevel{-1};
    int32_t previous = -1;
    for (int k = 0; k < count; ++k) {
        if (stop.Now()) return false;
        const int32_t level = snapshot.LevelOf(k);
        if (level < 0) return false;
        if (lastAtLevel.size() < static_cast<size_t>(level) + 1)
            lastAtLevel.resize(static_cast<size_t>(level) + 1, -1);
        // A climb forgets the deeper levels, so that the first child of the next parent doesn't
        // get a cousin as its sibling.
        if (level < previous)
            for (int32_t j = level + 1; j <= previous; ++j) lastAtLevel[j] = -1;
        SetEntry(index.entries, k, lastAtLevel[level]);
        lastAtLevel[level] = k;
        previous = level;
    }
    // The next siblings are the previous ones turned round: levels 0, 1, 1, 0 give previous -1,
    // -1, 1, 0 and next 3, 2, 0, 0. Node 0 is nobody's next sibling, so 0 is free to mean none.
    SizeZeroed(index.nextSiblings, static_cast<size_t>(4) * count);
    for (int k = 0; k < count; ++k) {
        const int32_t before = GetInt32(index.entries, static_cast<int64_t>(k) * 4);
        if (before != -1) SetEntry(index.nextSiblings, before, k);
    }
    return true;
}

}  // namespace

int32_t TreeIndex::Entry(int n) const {
    if (n < 0) return -1;
    return GetInt32(entries, job == kTreeOffsetJob ? static_cast<int64_t>(n) * 6 + 2 : static_cast<int64_t>(n) * 4);
}

int32_t TreeIndex::NextSibling(int n) const {
    // Gives 0 for a negative number, unlike Entry, since 0 is what means none in this table.
    return n < 0 ? 0 : GetInt32(nextSiblings, static_cast<int64_t>(n) * 4);
}

int TreeIndex::Count() const {
    // Takes off the closing mark before dividing: 20 bytes make 3 nodes.
    if (job == kTreeOffsetJob) return entries.Size() >= 2 ? static_cast<int>((entries.Size() - 2) / 6) : 0;
    return static_cast<int>(entries.Size() / 4);
}

bool BuildTreeIndex(int job, const TreeSnapshot& snapshot, TreeIndex& index, TreeBuildStop stop) {
    index.job = job;
    index.key = snapshot.key;
    index.entries.Clear();
    index.nextSiblings.Clear();
    if (snapshot.Count() == 0) return false;
    switch (job) {
    case kTreeOffsetJob:
        return BuildOffsets(snapshot, index, stop);
    case kTreeSubtreeEndJob:
        return BuildSubtreeEnds(snapshot, index, stop);
    case kTreeParentJob:
        return BuildParents(snapshot, index, stop);
    case kTreeSiblingJob:
        return BuildSiblings(snapshot, index, stop);
    default:
        return false;
    }
}
