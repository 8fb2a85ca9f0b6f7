// The toolkit's structure base: a fixed-size byte record whose generated
// equality compares the bytes and whose copy copies them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

#include "base/Object.h"

class CStructRecord : public Generated<CStructRecord, CBaseObject> {
public:
    static constexpr char kClassName[] = "CStructRecord";

    CStructRecord() = default;
    // `size` zero bytes.
    explicit CStructRecord(size_t size) : m_bytes(size, 0) {}

    const uint8_t* Data() const { return m_bytes.data(); }
    size_t Size() const { return m_bytes.size(); }
    // Takes up to Size() bytes from `data`; the rest of the record is zeroed.
    void Assign(const uint8_t* data, size_t size);

    KESTRUM_MEMBERS(m_bytes)

protected:
    uint8_t* MutableData() { return m_bytes.data(); }

private:
    std::vector<uint8_t> m_bytes;
};

inline void CStructRecord::Assign(const uint8_t* data, size_t size) {
    std::fill(m_bytes.begin(), m_bytes.end(), 0);
    if (data && size) std::memcpy(m_bytes.data(), data, size < m_bytes.size() ? size : m_bytes.size());
}
