// The folder, file-name, name-without-extension and extension parts of a path.
#pragma once

#include <string>

namespace rg_Orvane_MingLingJi {

// Everything before the last separator ("\", or "/" alone in slash mode);
// empty when the path holds none.
std::wstring rg_QuWenJianMuLu(const std::wstring& path, bool slashMode);
// Everything after the last separator; the whole path when it holds none.
std::wstring rg_QuWenJianMing(const std::wstring& path, bool slashMode);
// The file name (after the last "\") up to its last ".".
std::wstring rg_QuWenJianZhuMing(const std::wstring& path);
// What follows the file name's last "."; empty when it has none.
std::wstring rg_QuKuoZhanMing(const std::wstring& path);

}  // namespace rg_Orvane_MingLingJi
