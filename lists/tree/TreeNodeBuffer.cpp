/*
 * Stores the tree's records back to back in one byte buffer and finds every field from the kept
 * start positions. Separator, block end and level are worked out backwards from where the next
 * record starts, so the starts are all that must be kept in step with the bytes. Changes go
 * through shared records that are copied first while a snapshot or another buffer holds them.
 * Changes that can move records also raise the change count, which together with the size forms
 * the key that indexes are matched by.
 */
#include "lists/tree/TreeNodeBuffer.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr int32_t kMinimumGrowth = 4096;

// Puts the value together low byte first; bytes outside the buffer count as zero. The bytes 02 01
// 00 00 give 0x0102 = 258.
int32_t ReadInt32At(const CByteBuffer& bytes, int64_t position) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const int64_t at = position + i;
        if (at >= 0 && at < static_cast<int64_t>(bytes.Size())) value |= static_cast<uint32_t>(bytes.Data()[at]) << (8 * i);
    }
    return static_cast<int32_t>(value);
}

}  // namespace

// The field block ends the record and opens with the level, so the level lies one block length
// before the next start. With colours, a one-letter record at 0 takes 2 + 4 + 30 = 36 bytes, and
// its level is at 36 - 30 = 6.
int32_t TreeSnapshot::LevelOf(int k) const {
    if (k < 0 || k >= Count()) return 0;
    const std::vector<int32_t>& starts = Starts();
    const int64_t next = k + 1 < Count() ? starts[k + 1] : static_cast<int64_t>(Bytes().Size());
    return ReadInt32At(Bytes(), next - blockLength);
}

TreeNodeBuffer::TreeNodeBuffer(bool coloursOff)
    : m_records(std::make_shared<TreeRecords>()), m_coloursOff(coloursOff) {
    m_separator.Assign(Record::kSeparator, Record::kSeparatorLength);
}

TreeRecords& TreeNodeBuffer::Writable() {
    // Only snapshots and copies share the records, and none of them can
    // share them anew once let go, so a count of 1 means no one else reads.
    if (m_records.use_count() > 1) m_records = std::make_shared<TreeRecords>(*m_records);
    return *m_records;
}

// All checks come before the first change, so a refused record leaves the buffer and its key as
// they were.
int TreeNodeBuffer::Append(const Record& record) {
    const int count = Count();
    if (record.level < 0) return -1;
    if (count == 0 && record.level != 0) return -1;
    if (count > 0 && record.level > Level(count - 1) + 1) return -1;
    const int64_t size = record.ByteSize(m_coloursOff);
    if (static_cast<int64_t>(Size()) + size > INT32_MAX) return -1;
    // The buffer's own step would copy it for every record or two; growing
    // by its current size keeps appending linear.
    TreeRecords& records = Writable();
    records.bytes.SetGrowthStep(std::max<int32_t>(kMinimumGrowth, Size()));
    // Must come before the bytes are appended, while Size() is still the new record's start.
    records.starts.push_back(Size());
    record.AppendTo(records.bytes, m_coloursOff);
    ++m_changes;
    return count;
}

void TreeNodeBuffer::Empty() {
    // Shared records are swapped for new ones instead of going through Writable, which would copy
    // bytes only to clear them.
    if (m_records.use_count() > 1) m_records = std::make_shared<TreeRecords>();
    m_records->bytes.Clear();
    m_records->starts.clear();
    ++m_changes;
}

// Resizes the text in place and shifts all that follows. Going from "ab" to "abcd" in a record at
// 0 gives delta 8 - 4 = 4: the separator moves from 4 to 8 and every later start rises by 4. False
// also when the result would pass INT32_MAX bytes, with the text unchanged.
bool TreeNodeBuffer::ChangeText(int n, const std::wstring& text) {
    if (!Valid(n)) return false;
    TreeRecords& records = Writable();
    CByteBuffer& bytes = records.bytes;
    const int64_t start = records.starts[n];
    const int64_t separator = SeparatorPosition(n);
    const int64_t oldLength = separator - start;
    const int64_t newLength = static_cast<int64_t>(text.size()) * 2;
    const int64_t delta = newLength - oldLength;
    if (static_cast<int64_t>(bytes.Size()) + delta > INT32_MAX) return false;
    // The tail runs from this record's separator to the end of the buffer, so its own field block
    // moves along too.
    const int64_t tail = static_cast<int64_t>(bytes.Size()) - separator;
    // The buffer grows before the move and shrinks only after it; otherwise the tail would run
    // past the end or be cut off.
    if (delta > 0) bytes.SetSize(bytes.Size() + static_cast<size_t>(delta));
    uint8_t* data = bytes.Data();
    // Source and target may overlap, which memmove allows and memcpy does not.
    std::memmove(data + separator + delta, data + separator, static_cast<size_t>(tail));
    for (size_t i = 0; i < text.size(); ++i) {
        data[start + 2 * i] = static_cast<uint8_t>(text[i] & 0xFF);
        data[start + 2 * i + 1] = static_cast<uint8_t>((text[i] >> 8) & 0xFF);
    }
    if (delta < 0) bytes.SetSize(bytes.Size() - static_cast<size_t>(-delta));
    for (int k = n + 1; k < Count(); ++k) records.starts[k] += static_cast<int32_t>(delta);
    ++m_changes;
    return true;
}

int32_t TreeNodeBuffer::TextStart(int n) const { return Valid(n) ? m_records->starts[n] : -1; }

// Counts back from the record's end, so a text holding the separator's bytes cannot mislead it.
int32_t TreeNodeBuffer::SeparatorPosition(int n) const {
    if (!Valid(n)) return -1;
    const int32_t next = n + 1 < Count() ? m_records->starts[n + 1] : Size();
    return next - BlockLength() - Record::kSeparatorLength;
}

int32_t TreeNodeBuffer::BlockEnd(int n) const {
    if (!Valid(n)) return -1;
    return (n + 1 < Count() ? m_records->starts[n + 1] : Size()) - 1;
}

// An invalid n gives 0, the same as a root, so callers that must tell them apart check Valid
// first.
int32_t TreeNodeBuffer::Level(int n) const {
    return Valid(n) ? ReadInt32(SeparatorPosition(n) + Record::kSeparatorLength + Record::kLevelField) : 0;
}

// Binary search works because starts rise strictly: even an empty text leaves a separator and a
// block.
int TreeNodeBuffer::RecordStartingAt(int64_t position) const {
    const std::vector<int32_t>& starts = m_records->starts;
    const auto at = std::lower_bound(starts.begin(), starts.end(), position);
    if (at == starts.end() || *at != position) return -1;
    return static_cast<int>(at - starts.begin());
}

int TreeNodeBuffer::RecordAt(int64_t textStart, int64_t blockEnd) const {
    const int k = RecordStartingAt(textStart);
    return k >= 0 && BlockEnd(k) == blockEnd ? k : -1;
}

// Two binary searches: the first separator at or after `first`, then the first one beyond `last`;
// their distance is the count. With separators at 2, 38 and 74, the range [10, 74] gives 3 - 1 =
// 2.
int TreeNodeBuffer::RecordsWithSeparatorIn(int64_t first, int64_t last) const {
    if (last < first || Count() == 0) return 0;
    // Separators rise with the record number, as the starts do.
    auto separatorOf = [this](int k) { return static_cast<int64_t>(SeparatorPosition(k)); };
    int low = 0, high = Count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (separatorOf(mid) < first) low = mid + 1; else high = mid;
    }
    const int from = low;
    high = Count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (separatorOf(mid) <= last) low = mid + 1; else high = mid;
    }
    return low - from;
}

int32_t TreeNodeBuffer::ReadInt32(int64_t position) const { return ReadInt32At(m_records->bytes, position); }

int64_t TreeNodeBuffer::ReadInt64(int64_t position) const {
    // Both halves go through uint32_t, so a low half with its top bit set does not spread its sign
    // into the high half.
    const auto low = static_cast<uint32_t>(ReadInt32(position));
    const auto high = static_cast<uint32_t>(ReadInt32(position + 4));
    return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
}

uint8_t TreeNodeBuffer::ReadByte(int64_t position) const {
    return position >= 0 && position < Size() ? m_records->bytes.Data()[position] : 0;
}

// Leaves the change count alone, as no record moves, so the key and the indexes built for it stay
// valid. Held snapshots keep the old byte.
void TreeNodeBuffer::WriteByte(int64_t position, uint8_t value) {
    if (position >= 0 && position < Size()) Writable().bytes.Data()[position] = value;
}

std::wstring TreeNodeBuffer::ReadText(int n) const {
    if (!Valid(n)) return {};
    const int32_t start = m_records->starts[n];
    const int32_t length = (SeparatorPosition(n) - start) / 2;
    std::wstring text(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    const uint8_t* data = m_records->bytes.Data() + start;
    for (int32_t i = 0; i < length; ++i)
        text[i] = static_cast<wchar_t>(data[2 * i] | (data[2 * i + 1] << 8));
    return text;
}

std::shared_ptr<const TreeSnapshot> TreeNodeBuffer::Snapshot() const {
    auto snapshot = std::make_shared<TreeSnapshot>();
    snapshot->records = m_records;
    snapshot->blockLength = BlockLength();
    snapshot->key = Key();
    return snapshot;
}
