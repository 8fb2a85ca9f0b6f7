/*
 * Converts two Windows structures to and from byte records through Put and Get, which go byte by
 * byte and so need no alignment and do not depend on the machine's byte order. Fields and
 * SetFields of a record must keep the same offsets and widths, or values would land in the wrong
 * field. No offset is checked here: access stays inside the record because its constructor sizes
 * it to kSize.
 */
#include "components/StructRecords.h"

namespace rg_OrvaneMingLingJi_ChangYongJiChengLei {

namespace {

void Put(uint8_t* at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t Get(const uint8_t* at, int bytes) {
    uint32_t value = 0;
    // The cast precedes the shift because a byte of 128 or more moved up by 24 would overflow int.
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(at[i]) << (8 * i);
    return value;
}

}  // namespace

BITMAPINFOHEADER rg_jgBITMAPINFOHEADERwtxxt::Fields() const {
    const uint8_t* p = Data();
    BITMAPINFOHEADER h{};
    h.biSize = Get(p, 4);
    h.biWidth = static_cast<LONG>(Get(p + 4, 4));
    // The sign survives the trip: a height of -2 is stored as FE FF FF FF, and the cast makes it
    // -2 again.
    h.biHeight = static_cast<LONG>(Get(p + 8, 4));
    h.biPlanes = static_cast<WORD>(Get(p + 12, 2));
    h.biBitCount = static_cast<WORD>(Get(p + 14, 2));
    h.biCompression = Get(p + 16, 4);
    h.biSizeImage = Get(p + 20, 4);
    h.biXPelsPerMeter = static_cast<LONG>(Get(p + 24, 4));
    h.biYPelsPerMeter = static_cast<LONG>(Get(p + 28, 4));
    h.biClrUsed = Get(p + 32, 4);
    h.biClrImportant = Get(p + 36, 4);
    return h;
}

void rg_jgBITMAPINFOHEADERwtxxt::SetFields(const BITMAPINFOHEADER& h) {
    uint8_t* p = MutableData();
    Put(p, h.biSize, 4);
    Put(p + 4, static_cast<uint32_t>(h.biWidth), 4);
    Put(p + 8, static_cast<uint32_t>(h.biHeight), 4);
    Put(p + 12, h.biPlanes, 2);
    Put(p + 14, h.biBitCount, 2);
    Put(p + 16, h.biCompression, 4);
    Put(p + 20, h.biSizeImage, 4);
    Put(p + 24, static_cast<uint32_t>(h.biXPelsPerMeter), 4);
    Put(p + 28, static_cast<uint32_t>(h.biYPelsPerMeter), 4);
    Put(p + 32, h.biClrUsed, 4);
    Put(p + 36, h.biClrImportant, 4);
}

RECT rg_JieGouRECTJuXing::Fields() const {
    const uint8_t* p = Data();
    return RECT{static_cast<LONG>(Get(p, 4)), static_cast<LONG>(Get(p + 4, 4)), static_cast<LONG>(Get(p + 8, 4)),
                static_cast<LONG>(Get(p + 12, 4))};
}

void rg_JieGouRECTJuXing::SetFields(const RECT& r) {
    uint8_t* p = MutableData();
    Put(p, static_cast<uint32_t>(r.left), 4);
    Put(p + 4, static_cast<uint32_t>(r.top), 4);
    Put(p + 8, static_cast<uint32_t>(r.right), 4);
    Put(p + 12, static_cast<uint32_t>(r.bottom), 4);
}

}  // namespace rg_OrvaneMingLingJi_ChangYongJiChengLei
