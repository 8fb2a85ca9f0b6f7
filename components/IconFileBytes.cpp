#include "components/IconFileBytes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace rg_Orvane_MingLingJi {

namespace {

constexpr uint32_t kDirectoryAndEntry = 6 + 16;
constexpr uint32_t kInfoHeaderSize = 40;
// Icons are at most 256 pixels a side; the limit keeps the sizes in range.
constexpr LONG kLargestSide = 4096;

// A BITMAPINFOHEADER with room behind it for a colour table, which
// GetDIBits may write for formats with one.
struct HeaderWithTable {
    BITMAPINFOHEADER header;
    RGBQUAD table[256];
};

// The bitmaps of GetIconInfo and the screen DC, released together.
class IconParts {
public:
    explicit IconParts(HICON icon) {
        ICONINFO info{};
        if (icon && GetIconInfo(icon, &info)) {
            colour = info.hbmColor;
            mask = info.hbmMask;
        }
        dc = GetDC(nullptr);
    }
    ~IconParts() {
        if (colour) DeleteObject(colour);
        if (mask) DeleteObject(mask);
        if (dc) ReleaseDC(nullptr, dc);
    }
    IconParts(const IconParts&) = delete;
    IconParts& operator=(const IconParts&) = delete;

    HBITMAP colour = nullptr;
    HBITMAP mask = nullptr;
    HDC dc = nullptr;
};

// The bitmap's format as the system reports it: GetDIBits with a zeroed
// header of size 40 and no pixel buffer.
bool QueryFormat(HDC dc, HBITMAP bitmap, HeaderWithTable& format) {
    std::memset(&format, 0, sizeof(format));
    format.header.biSize = kInfoHeaderSize;
    if (!bitmap || !GetDIBits(dc, bitmap, 0, 0, nullptr, reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS))
        return false;
    return format.header.biWidth > 0 && format.header.biWidth <= kLargestSide && format.header.biHeight != 0 &&
           format.header.biHeight <= kLargestSide && format.header.biHeight >= -kLargestSide;
}

void Put(CByteBuffer& out, size_t& at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.Data()[at++] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

CByteBuffer rg_TuBiaoZhuanTuBiaoWenJianShuJu(HICON icon) {
    IconParts parts(icon);
    if (!parts.colour || !parts.mask || !parts.dc) return CByteBuffer();

    HeaderWithTable colourFormat;
    if (!QueryFormat(parts.dc, parts.colour, colourFormat)) return CByteBuffer();
    const LONG width = colourFormat.header.biWidth;
    const LONG height = std::abs(colourFormat.header.biHeight);
    const uint32_t colourBytes = static_cast<uint32_t>(width) * 4 * static_cast<uint32_t>(height);
    std::vector<uint8_t> colourRows(colourBytes, 0);
    colourFormat.header.biHeight = height;  // bottom row first
    colourFormat.header.biBitCount = 32;
    colourFormat.header.biCompression = BI_RGB;
    if (GetDIBits(parts.dc, parts.colour, 0, static_cast<UINT>(height), colourRows.data(),
                  reinterpret_cast<BITMAPINFO*>(&colourFormat), DIB_RGB_COLORS) == 0)
        return CByteBuffer();

    HeaderWithTable maskFormat;
    if (!QueryFormat(parts.dc, parts.mask, maskFormat)) return CByteBuffer();
    const LONG maskWidth = maskFormat.header.biWidth;
    const LONG maskHeight = std::abs(maskFormat.header.biHeight);
    // The mask is read at 1 bit a pixel. A reported image size of 0 is
    // allowed for BI_RGB, so the row formula sets the least room.
    const uint32_t reportedMaskBytes = maskFormat.header.biBitCount == 1 ? maskFormat.header.biSizeImage : 0;
    maskFormat.header.biHeight = maskHeight;
    maskFormat.header.biBitCount = 1;
    maskFormat.header.biCompression = BI_RGB;
    const uint32_t maskRowFormula = static_cast<uint32_t>((maskWidth + 31) / 32) * 4 * static_cast<uint32_t>(maskHeight);
    const uint32_t maskBytes = std::max(reportedMaskBytes, maskRowFormula);
    std::vector<uint8_t> maskRows(maskBytes, 0);
    if (GetDIBits(parts.dc, parts.mask, 0, static_cast<UINT>(maskHeight), maskRows.data(),
                  reinterpret_cast<BITMAPINFO*>(&maskFormat), DIB_RGB_COLORS) == 0)
        return CByteBuffer();

    const uint32_t imageBytes = kInfoHeaderSize + colourBytes + maskBytes;
    const uint32_t fileBytes = kDirectoryAndEntry + imageBytes;
    CByteBuffer block;
    block.SetSize(4 + fileBytes);
    size_t at = 0;
    Put(block, at, fileBytes, 4);
    // Directory: reserved, type 1 (icon), one image.
    Put(block, at, 0, 2);
    Put(block, at, 1, 2);
    Put(block, at, 1, 2);
    // Entry: width and height bytes (0 stands for 256), colour count,
    // reserved, planes, bits per pixel, image bytes, image offset.
    Put(block, at, static_cast<uint32_t>(width) & 0xFF, 1);
    Put(block, at, static_cast<uint32_t>(height) & 0xFF, 1);
    Put(block, at, 0, 1);
    Put(block, at, 0, 1);
    Put(block, at, 0, 2);
    Put(block, at, 32, 2);
    Put(block, at, imageBytes, 4);
    Put(block, at, kDirectoryAndEntry, 4);

    BITMAPINFOHEADER header = colourFormat.header;
    header.biSize = kInfoHeaderSize;
    header.biHeight = height * 2;  // colour rows and mask rows
    header.biCompression = BI_RGB;
    header.biSizeImage = colourBytes + maskBytes;
    Put(block, at, header.biSize, 4);
    Put(block, at, static_cast<uint32_t>(header.biWidth), 4);
    Put(block, at, static_cast<uint32_t>(header.biHeight), 4);
    Put(block, at, header.biPlanes, 2);
    Put(block, at, header.biBitCount, 2);
    Put(block, at, header.biCompression, 4);
    Put(block, at, header.biSizeImage, 4);
    Put(block, at, static_cast<uint32_t>(header.biXPelsPerMeter), 4);
    Put(block, at, static_cast<uint32_t>(header.biYPelsPerMeter), 4);
    Put(block, at, header.biClrUsed, 4);
    Put(block, at, header.biClrImportant, 4);
    std::memcpy(block.Data() + at, colourRows.data(), colourBytes);
    at += colourBytes;
    std::memcpy(block.Data() + at, maskRows.data(), maskBytes);
    return block;
}

}  // namespace rg_Orvane_MingLingJi
