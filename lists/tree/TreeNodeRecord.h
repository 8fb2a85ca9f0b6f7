// One node of the tree box as its node buffer stores it: the text's UTF-16
// code units, the separator 01 02 03 04, then a field block of 30 bytes
// (22 when the box keeps no colours), all little-endian.
#pragma once

#include <cstdint>
#include <string>

#include "base/ByteBuffer.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

struct rg_ShuXingJieDianJiLu {
    static constexpr uint8_t kSeparator[4] = {0x01, 0x02, 0x03, 0x04};
    static constexpr int kSeparatorLength = 4;
    static constexpr int kItemDataWidth = 8;
    static constexpr int kBlockLength = 30;
    static constexpr int kBlockLengthNoColours = 22;

    // Offsets inside the field block, which starts right after the separator.
    static constexpr int kLevelField = 0;
    static constexpr int kPictureField = 4;
    static constexpr int kSelectedPictureField = 8;
    static constexpr int kItemDataField = 12;
    static constexpr int kStateField = kItemDataField + kItemDataWidth;
    static constexpr int kCheckField = kStateField + 1;
    static constexpr int kTextColorField = 22;
    static constexpr int kBackColorField = 26;

    std::wstring text;             // the node's text
    int32_t level = 0;             // 0 for a top-level node
    int32_t picture = 0;           // image list index
    int32_t selectedPicture = -1;  // -1: the picture
    int64_t itemData = 0;          // the owner's value
    uint8_t state = 0;             // bit 1 expanded, bit 0 bold
    uint8_t check = 0;             // 0, 1, 2; 3 = no check box
    int32_t textColor = -1;        // -1: the box's default
    int32_t backColor = -1;        // -1: the box's default

    static int BlockLength(bool coloursOff) { return coloursOff ? kBlockLengthNoColours : kBlockLength; }
    // Size of the record in the buffer.
    int64_t ByteSize(bool coloursOff) const;
    void AppendTo(CByteBuffer& buffer, bool coloursOff) const;
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
