// The toolkit's dialogs: the open-file dialog, popup menus at the cursor and
// message boxes with the owner and focus rule.
#pragma once

#include <windows.h>

#include <string>

#include "base/Containers.h"

struct OpenFileRequest {
    HWND owner = nullptr;      // null: no owner window
    std::wstring filter;       // "description|pattern|description|pattern..."
    int filterIndex = 1;       // 1-based, as the dialog counts
    std::wstring defaultExtension;
    std::wstring title;        // empty: the dialog's own
    std::wstring initialFile;  // empty: none
    std::wstring initialFolder;
    bool multiple = false;
    bool hideReadOnly = true;
};

// The dialog's filter form of a "|"-separated text: each "|" a NUL and the
// closing double NUL added when missing. The result holds embedded NULs.
std::wstring BuildDialogFilter(const std::wstring& filter);

// The full paths in a file dialog's answer buffer: one NUL-terminated path,
// or (several chosen) the folder, then each file name, each NUL-terminated,
// ending in a double NUL. `fileOffset` is the dialog's nFileOffset: several
// were chosen only when it points just past the first NUL; a single path may
// be followed by the tail of a longer initial name. Nothing past
// `length` characters is read.
CTextArray ParseOpenFileBuffer(const wchar_t* buffer, size_t length, size_t fileOffset);

// Shows the open-file dialog (through the seams); true with the chosen full
// paths in `files` (cleared first) when the user chose at least one.
bool ShowOpenFileDialog(const OpenFileRequest& request, CTextArray& files);

// Shows `menu` at the cursor position for owner. With returnCommand the
// chosen item's id is returned (0 for none); otherwise the choice reaches the
// owner as WM_COMMAND and the result is non-zero when the menu was shown.
int ShowPopupMenuAtCursor(HWND owner, HMENU menu, bool returnCommand);
// The same with the menu's top-left corner at a screen point.
int ShowPopupMenuAt(HWND owner, HMENU menu, POINT at, bool returnCommand);

// The owner a message box gets: the calling form's window when there is one,
// else the main window, else the active window, else the desktop.
HWND MessageBoxOwner(HWND callingWindow);
// A message box (through the seams) owned by MessageBoxOwner(callingWindow);
// keyboard focus returns afterwards to the window that had it.
int ShowOwnedMessageBox(HWND callingWindow, const std::wstring& text, const std::wstring& caption, UINT type);
