#include "services/files/FileDialog.h"

#include "platform/win/WinControl.h"
#include "platform/win/WinDialogs.h"
#include "services/files/PatternPieces.h"

namespace rg_Orvane_MingLingJi {

std::wstring& rg_ShangCiXuanZeLuJing() {
    static std::wstring path;
    return path;
}

std::wstring DefaultExtensionOfFilter(const std::wstring& filter) {
    std::wstring extension;
    const CTextArray pieces = SplitTrimmedPieces(filter, L'|');
    if (pieces.size() >= 2) {
        const CTextArray dotted = SplitTrimmedPieces(pieces[1], L'.');
        if (dotted.size() >= 2) {
            const CTextArray listed = SplitTrimmedPieces(dotted[1], L';');
            if (!listed.empty()) extension = listed[0];
        }
    }
    if (extension.empty() || extension == L"*") extension = L"txt";
    return extension;
}

bool rg_XuanZeWenJian(const CWinControl* owner, std::wstring& path, const std::wstring& filter,
                      const std::wstring& title) {
    OpenFileRequest request;
    request.owner = owner && owner->HasWindow() ? owner->Hwnd() : nullptr;
    request.filter = filter;
    request.filterIndex = 1;
    request.defaultExtension = DefaultExtensionOfFilter(filter);
    request.title = title;
    request.initialFile = path;
    request.multiple = false;
    request.hideReadOnly = true;
    CTextArray chosen;
    if (!ShowOpenFileDialog(request, chosen) || chosen.empty()) {
        rg_ShangCiXuanZeLuJing().clear();
        return false;
    }
    path = chosen[0];
    rg_ShangCiXuanZeLuJing() = chosen[0];
    return true;
}

}  // namespace rg_Orvane_MingLingJi
