// The shell's icon for a file.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace rg_Orvane_MingLingJi {

// The shell's large or small icon for the file; the caller owns it. Null
// when none.
HICON rg_QuWenJianTuBiao(const std::wstring& path, int32_t small);

}  // namespace rg_Orvane_MingLingJi
