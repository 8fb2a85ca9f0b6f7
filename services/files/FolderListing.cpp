#include "services/files/FolderListing.h"

#include <windows.h>

#include "platform/system/UniqueHandle.h"
#include "services/files/PatternPieces.h"

namespace rg_Orvane_MingLingJi {
namespace {

struct FindTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsInvalid(Handle h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { FindClose(h); }
};
using UniqueFind = UniqueHandle<FindTraits>;

}  // namespace

int32_t rg_LieChuWenJian(const std::wstring& folder, const std::wstring& patterns, CTextArray& output,
                         bool foldersOnly) {
    output.clear();
    std::wstring base = folder;
    if (base.empty() || base.back() != L'\\') base.push_back(L'\\');
    if (folder.empty()) return 0;
    const CTextArray pieces = SplitTrimmedPieces(patterns, L'|');
    const bool several = pieces.size() >= 2;
    CTextHashSet listed;
    for (const std::wstring& pattern : pieces) {
        WIN32_FIND_DATAW entry{};
        UniqueFind find(FindFirstFileW((base + pattern).c_str(), &entry));
        if (!find) continue;
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            if (entry.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
            const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            if (isFolder != foldersOnly) continue;
            if (several && !listed.insert(name).second) continue;
            output.push_back(base + name);
        } while (FindNextFileW(find.Get(), &entry));
    }
    return static_cast<int32_t>(output.size());
}

}  // namespace rg_Orvane_MingLingJi
