/*
 * Writes and reads the byte record of one list row. Make lays out the head and the cells. The cell
 * readers go through Locate, which walks the separators up to cell k, and numbers come from
 * ReadInt32, which gives a default where the bytes run out. The static writers change fields in
 * place, while SetCellText finds its cell through a temporary view and rebuilds the record. A view
 * keeps references, so the record and the separator must outlive it, and writer and reader must
 * use the same separator and head length.
 */
#include "lists/listbox/RowRecord.h"

#include <algorithm>
#include <cstring>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

void AppendInt32(CByteBuffer& bytes, int32_t value) {
    uint8_t raw[4];
    // Lowest byte first, whatever the machine's byte order: 1 becomes 01 00 00 00 and -1 becomes
    // FF FF FF FF.
    for (int i = 0; i < 4; ++i) raw[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    bytes.Append(raw, sizeof raw);
}

void AppendText(CByteBuffer& bytes, const std::wstring& text) {
    if (text.empty()) return;
    CByteBuffer units;
    units.SetSize(text.size() * 2);
    uint8_t* out = units.Data();
    for (wchar_t c : text) {
        // One UTF-16 unit gives two bytes, the low one first, with no terminator: U+4E2D is stored
        // as 2D 4E.
        const auto unit = static_cast<uint16_t>(c);
        *out++ = static_cast<uint8_t>(unit & 0xFF);
        *out++ = static_cast<uint8_t>(unit >> 8);
    }
    bytes.Append(units.Data(), units.Size());
}

void AppendEmptyCell(CByteBuffer& record, const CByteBuffer& separator) {
    record.Append(separator.Data(), separator.Size());
    AppendInt32(record, rg_ChaoLieBiaoXiangJiLu::kNoColour);
    AppendInt32(record, rg_ChaoLieBiaoXiangJiLu::kNoColour);
}

}  // namespace

rg_ChaoLieBiaoXiangJiLu::rg_ChaoLieBiaoXiangJiLu(const CByteBuffer& record, const CByteBuffer& separator,
                                                 int32_t headLength)
    : m_record(record), m_separator(separator), m_headLength(headLength < 0 ? 0 : headLength) {}

CByteBuffer rg_ChaoLieBiaoXiangJiLu::Make(int32_t image, uint8_t checkState, const std::wstring& firstCell,
                                          const CTextArray& cells, const CByteBuffer& separator,
                                          int32_t headLength) {
    CByteBuffer record;
    AppendInt32(record, image);
    // The order must match the offset constants: the selected picture at 4, the two halves of the
    // value at 8 and 12, bold at 16 and the check state at 17.
    AppendInt32(record, -1);
    AppendInt32(record, 0);
    AppendInt32(record, 0);
    const uint8_t flags[2] = {0, checkState};
    record.Append(flags, sizeof flags);
    // A head length other than the fields' own 18 bytes moves cell 0.
    const size_t head = headLength < 0 ? 0 : static_cast<size_t>(headLength);
    // A head length of 10 cuts off the last six bytes of the value with bold and check state; one
    // of 24 adds six zero bytes after them.
    if (record.Size() > head) {
        record.SetSize(head);
    } else if (record.Size() < head) {
        const size_t old = record.Size();
        record.SetSize(head);
        std::memset(record.Data() + old, 0, head - old);
    }
    AppendInt32(record, kNoColour);
    AppendInt32(record, kNoColour);
    if (cells.empty()) {
        AppendText(record, firstCell);
        return record;
    }
    AppendText(record, cells[0]);
    for (size_t i = 1; i < cells.size(); ++i) {
        AppendEmptyCell(record, separator);
        AppendText(record, cells[i]);
    }
    return record;
}

int32_t rg_ChaoLieBiaoXiangJiLu::ReadInt32(size_t offset, int32_t missing) const {
    // All four bytes must be present; a field cut in the middle counts as missing.
    if (offset + 4 > m_record.Size()) return missing;
    const uint8_t* p = m_record.Data() + offset;
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

int32_t rg_ChaoLieBiaoXiangJiLu::Image() const { return ReadInt32(kImageOffset, -1); }
int32_t rg_ChaoLieBiaoXiangJiLu::SelectedImage() const { return ReadInt32(kSelectedImageOffset, -1); }

int64_t rg_ChaoLieBiaoXiangJiLu::Value() const {
    if (kValueOffset + 8 > m_record.Size()) return 0;
    // The low half passes through uint32_t, or its sign bit would fill the high half with ones.
    return static_cast<int64_t>(static_cast<uint32_t>(ReadInt32(kValueOffset, 0))) |
           static_cast<int64_t>(ReadInt32(kValueOffset + 4, 0)) << 32;
}

uint8_t rg_ChaoLieBiaoXiangJiLu::Bold() const {
    return kBoldOffset < m_record.Size() ? m_record.Data()[kBoldOffset] : 0;
}

uint8_t rg_ChaoLieBiaoXiangJiLu::CheckState() const {
    return kCheckOffset < m_record.Size() ? m_record.Data()[kCheckOffset] : 0;
}

size_t rg_ChaoLieBiaoXiangJiLu::FindSeparator(size_t from) const {
    const size_t n = m_separator.Size();
    // An empty separator matches nothing, which leaves cell 0 alone. The range test comes before
    // the subtraction, which would wrap for a larger `from`.
    if (n == 0 || from >= m_record.Size() || m_record.Size() - from < n) return std::string::npos;
    const uint8_t* begin = m_record.Data() + from;
    const uint8_t* end = m_record.Data() + m_record.Size();
    const uint8_t* hit = std::search(begin, end, m_separator.Data(), m_separator.Data() + n);
    return hit == end ? std::string::npos : static_cast<size_t>(hit - m_record.Data());
}

// Cell 0 starts after the head, but the search starts at byte 0. With a head of 18, a separator of
// 4 bytes and a two-letter cell 0, the text runs from 26 to 30, the separator stands at 30, and
// cell 1 starts at 34 with its text at 42. The positions can lie past the end of a short record,
// so callers check them.
bool rg_ChaoLieBiaoXiangJiLu::Locate(int32_t k, Cell& cell) const {
    if (k < 0) return false;
    const size_t step = m_separator.Size();
    size_t from = 0;
    size_t start = static_cast<size_t>(m_headLength);
    for (int32_t i = 0; i < k; ++i) {
        const size_t hit = FindSeparator(from);
        if (hit == std::string::npos) return false;
        start = hit + step;
        from = hit + step;
    }
    cell.start = start;
    cell.textStart = start + kCellColoursLength;
    const size_t next = FindSeparator(from);
    cell.textEnd = next == std::string::npos ? m_record.Size() : next;
    if (cell.textEnd < cell.textStart) cell.textEnd = cell.textStart;  // a separator inside the colours
    return true;
}

bool rg_ChaoLieBiaoXiangJiLu::CellBytes(int32_t k, CByteBuffer& bytes) const {
    Cell cell;
    if (!Locate(k, cell)) {
        bytes.Clear();
        return false;
    }
    // In a record that ends inside the cell's colours textStart lies past the end. The cell still
    // exists, so the bytes are emptied but the result is true.
    const size_t end = std::min(cell.textEnd, m_record.Size());
    if (cell.textStart >= end)
        bytes.Clear();
    else
        bytes.Assign(m_record.Data() + cell.textStart, end - cell.textStart);
    return true;
}

std::wstring rg_ChaoLieBiaoXiangJiLu::CellText(int32_t k) const {
    Cell cell;
    if (!Locate(k, cell)) return {};
    const size_t end = std::min(cell.textEnd, m_record.Size());
    if (cell.textStart >= end) return {};
    const size_t units = (end - cell.textStart) / 2;
    std::wstring text(units, L'\0');
    const uint8_t* p = m_record.Data() + cell.textStart;
    for (size_t i = 0; i < units; ++i) text[i] = static_cast<wchar_t>(p[2 * i] | p[2 * i + 1] << 8);
    return text;
}

int32_t rg_ChaoLieBiaoXiangJiLu::CellTextColour(int32_t k) const {
    Cell cell;
    return Locate(k, cell) ? ReadInt32(cell.start, kNoColour) : kNoColour;
}

int32_t rg_ChaoLieBiaoXiangJiLu::CellBackground(int32_t k) const {
    Cell cell;
    return Locate(k, cell) ? ReadInt32(cell.start + 4, kNoColour) : kNoColour;
}

bool rg_ChaoLieBiaoXiangJiLu::SetInt32(CByteBuffer& record, size_t offset, int32_t value) {
    if (offset + 4 > record.Size()) return false;
    for (int i = 0; i < 4; ++i)
        record.Data()[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return true;
}

bool rg_ChaoLieBiaoXiangJiLu::SetByte(CByteBuffer& record, size_t offset, uint8_t value) {
    if (offset >= record.Size()) return false;
    record.Data()[offset] = value;
    return true;
}

void rg_ChaoLieBiaoXiangJiLu::SetCellText(CByteBuffer& record, int32_t k, const std::wstring& text,
                                          const CByteBuffer& separator, int32_t headLength) {
    if (k < 0) return;
    const size_t head = headLength < 0 ? 0 : static_cast<size_t>(headLength);
    if (record.Size() < head + kCellColoursLength) {
        // Room for the head and cell 0's colours (-1, -1) in a record cut short.
        const size_t old = record.Size();
        record.SetSize(head + kCellColoursLength);
        std::memset(record.Data() + old, 0xFF, record.Size() - old);
    }
    // Each pass makes sure that cell i + 1 exists, so cells are added in order: a record with cell
    // 0 alone and k = 3 gets three empty ones.
    for (int32_t i = 0; i < k; ++i) {
        rg_ChaoLieBiaoXiangJiLu view(record, separator, headLength);
        Cell cell;
        if (!view.Locate(i + 1, cell)) AppendEmptyCell(record, separator);
    }
    rg_ChaoLieBiaoXiangJiLu view(record, separator, headLength);
    Cell cell;
    if (!view.Locate(k, cell)) return;
    // Reached when a later cell breaks off inside its colours. If it starts at 40 and the record
    // has 44 bytes, bytes 44 to 47 become 0xFF and the text goes in at 48, clear of the colours.
    if (record.Size() < cell.textStart) {
        const size_t old = record.Size();
        record.SetSize(cell.textStart);
        std::memset(record.Data() + old, 0xFF, cell.textStart - old);
        cell.textEnd = cell.textStart;
    }
    // The new text may be longer or shorter, so the record is put together again: everything up to
    // the old text, the new text, then the rest from the next separator on. For the last cell
    // nothing follows.
    CByteBuffer rebuilt;
    rebuilt.Append(record.Data(), cell.textStart);
    AppendText(rebuilt, text);
    if (cell.textEnd < record.Size()) rebuilt.Append(record.Data() + cell.textEnd, record.Size() - cell.textEnd);
    record = std::move(rebuilt);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
