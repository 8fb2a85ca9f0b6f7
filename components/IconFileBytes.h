// An icon handle as the bytes of a one-image .ico file.
#pragma once

#include <windows.h>

#include "base/ByteBuffer.h"

namespace rg_Orvane_MingLingJi {

// The 4-byte little-endian length L, then the L bytes of a .ico file with
// one 32-bit image (colour rows, then the 1-bit mask rows, bottom row
// first). Empty when the icon's bitmaps cannot be read (an invalid handle,
// an icon without a colour bitmap).
CByteBuffer rg_TuBiaoZhuanTuBiaoWenJianShuJu(HICON icon);

}  // namespace rg_Orvane_MingLingJi
