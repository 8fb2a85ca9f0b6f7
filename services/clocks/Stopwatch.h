// A stopwatch of milliseconds since a mark that can write its readings as
// lines into an edit box.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"
#include "platform/controls/CtlEdit.h"

namespace rg_Orvane_MingLingJi {

class rg_OrvaneShiJianCeLiangLei : public Generated<rg_OrvaneShiJianCeLiangLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneShiJianCeLiangLei";

    rg_OrvaneShiJianCeLiangLei();

    // Without a window until its owner gives it one.
    CEditBox m_outputBox;
    // The tick count of construction or of the last reading; restart the
    // stopwatch by storing the current tick count here.
    int64_t m_mark = 0;

    KESTRUM_MEMBERS(m_outputBox, m_mark)

    // label + "用时 " + the rounded duration since the mark; restarts the
    // stopwatch. Unless quiet, the line is also appended to the output box.
    std::wstring rg_QuYongShi(const std::wstring& label, bool quiet);
};

// The program-wide stopwatch.
extern rg_OrvaneShiJianCeLiangLei rg_QuanJuShiJianCeLiang;

}  // namespace rg_Orvane_MingLingJi
