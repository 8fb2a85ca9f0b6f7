#include "services/files/PathExists.h"

#include <windows.h>

namespace rg_Orvane_MingLingJi {

bool PathExists(const std::wstring& path) {
    if (path.empty()) return false;
    std::wstring asked = path;
    if (asked.size() >= 2 && asked.back() == L'\\' && asked[asked.size() - 2] != L':') asked.pop_back();
    if (asked.empty()) return false;
    return GetFileAttributesW(asked.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace rg_Orvane_MingLingJi
