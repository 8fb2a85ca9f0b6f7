// Kestrum.exe started beside a prepared "软件配置.ini": its window shows the
// stored rows, as a user reads them (the check boxes on the screen, the path
// and argument boxes filled by a click on each row), and closing it writes
// the list back; also when an editor saved the file as UTF-8.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e/KestrumE2e.h"

using namespace e2e;
using namespace testsupport;

namespace {

constexpr DWORD kStartTimeoutMs = 30000;
// What the list draws a row's check box with, as the screen shows it
// (0x00RRGGBB): a blue frame, filled red when ticked.
constexpr uint32_t kBoxFrame = 0x0000FF;
constexpr uint32_t kBoxTick = 0xFF0000;

const std::wstring kMarker(1, wchar_t{0x1E});

struct CheckBox {
    int top = 0;     // surface rows
    int bottom = 0;  // one past
    int right = 0;   // one past its frame's last column
    bool ticked = false;
};

// Pixels that are not white in a band of the surface.
int ColouredPixels(const ScreenImage& surface, int left, int right, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right && x < surface.width; ++x) count += surface.At(x, y) != 0xFFFFFF;
    return count;
}

// The rows' check boxes, top to bottom, found in the surface's left strip.
std::vector<CheckBox> CheckBoxesOn(const ScreenImage& surface) {
    std::vector<CheckBox> boxes;
    const int strip = surface.width < 60 ? surface.width : 60;
    bool inBox = false;
    for (int y = 0; y < surface.height; ++y) {
        int frameRight = 0;
        bool tick = false;
        for (int x = 0; x < strip; ++x) {
            if (surface.At(x, y) == kBoxFrame) frameRight = x + 1;
            tick = tick || surface.At(x, y) == kBoxTick;
        }
        const bool frame = frameRight > 0;
        if (frame && !inBox) boxes.push_back(CheckBox{y, y + 1, 0, false});
        if (frame) {
            boxes.back().bottom = y + 1;
            boxes.back().right = std::max(boxes.back().right, frameRight);
            boxes.back().ticked = boxes.back().ticked || tick;
        }
        inBox = frame;
    }
    return boxes;
}

// Waits until the list's surface shows `count` check boxes; the screen shot
// of the surface and the boxes, top to bottom.
bool WaitForCheckBoxes(HWND surface, size_t count, ScreenImage& shot, std::vector<CheckBox>& boxes) {
    const RECT rect = ScreenRect(surface);
    return PumpUntil([&] {
        shot = CaptureScreenRect(rect);
        if (shot.width != rect.right - rect.left) return false;
        boxes = CheckBoxesOn(shot);
        return boxes.size() == count;
    }, kStartTimeoutMs);
}

// A click in the middle of the row of a check box, as the user selects it.
bool ClickRow(HWND surface, const ScreenImage& shot, const CheckBox& box) {
    const RECT rect = ScreenRect(surface);
    return XdoClick(rect.left + shot.width / 2, rect.top + (box.top + box.bottom) / 2);
}

struct StoredRow {
    std::wstring path;
    std::wstring arguments;  // as the argument box shows them
    bool ticked;
};

// Kestrum started beside a settings file the test wrote.
class KestrumWithSettings : public KestrumRun {};

}  // namespace

TEST_F(KestrumWithSettings, WindowShowsTheStoredRowsAndClosingWritesThemBack) {
    const std::wstring missing = dir_.File(L"late\\agent.exe");  // a drive not there yet
    // Written by hand, not as the program writes it: keys out of order, row
    // 3 without its "启用" key (read as ticked), a stale index 4.
    const std::wstring prepared = L"[主界面]\r\n"
                                  L"程序数=4\r\n"
                                  L"组合框检测到未运行时=0\r\n"
                                  L"0_程序路径=C:\\windows\\notepad.exe\r\n"
                                  L"0_启用=真\r\n"
                                  L"1_附加命令行=/s setup.reg\r\n"
                                  L"1_程序路径=C:\\windows\\regedit.exe\r\n"
                                  L"1_启用=假\r\n"
                                  L"2_程序路径=" + missing + L"\r\n"
                                  L"2_附加命令行=-k" + kMarker + L"v\r\n"
                                  L"2_启用=真\r\n"
                                  L"3_程序路径=C:\\windows\\system32\\winver.exe\r\n"
                                  L"4_程序路径=C:\\windows\\stale.exe\r\n"
                                  L"4_启用=真\r\n";
    ASSERT_TRUE(WriteUtf16TextFile(SettingsFile(), prepared));
    const StoredRow rows[] = {
        {L"C:\\windows\\notepad.exe", L"", true},
        {L"C:\\windows\\regedit.exe", L"/s setup.reg", false},
        {missing, L"-k\r\nv", true},
        {L"C:\\windows\\system32\\winver.exe", L"", true},
    };

    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitShown(kStartTimeoutMs)) << "the main window was not shown within " << kStartTimeoutMs << " ms";
    HWND window = Main();
    HWND list = Child(kList);
    ASSERT_NE(list, nullptr);
    HWND surface = GetDlgItem(list, kListSurface);
    ASSERT_NE(surface, nullptr);
    HWND pathEdit = GetDlgItem(Child(kPathBox), kComboEdit);
    HWND argumentEdit = GetDlgItem(Child(kArgumentBox), kComboEdit);
    ASSERT_NE(pathEdit, nullptr);
    ASSERT_NE(argumentEdit, nullptr);
    // The delay chooser (pick-only) draws its choice itself; the stored
    // index 0 is its first item.
    ASSERT_NE(Child(kDelayChooser), nullptr);

    // One check box per row, in the stored order, ticked as stored.
    ScreenImage shot;
    std::vector<CheckBox> boxes;
    ASSERT_TRUE(WaitForCheckBoxes(surface, std::size(rows), shot, boxes)) << "check boxes seen: " << boxes.size();
    for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(boxes[i].ticked, rows[i].ticked) << "row " << i;
    // Right of the box, before the name, each row shows its program's icon;
    // the missing program's picture is plain white.
    for (size_t i = 0; i < std::size(rows); ++i) {
        const int left = boxes[i].right + 8;
        const int coloured = ColouredPixels(shot, left, left + 24, boxes[i].top, boxes[i].bottom);
        if (i == 2)
            EXPECT_EQ(coloured, 0) << "row " << i;
        else
            EXPECT_GT(coloured, 0) << "row " << i;
    }

    // A click on a row puts its path and extra command line into the boxes.
    for (size_t i = 0; i < std::size(rows); ++i) {
        ASSERT_TRUE(ClickRow(surface, shot, boxes[i])) << "row " << i;
        const bool shown = PumpUntil([&] { return WindowText(pathEdit) == rows[i].path; }, 10000);
        EXPECT_TRUE(shown) << "row " << i << " path box: " << Utf8(WindowText(pathEdit));
        EXPECT_EQ(WindowText(argumentEdit), rows[i].arguments) << "row " << i;
    }

    RECT frame = ScreenRect(window);
    UpdateWindow(window);
    EXPECT_TRUE(SaveWindowPng(window, L"kestrum-rows.png"));
    ASSERT_GT(frame.right - frame.left, 0);

    // Closing saves the list in the program's own form: every row's three
    // keys, the stale index gone.
    ASSERT_TRUE(Close()) << "still running 10 s after WM_CLOSE";
    EXPECT_EQ(process_.ExitCode(), 0u);
    const std::wstring written = L"[主界面]\r\n"
                                 L"0_启用=真\r\n0_程序路径=C:\\windows\\notepad.exe\r\n0_附加命令行=\r\n"
                                 L"1_启用=假\r\n1_程序路径=C:\\windows\\regedit.exe\r\n1_附加命令行=/s setup.reg\r\n"
                                 L"2_启用=真\r\n2_程序路径=" + missing + L"\r\n2_附加命令行=-k" + kMarker + L"v\r\n"
                                 L"3_启用=真\r\n3_程序路径=C:\\windows\\system32\\winver.exe\r\n3_附加命令行=\r\n"
                                 L"程序数=4\r\n"
                                 L"组合框检测到未运行时=0\r\n";
    EXPECT_TRUE(ReadFileByteVector(SettingsFile()) == Utf16FileBytes(written)) << "the file after closing differs";
}

namespace {

class Utf8Settings : public KestrumRun {};

}  // namespace

// A file saved by an editor as UTF-8 without a mark, holding exactly what
// the program itself would write: its rows are shown, and closing writes the
// same list back in the program's own form (FF FE, UTF-16LE), although the
// list did not change.
TEST_F(Utf8Settings, RowsAreShownAndSurviveTheCloseAsUtf16) {
    const std::wstring kept = Helper(L"监控工具.exe");
    const std::wstring stored = L"[主界面]\r\n"
                                L"0_启用=真\r\n0_程序路径=" + kept + L"\r\n0_附加命令行=\r\n"
                                L"1_启用=假\r\n1_程序路径=C:\\windows\\notepad.exe\r\n1_附加命令行=-配置 甲\r\n"
                                L"程序数=2\r\n"
                                L"组合框检测到未运行时=1\r\n";
    ASSERT_TRUE(WriteFileBytes(SettingsFile(), Utf8(stored)));
    const StoredRow rows[] = {{kept, L"", true}, {L"C:\\windows\\notepad.exe", L"-配置 甲", false}};

    ASSERT_TRUE(Start());
    HWND surface = GetDlgItem(Child(kList), kListSurface);
    ASSERT_NE(surface, nullptr);
    ScreenImage shot;
    std::vector<CheckBox> boxes;
    ASSERT_TRUE(WaitForCheckBoxes(surface, std::size(rows), shot, boxes)) << "check boxes seen: " << boxes.size();
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(boxes[i].ticked, rows[i].ticked) << "row " << i;
        ASSERT_TRUE(ClickRow(surface, shot, boxes[i])) << "row " << i;
        const bool shown = PumpUntil([&] { return BoxText(kPathBox) == rows[i].path; }, 10000);
        EXPECT_TRUE(shown) << "row " << i << " path box: " << Utf8(BoxText(kPathBox));
        EXPECT_EQ(BoxText(kArgumentBox), rows[i].arguments) << "row " << i;
    }

    ASSERT_TRUE(Close()) << "still running 10 s after WM_CLOSE";
    EXPECT_EQ(process_.ExitCode(), 0u);
    EXPECT_TRUE(ReadFileByteVector(SettingsFile()) == Utf16FileBytes(stored))
        << "the file after closing is not the same list in UTF-16LE with its mark";
}
