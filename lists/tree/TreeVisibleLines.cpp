/*
 * Keeps the shown nodes as a byte list of six-byte entries in rising node order, closed by a
 * two-byte end mark. Building walks the buffer from node 0 and jumps over the subtree of each
 * collapsed node; listing a single subtree uses the same walk. A change to one node's expansion is
 * then spliced in after its entry, which a binary search finds. The line count is kept beside the
 * bytes and limits the searches, so both must change together.
 */
#include "lists/tree/TreeVisibleLines.h"

#include <cstring>

namespace {

using Record = TreeNodeBuffer::Record;

// The node number is stored low byte first: node 300 becomes 03 04 2C 01 00 00.
void AppendEntry(CByteBuffer& list, int32_t node) {
    const auto bits = static_cast<uint32_t>(node);
    const uint8_t entry[6] = {0x03, 0x04, static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                              static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    list.Append(entry, sizeof entry);
}

void AppendEnd(CByteBuffer& list) {
    const uint8_t end[2] = {0x03, 0x04};
    list.Append(end, sizeof end);
}

int32_t EntryAt(const CByteBuffer& list, size_t index) {
    const size_t at = index * 6 + 2;
    // The end mark has no number after it, so reading at its index gives -1.
    if (at + 4 > list.Size()) return -1;
    const uint8_t* p = list.Data() + at;
    return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

uint8_t StateOf(const TreeNodeBuffer& buffer, int n) {
    return buffer.ReadByte(buffer.SeparatorPosition(n) + Record::kSeparatorLength + Record::kStateField);
}

}  // namespace

int TreeVisibleLines::NextShown(const TreeNodeBuffer& buffer, const TreeRelations& relations, int n) {
    if (Expanded(StateOf(buffer, n))) return n + 1;
    CIntArray range;
    const int withSelf = relations.SubtreeRange(n, range, true);
    // The count includes n, so a collapsed node 4 with 3 descendants leads to node 8. The fallback
    // of 1 keeps the walk moving forward.
    return n + (withSelf > 0 ? withSelf : 1);
}

int TreeVisibleLines::Rebuild(const TreeNodeBuffer& buffer, const TreeRelations& relations) {
    m_list.Clear();
    // Six bytes for each node plus the end mark is the size of the list with every node shown.
    m_list.SetGrowthStep(6 * buffer.Count() + 2);
    m_version = buffer.Key();
    int lines = 0;
    for (int n = 0; n < buffer.Count(); n = NextShown(buffer, relations, n)) {
        AppendEntry(m_list, n);
        ++lines;
    }
    AppendEnd(m_list);
    m_count = lines;
    return lines;
}

// n's own state is not looked at, so the same lines come back whether n was just expanded or
// collapsed; collapsed nodes below it still hide theirs.
int TreeVisibleLines::ListSubtree(const TreeNodeBuffer& buffer, const TreeRelations& relations, int n,
                                  CByteBuffer& out) {
    CIntArray range;
    const int descendants = relations.SubtreeRange(n, range, false);
    if (descendants <= 0) return 0;
    const int last = n + descendants;
    int entries = 0;
    for (int j = n + 1; j <= last; j = NextShown(buffer, relations, j)) {
        AppendEntry(out, j);
        ++entries;
    }
    return entries;
}

// The list must still show n as it was before the change, since lines are inserted or removed
// without checking what follows the entry.
bool TreeVisibleLines::Patch(const TreeNodeBuffer& buffer, const TreeRelations& relations, int n, bool expanded) {
    const int entry = EntryPosition(n);
    if (entry < 0) {
        MarkOutOfDate();
        return false;
    }
    CByteBuffer lines;
    const int count = ListSubtree(buffer, relations, n, lines);
    if (count == 0) return true;
    const size_t at = static_cast<size_t>(entry) + 6;
    const size_t oldSize = m_list.Size();
    if (expanded) {
        m_list.SetSize(oldSize + lines.Size());
        uint8_t* data = m_list.Data();
        std::memmove(data + at + lines.Size(), data + at, oldSize - at);
        std::memcpy(data + at, lines.Data(), lines.Size());
        m_count += count;
    } else {
        const size_t removed = lines.Size() <= oldSize - at ? lines.Size() : oldSize - at;
        uint8_t* data = m_list.Data();
        // The tail closes the gap before the size shrinks, while its bytes still belong to the
        // list.
        std::memmove(data + at, data + at + removed, oldSize - at - removed);
        m_list.SetSize(oldSize - removed);
        m_count -= count;
    }
    return true;
}

int TreeVisibleLines::EntryPosition(int n) const {
    if (n < 0) return -1;
    // Entries rise with the node number; only whole entries are compared.
    size_t low = 0, high = static_cast<size_t>(m_count);
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        // Narrows to the first entry not below n; a hidden n ends on a larger node or past the
        // last line, and the equality test then gives -1.
        if (EntryAt(m_list, mid) < n) low = mid + 1; else high = mid;
    }
    return low < static_cast<size_t>(m_count) && EntryAt(m_list, low) == n ? static_cast<int>(low * 6) : -1;
}

int TreeVisibleLines::NodeAtLine(int line) const {
    if (line < 1 || line > m_count) return -1;
    return EntryAt(m_list, static_cast<size_t>(line - 1));
}
