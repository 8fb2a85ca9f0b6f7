#include "services/settings/SettingsAccess.h"

#include <climits>
#include <cwchar>

#include "text/TextCommands.h"

namespace rg_Orvane_MingLingJi {

namespace {
constexpr wchar_t kRecordSeparator = 0x001E;
constexpr wchar_t kTrue[] = L"真";
constexpr wchar_t kFalse[] = L"假";
}  // namespace

std::wstring rg_QuJiLuFenGeFu() { return std::wstring(1, kRecordSeparator); }

std::wstring rg_OrvanePeiZhiLei::rg_DuWenBen(const std::wstring& key, const std::wstring& defaultValue) {
    const std::wstring stored = rg_QuPeiZhiXiang(rg_DangQianJie, key, defaultValue);
    std::wstring text;
    text.reserve(stored.size());
    for (wchar_t c : stored) {
        if (c == kRecordSeparator)
            text += L"\r\n";
        else
            text += c;
    }
    return text;
}

bool rg_OrvanePeiZhiLei::rg_XieWenBen(const std::wstring& key, const std::wstring& value) {
    rg_ZhiPeiZhiXiang(rg_DangQianJie, key, rg_ZiWenBenTiHuan(value, L"\r\n", rg_QuJiLuFenGeFu(), 0, -1));
    return true;
}

int32_t rg_OrvanePeiZhiLei::rg_DuZhengShu(const std::wstring& key, int32_t defaultValue) {
    const std::wstring stored = rg_QuPeiZhiXiang(rg_DangQianJie, key, std::to_wstring(defaultValue));
    const long long value = std::wcstoll(stored.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

bool rg_OrvanePeiZhiLei::rg_XieZhengShu(const std::wstring& key, int32_t value) {
    rg_ZhiPeiZhiXiang(rg_DangQianJie, key, std::to_wstring(value));
    return true;
}

bool rg_OrvanePeiZhiLei::rg_DuLuoJiZhi(const std::wstring& key) {
    return rg_QuPeiZhiXiang(rg_DangQianJie, key, kTrue) == kTrue;
}

bool rg_OrvanePeiZhiLei::rg_XieLuoJiZhi(const std::wstring& key, int32_t value) {
    rg_ZhiPeiZhiXiang(rg_DangQianJie, key, value ? kTrue : kFalse);
    return true;
}

}  // namespace rg_Orvane_MingLingJi
