/*
 * Writes one node record into the byte buffer: text units, separator, then the field block at
 * fixed offsets. ByteSize gives the exact room that AppendTo reserves and fills, so the two must
 * change together.
 */
#include "lists/tree/TreeNodeRecord.h"

#include <cstring>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

// Shifts an unsigned copy, low byte first, whatever the machine's own byte order; -1 becomes four
// FF bytes.
void PutInt32(uint8_t* at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

void PutInt64(uint8_t* at, int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

}  // namespace

// "ab" takes 4 + 4 + 30 = 38 bytes, or 30 without colours.
int64_t rg_ShuXingJieDianJiLu::ByteSize(bool coloursOff) const {
    return static_cast<int64_t>(text.size()) * 2 + kSeparatorLength + BlockLength(coloursOff);
}

void rg_ShuXingJieDianJiLu::AppendTo(CByteBuffer& buffer, bool coloursOff) const {
    const size_t start = buffer.Size();
    buffer.SetSize(start + static_cast<size_t>(ByteSize(coloursOff)));
    // Fetched after the resize, so the pointer belongs to the enlarged buffer.
    uint8_t* at = buffer.Data() + start;
    for (wchar_t unit : text) {
        *at++ = static_cast<uint8_t>(unit & 0xFF);
        *at++ = static_cast<uint8_t>((unit >> 8) & 0xFF);
    }
    std::memcpy(at, kSeparator, kSeparatorLength);
    uint8_t* block = at + kSeparatorLength;
    PutInt32(block + kLevelField, level);
    PutInt32(block + kPictureField, picture);
    PutInt32(block + kSelectedPictureField, selectedPicture);
    PutInt64(block + kItemDataField, itemData);
    block[kStateField] = state;
    block[kCheckField] = check;
    // The colours come last, from offset 22, so the shorter block simply ends after the check byte
    // at 21.
    if (!coloursOff) {
        PutInt32(block + kTextColorField, textColor);
        PutInt32(block + kBackColorField, backColor);
    }
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
