/*
 * Keeps text sizes in two parallel lists of maps, one for widths and one for heights, where a font
 * description picks the list position and a text hash the entry.
 */
#include "components/TextSizeCache.h"

namespace rg_Orvane_MingLingJi {

TextSizeCache rg_ZiTiChiCunHuanCun;

int32_t TextSizeCache::FontIndex(const std::wstring& fontText) {
    auto found = m_fontIndex.find(fontText);
    if (found != m_fontIndex.end()) return found->second;
    // Both lists grow together, so one index serves both; Store relies on this when it checks the
    // index against the widths alone.
    m_widths.emplace_back();
    m_heights.emplace_back();
    const auto index = static_cast<int32_t>(m_widths.size() - 1);
    m_fontIndex.emplace(fontText, index);
    return index;
}

// An unknown index or hash returns false and leaves `value` untouched.
bool TextSizeCache::Find(Quantity quantity, int32_t index, int64_t textHash, int32_t& value) const {
    const auto& lists = quantity == Quantity::Width ? m_widths : m_heights;
    if (index < 0 || static_cast<size_t>(index) >= lists.size()) return false;
    const auto& map = lists[static_cast<size_t>(index)];
    auto found = map.find(textHash);
    if (found == map.end()) return false;
    value = found->second;
    return true;
}

void TextSizeCache::Store(int32_t index, int64_t textHash, int32_t width, int32_t height) {
    if (index < 0 || static_cast<size_t>(index) >= m_widths.size()) return;
    // Storing the same hash again overwrites the earlier size.
    m_widths[static_cast<size_t>(index)][textHash] = width;
    m_heights[static_cast<size_t>(index)][textHash] = height;
}

}  // namespace rg_Orvane_MingLingJi
