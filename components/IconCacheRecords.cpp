/*
 * Walks a buffer of icon records laid end to end: a 4-byte payload length, a key of 16 bytes or of
 * 20 with a background, then the picture. Nothing in a record states its key length, so ReadRecord
 * infers it from where the payload looks like an image, or, for an empty payload, from which
 * reading lets the following records parse. Searching and measuring both step from one record's
 * end to the next and stop at the first that cannot be read.
 */
#include "components/IconCacheRecords.h"

#include <cstring>
#include <initializer_list>

namespace rg_Orvane_MingLingJi {

namespace {

// How deep the reading of empty payloads looks ahead.
constexpr int kLookAhead = 3;

uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint32_t U16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }

// Whether `payload` starts as a file image of the format.
bool LooksLike(const uint8_t* payload, size_t length, uint32_t format, uint32_t width, uint32_t height,
               bool checkBmpSize) {
    // PNG and BMP are known by their first bytes. TGA has no such signature, so its image type and
    // its 16-bit width and height are compared with the key instead.
    switch (format) {
        case 0:
            return length >= 8 && std::memcmp(payload, "\x89PNG\r\n\x1A\n", 8) == 0;
        case 1:
            return length >= 26 && payload[0] == 'B' && payload[1] == 'M' && (!checkBmpSize || U32(payload + 2) == length);
        case 2: {
            if (length < 18 || payload[1] > 1) return false;
            const uint8_t type = payload[2];
            const bool known = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
            return known && U16(payload + 12) == (width & 0xFFFF) && U16(payload + 14) == (height & 0xFFFF);
        }
        default:
            return false;
    }
}

// Declared ahead because it and CleanRecordsAt call each other; the falling depth ends the
// recursion.
bool ReadRecord(const uint8_t* data, size_t size, size_t offset, IconRecordView& record, int depth);

// How many records read cleanly from `offset` on, up to `count`; the end of
// the bytes counts as all of them.
int CleanRecordsAt(const uint8_t* data, size_t size, size_t offset, int count, int depth) {
    for (int done = 0; done < count; ++done) {
        // Reaching the exact end earns the full count: one clean record and then the end scores 3
        // of 3, not 1.
        if (offset == size) return count;
        IconRecordView next;
        if (!ReadRecord(data, size, offset, next, depth)) return done;
        offset = next.End();
    }
    return count;
}

bool ReadRecord(const uint8_t* data, size_t size, size_t offset, IconRecordView& record, int depth) {
    // The offset is tested first, since the unsigned subtraction would wrap if it lay past the
    // end.
    if (offset > size || size - offset < 4 + kIconKeyBytes) return false;
    const uint8_t* p = data + offset;
    const int32_t length = static_cast<int32_t>(U32(p));
    if (length < 0) return false;
    const size_t left = size - offset;
    const size_t payload = static_cast<size_t>(length);
    const uint32_t width = U32(p + 8), height = U32(p + 12), format = U32(p + 16);
    const bool shortFits = payload <= left - 4 - kIconKeyBytes;
    // The size test must come first: it guards both the read of the background and the
    // subtraction. A zero background rules the long key out, because the cache writes that key
    // only for a nonzero one.
    const bool longFits = left >= 4 + kIconKeyWithBackgroundBytes && U32(p + 20) != 0 &&
                          payload <= left - 4 - kIconKeyWithBackgroundBytes;
    auto take = [&](size_t keyLength) {
        record.offset = offset;
        record.keyLength = keyLength;
        record.payloadOffset = offset + 4 + keyLength;
        record.payloadLength = payload;
        return true;
    };
    if (payload > 0) {
        const uint8_t* shortPayload = p + 4 + kIconKeyBytes;
        const uint8_t* longPayload = p + 4 + kIconKeyWithBackgroundBytes;
        // Both key lengths are tried with the BMP size field matching before either is accepted
        // without it, so an exact long-key match beats a loose short-key one.
        for (bool strict : {true, false}) {
            if (shortFits && LooksLike(shortPayload, payload, format, width, height, strict)) return take(kIconKeyBytes);
            if (longFits && LooksLike(longPayload, payload, format, width, height, strict))
                return take(kIconKeyWithBackgroundBytes);
        }
        return false;
    }
    // An empty payload (a picture that could not be drawn): the 4 bytes
    // after the short key are either a background or the next record.
    if (!longFits) return shortFits && take(kIconKeyBytes);
    if (!shortFits) return take(kIconKeyWithBackgroundBytes);
    if (depth <= 0) return take(kIconKeyBytes);
    // If the 4 bytes are really the next record's length, say 500, the long reading starts 4 bytes
    // late and usually fails early, while the short one goes on. A tie goes to the short key.
    const int asShort = CleanRecordsAt(data, size, offset + 4 + kIconKeyBytes, kLookAhead, depth - 1);
    const int asLong = CleanRecordsAt(data, size, offset + 4 + kIconKeyWithBackgroundBytes, kLookAhead, depth - 1);
    return take(asLong > asShort ? kIconKeyWithBackgroundBytes : kIconKeyBytes);
}

}  // namespace

bool ReadIconRecord(const uint8_t* data, size_t size, size_t offset, IconRecordView& record) {
    return data && ReadRecord(data, size, offset, record, kLookAhead);
}

// A linear search in which the first match wins. The key lengths must agree too, so a request
// without a background does not match a record that has one.
bool FindIconRecord(const uint8_t* data, size_t size, const uint8_t* key, size_t keyLength, IconRecordView& record) {
    size_t offset = 0;
    IconRecordView current;
    while (ReadIconRecord(data, size, offset, current)) {
        if (current.keyLength == keyLength && std::memcmp(data + offset + 4, key, keyLength) == 0) {
            record = current;
            return true;
        }
        offset = current.End();
    }
    return false;
}

// With records ending at 120 and 300 in a 310-byte buffer the result is 300, as 10 bytes are too
// few for a record. Null or empty data gives 0.
size_t WholeIconRecordBytes(const uint8_t* data, size_t size) {
    size_t offset = 0;
    IconRecordView current;
    while (ReadIconRecord(data, size, offset, current)) offset = current.End();
    return offset;
}

}  // namespace rg_Orvane_MingLingJi
