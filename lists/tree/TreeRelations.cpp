/*
 * Answers parent, sibling, subtree and offset questions about records kept in tree order, where a
 * node's descendants are the unbroken run of deeper records right after it. That order lets a scan
 * stop at the first record whose level is not deeper, and makes a subtree one byte range. The
 * parent, sibling and subtree lookups take the index path when both their own index and the
 * offsets index are present, and otherwise compare levels record by record. Ancestor climbing
 * repeats the parent lookup, and range counting subtracts two offset lookups. Nothing here changes
 * the buffer or the indexes.
 */
#include "lists/tree/TreeRelations.h"

#include <algorithm>

namespace {

const CIntArray kNoLocation{-1, -1, -1};

}  // namespace

TreeRelations::TreeRelations(const TreeNodeBuffer& buffer, const TreeIndexView& indexes)
    : m_buffer(buffer), m_indexes(indexes) {}

void TreeRelations::LocationOf(int k, CIntArray& location) const {
    location = {m_buffer.TextStart(k), m_buffer.BlockEnd(k), m_buffer.Level(k)};
}

// Tree order puts a first child directly after its parent, so one look at record k + 1 settles it;
// the last record has no follower and gives false.
bool TreeRelations::HasChildren(int k) const {
    return m_buffer.Valid(k) && m_buffer.Valid(k + 1) && m_buffer.Level(k + 1) == m_buffer.Level(k) + 1;
}

// A subtree is described by where it starts and ends, so callers can use it without visiting its
// records. With levels 0, 1, 2, 1, 0 and k = 0, the scan counts records 1 to 3 and stops at record
// 4.
int TreeRelations::SubtreeRange(int k, CIntArray& range, bool includeSelf) const {
    if (!m_buffer.Valid(k)) return -1;
    const int32_t level = m_buffer.Level(k);
    const int32_t next = m_buffer.BlockEnd(k) + 1;
    int32_t lastEnd = -1;
    int count = 0;
    if (IndexesFor(m_indexes.subtreeEnds)) {
        // When k's block ends at the end of the buffer no record follows, so the index is not
        // consulted and the count stays 0.
        if (next != m_buffer.Size()) {
            const int32_t last = m_indexes.subtreeEnds->Entry(k);
            if (last >= 1 && m_buffer.Valid(last)) {
                lastEnd = m_buffer.BlockEnd(last);
                // The entry is the number of the last descendant, so the difference is the count:
                // k = 4 with last = 7 gives 3.
                count = last - k;
            }
        }
    } else {
        for (int j = k + 1; j < m_buffer.Count() && m_buffer.Level(j) > level; ++j) {
            ++count;
            lastEnd = m_buffer.BlockEnd(j);
        }
    }
    range = {next, lastEnd, level + 1};
    if (includeSelf) {
        range[0] = m_buffer.TextStart(k);
        ++count;
        // A node without descendants left the end at -1; with the node included, the range ends at
        // its own block.
        if (range[1] == -1) range[1] = m_buffer.BlockEnd(k);
    }
    return count;
}

int TreeRelations::RangeNodeCount(const CIntArray& range) const {
    if (range.size() < 2 || range[1] == -1) return 0;
    const int count = m_buffer.Count();
    if (m_indexes.offsets) {
        const int first = FindByOffset(range[0], 0, false);
        if (first < 0 || first >= count) return 0;
        // The byte after the range is where the next node's text starts. If the range reaches the
        // end of the buffer no node starts there, and the "not found" result, the node count, is
        // just the bound needed: with 10 nodes and first = 3, the answer is 7.
        const int after = FindByOffset(static_cast<int64_t>(range[1]) + 1, first, false);
        return after >= 0 && after <= count ? after - first : 0;
    }
    return m_buffer.RecordsWithSeparatorIn(range[0], range[1]);
}

int TreeRelations::FindByOffset(int64_t offset, int start, bool backwards) const {
    const int count = m_buffer.Count();
    int low = 0, high = count;  // the candidates [low, high)
    if (backwards) {
        // Backwards from start = 4 the candidates are records 0 to 4, start included.
        if (start >= 0) high = std::min(count, start + 1);
    } else {
        low = std::max(0, start);
    }
    if (low >= high) return count;
    if (m_indexes.offsets) {
        // Entries rise with the node number; only whole entries are compared.
        const TreeIndex& index = *m_indexes.offsets;
        int first = low, last = high;
        while (first < last) {
            const int mid = first + (last - first) / 2;
            if (index.Entry(mid) < offset) first = mid + 1; else last = mid;
        }
        // The search ends at the first entry not below the offset, which may be one past the
        // candidates or a later node's start, so both are checked before it counts as a match.
        return first < high && index.Entry(first) == offset ? first : count;
    }
    const int k = m_buffer.RecordStartingAt(offset);
    // The buffer looks through all its records, so the candidate limits are applied to its answer
    // afterwards.
    return k >= low && k < high ? k : count;
}

// The nearest earlier record one level up is the parent, because deeper and equal levels in
// between belong to its other descendants.
int TreeRelations::ScanParent(int k) const {
    const int32_t wanted = m_buffer.Level(k) - 1;
    for (int j = k - 1; j >= 0; --j)
        if (m_buffer.Level(j) == wanted) return j;
    return -1;
}

// An invalid k leaves both outputs untouched, while a node without a parent resets them.
int TreeRelations::Parent(int k, CIntArray& parentLocation, int32_t& separator) const {
    if (!m_buffer.Valid(k)) return -1;
    const int32_t level = m_buffer.Level(k);
    int parent = -1;
    if (level != 0) parent = IndexesFor(m_indexes.parents) ? m_indexes.parents->Entry(k) : ScanParent(k);
    if (!m_buffer.Valid(parent)) {
        parentLocation = kNoLocation;
        separator = -1;
        return -1;
    }
    separator = m_buffer.SeparatorPosition(parent);
    parentLocation = {m_buffer.TextStart(parent), m_buffer.BlockEnd(parent), level - 1};
    return parent;
}

int32_t TreeRelations::ParentSeparator(int k) const {
    if (!m_buffer.Valid(k) || m_buffer.Level(k) == 0) return -1;
    const int parent = IndexesFor(m_indexes.parents) ? m_indexes.parents->Entry(k) : ScanParent(k);
    return m_buffer.Valid(parent) ? m_buffer.SeparatorPosition(parent) : -1;
}

int TreeRelations::NextSibling(int k, CIntArray& siblingLocation, int32_t& separator) const {
    if (!m_buffer.Valid(k)) return -1;
    const int32_t level = m_buffer.Level(k);
    int sibling = -1;
    if (IndexesFor(m_indexes.siblings)) {
        separator = -2;
        // Node 0 can't follow a sibling, so 0 and negative entries both mean none.
        const int32_t next = m_indexes.siblings->NextSibling(k);
        if (next > 0) sibling = next;
    } else {
        separator = ParentSeparator(k);
        for (int j = k + 1; j < m_buffer.Count(); ++j) {
            const int32_t other = m_buffer.Level(j);
            if (other == level) sibling = j;
            // Deeper records are descendants of k and are passed over; a shallower one closes the
            // parent's subtree, so no sibling can follow it.
            if (other <= level) break;
        }
    }
    if (!m_buffer.Valid(sibling)) return -1;
    LocationOf(sibling, siblingLocation);
    return sibling;
}

int TreeRelations::PreviousSibling(int k, CIntArray& siblingLocation, int32_t& separator) const {
    if (!m_buffer.Valid(k)) return -1;
    // Text starting at byte 0 marks the first record; leaving here keeps k - 1 below from going
    // under 0.
    if (m_buffer.TextStart(k) == 0) {
        separator = -1;
        return -1;
    }
    const int32_t level = m_buffer.Level(k);
    separator = m_buffer.SeparatorPosition(k - 1);
    if (m_buffer.Level(k - 1) + 1 == level) return -1;  // the node before is the parent
    int sibling = -1;
    if (IndexesFor(m_indexes.siblings)) {
        separator = -2;
        sibling = m_indexes.siblings->Entry(k);
    } else {
        separator = ParentSeparator(k);
        for (int j = k - 1; j >= 0; --j) {
            const int32_t other = m_buffer.Level(j);
            if (other == level) sibling = j;
            if (other <= level) break;
        }
    }
    if (!m_buffer.Valid(sibling)) return -1;
    LocationOf(sibling, siblingLocation);
    return sibling;
}

// Climbs until a node has no parent and returns that node. A top-level or invalid k gives -1, not
// k itself.
int TreeRelations::TopAncestor(int k) const {
    CIntArray location;
    int32_t separator = -1;
    int ancestor = Parent(k, location, separator);
    if (ancestor == -1) return -1;
    for (;;) {
        const int above = Parent(ancestor, location, separator);
        if (above == -1) return ancestor;
        ancestor = above;
    }
}
