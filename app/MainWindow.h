// The main window: the program's only top-level form, with the form's
// caption, design client size and icon. Its children, events and handlers
// come with the components they stand on.
#pragma once

#include <cstdint>

#include "platform/win/WinForm.h"

class rg_ZhuChuangKouLei : public Generated<rg_ZhuChuangKouLei, CWinForm> {
public:
    static constexpr char kClassName[] = "rg_ZhuChuangKouLei";
    static constexpr int kDesignClientWidth = 1103;
    static constexpr int kDesignClientHeight = 664;

    rg_ZhuChuangKouLei();

    // Auto-monitor flag: 1 when the program was started with "jk".
    int32_t rg_ZiDongJianKong = 0;

    KESTRUM_MEMBERS(rg_ZiDongJianKong)

    // Design size times the DPI scale, rounded half up.
    int rg_QuSheJiKuanDu() override;
    int rg_QuSheJiGaoDu() override;
};

// The main window's caption before the banner puts the version text in.
inline constexpr wchar_t kMainWindowCaption[] =
    L"Orvane·Kestrum v[版本名称] - 可以拖放exe文件到程序路径框，或者直接拖到列表，列表中exe双击运行，右击打开目录";
