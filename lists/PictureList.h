// A picture list of the list box (its row and header pictures) and of the
// tree box (its image list): the pictures by index, the integer kept beside
// each for the painter (a draw mode), and the picture size that the row
// height and the picture column follow.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "platform/paint/Picture.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class PictureList {
public:
    CObjectArray<CPicture> pictures;  // by index
    CIntArray integers;               // one beside each picture, handed to the painter
    int32_t size = 0;                 // the larger side of the picture added last; 0 when none

    // Appends a copy of `picture` with `integer` beside it and returns its
    // index: the picture added last sets the size for all. A picture without
    // a bitmap empties the list (size 0) and gives -1.
    int32_t Add(const CPicture& picture, int32_t integer);
    // No pictures, size 0.
    void Clear();

    int Count() const { return pictures.Count(); }
    // Null for an index outside the list or a picture without a bitmap.
    const CPicture* At(int32_t index) const;

    // The program's own icon as a picture (its shell icon drawn over white).
    static CPicture OwnIcon();
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
