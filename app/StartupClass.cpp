#include "app/StartupClass.h"

#include <windows.h>

#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include "app/UsageText.h"
#include "platform/app/AppProgramTexts.h"
#include "platform/system/BoundFunctions.h"

int rg_startup_class::rg_QiDong() {
    // A missing library or function throws; the start-up guard reports it.
    BindFunctions();

    if (IsAutoMonitorCommandLine(GetCommandLineW())) rg_ZhuChuangKou.rg_ZiDongJianKong = 1;

    const std::wstring usage = BuildUsageText();
    rg_RuanJianBiaoTi() = kSoftwareTitle;
    rg_ShiYongShuoMingWenBen() = usage;

    LoadProgramSettings(SettingsFilePath());

    // The first form shown becomes the main window the message loop lives by.
    rg_ZhuChuangKou.ShowForm();
    return 1;
}
