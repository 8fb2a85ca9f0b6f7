// Cuts a text into lines at a given or detected separator, one line per read.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

namespace rg_Orvane_MingLingJi {

// Callers assign rg_WenBen, call rg_ZhiFenGeFu, then read while
// rg_DangQianWeiZhi <= rg_ZuiDaWeiZhi (an empty line is an empty text too).
class rg_OrvaneDouRuYiHangLei : public Generated<rg_OrvaneDouRuYiHangLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneDouRuYiHangLei";

    int32_t rg_DangQianWeiZhi = 0;
    std::wstring rg_WenBen;
    std::wstring rg_FenGeFu;
    int32_t rg_ZuiDaWeiZhi = 0;
    int32_t rg_FenGeFuChangDu = 0;
    int32_t rg_HangWeiWeiZhi = 0;

    // An empty separator or "\r\n" detects CR LF, else CR, else LF from the
    // text; restarts at 0 and takes the last index from the current text.
    void rg_ZhiFenGeFu(const std::wstring& separator);
    // The next line without its separator; `found` (when given) receives the
    // separator that closed it, or empty when the line ran to the end.
    std::wstring rg_DuYiHang(std::wstring* found = nullptr);

    KESTRUM_MEMBERS(rg_DangQianWeiZhi, rg_WenBen, rg_FenGeFu, rg_ZuiDaWeiZhi, rg_FenGeFuChangDu,
                    rg_HangWeiWeiZhi)
};

}  // namespace rg_Orvane_MingLingJi
