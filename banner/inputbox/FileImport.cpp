#include "banner/inputbox/FileImport.h"

#include "platform/win/WinDialogs.h"
#include "services/window/KeyState.h"
#include "text/TextCommands.h"
#include "text/TextFileReader.h"

namespace rg_Orvane_MingLingJi {

const wchar_t kImportFilter[] = L"文本文件(*.txt)|*.txt|网页文件(*.htm;*.html)|*.htm;*.html|全部文件(*.*)|*.*";
const wchar_t kImportContentsTitle[] = L"导入文件内容（按下Ctrl键保留原来内容）：";
const wchar_t kImportPathsTitle[] = L"导入文件路径（按下Ctrl键保留原来内容，按下Alt键提取文件路径中的文件名）：";

namespace {

// The filter's three name and pattern pairs count from one, so 3 is "*.*"; reordering
// kImportFilter means changing this too.
constexpr int kAllFilesEntry = 3;

}  // namespace

std::wstring ImportedContents(const std::wstring& keptText, const CTextArray& files) {
    std::wstring text = keptText;
    for (const std::wstring& file : files) {
        // Kept text "a" and a file holding "b" give "a\r\nb". An empty first file with nothing
        // kept adds nothing, so the next file gets no break before it.
        if (!text.empty()) text += L"\r\n";
        std::wstring charset;
        text += rg_DuRuWenBenWenJian(file, charset);
    }
    return text;
}

std::wstring ImportedPaths(const std::wstring& currentText, const CTextArray& files, bool keepText, bool namesOnly) {
    std::wstring separator = L"\r\n";
    const std::wstring joined =
        rg_HeBingWenBenShuZu(files, separator, true, namesOnly, false, CTextArray(), std::wstring(), std::wstring());
    if (!keepText) return joined;
    return currentText.empty() ? joined : currentText + L"\r\n" + joined;
}

bool RunFileImport(ImportKind kind, HWND owner, std::wstring& text) {
    OpenFileRequest request;
    request.owner = owner;
    request.filter = kImportFilter;
    request.filterIndex = kAllFilesEntry;
    request.multiple = true;
    request.title = kind == ImportKind::Contents ? kImportContentsTitle : kImportPathsTitle;
    CTextArray files;
    if (!ShowOpenFileDialog(request, files)) return false;
    // The keys count as they are when the dialog has closed.
    const bool keep = rg_JianShiFouAnXia(VK_CONTROL);
    if (kind == ImportKind::Contents) {
        text = ImportedContents(keep ? text : std::wstring(), files);
    } else {
        const bool namesOnly = rg_JianShiFouAnXia(VK_MENU);
        text = ImportedPaths(text, files, keep, namesOnly);
    }
    return true;
}

}  // namespace rg_Orvane_MingLingJi
