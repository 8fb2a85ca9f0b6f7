#include "services/processes/Launcher.h"

#include <windows.h>

#include "platform/system/Seams.h"
#include "platform/win/WinWebAddress.h"
#include "services/window/InformationBox.h"
#include "text/TextCommands.h"

namespace rg_Orvane_MingLingJi {

const wchar_t kSearchFullHost[] = L"www.search.example";
const wchar_t kSearchShortHost[] = L"search.example";

bool rg_DaKaiDiZhi(const std::wstring& address, const std::wstring& parameters) {
    if (address.find(L"://") != std::wstring::npos) {
        const std::wstring fullHost = std::wstring(L"://") + kSearchFullHost + L"/";
        const std::wstring shortHost = std::wstring(L"://") + kSearchShortHost + L"/";
        const std::wstring web = rg_ZiWenBenTiHuan(address, fullHost, shortHost, 0, -1);
        OpenWebAddress(web, SW_SHOWNORMAL);
        return true;
    }
    const INT_PTR result = Seams().ShellExecuteW(nullptr, L"Open", address, parameters, L"", SW_SHOWNORMAL);
    if (result > 32) return true;
    Seams().SetClipboardText(address);
    ShowInformation(L"打开失败：" + address + L"\r\n\r\n已将该地址复制，请手动到" + L"我的电脑" + L"粘贴打开！");
    return false;
}

bool rg_DingWeiWenJian(const std::wstring& path) {
    return rg_DaKaiDiZhi(L"explorer.exe", std::wstring(L"/n") + L"," + L"/select," + L"\"" + path + L"\"");
}

}  // namespace rg_Orvane_MingLingJi
