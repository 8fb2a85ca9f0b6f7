#include "services/files/FileSystemPath.h"

#include <windows.h>

namespace rg_Orvane_MingLingJi {

std::wstring ResolvedPath(const std::wstring& path) {
    if (path.empty()) return path;
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return path;
    full.resize(length);
    if (full.size() >= 2 && full.back() == L'\\' && full[full.size() - 2] != L':') full.pop_back();
    return full;
}

std::wstring FileSystemKey(const std::wstring& path) {
    const std::wstring resolved = ResolvedPath(path);
    if (resolved.empty()) return resolved;
    std::wstring folded(resolved.size(), L'\0');
    const int length = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, resolved.c_str(),
                                     static_cast<int>(resolved.size()), folded.data(),
                                     static_cast<int>(folded.size()), nullptr, nullptr, 0);
    if (length <= 0) return resolved;
    folded.resize(static_cast<size_t>(length));
    return folded;
}

}  // namespace rg_Orvane_MingLingJi
