/*
 * Implements an owning byte block whose storage comes from KestrumAllocate and goes back through
 * KestrumFree. Copying, assigning and appending all reach SetSize, which alone allocates storage;
 * moving hands the pointer over instead. Data, capacity and size change together: size 0 means a
 * null pointer and zero capacity, so readers test the size before touching the data.
 */
#include "base/ByteBuffer.h"

#include <cstdlib>
#include <cstring>

#include "base/Memory.h"

CByteBuffer::CByteBuffer(int growthStep) { SetGrowthStep(growthStep); }

CByteBuffer::CByteBuffer(const void* data, size_t size) { Assign(data, size); }

CByteBuffer::CByteBuffer(const CByteBuffer& other) : Generated(other) {
    // The step must be in place before Assign, because SetSize rounds the capacity with it.
    m_step = other.m_step;
    Assign(other.m_data, other.m_size);
}

CByteBuffer& CByteBuffer::operator=(const CByteBuffer& other) {
    rg_FuZhi(other);
    return *this;
}

CByteBuffer::CByteBuffer(CByteBuffer&& other) noexcept : Generated(other) {
    m_data = other.m_data;
    m_capacity = other.m_capacity;
    m_size = other.m_size;
    m_step = other.m_step;
    other.m_data = nullptr;
    other.m_capacity = other.m_size = 0;
}

CByteBuffer& CByteBuffer::operator=(CByteBuffer&& other) noexcept {
    if (this != &other) {
        CBaseObject::rg_FuZhi(other);
        KestrumFree(m_data);
        m_data = other.m_data;
        m_capacity = other.m_capacity;
        m_size = other.m_size;
        m_step = other.m_step;
        other.m_data = nullptr;
        other.m_capacity = other.m_size = 0;
    }
    return *this;
}

CByteBuffer::~CByteBuffer() { KestrumFree(m_data); }

void CByteBuffer::SetSize(size_t size) {
    if (size == 0) {
        KestrumFree(m_data);
        m_data = nullptr;
        m_capacity = m_size = 0;
        return;
    }
    const size_t step = static_cast<size_t>(m_step);
    if (m_capacity < size || m_capacity - size > step) {
        // With step 64, size 64 gives (64 / 64 + 1) * 64 = 128. Falling to 63 then leaves 65 spare
        // bytes, more than one step, so a block of 64 replaces it.
        const size_t capacity = (size / step + 1) * step;
        auto* data = static_cast<uint8_t*>(KestrumAllocate(capacity));
        if (m_data) std::memcpy(data, m_data, m_size < size ? m_size : size);
        KestrumFree(m_data);
        m_data = data;
        m_capacity = capacity;
    }
    m_size = size;
}

void CByteBuffer::Assign(const void* data, size_t size) {
    // Assigning a buffer's own start only resizes it: SetSize carries the kept bytes over, whereas
    // a later memcpy could read from the freed block.
    if (data && data == m_data) {
        SetSize(size);
        return;
    }
    SetSize(size);
    if (size) std::memcpy(m_data, data, size);
}

void CByteBuffer::Append(const void* data, size_t size) {
    if (!size) return;
    const size_t old = m_size;
    // The source may lie inside this buffer.
    if (data >= m_data && data < m_data + m_size) {
        // SetSize may free the block that data points into, so the source is saved before growing.
        CByteBuffer copy(data, size);
        SetSize(old + size);
        std::memcpy(m_data + old, copy.Data(), size);
        return;
    }
    SetSize(old + size);
    std::memcpy(m_data + old, data, size);
}

std::string CByteBuffer::ToString() const {
    return m_size ? std::string(reinterpret_cast<const char*>(m_data), m_size) : std::string();
}

bool CByteBuffer::rg_XiangDeng(const CByteBuffer& other) const {
    return CBaseObject::rg_XiangDeng(other) && m_size == other.m_size &&
           (m_size == 0 || std::memcmp(m_data, other.m_data, m_size) == 0);
}

void CByteBuffer::rg_FuZhi(const CByteBuffer& other) {
    if (this == &other) return;
    CBaseObject::rg_FuZhi(other);
    m_step = other.m_step;
    Assign(other.m_data, other.m_size);
}
