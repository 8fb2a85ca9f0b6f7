// Parents, siblings and subtrees of the records in a node buffer. Each
// question is answered from the background indexes when they are ready for
// the buffer's current layout, else by walking the records next to the node;
// both give the same node numbers and locations. Output locations are
// [text start, block end, level].
#pragma once

#include <cstdint>

#include "base/Containers.h"
#include "lists/tree/TreeIndexView.h"
#include "lists/tree/TreeNodeBuffer.h"

class TreeRelations {
public:
    // Both are read, not copied: a TreeRelations serves one operation.
    TreeRelations(const TreeNodeBuffer& buffer, const TreeIndexView& indexes);

    // The record after k is k's first child.
    bool HasChildren(int k) const;
    // Descendants of k (plus k itself with includeSelf); range := [first
    // byte, last block end or -1, level + 1]. -1 for an invalid k.
    int SubtreeRange(int k, CIntArray& range, bool includeSelf) const;
    // Nodes from the one whose text starts at range[0] to the one whose block
    // ends at range[1]; 0 when range[1] is -1.
    int RangeNodeCount(const CIntArray& range) const;
    // -1 for a top-level node (location [-1, -1, -1], separator -1).
    int Parent(int k, CIntArray& parentLocation, int32_t& separator) const;
    int32_t ParentSeparator(int k) const;
    // The separator record gets -2 when an index answered, else the
    // parent's separator (or the separator of the node before k when that
    // is k's parent, for the previous sibling).
    int PreviousSibling(int k, CIntArray& siblingLocation, int32_t& separator) const;
    int NextSibling(int k, CIntArray& siblingLocation, int32_t& separator) const;
    int TopAncestor(int k) const;
    // The number of the node whose text starts at `offset`, searching from
    // record `start` on (from the first for a negative start) or, backwards,
    // up to it (all for a negative start); the node count when none.
    int FindByOffset(int64_t offset, int start, bool backwards) const;

    const TreeIndexView& Indexes() const { return m_indexes; }

private:
    void LocationOf(int k, CIntArray& location) const;
    bool IndexesFor(const std::shared_ptr<const TreeIndex>& index) const { return index && m_indexes.offsets; }
    int ScanParent(int k) const;

    const TreeNodeBuffer& m_buffer;  // read, not owned
    const TreeIndexView& m_indexes;  // read, not owned; may hold none
};
