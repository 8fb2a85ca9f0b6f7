// Kestrum.exe as the end-to-end tests drive it: a copy in a fresh folder
// with a prepared settings file, its windows found by their ids, button
// captions and box texts read from the outside, real clicks through
// xdotool, and files dropped the way the shell drops them.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/listbox/ListBox.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestProcess.h"

namespace e2e {

// Window ids of the main window's children, as app/MainWindow.h gives them
// beside its members.
enum ChildId : int {
    kLogonButton = 101,
    kPicker = 102,
    kChooseButton = 103,
    kPickerButton = 104,
    kList = 105,
    kPathBox = 106,
    kArgumentBox = 107,
    kBanner = 108,
    kAddButton = 109,
    kDeleteButton = 110,
    kStartStopButton = 111,
    kModifyButton = 113,
    kDelayChooser = 114,
    kSectionLabel = 115,
};

// Window ids inside the children, as components/combo/ComboBox.h and
// components/button/Button.h give them beside their members: a combo box's
// edit box, and an owner-drawn button's drawing board, whose text is the
// caption.
inline constexpr int kComboEdit = 101;
inline constexpr int kButtonBoard = 101;

// Window ids of the program list's children.
inline constexpr int kListHeader = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneChaoLieKuang::kHeaderId;
inline constexpr int kListSurface = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneChaoLieKuang::kSurfaceId;

struct ListedProgram {
    std::wstring path;
    std::wstring arguments;
    bool ticked = true;
};

// The text a window holds, asked of its own process; "<no answer>" when it
// does not answer (or there is no window).
std::wstring WindowText(HWND window);
// The window's rectangle on the screen.
RECT ScreenRect(HWND window);
// A left click at the middle of the window (or at an offset from its
// top-left corner), as the user gives it.
bool ClickWindow(HWND window);
bool ClickWindowAt(HWND window, int x, int y);
// Puts a DROPFILES block holding the paths into the window's process and
// posts it WM_DROPFILES, as the shell does after a drag. False when the
// block could not be written there.
bool DropFiles(HWND window, const std::vector<std::wstring>& paths);

class KestrumRun : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The copy's file name ("Kestrum.exe" unless a test names it first).
    void NameCopy(const std::wstring& fileName) { copyName_ = fileName; }
    // The copy of Kestrum.exe in the folder, made at the first call.
    const std::wstring& KestrumCopy();
    // "软件配置.ini" beside the copy.
    std::wstring SettingsFile() const { return dir_.File(L"软件配置.ini"); }
    // Writes the settings file with these rows and the delay choice (-1:
    // none written).
    void PrepareSettings(const std::vector<ListedProgram>& programs, int delayIndex);
    // Starts the copy with the arguments and finds its main window, shown
    // or hidden. False (with a failure) when it does not come up.
    bool Start(const std::wstring& arguments = L"");
    // Waits until the main window is shown (its children are all made by then).
    bool WaitShown(DWORD timeoutMs);
    // Asks the main window to close and waits for the process to end.
    bool Close();

    HWND Main() const { return main_; }
    HWND Child(int id) const { return GetDlgItem(main_, id); }
    // The caption of an owner-drawn button (its drawing board's text).
    std::wstring Caption(int buttonId) const;
    // The text of the path box or the argument box (its edit box's text).
    std::wstring BoxText(int boxId) const;
    // The banner's host slot 1 link: "开机运行" or "关闭开机运行".
    HWND OwnEntryLink() const;
    // The settings file as Kestrum wrote it last (UTF-16 after the mark).
    std::wstring SettingsText() const;

    // A copy of the sleep helper in the folder (made once per name).
    std::wstring Helper(const std::wstring& fileName);

public:
    // Ids of the running processes of a file.
    static std::vector<DWORD> Running(const std::wstring& path);
    // Waits until exactly one process runs the file.
    static bool WaitRunning(const std::wstring& path, DWORD timeoutMs);

protected:

    testsupport::ScopedTempDir dir_;
    std::wstring exe_;
    testsupport::TestProcess process_;
    HWND main_ = nullptr;
    std::vector<std::wstring> helpers_;

private:
    std::wstring copyName_ = L"Kestrum.exe";
};

}  // namespace e2e
