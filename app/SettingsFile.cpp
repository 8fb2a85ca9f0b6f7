#include "app/SettingsFile.h"

#include "platform/system/ProgramFile.h"
#include "services/ProgramSettings.h"

std::wstring SettingsFilePath() {
    // The whole module name, not the 260 characters the start method's
    // buffer would hold: a longer path cut there would name another folder.
    return ProgramFolder() + kSettingsFileName;
}

void LoadProgramSettings(const std::wstring& path) {
    // Conversion off: the file is taken as UTF-16LE. A missing or unreadable
    // file leaves the store empty, which is no failure.
    rg_Orvane_MingLingJi::rg_QuanJuPeiZhi.rg_CongWenJianJiaZai(path, 0);
}
