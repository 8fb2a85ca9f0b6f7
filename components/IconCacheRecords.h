// The records of the icon cache buffer and of "Orvane.svgs": payload length,
// key (SVG hash, width, height, format and, when not 0, the background) and
// the encoded picture, all integers little-endian, nothing before, between
// or after the records.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rg_Orvane_MingLingJi {

constexpr size_t kIconKeyBytes = 16;
constexpr size_t kIconKeyWithBackgroundBytes = 20;

struct IconRecordView {
    size_t offset = 0;         // of the length field
    size_t keyLength = 0;      // 16 or 20
    size_t payloadOffset = 0;
    size_t payloadLength = 0;
    size_t End() const { return payloadOffset + payloadLength; }
};

// The record that starts at `offset`. The file does not say whether a key
// holds a background, so the reading is the one whose payload is what the
// key's format says (a PNG, BMP or TGA file image) or, for an empty payload,
// the one after which the following records read cleanly. False at the end,
// for a record cut short and for bytes that are no record.
bool ReadIconRecord(const uint8_t* data, size_t size, size_t offset, IconRecordView& record);

// The first record whose key equals `key`, found by walking the records
// from the start; the walk ends at the first byte that is no whole record.
bool FindIconRecord(const uint8_t* data, size_t size, const uint8_t* key, size_t keyLength, IconRecordView& record);

// How many leading bytes are whole records.
size_t WholeIconRecordBytes(const uint8_t* data, size_t size);

}  // namespace rg_Orvane_MingLingJi
