// The tree box's node buffer: every node record back to back in tree order,
// with the byte position where each record starts kept beside the bytes.
// The separator alone cannot mark records, since a text's UTF-16 bytes or a
// field (item data 0x04030201, say) may hold the same four bytes; every
// lookup here therefore works at the kept record boundaries and never
// searches the bytes for a separator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ByteBuffer.h"
#include "lists/tree/TreeNodeRecord.h"

// What a background index was built for: the buffer's size and its count of
// layout changes (appends, texts replaced, emptying). State, check and
// picture bytes change neither, so indexes stay ready across them; emptying
// and refilling to the same size does not keep stale ones.
struct TreeLayoutKey {
    int64_t size = -1;     // the buffer's size in bytes; -1: none
    uint64_t changes = 0;  // layout changes so far
    bool operator==(const TreeLayoutKey&) const = default;
};

// The bytes and the text start of each record.
struct TreeRecords {
    CByteBuffer bytes;            // the records back to back
    std::vector<int32_t> starts;  // byte position of each record's text
};

// The buffer as a background job sees it for the length of a pass: records
// that nobody changes any more. The buffer shares them with its snapshots
// and makes itself a copy before it changes them while one is held.
struct TreeSnapshot {
    std::shared_ptr<const TreeRecords> records;  // nobody changes them any more
    int blockLength = 0;                         // bytes of each record's field block
    TreeLayoutKey key;                           // the layout they are

    const CByteBuffer& Bytes() const { return records->bytes; }
    const std::vector<int32_t>& Starts() const { return records->starts; }
    int Count() const { return static_cast<int>(records->starts.size()); }
    // The level field of record k; 0 past the end of the bytes.
    int32_t LevelOf(int k) const;
};

class TreeNodeBuffer {
public:
    using Record = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_ShuXingJieDianJiLu;

    explicit TreeNodeBuffer(bool coloursOff = false);

    bool ColoursOff() const { return m_coloursOff; }
    int BlockLength() const { return Record::BlockLength(m_coloursOff); }
    const CByteBuffer& Separator() const { return m_separator; }
    int Count() const { return static_cast<int>(m_records->starts.size()); }
    int32_t Size() const { return static_cast<int32_t>(m_records->bytes.Size()); }
    const CByteBuffer& Bytes() const { return m_records->bytes; }
    TreeLayoutKey Key() const { return {Size(), m_changes}; }

    // Appends a record; its number, or -1 when its level would break the tree
    // order (node 0 at level 0, no level below 0 or more than one deeper than
    // the node before) or the buffer would outgrow 32-bit positions.
    int Append(const Record& record);
    void Empty();
    // Replaces the text of record n; false for an invalid n.
    bool ChangeText(int n, const std::wstring& text);

    bool Valid(int n) const { return n >= 0 && n < Count(); }
    // Positions of record n; -1 for an invalid n.
    int32_t TextStart(int n) const;
    int32_t SeparatorPosition(int n) const;
    int32_t BlockEnd(int n) const;
    int32_t Level(int n) const;
    // The record whose text starts at `position`; -1 when none does.
    int RecordStartingAt(int64_t position) const;
    // The record a location [text start, block end] names; -1 unless both
    // lie on the boundaries of one record.
    int RecordAt(int64_t textStart, int64_t blockEnd) const;
    // The number of records whose separator lies in [first, last].
    int RecordsWithSeparatorIn(int64_t first, int64_t last) const;

    // Reads past the end give zero bytes.
    int32_t ReadInt32(int64_t position) const;
    int64_t ReadInt64(int64_t position) const;
    uint8_t ReadByte(int64_t position) const;
    void WriteByte(int64_t position, uint8_t value);
    std::wstring ReadText(int n) const;

    // Shares the records; no bytes are copied here.
    std::shared_ptr<const TreeSnapshot> Snapshot() const;

private:
    // The records for changing: copied first while a snapshot holds them.
    TreeRecords& Writable();

    std::shared_ptr<TreeRecords> m_records;  // shared with copies and snapshots, copied on change
    CByteBuffer m_separator;                 // 01 02 03 04 between a text and its fields
    bool m_coloursOff = false;               // records carry no colour fields
    uint64_t m_changes = 0;                  // layout changes, for TreeLayoutKey
};
