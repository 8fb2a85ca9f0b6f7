#include "text/LineReader.h"

#include <algorithm>

namespace rg_Orvane_MingLingJi {

void rg_OrvaneDouRuYiHangLei::rg_ZhiFenGeFu(const std::wstring& separator) {
    if (!separator.empty() && separator != L"\r\n")
        rg_FenGeFu = separator;
    else if (rg_WenBen.find(L"\r\n") != std::wstring::npos)
        rg_FenGeFu = L"\r\n";
    else if (rg_WenBen.find(L'\r') != std::wstring::npos)
        rg_FenGeFu = L"\r";
    else
        rg_FenGeFu = L"\n";
    rg_FenGeFuChangDu = static_cast<int32_t>(rg_FenGeFu.size());
    rg_DangQianWeiZhi = 0;
    rg_ZuiDaWeiZhi = static_cast<int32_t>(rg_WenBen.size()) - 1;
}

std::wstring rg_OrvaneDouRuYiHangLei::rg_DuYiHang(std::wstring* found) {
    if (rg_ZuiDaWeiZhi < rg_DangQianWeiZhi) return std::wstring();
    const int32_t length = static_cast<int32_t>(rg_WenBen.size());
    // The members are public: a caller may have shortened the text or moved
    // the position since the separator was set.
    const int32_t start = std::clamp(rg_DangQianWeiZhi, 0, length);

    if (rg_FenGeFu.empty() || rg_FenGeFuChangDu <= 0) {
        // No separator was ever set: an empty one would match where we stand
        // and the callers' loop would never end. The rest is one line.
        rg_HangWeiWeiZhi = length;
        if (found) found->clear();
        rg_DangQianWeiZhi = std::max(length, rg_ZuiDaWeiZhi + 1);
        return rg_WenBen.substr(static_cast<size_t>(start));
    }

    const size_t at = rg_WenBen.find(rg_FenGeFu, static_cast<size_t>(start));
    if (at == std::wstring::npos) {
        rg_HangWeiWeiZhi = length;
        if (found) found->clear();
    } else {
        rg_HangWeiWeiZhi = static_cast<int32_t>(at);
        if (found) *found = rg_FenGeFu;
    }
    std::wstring line = rg_WenBen.substr(static_cast<size_t>(start), static_cast<size_t>(rg_HangWeiWeiZhi - start));
    rg_DangQianWeiZhi = rg_HangWeiWeiZhi + rg_FenGeFuChangDu;
    return line;
}

}  // namespace rg_Orvane_MingLingJi
