#include "services/window/TrayHelpers.h"

#include <string>

#include "platform/app/AppProgramTexts.h"
#include "platform/app/WinWait.h"
#include "platform/system/ProgramFile.h"
#include "platform/win/WinDialogs.h"
#include "platform/win/WinForm.h"
#include "services/files/FileIcon.h"
#include "services/settings/ProgramSettings.h"
#include "text/PathParts.h"

namespace rg_Orvane_MingLingJi {

UniqueIcon rg_TuoPanTuBiao;

const wchar_t kTrayTipSuffix[] = L" (点击隐藏和显示)";
const wchar_t kTrayCloseQuestion[] = L"确定要关闭吗？";

void rg_ChuangJianTuoPanTuBiao(CWinForm& form) {
    const std::wstring own = ProgramFilePath();
    const std::wstring path = rg_QuWenJianMuLu(own, false) + L"\\" + rg_QuWenJianMing(own, false);
    rg_TuoPanTuBiao.Reset(rg_QuWenJianTuBiao(path, 1));
    rg_SheZhiTuoPanTiShi(form);
}

std::wstring TrayTip() {
    std::wstring tip = rg_RuanJianBiaoTi() + kTrayTipSuffix;
    if (!rg_QuanJuPeiZhi.rg_MingCheng.empty()) tip = L"[" + rg_QuanJuPeiZhi.rg_MingCheng + L"]" + tip;
    return tip;
}

void rg_SheZhiTuoPanTiShi(CWinForm& form) {
    if (form.HasWindow()) form.SetTrayIcon(rg_TuoPanTuBiao.Get(), TrayTip());
}

void rg_ChuLiTuoPanShiJian(CWinForm& form, int32_t kind) {
    switch (kind) {
    case 1: {
        bool visible;
        if (form.HasWindow()) {
            visible = !IsWindowVisible(form.Hwnd());
            // Shown without activation: a click on the tray icon must not
            // take the keyboard focus from the window the user works in.
            ShowWindow(form.Hwnd(), visible ? SW_SHOWNA : SW_HIDE);
        } else {
            visible = !form.Visible();
            form.SetVisible(visible);
        }
        if (visible) rg_ZhiQianChuangKou(form);
        break;
    }
    case 3:
        if (ShowOwnedMessageBox(form.Hwnd(), kTrayCloseQuestion, rg_RuanJianBiaoTi(), MB_OKCANCEL | MB_ICONQUESTION) ==
            IDOK)
            form.RequestClose();
        break;
    default:
        break;
    }
}

void rg_ZhiQianChuangKou(CWinForm& form) {
    if (!form.HasWindow() || !IsWindowVisible(form.Hwnd())) return;
    if (IsIconic(form.Hwnd())) ShowWindow(form.Hwnd(), SW_SHOWNORMAL);
    const bool wasOnTop = form.m_properties.alwaysOnTop;
    if (wasOnTop) {
        form.SetAlwaysOnTop(false);
        DispatchPendingMessages();
    }
    form.SetAlwaysOnTop(true);
    if (wasOnTop) return;
    DispatchPendingMessages();
    form.SetAlwaysOnTop(false);
}

}  // namespace rg_Orvane_MingLingJi
