/*
 * Turns the bytes of an icon file into one pixel buffer. The directory is checked first, then each
 * entry goes through ReadEntry, which holds its header and sizes against the file, and the
 * accepted entry with the largest area wins. Pixels are copied only after that, so the copying
 * loops test no bounds themselves and rely wholly on what ReadEntry let through. An entry that
 * fails is skipped and does not end the decode; an empty buffer comes back when no entry is left.
 */
#include "platform/image/IcoDecode.h"

namespace {

constexpr size_t kDirectorySize = 6;
constexpr size_t kEntrySize = 16;
constexpr size_t kInfoHeaderSize = 40;
// Icons are at most 256 pixels a side; anything far beyond is not an icon
// and would only cost memory.
constexpr int32_t kLargestSide = 1024;

// Puts little-endian bytes together one at a time, so `p` needs no alignment; the caller must know
// that the bytes exist.
uint32_t Read16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
uint32_t Read32(const uint8_t* p) { return Read16(p) | Read16(p + 2) << 16; }

struct ImageEntry {
    uint64_t offset = 0;
    uint64_t size = 0;
    int32_t width = 0;   // from the image's own header
    int32_t height = 0;  // colour rows, half the header's height
    // Counted from the start of this entry's image, not of the file, so `offset` has to be added
    // to reach the rows.
    uint64_t colourOffset = 0;
};

// Reads the DIB header of one directory entry; false when the entry is not
// a 32-bit uncompressed image lying wholly inside the file.
bool ReadEntry(const uint8_t* data, size_t size, const uint8_t* entry, ImageEntry& out) {
    out.size = Read32(entry + 8);
    out.offset = Read32(entry + 12);
    // The offset is tested first, so that `size - out.offset` cannot wrap. The minimum size keeps
    // the fixed-position header reads below inside the file.
    if (out.offset > size || out.size > size - out.offset || out.size < kInfoHeaderSize) return false;
    const uint8_t* header = data + out.offset;
    const uint32_t headerSize = Read32(header);
    const int32_t width = static_cast<int32_t>(Read32(header + 4));
    const int32_t doubledHeight = static_cast<int32_t>(Read32(header + 8));
    const uint32_t planes = Read16(header + 12);
    const uint32_t bitCount = Read16(header + 14);
    const uint32_t compression = Read32(header + 16);
    const uint32_t coloursUsed = Read32(header + 32);
    if (headerSize < kInfoHeaderSize || headerSize > out.size) return false;
    if (planes > 1 || bitCount != 32 || compression != 0 /* BI_RGB */) return false;
    // The stored height counts colour and mask rows together: a 32 x 32 image says 64, and an odd
    // number cannot be split. Negative heights, which mark top-down rows, are turned away because
    // the decoder reads rows bottom-up.
    if (width <= 0 || width > kLargestSide || doubledHeight <= 0 || doubledHeight % 2 != 0 ||
        doubledHeight / 2 > kLargestSide)
        return false;
    out.width = width;
    out.height = doubledHeight / 2;
    // A 32-bit image normally has no colour table; one that declares entries
    // has them before the rows.
    out.colourOffset = headerSize + static_cast<uint64_t>(coloursUsed) * 4;
    const uint64_t colourBytes = static_cast<uint64_t>(out.width) * 4 * out.height;
    // Mask rows hold one bit per pixel, padded to 4 bytes: width 48 gives (48 + 31) / 32 = 2
    // words, so 8 bytes a row.
    const uint64_t maskBytes = static_cast<uint64_t>((out.width + 31) / 32) * 4 * out.height;
    return out.colourOffset + colourBytes + maskBytes <= out.size;
}

}  // namespace

PixelBuffer DecodeIcoImage(const uint8_t* data, size_t size) {
    if (!data || size < kDirectorySize) return PixelBuffer();
    if (Read16(data) != 0 || Read16(data + 2) != 1) return PixelBuffer();
    const size_t count = Read16(data + 4);
    // Dividing the bytes left gives the number of whole entries that fit: a 70-byte file has room
    // for (70 - 6) / 16 = 4.
    if (count == 0 || count > (size - kDirectorySize) / kEntrySize) return PixelBuffer();

    ImageEntry best;
    bool found = false;
    for (size_t i = 0; i < count; ++i) {
        ImageEntry entry;
        if (!ReadEntry(data, size, data + kDirectorySize + i * kEntrySize, entry)) continue;
        // Strictly larger, so the first of several entries with equal area is kept.
        if (!found || static_cast<int64_t>(entry.width) * entry.height >
                          static_cast<int64_t>(best.width) * best.height) {
            best = entry;
            found = true;
        }
    }
    if (!found) return PixelBuffer();

    PixelBuffer image;
    image.width = best.width;
    image.height = best.height;
    image.pixels.resize(static_cast<size_t>(best.width) * best.height);
    const uint8_t* colours = data + best.offset + best.colourOffset;
    const size_t colourRow = static_cast<size_t>(best.width) * 4;
    const uint8_t* mask = colours + colourRow * best.height;
    const size_t maskRow = static_cast<size_t>((best.width + 31) / 32) * 4;

    bool anyAlpha = false;
    for (int y = 0; y < best.height; ++y) {
        // Rows are stored bottom row first.
        const uint8_t* row = colours + colourRow * (best.height - 1 - y);
        for (int x = 0; x < best.width; ++x) {
            const uint32_t pixel = Read32(row + static_cast<size_t>(x) * 4);
            anyAlpha = anyAlpha || (pixel >> 24) != 0;
            image.pixels[static_cast<size_t>(y) * best.width + x] = pixel;
        }
    }
    if (!anyAlpha) {
        for (int y = 0; y < best.height; ++y) {
            const uint8_t* row = mask + maskRow * (best.height - 1 - y);
            for (int x = 0; x < best.width; ++x) {
                // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 and
                // shifts by 5.
                const bool transparent = (row[x / 8] >> (7 - x % 8)) & 1;
                uint32_t& pixel = image.pixels[static_cast<size_t>(y) * best.width + x];
                pixel = transparent ? 0 : (pixel | 0xFF000000u);
            }
        }
    }
    return image;
}
