/*
 * Answers questions about tree nodes and changes them, on top of the node buffer, the list of
 * visible lines and the background index jobs. Most calls first turn a node number and an optional
 * location into a record number, then read a field directly or ask a TreeRelations made from the
 * buffer and the indexes ready for its current layout. Changes to a node's expansion also patch
 * the visible lines while those are current. The caller asks for index jobs and starts the
 * runners; without them offsets come straight from the buffer.
 */
#include "lists/tree/TreeNodes.h"

#include <deque>

namespace {

// Flips the expanded bit and keeps the bold bit, so 1 becomes 3 and 3 becomes 1; values above 3
// come back unchanged.
uint8_t Toggled(uint8_t state) {
    switch (state) {
    case 0: return 2;
    case 2: return 0;
    case 1: return 3;
    case 3: return 1;
    default: return state;
    }
}

}  // namespace

TreeNodes::TreeNodes(bool coloursOff) : m_buffer(coloursOff), m_jobs(std::make_shared<TreeIndexJobs>()) {}

// The copy shares the record bytes until one side changes them, but gets jobs of its own:
// cancelling or requesting on one tree must not touch the other's.
TreeNodes::TreeNodes(const TreeNodes& other)
    : checkStates(other.checkStates),
      m_buffer(other.m_buffer),
      m_lines(other.m_lines),
      m_jobs(std::make_shared<TreeIndexJobs>()) {}

TreeNodes& TreeNodes::operator=(const TreeNodes& other) {
    if (this == &other) return *this;
    checkStates = other.checkStates;
    m_buffer = other.m_buffer;
    m_lines = other.m_lines;
    // Cancelled before the pointer is let go, since a running pass holds its own share of the old
    // jobs and would otherwise build on.
    m_jobs->Cancel();
    m_jobs = std::make_shared<TreeIndexJobs>();
    // The new jobs count publications from 0 again, so an old view could pass for current if key
    // and count happened to match.
    m_indexCache = {};
    return *this;
}

// Does not wait for running passes; they own what they use and stop by themselves.
TreeNodes::~TreeNodes() { m_jobs->Cancel(); }

// The record keeps its default level 0, which fits the tree order after any node.
int TreeNodes::AppendRoot(const std::wstring& text, int32_t picture, int64_t itemData) {
    Record record;
    record.text = text;
    record.picture = picture;
    record.itemData = itemData;
    return AppendRecord(record);
}

int TreeNodes::AppendRecord(const Record& record) { return m_buffer.Append(record); }

void TreeNodes::Empty() {
    m_buffer.Empty();
    m_lines.MarkOutOfDate();
}

// Fills the location with text start, last byte of the block and level. An invalid n returns 0 and
// leaves the array alone.
int TreeNodes::Locate(int n, CIntArray& location, int) const {
    if (!m_buffer.Valid(n)) return 0;
    location = {m_buffer.TextStart(n), m_buffer.BlockEnd(n), m_buffer.Level(n)};
    return 1;
}

// A location with two or more entries decides which record is meant, and n then only has to be
// valid; the result can differ from n. A shorter one is filled in from n, so the caller can pass
// it on to the next call. A location whose start is no longer a record's start gives -1.
int TreeNodes::Resolve(int n, CIntArray& location) const {
    if (!m_buffer.Valid(n)) return -1;
    if (location.size() >= 2) {
        const int k = m_buffer.RecordStartingAt(location[0]);
        return k >= 0 && m_buffer.SeparatorPosition(k) <= location[1] ? k : -1;
    }
    return Locate(n, location) ? n : -1;
}

// Fields are counted from the end of the separator; k must be a valid record, which callers ensure
// through Resolve.
int64_t TreeNodes::FieldPosition(int k, int field) const {
    return static_cast<int64_t>(m_buffer.SeparatorPosition(k)) + Record::kSeparatorLength + field;
}

std::wstring TreeNodes::Text(int n, CIntArray& location) const {
    const int k = Resolve(n, location);
    return k < 0 ? std::wstring() : m_buffer.ReadText(k);
}

int32_t TreeNodes::Picture(int n, CIntArray& location) const {
    const int k = Resolve(n, location);
    return k < 0 ? -1 : m_buffer.ReadInt32(FieldPosition(k, Record::kPictureField));
}

int32_t TreeNodes::SelectedPicture(int n, CIntArray& location) const {
    const int k = Resolve(n, location);
    return k < 0 ? -1 : m_buffer.ReadInt32(FieldPosition(k, Record::kSelectedPictureField));
}

uint8_t TreeNodes::State(int n, CIntArray& location) const {
    const int k = Resolve(n, location);
    return k < 0 ? kNotFoundState : m_buffer.ReadByte(FieldPosition(k, Record::kStateField));
}

uint8_t TreeNodes::Check(int n, CIntArray& location) const {
    const int k = Resolve(n, location);
    return k < 0 ? kNotFoundState : m_buffer.ReadByte(FieldPosition(k, Record::kCheckField));
}

int32_t TreeNodes::TextColor(int n, CIntArray& location) const {
    // Tested first because a block without colours ends where this field would begin, and reading
    // on would give the next record's bytes. The location is not filled in this case.
    if (m_buffer.ColoursOff()) return -1;
    const int k = Resolve(n, location);
    return k < 0 ? -1 : m_buffer.ReadInt32(FieldPosition(k, Record::kTextColorField));
}

int32_t TreeNodes::BackColor(int n, CIntArray& location) const {
    if (m_buffer.ColoursOff()) return -1;
    const int k = Resolve(n, location);
    return k < 0 ? -1 : m_buffer.ReadInt32(FieldPosition(k, Record::kBackColorField));
}

// A node that is not found gives 0, which can also be stored data.
int64_t TreeNodes::ItemData(int n, CIntArray& location) const {
    const int k = Resolve(n, location);
    return k < 0 ? 0 : m_buffer.ReadInt64(FieldPosition(k, Record::kItemDataField));
}

bool TreeNodes::HasChildren(int n, CIntArray& location) const {
    const int k = Resolve(n, location);
    return k >= 0 && Relations().HasChildren(k);
}

int TreeNodes::SubtreeRange(int n, CIntArray& location, CIntArray& range, bool includeSelf) const {
    const int k = Resolve(n, location);
    return k < 0 ? -1 : Relations().SubtreeRange(k, range, includeSelf);
}

int TreeNodes::RangeNodeCount(const CIntArray& range) const { return Relations().RangeNodeCount(range); }

int TreeNodes::Parent(int n, CIntArray& location, CIntArray& parentLocation, int32_t& separator) const {
    const int k = Resolve(n, location);
    return k < 0 ? -1 : Relations().Parent(k, parentLocation, separator);
}

int32_t TreeNodes::ParentSeparator(int n, CIntArray& location) const {
    const int k = Resolve(n, location);
    return k < 0 ? -1 : Relations().ParentSeparator(k);
}

int TreeNodes::PreviousSibling(int n, CIntArray& location, CIntArray& siblingLocation, int32_t& separator) const {
    const int k = Resolve(n, location);
    return k < 0 ? -1 : Relations().PreviousSibling(k, siblingLocation, separator);
}

int TreeNodes::NextSibling(int n, CIntArray& location, CIntArray& siblingLocation, int32_t& separator) const {
    const int k = Resolve(n, location);
    return k < 0 ? -1 : Relations().NextSibling(k, siblingLocation, separator);
}

int TreeNodes::TopAncestor(int n, const CIntArray& location) const {
    CIntArray own = location;  // the caller's array is given back as it was
    const int k = Resolve(n, own);
    return k < 0 ? -1 : Relations().TopAncestor(k);
}

// Only the expanded bit decides which lines show, so a change of bold alone, say 0 to 1, returns
// early. Lines that are not current are left alone. When patching fails, the offset job is marked
// so that the next RequestIndexJobs asks for it again.
void TreeNodes::AfterStateChange(int k, uint8_t before, uint8_t after) {
    const bool wasExpanded = TreeVisibleLines::Expanded(before);
    const bool expanded = TreeVisibleLines::Expanded(after);
    if (wasExpanded == expanded || !LinesCurrent()) return;
    if (!m_lines.Patch(m_buffer, Relations(), k, expanded)) m_jobs->MarkOutOfDate(kTreeOffsetJob);
}

// For state and check alike, -1 leaves the value and -2 moves it on; other numbers are stored cut
// to a byte. A null text keeps the text.
bool TreeNodes::SetProperties(int n, const std::wstring* text, int32_t state, int32_t check, CIntArray& location) {
    int k = Resolve(n, location);
    if (k < 0) return false;
    if (text) {
        m_buffer.ChangeText(k, *text);
        // The new text moves the block's end but not its start, so the caller's location is
        // renewed. Locations held for later nodes go stale when the length changes.
        if (location.size() >= 2) Locate(k, location);
    }
    // Worked out only after the text change, which may have moved the separator and every field
    // behind it.
    const int64_t statePosition = FieldPosition(k, Record::kStateField);
    const uint8_t before = m_buffer.ReadByte(statePosition);
    uint8_t after = before;
    if (state == -2) after = Toggled(before);
    else if (state != -1) after = static_cast<uint8_t>(state);
    m_buffer.WriteByte(statePosition, after);
    AfterStateChange(k, before, after);

    const int64_t checkPosition = FieldPosition(k, Record::kCheckField);
    const uint8_t current = m_buffer.ReadByte(checkPosition);
    if (check == -2) {
        // A 3 means no check box and does not step. Otherwise the value goes 0, 1, 0 with two
        // check states and 0, 1, 2, 0 with any other setting.
        if (current != 3) {
            const int highest = checkStates == 2 ? 1 : 2;
            m_buffer.WriteByte(checkPosition, current + 1 > highest ? 0 : static_cast<uint8_t>(current + 1));
        }
    } else if (check != -1) {
        m_buffer.WriteByte(checkPosition, static_cast<uint8_t>(check));
    }
    return true;
}

bool TreeNodes::ToggleExpand(int n, bool expand, bool toggle, CIntArray& location) {
    const int k = Resolve(n, location);
    if (k < 0) return false;
    const int64_t position = FieldPosition(k, Record::kStateField);
    const uint8_t before = m_buffer.ReadByte(position);
    // Setting the expansion outright keeps bold: collapsing state 3 gives 0 + 1 = 1. With `toggle`
    // set, `expand` is ignored.
    const uint8_t bold = before == 1 || before == 3 ? 1 : 0;
    const uint8_t after = toggle ? Toggled(before) : static_cast<uint8_t>((expand ? 2 : 0) + bold);
    m_buffer.WriteByte(position, after);
    AfterStateChange(k, before, after);
    return true;
}

// Opens the collapsed nodes above n but leaves n itself as it is. The walk up finishes before any
// state byte is written.
void TreeNodes::ExpandAncestors(int n) {
    if (!m_buffer.Valid(n)) return;
    std::deque<int> collapsed;
    {
        const TreeRelations relations = Relations();
        CIntArray location;
        int32_t separator = -1;
        for (int a = relations.Parent(n, location, separator); a != -1; a = relations.Parent(a, location, separator)) {
            CIntArray own;
            // The walk goes from the parent upwards, so adding at the front puts the outermost
            // node first, and each is opened after those above it.
            if (!TreeVisibleLines::Expanded(State(a, own))) collapsed.push_front(a);
        }
    }
    for (int a : collapsed) {
        CIntArray location;
        // All nodes collected are collapsed, so -2 opens them and keeps their bold bit.
        SetProperties(a, nullptr, -2, -1, location);
    }
}

// Returns the jobs for which the caller must start a runner. A job is left out when its version
// already matches or when a runner at work takes the request.
std::vector<int> TreeNodes::RequestIndexJobs() {
    std::vector<int> runners;
    const TreeLayoutKey key = Key();
    std::shared_ptr<const TreeSnapshot> snapshot;
    for (int job = 1; job <= kTreeIndexJobCount; ++job) {
        if (m_jobs->Version(job) == key) continue;
        // Taken once for all jobs and only when one needs it, because a held snapshot makes the
        // next change copy the records.
        if (!snapshot) snapshot = m_buffer.Snapshot();
        if (m_jobs->Request(job, snapshot)) runners.push_back(job);
    }
    return runners;
}

// Keeps the view until the layout changes or any index is published, which saves taking each job's
// lock on every query. The reference shows the new view after a later refresh, so its contents are
// not fixed.
const TreeIndexView& TreeNodes::Indexes() const {
    const TreeLayoutKey key = Key();
    const uint64_t publications = m_jobs->Publications();  // read first: a later one refreshes again
    if (!m_indexCache.filled || !(m_indexCache.key == key) || m_indexCache.publications != publications) {
        m_indexCache.view = TreeIndexView::For(*m_jobs, key);
        m_indexCache.key = key;
        m_indexCache.publications = publications;
        m_indexCache.filled = true;
    }
    return m_indexCache.view;
}

bool TreeNodes::IndexReady(int job) const {
    const TreeIndexView& view = Indexes();
    switch (job) {
    case kTreeOffsetJob: return view.offsets != nullptr;
    case kTreeSubtreeEndJob: return view.subtreeEnds != nullptr;
    case kTreeParentJob: return view.parents != nullptr;
    case kTreeSiblingJob: return view.siblings != nullptr;
    default: return false;
    }
}

// Made anew for each query, so it picks up indexes published since the last one.
TreeRelations TreeNodes::Relations() const { return TreeRelations(m_buffer, Indexes()); }

// The index is used only when built for the current layout; until then the buffer's own start
// answers.
int32_t TreeNodes::Offset(int n) const {
    if (!m_buffer.Valid(n)) return -1;
    if (const auto& index = Indexes().offsets) return index->Entry(n);
    return m_buffer.TextStart(n);
}

int TreeNodes::FindByOffset(int64_t offset, int start, bool backwards) const {
    return Relations().FindByOffset(offset, start, backwards);
}

// n is checked before Entry is called. Without a parent index the number comes from Relations.
int TreeNodes::ParentNumber(int n) const {
    if (!m_buffer.Valid(n)) return -1;
    if (const auto& index = Indexes().parents) return index->Entry(n);
    CIntArray location;
    int32_t separator = -1;
    return Relations().Parent(n, location, separator);
}

int TreeNodes::RebuildLines() { return m_lines.Rebuild(m_buffer, Relations()); }

int TreeNodes::ListSubtree(int n, CByteBuffer& out) const {
    return TreeVisibleLines::ListSubtree(m_buffer, Relations(), n, out);
}

// Jobs, cached indexes and the change count take no part, so trees reached by different edits can
// be equal.
bool TreeNodes::operator==(const TreeNodes& other) const {
    return checkStates == other.checkStates && m_buffer.Count() == other.m_buffer.Count() &&
           m_buffer.Bytes().rg_XiangDeng(other.m_buffer.Bytes()) && m_lines == other.m_lines;
}
