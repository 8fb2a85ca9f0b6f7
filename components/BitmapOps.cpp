/*
 * Turns an icon into a packed 32-bit bitmap and then into BMP file bytes. A conversion draws on a
 * temporary canvas, blits that into a DIB section and copies the section's rows behind a header in
 * the instance's own buffer, from which the file bytes are later built without GDI. The DCs and
 * the section sit in one record shared by the instances: constructors and conversions take the
 * screen DC when it is absent, and a destructor empties the record whoever filled it.
 */
#include "components/BitmapOps.h"

#include <cstring>

#include "components/StructRecords.h"

namespace rg_Orvane_MingLingJi {

using rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_jgBITMAPINFOHEADERwtxxt;
using rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_JieGouRECTJuXing;

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr COLORREF kWhite = 0xFFFFFF;
// The header's image fields are 32-bit; nothing larger is made.
constexpr uint64_t kLargestPixelBytes = 0x7FFFFFFF;

BitmapGdiRecord g_record;

// A DC already held is kept, so one GetDC is matched by the one ReleaseDC in ReleaseSharedObjects.
void TakeScreenDc() {
    if (!g_record.screenDc) g_record.screenDc = GetDC(nullptr);
}

// Puts the memory DC's own bitmap back before the DC and the DIB section go,
// so that both deletions succeed.
void ReleaseSharedObjects() {
    if (g_record.memoryDc) {
        if (g_record.previousBitmap) SelectObject(g_record.memoryDc, g_record.previousBitmap);
        DeleteDC(g_record.memoryDc);
    }
    if (g_record.dibSection) DeleteObject(g_record.dibSection);
    if (g_record.screenDc) ReleaseDC(nullptr, g_record.screenDc);
    // Nulling the handles makes a second release do nothing and lets TakeScreenDc fetch a fresh
    // DC.
    g_record = BitmapGdiRecord();
}

// Needs at least 40 bytes in the buffer; both callers test the size first.
BITMAPINFOHEADER StoredHeader(const CByteBuffer& packed) {
    rg_jgBITMAPINFOHEADERwtxxt header;
    header.Assign(packed.Data(), kInfoHeaderSize);
    return header.Fields();
}

// Least significant byte first, as BMP files store numbers: 54 becomes 36 00 00 00 in hexadecimal.
void Put32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// The icon drawn over white on a screen-compatible bitmap; the objects go
// in the order that lets each deletion succeed: the DC's own bitmap back,
// the DC, then the bitmap and the brush.
class IconCanvas {
public:
    IconCanvas(HDC screen, int32_t width, int32_t height) {
        m_dc = CreateCompatibleDC(screen);
        // Made from the screen DC: a new memory DC holds a monochrome bitmap and would yield a
        // monochrome one.
        m_bitmap = CreateCompatibleBitmap(screen, width, height);
        if (m_dc && m_bitmap) m_previous = SelectObject(m_dc, m_bitmap);
        m_brush = CreateSolidBrush(kWhite);
    }
    ~IconCanvas() {
        if (m_dc && m_previous) SelectObject(m_dc, m_previous);
        if (m_dc) DeleteDC(m_dc);
        if (m_bitmap) DeleteObject(m_bitmap);
        if (m_brush) DeleteObject(m_brush);
    }
    IconCanvas(const IconCanvas&) = delete;
    IconCanvas& operator=(const IconCanvas&) = delete;

    // Null unless the bitmap was selected, so this one test tells whether the canvas can be drawn
    // on.
    HDC Dc() const { return m_previous ? m_dc : nullptr; }
    HBRUSH Brush() const { return m_brush; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    HBRUSH m_brush = nullptr;
};

}  // namespace

const BitmapGdiRecord& SharedBitmapGdiRecord() { return g_record; }

rg_OrvaneWeiTuCaoZuoLei::rg_OrvaneWeiTuCaoZuoLei() { TakeScreenDc(); }

rg_OrvaneWeiTuCaoZuoLei::rg_OrvaneWeiTuCaoZuoLei(const rg_OrvaneWeiTuCaoZuoLei& other)
    : Generated(other), m_packedBitmap(other.m_packedBitmap) {
    TakeScreenDc();
}

rg_OrvaneWeiTuCaoZuoLei::~rg_OrvaneWeiTuCaoZuoLei() { ReleaseSharedObjects(); }

bool rg_OrvaneWeiTuCaoZuoLei::rg_TuBiaoZhuanWeiTu(HICON icon, int32_t width, int32_t height) {
    // Counted in 64 bits, where two positive 32-bit sizes times 4 cannot overflow. The largest
    // square that passes is 23170 x 23170, with 2,147,395,600 bytes.
    const uint64_t pixelBytes = static_cast<uint64_t>(width > 0 ? width : 0) * 4 * (height > 0 ? height : 0);
    if (width <= 0 || height <= 0 || pixelBytes > kLargestPixelBytes) return false;
    // Another instance's destructor may have emptied the record since this one was constructed.
    TakeScreenDc();

    IconCanvas canvas(g_record.screenDc, width, height);
    if (canvas.Dc()) {
        // DrawIconEx fills with the brush only when it draws: without an icon
        // (a program whose file is not there) the picture stays white, not
        // the new bitmap's black.
        const RECT all{0, 0, width, height};
        FillRect(canvas.Dc(), &all, canvas.Brush());
        DrawIconEx(canvas.Dc(), 0, 0, icon, width, height, 0, canvas.Brush(), DI_NORMAL);
    }
    rg_JieGouRECTJuXing area;
    area.SetFields(RECT{0, 0, width, height});

    // Leftovers of an earlier conversion go first. The release drops the screen DC too, hence the
    // second take; the canvas has its own DC and bitmap and is not affected.
    if (!m_packedBitmap.Empty() || g_record.dibSection) {
        ReleaseSharedObjects();
        m_packedBitmap.Clear();
        TakeScreenDc();
    }

    rg_jgBITMAPINFOHEADERwtxxt header;
    BITMAPINFOHEADER fields{};
    fields.biSize = kInfoHeaderSize;
    fields.biWidth = width;
    fields.biHeight = height;  // positive: bottom row first
    fields.biPlanes = 1;
    fields.biBitCount = 32;
    fields.biCompression = BI_RGB;
    header.SetFields(fields);
    m_packedBitmap.SetSize(header.Size() + pixelBytes);
    std::memcpy(m_packedBitmap.Data(), header.Data(), header.Size());
    std::memset(m_packedBitmap.Data() + header.Size(), 0, pixelBytes);

    g_record.memoryDc = CreateCompatibleDC(canvas.Dc());
    BITMAPINFO info{};
    info.bmiHeader = fields;
    // The same positive height as in the packed header gives both the same row order, so the rows
    // can be copied as one block.
    g_record.dibSection = CreateDIBSection(g_record.memoryDc, &info, DIB_RGB_COLORS, &g_record.pixels, nullptr, 0);
    if (!g_record.dibSection || !g_record.pixels) {
        // Nothing to copy from: the packed bitmap keeps its zeroed rows.
        if (g_record.dibSection) DeleteObject(g_record.dibSection);
        g_record.dibSection = nullptr;
        g_record.pixels = nullptr;
        return false;
    }
    if (g_record.memoryDc) g_record.previousBitmap = SelectObject(g_record.memoryDc, g_record.dibSection);

    const RECT copy = area.Fields();
    if (g_record.memoryDc && g_record.previousBitmap && canvas.Dc())
        BitBlt(g_record.memoryDc, copy.left, copy.top, copy.right - copy.left, copy.bottom - copy.top, canvas.Dc(),
               0, 0, SRCCOPY);
    // GDI may batch the blit; it has to be finished before the rows are read straight from memory.
    GdiFlush();
    // With 32 bits a pixel the colour table is 0 bytes and rows need no padding, so PixelBytes()
    // equals the room reserved above.
    std::memcpy(m_packedBitmap.Data() + header.Size() + ColourTableSize(), g_record.pixels, PixelBytes());
    return true;
}

uint32_t rg_OrvaneWeiTuCaoZuoLei::ColourTableSize() const {
    if (m_packedBitmap.Size() < kInfoHeaderSize) return 0;
    switch (StoredHeader(m_packedBitmap).biBitCount) {
    case 1:
        return 8;
    case 4:
        return 64;
    case 8:
        return 1024;
    default:
        return 0;
    }
}

// A row of 5 pixels at 24 bits has 120 bits: (120 + 31) / 32 * 4 = 16 bytes. A negative height
// marks top-down rows; it is widened before negation so that the lowest 32-bit value does not
// overflow.
uint64_t rg_OrvaneWeiTuCaoZuoLei::PixelBytes() const {
    if (m_packedBitmap.Size() < kInfoHeaderSize) return 0;
    const BITMAPINFOHEADER h = StoredHeader(m_packedBitmap);
    const int64_t height = h.biHeight < 0 ? -static_cast<int64_t>(h.biHeight) : h.biHeight;
    const int64_t rowBits = static_cast<int64_t>(h.biBitCount) * h.biPlanes * h.biWidth;
    return static_cast<uint64_t>((rowBits + 31) / 32 * 4 * height);
}

CByteBuffer rg_OrvaneWeiTuCaoZuoLei::rg_QuWeiTuWenJianShuJu() const {
    CByteBuffer bytes;
    bytes.SetSize(kFileHeaderSize + m_packedBitmap.Size());
    uint8_t* p = bytes.Data();
    p[0] = 'B';
    p[1] = 'M';
    Put32(p + 2, static_cast<uint32_t>(kFileHeaderSize + m_packedBitmap.Size()));
    Put32(p + 6, 0);
    // For a 32-bit picture the rows start at 14 + 40 + 0 = 54.
    Put32(p + 10, kFileHeaderSize + kInfoHeaderSize + ColourTableSize());
    if (!m_packedBitmap.Empty()) std::memcpy(p + kFileHeaderSize, m_packedBitmap.Data(), m_packedBitmap.Size());
    return bytes;
}

}  // namespace rg_Orvane_MingLingJi
