#include "app/ProgramFiles.h"

#include "services/files/ShortcutInfo.h"
#include "text/PathParts.h"

std::wstring LowerExtension(const std::wstring& path) {
    std::wstring extension = rg_Orvane_MingLingJi::rg_QuKuoZhanMing(path);
    for (wchar_t& c : extension)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return extension;
}

void ReadShortcut(const std::wstring& path, std::wstring& target, std::wstring& arguments) {
    using rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_KuaiJieFangShiXinXiLei;
    rg_KuaiJieFangShiXinXiLei info;
    rg_KuaiJieFangShiXinXiLei::rg_DuQuKuaiJieFangShi(path, info);
    // Wine's shell counts the terminating zero in a shortcut's string
    // lengths; the texts end where the shell would end them.
    target = info.rg_BenDiMuBiao.c_str();
    arguments = info.rg_MingLingHangCanShu.c_str();
}
