/*
 * Splits paths by searching for the last separator, without asking the file system; the name and
 * extension functions build on rg_QuWenJianMing with the backslash.
 */
#include "text/PathParts.h"

namespace rg_Orvane_MingLingJi {

namespace {
wchar_t Separator(bool slashMode) { return slashMode ? L'/' : L'\\'; }
}  // namespace

std::wstring rg_QuWenJianMuLu(const std::wstring& path, bool slashMode) {
    const size_t at = path.rfind(Separator(slashMode));
    return at == std::wstring::npos ? std::wstring() : path.substr(0, at);
}

std::wstring rg_QuWenJianMing(const std::wstring& path, bool slashMode) {
    const size_t at = path.rfind(Separator(slashMode));
    return at == std::wstring::npos ? path : path.substr(at + 1);
}

std::wstring rg_QuWenJianZhuMing(const std::wstring& path) {
    std::wstring name = rg_QuWenJianMing(path, false);
    // Searching the name and not the whole path keeps dots in folders out: "C:\a.b\file" stays
    // "file". A name such as ".cfg" gives an empty result.
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos) name.resize(dot);
    return name;
}

std::wstring rg_QuKuoZhanMing(const std::wstring& path) {
    const std::wstring name = rg_QuWenJianMing(path, false);
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

}  // namespace rg_Orvane_MingLingJi
