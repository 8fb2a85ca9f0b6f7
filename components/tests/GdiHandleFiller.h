// Takes every free GDI handle of the process (1 x 1 bitmaps) and gives them
// back on request: a way to count the live GDI objects, which Wine's
// GetGuiResources does not report, and to make GDI creation fail.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

class GdiHandleFiller {
public:
    GdiHandleFiller() {
        constexpr size_t kCeiling = 1 << 20;  // far above any system's limit
        while (m_bitmaps.size() < kCeiling) {
            HBITMAP bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
            if (!bitmap) break;
            m_bitmaps.push_back(bitmap);
        }
    }
    ~GdiHandleFiller() { Free(m_bitmaps.size()); }
    GdiHandleFiller(const GdiHandleFiller&) = delete;
    GdiHandleFiller& operator=(const GdiHandleFiller&) = delete;

    size_t Count() const { return m_bitmaps.size(); }
    void Free(size_t count) {
        for (; count > 0 && !m_bitmaps.empty(); --count) {
            DeleteObject(m_bitmaps.back());
            m_bitmaps.pop_back();
        }
    }

private:
    std::vector<HBITMAP> m_bitmaps;
};

// How many more GDI objects the process could make now.
inline size_t FreeGdiHandles() {
    GdiHandleFiller filler;
    return filler.Count();
}
