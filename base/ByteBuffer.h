// A growable block of bytes with the library's capacity rule.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

class CByteBuffer : public Generated<CByteBuffer, CBaseObject> {
public:
    static constexpr char kClassName[] = "CByteBuffer";
    static constexpr int kDefaultStep = 64;
    static constexpr int kTextStep = 254;

    CByteBuffer() = default;
    explicit CByteBuffer(int growthStep);
    CByteBuffer(const void* data, size_t size);
    CByteBuffer(const CByteBuffer& other);
    CByteBuffer& operator=(const CByteBuffer& other);
    CByteBuffer(CByteBuffer&& other) noexcept;
    CByteBuffer& operator=(CByteBuffer&& other) noexcept;
    ~CByteBuffer() override;

    // Reallocates when the capacity is too small or exceeds the size by more
    // than one step; the new capacity is the size rounded up to the next whole
    // step beyond it. Size 0 frees the data.
    void SetSize(size_t size);
    void Assign(const void* data, size_t size);
    void Append(const void* data, size_t size);
    void Clear() { SetSize(0); }

    uint8_t* Data() { return m_data; }
    const uint8_t* Data() const { return m_data; }
    size_t Size() const { return m_size; }
    size_t Capacity() const { return m_capacity; }
    int GrowthStep() const { return m_step; }
    void SetGrowthStep(int step) { m_step = step > 0 ? step : kDefaultStep; }
    bool Empty() const { return m_size == 0; }
    std::string ToString() const;

    bool rg_XiangDeng(const CByteBuffer& other) const;
    void rg_FuZhi(const CByteBuffer& other);

private:
    uint8_t* m_data = nullptr;
    size_t m_capacity = 0;
    size_t m_size = 0;
    int m_step = kDefaultStep;
};
