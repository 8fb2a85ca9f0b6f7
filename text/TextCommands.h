// The library's free text commands: trimming, prefixes, de-duplicating,
// sortable numbers, sorting, joining, marker cuts, replacing, integer-array
// length, logical text and leading zeros.
#pragma once

#include <cstdint>
#include <string>

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

// Trims code units up to U+0020, U+00A0 and U+3000 from both ends.
void rg_ShanShouWeiKong(std::wstring& text);
// Drops the first two code units when the prefix is empty or equals them.
void rg_ShanKaiTouLiangZi(std::wstring& text, const std::wstring& prefix);
// First occurrence of each key wins. Without a join separator the items are
// replaced by the kept ones and the result is empty; with one the items stay
// and the kept ones come back joined. `keptCount` (optional) is raised by one
// per kept item.
std::wstring rg_WenBenShuZuQuChong(CTextArray& items, const std::wstring& joinSeparator,
                                   const std::wstring& keySeparator, int32_t* keptCount = nullptr);
double rg_WenBenZhuanPaiXuZhi(const std::wstring& text, bool byteWeights);
// Largest key first; the key is the last non-blank field between any of the
// separator characters.
void rg_WenBenShuZuPaiXu(CTextArray& items, const std::wstring& keySeparatorChars);
// `separator` receives the last random choice when `separatorChoices` is not empty.
std::wstring rg_HeBingWenBenShuZu(const CTextArray& items, std::wstring& separator, bool alwaysSeparate,
                                  bool namesWithoutExtension, bool trimItems, const CTextArray& separatorChoices,
                                  const std::wstring& prefix, const std::wstring& suffix);
// ASCII letter case ignored in the marker searches; `position` becomes the
// index after the right marker, or -2 when a marker was not found.
std::wstring rg_QuZhongJianWenBen(const std::wstring& source, const std::wstring& leftMarker,
                                  const std::wstring& rightMarker, int32_t& position,
                                  CIntArray* leftPositions = nullptr);
// A negative count replaces every occurrence; inserted text is not searched again.
std::wstring rg_ZiWenBenTiHuan(const std::wstring& source, const std::wstring& sought,
                               const std::wstring& replacement, int32_t start, int32_t count);
void rg_ZhiZhengShuShuZuChengYuanShu(CIntArray& values, int32_t count);
std::wstring rg_LuoJiZhuanWenBen(bool value);
std::wstring rg_ZhengShuBuLing(int32_t value, int32_t width);

}  // namespace rg_Orvane_MingLingJi
