// A picture list of the list box (the row pictures, the header pictures):
// the pictures by index, the integer kept beside each for the painter, and
// the picture size that sets the row height.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "platform/paint/Picture.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class PictureList {
public:
    static constexpr int32_t kPictureInteger = 0xFFFFFF;  // kept beside every picture

    CObjectArray<CPicture> pictures;  // by index
    CIntArray integers;               // one beside each picture, handed to the painter
    int32_t size = 0;                 // the larger side of the picture added last; 0 when none

    // Appends `picture` (when given) or else the picture made from `bytes`
    // (when given, even empty), or else one of the program's own icon; an
    // omitted argument is null or a null object. Returns its index; a
    // picture without a bitmap empties the list and gives -1.
    int32_t Add(const CByteBuffer* bytes, const CPicture* picture);

    int Count() const { return pictures.Count(); }
    // Null for an index outside the list or a picture without a bitmap.
    const CPicture* At(int32_t index) const;

    // The program's own icon as a picture (its shell icon drawn over white).
    static CPicture OwnIcon();
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
