// Logon entries: text values under the current user's Run key.
#pragma once

#include <cstdint>
#include <string>

namespace rg_Orvane_MingLingJi {

// The Run key under HKEY_CURRENT_USER, with its closing backslash.
extern const wchar_t kRunKeyPath[];

// mode 1 writes "\"path\"" (plus " " and the arguments when there are any)
// under name; mode 0 removes it; any other mode tests whether exactly that
// text is stored. An empty path becomes the own executable, an empty name
// the path's file name without extension; both are handed back.
bool rg_CaoZuoXiTongQiDongXiang(int32_t mode, const std::wstring& arguments, std::wstring& path, std::wstring& name);

}  // namespace rg_Orvane_MingLingJi
