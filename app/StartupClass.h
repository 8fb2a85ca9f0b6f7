// The program's application class. The frame makes its one instance through
// the class record and runs its start method under the start-up guard.
#pragma once

#include "app/MainWindow.h"
#include "platform/app/AppProgramClasses.h"

class rg_startup_class : public Generated<rg_startup_class, rg_ChuangKouChengXuLei> {
public:
    static constexpr char kClassName[] = "rg_startup_class";

    // The main window; its native window exists only once the start method
    // has made it.
    rg_ZhuChuangKouLei rg_ZhuChuangKou;

    KESTRUM_MEMBERS(rg_ZhuChuangKou)

    // Binds the functions bound by name, reads "jk", sets the program-wide
    // texts, loads the settings and shows the main window; returns 1.
    int rg_QiDong() override;
};

inline constexpr wchar_t kSoftwareTitle[] = L"Orvane·Kestrum";
