// Window, title, DPI, wait, key-state and number helpers.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class CWinForm;

namespace rg_Orvane_MingLingJi {

struct rg_JuXingLei {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const rg_JuXingLei&) const = default;
};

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
// Window (whole != 0) or client rectangle in screen coordinates, or, with
// relative, in the parent's rectangle of the same kind.
rg_JuXingLei rg_QuChuangKouJuXing(HWND window, int32_t wholeWindow, int32_t relativeToParent);
// "saved title - [等待 n 秒后，]hint" on the main-window form; an empty hint
// restores the saved title.
void rg_SheZhiBiaoTiTiShi(const std::wstring& hint, const std::wstring& seconds);
// The shell's icon for the file; the caller owns it. Null when none.
HICON rg_QuWenJianTuBiao(const std::wstring& path, int32_t small);
// length × the DPI scale (at least 1, read once), truncated toward zero.
int32_t rg_DPISuoFang(int32_t length);
// Waits while dispatching this thread's messages; ends early once *abort
// is true.
void rg_YanShi(int64_t milliseconds, const bool* abort = nullptr);
// Whether the key is down now.
bool rg_JianShiFouAnXia(int32_t virtualKey);
int32_t rg_XiangShangQuZheng(double value, bool zeroGivesOne);
int32_t rg_HeBingZhengShu(int32_t low, int32_t high);

}  // namespace rg_Orvane_MingLingJi
