// Helpers the icon cache tests share: record bytes made by hand, the
// program's RCDATA resources, and the cache's process-wide state put back
// around each test.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "components/IconCache.h"

namespace icontest {

using Bytes = std::vector<uint8_t>;

inline void PutLe(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline uint32_t GetLe(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// One record as the file stores it.
inline Bytes Record(uint32_t svgHash, uint32_t width, uint32_t height, uint32_t format, uint32_t background,
                    const Bytes& payload) {
    Bytes out;
    PutLe(out, static_cast<uint32_t>(payload.size()));
    PutLe(out, svgHash);
    PutLe(out, width);
    PutLe(out, height);
    PutLe(out, format);
    if (background) PutLe(out, background);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// Payloads that begin as the formats' file images do.
inline Bytes PngLike(size_t extra) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (size_t i = 0; i < extra; ++i) out.push_back(static_cast<uint8_t>(i * 7));
    return out;
}
inline Bytes BmpLike(size_t size) {
    Bytes out = {'B', 'M'};
    PutLe(out, static_cast<uint32_t>(size));
    while (out.size() < size) out.push_back(0);
    return out;
}
inline Bytes TgaLike(uint16_t width, uint16_t height) {
    Bytes out(18, 0);
    out[2] = 2;
    out[12] = static_cast<uint8_t>(width);
    out[13] = static_cast<uint8_t>(width >> 8);
    out[14] = static_cast<uint8_t>(height);
    out[15] = static_cast<uint8_t>(height >> 8);
    out[16] = 32;
    out.resize(18 + 4u * width * height, 0x55);
    return out;
}

inline Bytes ResourceBytes(int id) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const auto* data = static_cast<const uint8_t*>(loaded ? LockResource(loaded) : nullptr);
    return data ? Bytes(data, data + SizeofResource(module, found)) : Bytes();
}

inline Bytes ToBytes(const CByteBuffer& buffer) { return Bytes(buffer.Data(), buffer.Data() + buffer.Size()); }

// The program's SVG icons.
inline std::vector<int> ProgramIconIds() {
    std::vector<int> ids = {500, 501, 502, 503};
    for (int id = 506; id <= 520; ++id) ids.push_back(id);
    ids.push_back(523);
    return ids;
}

// Empties the cache and marks its file as read, so nothing in the build
// tree is read or written; everything is put back afterwards.
class IconCacheFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        rg_Orvane_MingLingJi::SetInputBoxWindowCloser(nullptr);
    }
    static void Reset() {
        rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear();
        rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCunHaXi = 0;
        rg_Orvane_MingLingJi::IconCacheFileRead = true;
    }
    static size_t CacheSize() { return rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Size(); }
};

}  // namespace icontest
