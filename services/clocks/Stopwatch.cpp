#include "services/clocks/Stopwatch.h"

#include "platform/system/Seams.h"
#include "services/clocks/DurationText.h"

namespace rg_Orvane_MingLingJi {

rg_OrvaneShiJianCeLiangLei rg_QuanJuShiJianCeLiang;

rg_OrvaneShiJianCeLiangLei::rg_OrvaneShiJianCeLiangLei() : m_mark(static_cast<int64_t>(Seams().GetTickCount())) {}

std::wstring rg_OrvaneShiJianCeLiangLei::rg_QuYongShi(const std::wstring& label, bool quiet) {
    const int64_t elapsed = static_cast<int64_t>(Seams().GetTickCount()) - m_mark;
    m_mark = static_cast<int64_t>(Seams().GetTickCount());
    const std::wstring line = label + L"用时 " + rg_ShiChangZhuanWenBen(elapsed, 0, 0);
    if (!quiet && m_outputBox.HasWindow()) {
        HWND box = m_outputBox.Hwnd();
        const int length = GetWindowTextLengthW(box);
        SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(length));
        SendMessageW(box, EM_SCROLLCARET, 0, 0);
        const std::wstring written = line + L"\r\n";
        SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(written.c_str()));
    }
    return line;
}

}  // namespace rg_Orvane_MingLingJi
