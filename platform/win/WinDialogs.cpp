/*
 * Turns plain strings into what the Win32 dialog calls expect and their answers back again. An
 * open-file request passes through the filter builder, the system dialog and then the buffer
 * parser, which needs the same buffer and the file offset the dialog wrote. Menus and message
 * boxes depend on window state instead: which window is in front, which one owns the box and which
 * one had the focus.
 */
#include "platform/win/WinDialogs.h"

#include <commdlg.h>

#include <vector>

#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"

namespace {

// Room for many chosen files: the dialog fails with FNERR_BUFFERTOOSMALL
// rather than overrun it.
constexpr size_t kMultiSelectBufferLength = 65536;
constexpr size_t kSingleBufferLength = 4096;

}  // namespace

std::wstring BuildDialogFilter(const std::wstring& filter) {
    std::wstring result = filter;
    if (result.size() < 2 || result.compare(result.size() - 2, 2, L"||") != 0) {
        // A text that ends in one bar needs just one more, so "a|b" and "a|b|" both become
        // "a|b||".
        if (!result.empty() && result.back() == L'|')
            result += L'|';
        else
            result += L"||";
    }
    for (wchar_t& c : result)
        if (c == L'|') c = L'\0';
    return result;
}

CTextArray ParseOpenFileBuffer(const wchar_t* buffer, size_t length, size_t fileOffset) {
    CTextArray files;
    size_t end = 0;
    while (end < length && buffer[end] != L'\0') ++end;
    if (end == 0) return files;
    // Several: the file names start right after the folder's own NUL.
    const bool several = fileOffset == end + 1 && fileOffset < length;
    // For "C:\d", NUL, "a.txt" the first NUL is at 4, so offset 5 means several files. For
    // "C:\d\a.txt" the first NUL is at 10, so the same offset means one path.
    if (!several) {
        files.emplace_back(buffer, end);
        return files;
    }
    std::wstring folder(buffer, end);
    // A drive root such as "C:\" already ends in a backslash. The folder is not empty here, so
    // back() is valid.
    if (folder.back() != L'\\') folder += L'\\';
    size_t start = fileOffset;
    // An empty name is the second NUL of the pair that ends the list.
    while (start < length && buffer[start] != L'\0') {
        end = start;
        while (end < length && buffer[end] != L'\0') ++end;
        files.push_back(folder + std::wstring(buffer + start, end - start));
        start = end + 1;
    }
    return files;
}

bool ShowOpenFileDialog(const OpenFileRequest& request, CTextArray& files) {
    files.clear();
    const std::wstring filter = BuildDialogFilter(request.filter);
    std::vector<wchar_t> buffer(request.multiple ? kMultiSelectBufferLength : kSingleBufferLength, L'\0');
    // The buffer starts zeroed and its last character is left alone, so a cut initial name still
    // ends in NUL.
    request.initialFile.copy(buffer.data(), buffer.size() - 1);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = request.owner;
    dialog.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(request.filterIndex);
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
    dialog.lpstrInitialDir = request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
    dialog.lpstrDefExt = request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
    if (request.hideReadOnly) dialog.Flags |= OFN_HIDEREADONLY;
    // OFN_EXPLORER makes a multiple answer NUL-separated, the form ParseOpenFileBuffer splits.
    if (request.multiple) dialog.Flags |= OFN_ALLOWMULTISELECT | OFN_EXPLORER;
    if (!Seams().GetOpenFileNameW(&dialog)) return false;
    files = ParseOpenFileBuffer(buffer.data(), buffer.size(), dialog.nFileOffset);
    return !files.empty();
}

int ShowPopupMenuAtCursor(HWND owner, HMENU menu, bool returnCommand) {
    return ShowPopupMenuAt(owner, menu, Seams().GetCursorPos(), returnCommand);
}

int ShowPopupMenuAt(HWND owner, HMENU menu, POINT at, bool returnCommand) {
    if (!menu) return 0;
    // Without the owner in front the menu does not close when the user
    // clicks elsewhere.
    if (owner) SetForegroundWindow(owner);
    UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON;
    if (returnCommand) flags |= TPM_RETURNCMD | TPM_NONOTIFY;
    const BOOL result = TrackPopupMenu(menu, flags, at.x, at.y, 0, owner, nullptr);
    // Gives the owner's queue a message after the menu, without which the next menu may close as
    // soon as it opens.
    if (owner) PostMessageW(owner, WM_NULL, 0, 0);
    return static_cast<int>(result);
}

HWND MessageBoxOwner(HWND callingWindow) {
    if (callingWindow && IsWindow(callingWindow)) {
        if (CWinForm* form = FormOfWindow(callingWindow)) return form->Hwnd();
        return GetAncestor(callingWindow, GA_ROOT);
    }
    if (HWND main = MainFormWindow()) return main;
    if (HWND active = GetActiveWindow()) return active;
    return GetDesktopWindow();
}

int ShowOwnedMessageBox(HWND callingWindow, const std::wstring& text, const std::wstring& caption, UINT type) {
    // Read before the box takes the focus. The box runs its own message loop, in which this window
    // may be destroyed, hence the IsWindow check afterwards.
    HWND focus = GetFocus();
    const int answer = Seams().MessageBoxW(MessageBoxOwner(callingWindow), text, caption, type);
    if (focus && IsWindow(focus)) SetFocus(focus);
    return answer;
}
