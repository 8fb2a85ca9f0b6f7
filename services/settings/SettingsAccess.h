// Texts, integers and booleans in the current section of a settings store.
#pragma once

#include <cstdint>
#include <string>

#include "base/Containers.h"
#include "services/settings/SettingsStore.h"

namespace rg_Orvane_MingLingJi {

// The one-character line-break marker (U+001E) that text values store in
// place of "\r\n".
std::wstring rg_QuJiLuFenGeFu();

class rg_OrvanePeiZhiLei : public Generated<rg_OrvanePeiZhiLei, rg_OrvaneNeiCunPeiZhiJiLei> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvanePeiZhiLei";

    // The section every typed operation addresses; callers set it before use.
    std::wstring rg_DangQianJie;
    int32_t rg_BeiYongZhengShu = 0;
    CTextMap<int32_t> rg_BeiYongYingShe;

    std::wstring rg_DuWenBen(const std::wstring& key, const std::wstring& defaultValue);
    bool rg_XieWenBen(const std::wstring& key, const std::wstring& value);
    // Parsed as wcstol does in base 10; out of range clamps to the 32-bit limits.
    int32_t rg_DuZhengShu(const std::wstring& key, int32_t defaultValue);
    bool rg_XieZhengShu(const std::wstring& key, int32_t value);
    // True exactly for "真"; a missing key reads true.
    bool rg_DuLuoJiZhi(const std::wstring& key);
    bool rg_XieLuoJiZhi(const std::wstring& key, int32_t value);

    KESTRUM_MEMBERS(rg_DangQianJie, rg_BeiYongZhengShu, rg_BeiYongYingShe)
};

}  // namespace rg_Orvane_MingLingJi
