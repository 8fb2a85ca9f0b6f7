#include "app/MainWindow.h"

#include "platform/win/WinContainer.h"

rg_ZhuChuangKouLei::rg_ZhuChuangKouLei() {
    SetText(kMainWindowCaption);
    // The form's defaults but for the maximise box and a sizable frame.
    m_properties.systemMenu = true;
    m_properties.maximizeBox = true;
    m_properties.minimizeBox = true;
    m_properties.borderStyle = kBorderSizable;
}

int rg_ZhuChuangKouLei::rg_QuSheJiKuanDu() { return ScaleDesignLength(kDesignClientWidth); }

int rg_ZhuChuangKouLei::rg_QuSheJiGaoDu() { return ScaleDesignLength(kDesignClientHeight); }
