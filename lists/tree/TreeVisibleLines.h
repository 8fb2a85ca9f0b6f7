// The visible-line list of the tree box: the numbers of the nodes shown, in
// line order, as 03 04 and an int32 per line and a final 03 04. Built for one
// layout of the node buffer; expanding or collapsing a node patches it in
// place. Belongs to the user-interface thread.
#pragma once

#include <cstdint>

#include "base/ByteBuffer.h"
#include "lists/tree/TreeNodeBuffer.h"
#include "lists/tree/TreeRelations.h"

class TreeVisibleLines {
public:
    TreeVisibleLines() = default;

    const CByteBuffer& Bytes() const { return m_list; }
    int Count() const { return m_count; }
    // The list was built for this layout.
    bool CurrentFor(const TreeLayoutKey& key) const { return m_version == key; }
    void MarkOutOfDate() { m_version = {}; }

    // Every node not hidden under a collapsed ancestor, from node 0; returns
    // the number of lines.
    int Rebuild(const TreeNodeBuffer& buffer, const TreeRelations& relations);
    // Appends to `out` the entries (03 04, int32 node) of the lines n's
    // subtree shows below n; returns their number (0 for an invalid n or a
    // node without descendants).
    static int ListSubtree(const TreeNodeBuffer& buffer, const TreeRelations& relations, int n, CByteBuffer& out);
    // After n's expanded state changed: inserts or removes the lines of its
    // subtree after n's entry. False when n has no entry: the list is then
    // out of date.
    bool Patch(const TreeNodeBuffer& buffer, const TreeRelations& relations, int n, bool expanded);

    // Byte position of n's entry; -1 when it has none.
    int EntryPosition(int n) const;
    // n's line from 1; 1 for a node without an entry.
    int LineOf(int n) const { return EntryPosition(n) / 6 + 1; }
    // The node shown on line L (from 1); -1 outside the list.
    int NodeAtLine(int line) const;

    bool operator==(const TreeVisibleLines& other) const {
        return m_list.rg_XiangDeng(other.m_list) && m_version == other.m_version && m_count == other.m_count;
    }

    // A state byte read as signed: 2 or more means expanded.
    static bool Expanded(uint8_t state) { return static_cast<int8_t>(state) >= 2; }

private:
    static int NextShown(const TreeNodeBuffer& buffer, const TreeRelations& relations, int n);

    CByteBuffer m_list;       // 03 04 and a node per line, then 03 04
    TreeLayoutKey m_version;  // the layout the list was built for
    int m_count = 0;          // lines in the list
};
