#include "services/window/DroppedPaths.h"

#include "platform/win/WinDialogs.h"
#include "services/files/FolderListing.h"
#include "services/window/InformationBox.h"
#include "services/window/KeyState.h"
#include "services/window/WindowTitle.h"
#include "text/PathParts.h"

namespace rg_Orvane_MingLingJi {

const wchar_t kDropFolderQuestion[] =
    L"你的拖放中存在目录，请选择操作：\r\n\r\n选【是】读取目录下的文件\r\n选【否】读取目录及子目录下文件\r\n"
    L"选【取消】忽略目录";

namespace {

void AppendLine(std::wstring& text, const std::wstring& path, bool namesOnly) {
    if (!text.empty()) text += L"\r\n";
    text += namesOnly ? rg_QuWenJianZhuMing(path) : path;
}

// Junctions and symbolic links can point back up the tree; following them
// would recurse without end.
bool IsReparsePoint(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace

void rg_ZhanKaiTuoFangLuJing(int32_t& answer, const CTextArray& paths, std::wstring& text,
                             const std::wstring& patterns, HWND owner, bool namesOnly) {
    for (const std::wstring& path : paths) {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        const bool isFolder = attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY);
        if (!isFolder) {
            AppendLine(text, path, namesOnly);
            continue;
        }
        if (answer == 0) {
            const int result = ShowOwnedMessageBox(owner, kDropFolderQuestion, kInformationCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
            answer = result == IDYES ? 1 : result == IDNO ? 2 : 3;
        }
        if (answer == 3) continue;
        CTextArray files;
        rg_LieChuWenJian(path, patterns, files, false);
        rg_ZhanKaiTuoFangLuJing(answer, files, text, patterns, owner, namesOnly);
        if (answer != 2) continue;
        if (rg_ZhuChuangKouZhiZhen) rg_SheZhiBiaoTiTiShi(L"正在读取子目录：" + path, L"");
        CTextArray folders;
        rg_LieChuWenJian(path, L"*.*", folders, true);
        CTextArray descend;
        for (const std::wstring& folder : folders)
            if (!IsReparsePoint(folder)) descend.push_back(folder);
        rg_ZhanKaiTuoFangLuJing(answer, descend, text, patterns, owner, namesOnly);
    }
}

void rg_TuoFangLuJingZhuanWenBen(std::wstring& text, const CTextArray& paths, const std::wstring& patterns,
                                 HWND owner) {
    text.reserve(text.size() + 50 * paths.size());
    const bool namesOnly = rg_JianShiFouAnXia(VK_CONTROL);
    int32_t answer = 0;
    rg_ZhanKaiTuoFangLuJing(answer, paths, text, patterns, owner, namesOnly);
    if (answer == 2 && rg_ZhuChuangKouZhiZhen) rg_SheZhiBiaoTiTiShi(L"", L"");
}

}  // namespace rg_Orvane_MingLingJi
