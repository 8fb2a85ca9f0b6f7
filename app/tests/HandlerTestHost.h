// A shown main window for the handler tests, with the program-wide settings
// store bound to a file in a fresh folder, seams that answer message boxes
// and the file dialog and can hold the tick count, and copies of the sleep
// helper under names of the test's choosing. Whatever the window started
// from those copies is killed when the test ends.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "base/Containers.h"
#include "tests/support/MessageBoxSeams.h"
#include "tests/support/ScopedTempDir.h"

namespace handlertest {

class HandlerSeams : public testsupport::MessageBoxSeams {
public:
    // Every message box text, in order.
    std::vector<std::wstring> texts;
    // The tick count: the system's unless held.
    bool holdTick = false;
    DWORD tick = 0;
    // The open-file dialog: its last request, and the answer it gives.
    int dialogs = 0;
    HWND dialogOwner = nullptr;
    std::wstring dialogTitle, dialogFilter;
    std::wstring dialogChoice;  // empty: cancelled
    // Explorer is not started: the parameters of each call are kept.
    std::vector<std::wstring> explorerCalls;
    // Every file handed to the shell, in order.
    std::vector<std::wstring> shellFiles;
    // Files that are only recorded, not opened: a folder or a document would
    // leave Explorer or another program's window behind.
    std::set<std::wstring> recordedOnly;

    int MessageBoxW(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) override;
    DWORD GetTickCount() override { return holdTick ? tick : RealSeams::GetTickCount(); }
    BOOL GetOpenFileNameW(OPENFILENAMEW* request) override;
    INT_PTR ShellExecuteW(HWND owner, const std::wstring& verb, const std::wstring& file,
                          const std::wstring& parameters, const std::wstring& directory, int show) override;
};

struct Row {
    Row(std::wstring rowPath, std::wstring rowArguments = L"", bool rowTicked = true)
        : path(std::move(rowPath)), arguments(std::move(rowArguments)), ticked(rowTicked) {}
    std::wstring path;
    std::wstring arguments;
    bool ticked;
};

class MainWindowHost : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the rows into the settings store, then creates and shows the
    // window, which loads them (a window opened before is destroyed). Delay
    // index -1 leaves the chooser as the layout sets it (2 s).
    void Open(const std::vector<Row>& rows = {}, int delayIndex = -1);
    // A copy of the sleep helper in the test's folder (made once per name).
    std::wstring Helper(const std::wstring& fileName);
    // Ids of the running processes of one of those copies.
    std::vector<DWORD> Running(const std::wstring& path) const;
    // Kills every process of the copies and waits until they are gone.
    void KillHelpers();

    // The handlers as their events call them.
    void Tick();
    void Click(rg_ZhuChuangKouLei::Button& button);
    void Drop(CWinControl& target, const std::vector<std::wstring>& paths);

    // The path and argument boxes, filled as the user fills them.
    void SetBoxes(const std::wstring& path, const std::wstring& arguments);
    std::wstring PathBox() { return window_->rg_LuJingKuang.rg_QuWenBen(); }
    std::wstring ArgumentBox() { return window_->rg_MingLingHangKuang.rg_QuWenBen(); }
    // Whether the window's path set holds the path.
    bool Listed(const std::wstring& path) { return window_->rg_ChengXuLuJingJi.count(path) != 0; }
    // Clicks "添加" and gives the button's caption 200 ms into the click:
    // "已存在" while it waits on a listed path, empty when the click was over
    // before.
    std::wstring ClickAddReadingItsCaption();

    std::wstring Cell(int row, int column) { return List().rg_QuBiaoXiangWenBen(row, column); }
    // Cell 0 of every row, in order.
    std::vector<std::wstring> Names();
    std::wstring State(int row) { return Cell(row, 2); }
    int Rows() { return List().rg_QuBiaoXiangShu(); }
    rg_ZhuChuangKouLei::ListBox& List() { return window_->rg_ChengXuLieBiao; }
    rg_ZhuChuangKouLei& W() { return *window_; }
    // The settings file as the last save wrote it (UTF-16 after the mark).
    std::wstring SettingsText() const;

    // Given to the window as if started with "jk".
    int32_t autoMonitor_ = 0;
    HandlerSeams seams_;
    testsupport::ScopedTempDir dir_;
    std::unique_ptr<rg_ZhuChuangKouLei> window_;
    std::vector<std::wstring> helpers_;
};

}  // namespace handlertest
