// The main form's title: the version text put into it, the window text, and
// the hint shown after the saved title.
#pragma once

#include <windows.h>

#include <string>

class CWinForm;

namespace rg_Orvane_MingLingJi {

// The form whose title the title hint changes (not owned); nothing in the
// program sets it.
extern CWinForm* rg_ZhuChuangKouZhiZhen;
// That form's title before the first hint; kept once saved.
extern std::wstring rg_YuanBiaoTi;

extern const wchar_t kVersionMarker[];
extern const wchar_t kVersionText[];

// Replaces every "[版本名称]" in the window's title by the version text.
void rg_TiHuanBiaoTiBanBenHao(HWND window);
std::wstring rg_QuChuangKouWenBen(HWND window);
// "saved title - [等待 n 秒后，]hint" on the main-window form; an empty hint
// restores the saved title.
void rg_SheZhiBiaoTiTiShi(const std::wstring& hint, const std::wstring& seconds);

}  // namespace rg_Orvane_MingLingJi
