// The main window. For now a plain top-level window of its own class with
// the form's caption, design client size and icon; its children, events and
// handlers come with the window toolkit.
#pragma once

#include <windows.h>

#include <cstdint>

#include "base/Object.h"

class rg_ZhuChuangKouLei : public Generated<rg_ZhuChuangKouLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_ZhuChuangKouLei";
    static constexpr int kDesignClientWidth = 1103;
    static constexpr int kDesignClientHeight = 664;
    static constexpr int kIconGroup = 100;

    rg_ZhuChuangKouLei() = default;
    rg_ZhuChuangKouLei(const rg_ZhuChuangKouLei& other);
    rg_ZhuChuangKouLei& operator=(const rg_ZhuChuangKouLei& other);
    ~rg_ZhuChuangKouLei() override;

    // Auto-monitor flag: 1 when the program was started with "jk".
    int32_t rg_ZiDongJianKong = 0;

    KESTRUM_MEMBERS(rg_ZiDongJianKong)

    // Design size times the application's DPI scale, rounded half up.
    int rg_QuSheJiKuanDu() const;
    int rg_QuSheJiGaoDu() const;

    // Creates the window without parent, owner or menu at the system's
    // default position, with the outer size that holds the design client
    // area, and shows it. False when the window could not be made.
    bool CreateAndShow();
    HWND Window() const { return m_window; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    HWND m_window = nullptr;  // owned: destroyed with the object when still there
};

// The main window's caption before the banner puts the version text in.
inline constexpr wchar_t kMainWindowCaption[] =
    L"Orvane·Kestrum v[版本名称] - 可以拖放exe文件到程序路径框，或者直接拖到列表，列表中exe双击运行，右击打开目录";
