#include "services/files/FileIcon.h"

#include <shellapi.h>

namespace rg_Orvane_MingLingJi {

HICON rg_QuWenJianTuBiao(const std::wstring& path, int32_t small) {
    SHFILEINFOW info{};
    const UINT flags = SHGFI_ICON | (small ? SHGFI_SMALLICON : SHGFI_LARGEICON);
    if (!SHGetFileInfoW(path.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof(info), flags)) return nullptr;
    return info.hIcon;
}

}  // namespace rg_Orvane_MingLingJi
