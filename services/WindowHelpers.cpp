#include "services/WindowHelpers.h"

#include <shellapi.h>

#include <cstdlib>
#include <vector>

#include "platform/app/AppFrame.h"
#include "platform/app/WinWait.h"
#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"
#include "services/InformationBox.h"
#include "text/TextCommands.h"

namespace rg_Orvane_MingLingJi {

CWinForm* rg_ZhuChuangKouZhiZhen = nullptr;
std::wstring rg_YuanBiaoTi;

const wchar_t kVersionMarker[] = L"[版本名称]";
// Two steps are needed: the outer macro expands KESTRUM_VERSION before the inner one turns it into
// text. With the inner one alone the text would be the macro's name.
#define KESTRUM_TEXT_OF(x) L## #x
#define KESTRUM_TEXT(x) KESTRUM_TEXT_OF(x)
const wchar_t kVersionText[] = KESTRUM_TEXT(KESTRUM_VERSION);  // from the build

namespace {


// The leading decimal number of a text (sign, digits, point, digits); 0 when
// there is none.
double LeadingNumber(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    std::wstring number;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) number.push_back(text[i++]);
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= L'0' && text[i] <= L'9') {
            number.push_back(text[i]);
        } else if (text[i] == L'.' && !point) {
            point = true;
            number.push_back(text[i]);
        } else {
            break;
        }
    }
    // An empty or sign-only text converts to 0. For " 3.5s" the loop has gathered "3.5"; for
    // "1.2.3" it stopped at the second point with "1.2".
    return std::wcstod(number.c_str(), nullptr);
}

}  // namespace

void rg_TiHuanBiaoTiBanBenHao(HWND window) {
    const std::wstring title = rg_QuChuangKouWenBen(window);
    if (title.find(kVersionMarker) == std::wstring::npos) return;
    SetWindowTextW(window, rg_ZiWenBenTiHuan(title, kVersionMarker, kVersionText, 0, -1).c_str());
}

std::wstring rg_QuChuangKouWenBen(HWND window) { return ReadWindowText(window); }

rg_JuXingLei rg_QuChuangKouJuXing(HWND window, int32_t wholeWindow, int32_t relativeToParent) {
    rg_JuXingLei result;
    WINDOWINFO info{};
    info.cbSize = sizeof(info);
    if (!GetWindowInfo(window, &info)) return result;
    const RECT& own = wholeWindow ? info.rcWindow : info.rcClient;
    result = {own.left, own.top, own.right, own.bottom};
    if (!relativeToParent) return result;
    HWND parent = GetParent(window);
    if (!parent) return result;
    WINDOWINFO parentInfo{};
    parentInfo.cbSize = sizeof(parentInfo);
    if (!GetWindowInfo(parent, &parentInfo)) return result;
    const RECT& origin = wholeWindow ? parentInfo.rcWindow : parentInfo.rcClient;
    // Both edges shift by the same origin, so the size stays: left 150 and right 250 in a parent
    // starting at 100 become 50 and 150.
    result.left -= origin.left;
    result.right -= origin.left;
    result.top -= origin.top;
    result.bottom -= origin.top;
    return result;
}

void rg_SheZhiBiaoTiTiShi(const std::wstring& hint, const std::wstring& seconds) {
    if (!rg_ZhuChuangKouZhiZhen) {
        ShowInformation(L"还没有设置主窗口指针，无法设置标题提示");
        return;
    }
    CWinForm& form = *rg_ZhuChuangKouZhiZhen;
    if (rg_YuanBiaoTi.empty()) rg_YuanBiaoTi = form.Text();
    if (!hint.empty()) {
        const std::wstring prefix = LeadingNumber(seconds) > 0 ? L"等待 " + seconds + L" 秒后，" : std::wstring();
        form.SetText(rg_YuanBiaoTi + L" - " + prefix + hint);
    } else if (!rg_YuanBiaoTi.empty()) {
        form.SetText(rg_YuanBiaoTi);
    }
}

HICON rg_QuWenJianTuBiao(const std::wstring& path, int32_t small) {
    SHFILEINFOW info{};
    const UINT flags = SHGFI_ICON | (small ? SHGFI_SMALLICON : SHGFI_LARGEICON);
    if (!SHGetFileInfoW(path.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof(info), flags)) return nullptr;
    return info.hIcon;
}

int32_t rg_DPISuoFang(int32_t length) { return ScaleTruncated(length); }

void rg_YanShi(int64_t milliseconds, const bool* abort) {
    if (milliseconds <= 0) return;
    const DWORD start = Seams().GetTickCount();
    // Unsigned differences stay right across the tick count's wrap.
    while (static_cast<int64_t>(static_cast<DWORD>(Seams().GetTickCount() - start)) < milliseconds &&
           !(abort && *abort)) {
        // Short sleeps keep the thread answering messages, and a handler run here may set *abort,
        // which the loop tests before it sleeps again.
        Sleep(10);
        DispatchPendingMessages();
    }
}

bool rg_JianShiFouAnXia(int32_t virtualKey) {
    // The first reading clears the "pressed since the last query" bit.
    Seams().GetAsyncKeyState(virtualKey);
    return Seams().GetAsyncKeyState(virtualKey) != 0;
}

// Positive fractions go up: 2.0 equals its truncation and stays 2, while 2.25 becomes 3.25 and is
// cut to 3.
int32_t rg_XiangShangQuZheng(double value, bool zeroGivesOne) {
    if (zeroGivesOne && value == 0) return 1;
    const int32_t truncated = static_cast<int32_t>(value);
    if (truncated == value) return truncated;
    return static_cast<int32_t>(value + 1);
}

int32_t rg_HeBingZhengShu(int32_t low, int32_t high) {
    // Masking keeps the sign bits of a negative low half out of the high one: low -1 and high 2
    // give 0x2FFFF.
    return static_cast<int32_t>((static_cast<uint32_t>(low) & 0xFFFF) | ((static_cast<uint32_t>(high) & 0xFFFF) << 16));
}

}  // namespace rg_Orvane_MingLingJi
