/*
 * Normalises the line breaks of a copy of the caption, then reads that copy line by line until one
 * line still has text once its markup is gone.
 */
#include "text/CaptionText.h"

#include "text/LineEnds.h"
#include "text/LineReader.h"
#include "text/TagFilter.h"
#include "text/TextCommands.h"

namespace rg_Orvane_MingLingJi {

std::wstring rg_QuBiaoQianChunWenBen(const std::wstring& caption) {
    std::wstring copy = caption;
    rg_GuiFanHuanHangFu(copy, L"\r\n");
    rg_OrvaneDouRuYiHangLei reader;
    reader.rg_WenBen = copy;
    reader.rg_ZhiFenGeFu(L"");
    while (reader.rg_DangQianWeiZhi <= reader.rg_ZuiDaWeiZhi) {
        std::wstring line = reader.rg_DuYiHang();
        rg_ShanShouWeiKong(line);
        if (line.empty()) continue;
        rg_GuoLvBiaoQian(line, L"", L"", L"", L"");
        // A line of nothing but markup may be blank by now, so it must be trimmed and tested
        // again.
        rg_ShanShouWeiKong(line);
        if (!line.empty()) return line;
    }
    return std::wstring();
}

}  // namespace rg_Orvane_MingLingJi
