#include "services/window/WindowTitle.h"

#include <cstdlib>

#include "platform/app/AppFrame.h"
#include "platform/win/WinForm.h"
#include "services/window/InformationBox.h"
#include "text/TextCommands.h"

namespace rg_Orvane_MingLingJi {

CWinForm* rg_ZhuChuangKouZhiZhen = nullptr;
std::wstring rg_YuanBiaoTi;

const wchar_t kVersionMarker[] = L"[版本名称]";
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
    return std::wcstod(number.c_str(), nullptr);
}

}  // namespace

void rg_TiHuanBiaoTiBanBenHao(HWND window) {
    const std::wstring title = rg_QuChuangKouWenBen(window);
    if (title.find(kVersionMarker) == std::wstring::npos) return;
    SetWindowTextW(window, rg_ZiWenBenTiHuan(title, kVersionMarker, kVersionText, 0, -1).c_str());
}

std::wstring rg_QuChuangKouWenBen(HWND window) { return ReadWindowText(window); }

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

}  // namespace rg_Orvane_MingLingJi
