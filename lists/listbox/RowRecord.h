// The list box's row record: one byte buffer per row. A head (picture,
// picture while selected, a value carried for the owner, bold and check
// bytes), then cell 0 (text colour, background, UTF-16LE text) and each
// further cell after a separator. Cells are found by a plain byte search for
// the separator over the whole record, so a text holding the separator's
// bytes splits its cell, as the format has always done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ByteBuffer.h"
#include "base/Containers.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class rg_ChaoLieBiaoXiangJiLu {
public:
    // Head fields, in bytes from the record's start.
    static constexpr size_t kImageOffset = 0;          // int32 picture index
    static constexpr size_t kSelectedImageOffset = 4;  // int32 picture index while selected
    static constexpr size_t kValueOffset = 8;          // int64 carried for the owner
    static constexpr size_t kBoldOffset = 16;          // byte, 1 = bold
    static constexpr size_t kCheckOffset = 17;         // byte, the check state
    static constexpr size_t kCellColoursLength = 8;    // a cell's text colour and background, int32 each
    static constexpr int32_t kNoColour = -1;           // a cell colour not set

    // Where one cell lies in a record.
    struct Cell {
        size_t start = 0;      // its text colour
        size_t textStart = 0;  // start + 8
        size_t textEnd = 0;    // the next separator, or the record's end
    };

    // A view of `record` laid out with the box's separator and head length
    // (both members of the box, never constants). Not owned.
    rg_ChaoLieBiaoXiangJiLu(const CByteBuffer& record, const CByteBuffer& separator, int32_t headLength);

    // A new record: head with `image` and `checkState`, then the cells. With
    // `cells` empty the record holds one cell, `firstCell`.
    static CByteBuffer Make(int32_t image, uint8_t checkState, const std::wstring& firstCell, const CTextArray& cells,
                            const CByteBuffer& separator, int32_t headLength);

    // Head fields; a record too short for a field reads as -1 (pictures) or 0.
    int32_t Image() const;
    int32_t SelectedImage() const;
    int64_t Value() const;
    uint8_t Bold() const;
    uint8_t CheckState() const;

    // False when cell k does not exist: a separator before it is missing.
    bool Locate(int32_t k, Cell& cell) const;
    // Empty for a missing cell; an odd trailing byte is dropped.
    std::wstring CellText(int32_t k) const;
    // The cell's text bytes into `bytes` (replacing them); false, `bytes`
    // emptied, for a missing cell.
    bool CellBytes(int32_t k, CByteBuffer& bytes) const;
    // -1 for a missing cell (or one too short to hold the field).
    int32_t CellTextColour(int32_t k) const;
    int32_t CellBackground(int32_t k) const;

    // Writers. A record too short for the field is left alone (false).
    static bool SetInt32(CByteBuffer& record, size_t offset, int32_t value);
    static bool SetByte(CByteBuffer& record, size_t offset, uint8_t value);
    // Replaces cell k's text, first appending empty cells (separator and
    // colours -1, -1) for every missing cell up to k. Colours and the other
    // cells stay as they are.
    static void SetCellText(CByteBuffer& record, int32_t k, const std::wstring& text, const CByteBuffer& separator,
                            int32_t headLength);

private:
    // The first separator at or after `from`; npos when none.
    size_t FindSeparator(size_t from) const;
    int32_t ReadInt32(size_t offset, int32_t missing) const;

    const CByteBuffer& m_record;     // the row's bytes
    const CByteBuffer& m_separator;  // the box's cell separator
    int32_t m_headLength;            // the box's head length in bytes
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
