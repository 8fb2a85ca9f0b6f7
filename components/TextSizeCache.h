// The process-wide text-measurement cache: per font description text, the
// widths and heights of texts by their 64-bit hash. Entries are only ever
// added; nothing clears it while the program runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

class TextSizeCache {
public:
    enum class Quantity { Width, Height };

    // The index of the description, entered with two new empty maps when it
    // is seen for the first time.
    int32_t FontIndex(const std::wstring& fontText);
    bool HasFont(const std::wstring& fontText) const { return m_fontIndex.count(fontText) != 0; }
    // The stored value of the text hash under the font index, if any.
    bool Find(Quantity quantity, int32_t index, int64_t textHash, int32_t& value) const;
    // Width and height are always stored together.
    void Store(int32_t index, int64_t textHash, int32_t width, int32_t height);

private:
    // Element n of both lists belongs to the description with index n.
    CTextMap<int32_t> m_fontIndex;                // font description text -> index
    std::vector<CIntHashMap<int32_t>> m_widths;   // per index: text hash -> width
    std::vector<CIntHashMap<int32_t>> m_heights;  // per index: text hash -> height
};

// User-interface thread only: the cache has no lock.
extern TextSizeCache rg_ZiTiChiCunHuanCun;

}  // namespace rg_Orvane_MingLingJi
