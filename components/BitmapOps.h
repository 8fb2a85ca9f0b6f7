// Icons drawn over white into a 32-bit DIB, kept as one packed buffer
// (header, colour table, pixel rows), and the BMP file bytes of it.
#pragma once

#include <windows.h>

#include <cstdint>

#include "base/ByteBuffer.h"
#include "base/Object.h"

namespace rg_Orvane_MingLingJi {

// The GDI objects of the conversion. One record serves every instance of
// the class, so only one instance may be in use at a time (the main window
// makes, uses and destroys one at a time on the user-interface thread).
struct BitmapGdiRecord {
    void* pixels = nullptr;            // the DIB section's rows, owned by it
    HBITMAP dibSection = nullptr;      // the 32-bit DIB drawn into
    HGDIOBJ previousBitmap = nullptr;  // what the memory DC held before the DIB section
    HDC screenDc = nullptr;            // GetDC of the desktop
    HDC memoryDc = nullptr;            // holds the DIB section while drawing
};

// The process-wide record (read-only outside the class).
const BitmapGdiRecord& SharedBitmapGdiRecord();

class rg_OrvaneWeiTuCaoZuoLei : public Generated<rg_OrvaneWeiTuCaoZuoLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneWeiTuCaoZuoLei";

    rg_OrvaneWeiTuCaoZuoLei();
    rg_OrvaneWeiTuCaoZuoLei(const rg_OrvaneWeiTuCaoZuoLei& other);
    rg_OrvaneWeiTuCaoZuoLei& operator=(const rg_OrvaneWeiTuCaoZuoLei& other) = default;
    // Releases the shared GDI objects (taking no new screen DC).
    ~rg_OrvaneWeiTuCaoZuoLei() override;

    // Draws `icon` at width x height over white into a new 32-bit DIB held
    // as the packed bitmap. True when a DIB section exists afterwards. A
    // size that is not positive draws nothing and changes nothing (false).
    bool rg_TuBiaoZhuanWeiTu(HICON icon, int32_t width, int32_t height);
    // "BM", the file size, 0, the offset of the rows, then the packed
    // bitmap; the 14-byte file header alone while there is none.
    CByteBuffer rg_QuWeiTuWenJianShuJu() const;

    const CByteBuffer& PackedBitmap() const { return m_packedBitmap; }

    KESTRUM_MEMBERS(m_packedBitmap)

private:
    // 8, 64 or 1024 bytes for 1, 4 and 8 bits a pixel; 0 otherwise and for
    // an empty packed bitmap.
    uint32_t ColourTableSize() const;
    // Rows padded to 4 bytes, times the height, from the header.
    uint64_t PixelBytes() const;

    CByteBuffer m_packedBitmap;  // header, colour table and pixel rows of the DIB
};

}  // namespace rg_Orvane_MingLingJi
