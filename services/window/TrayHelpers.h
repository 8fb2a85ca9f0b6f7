// The notification-area icon of a form, its tip and its clicks, and bringing
// a form to the front without activating it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/system/UniqueHandle.h"

class CWinForm;

namespace rg_Orvane_MingLingJi {

// The icon shown in the notification area; replaced only by
// rg_ChuangJianTuoPanTuBiao.
extern UniqueIcon rg_TuoPanTuBiao;

extern const wchar_t kTrayTipSuffix[];
extern const wchar_t kTrayCloseQuestion[];

// The tip: "[name]" (when the settings store has a name), the software
// title and " (点击隐藏和显示)".
std::wstring TrayTip();
// Takes the small shell icon of the own executable and sets the tip.
void rg_ChuangJianTuoPanTuBiao(CWinForm& form);
// Software title + " (点击隐藏和显示)", with "[name]" in front when the
// settings store has a name; applied when the form has a window.
void rg_SheZhiTuoPanTiShi(CWinForm& form);
// 1 (left button released): hide a visible form, show a hidden one without
// activating it; 3 (right button released): ask, and close on OK.
void rg_ChuLiTuoPanShiJian(CWinForm& form, int32_t kind);
// Above all ordinary windows, neither topmost (unless it was) nor activated.
void rg_ZhiQianChuangKou(CWinForm& form);

}  // namespace rg_Orvane_MingLingJi
