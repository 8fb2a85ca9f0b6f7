// Kestrum.exe keeping programs running: "jk" starts monitoring at the first
// activation and hides the window; a killed program is back within a tick,
// or after its wait; a stop takes effect at the next tick.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win/WinMessages.h"
#include "tests/e2e/KestrumE2e.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/LetterCase.h"
#include "tests/support/ProcessList.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProcess.h"
#include "tests/support/UnixCommand.h"

using namespace e2e;
using testsupport::Lower;
using testsupport::PumpUntil;
using testsupport::Upper;

namespace {

// The time until a killed program is running again.
DWORD KillAndTimeRestart(const std::wstring& helper, DWORD timeoutMs) {
    EXPECT_TRUE(testsupport::KillProcessesByImage(helper));
    const DWORD killed = GetTickCount();
    if (!PumpUntil([&] { return KestrumRun::Running(helper).size() == 1; }, timeoutMs)) return timeoutMs;
    return GetTickCount() - killed;
}

// A file type of this test's own whose "open" runs a program: a document
// opened by Kestrum shows as that program's process, without a window.
class DocumentType {
public:
    DocumentType(const std::wstring& extension, const std::wstring& program) : extension_(extension) {
        const std::wstring command = L"\"" + program + L"\" \"%1\"";
        Set(extension_, kClass);
        Set(std::wstring(kClass) + L"\\shell\\open\\command", command.c_str());
    }
    ~DocumentType() {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, extension_.c_str());
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kClass);
    }
    DocumentType(const DocumentType&) = delete;
    DocumentType& operator=(const DocumentType&) = delete;

private:
    static constexpr wchar_t kClass[] = L"KestrumE2e.Document";
    static void Set(const std::wstring& key, const wchar_t* value) {
        HKEY handle = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                                  nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
        RegCloseKey(handle);
    }
    std::wstring extension_;
};

class Monitoring : public KestrumRun {
protected:
    // Shows that Kestrum ticked after now: the marker row's program, killed,
    // is started again by a later tick (which also lets the starts of the
    // ticks before it show up).
    void WaitForLaterTick(const std::wstring& marker) {
        ASSERT_TRUE(WaitRunning(marker, 15000));
        ASSERT_TRUE(testsupport::KillProcessesByImage(marker));
        ASSERT_TRUE(WaitRunning(marker, 15000));
    }

    // One file listed twice in other letter case, then killed again and
    // again: one copy comes back each time.
    void OneCopyPerKill(int delayIndex) {
        const std::wstring helper = Helper(L"KeepMe.exe");
        const std::wstring marker = Helper(L"tick-marker.exe");
        const std::wstring lower = Lower(helper);
        ASSERT_NE(lower, helper);
        PrepareSettings({{helper, L"", true}, {lower, L"", true}, {marker, L"", true}}, delayIndex);
        ASSERT_TRUE(Start(L"jk"));
        ASSERT_TRUE(PumpUntil([&] { return !Running(helper).empty(); }, 15000));
        WaitForLaterTick(marker);
        EXPECT_EQ(Running(helper).size(), 1u) << "the first start";
        for (int kill = 0; kill < 2; ++kill) {
            ASSERT_TRUE(testsupport::KillProcessesByImage(helper));
            ASSERT_TRUE(PumpUntil([&] { return !Running(helper).empty(); }, 15000)) << kill;
            WaitForLaterTick(marker);
            EXPECT_EQ(Running(helper).size(), 1u) << "kill " << kill;
        }
    }
};

}  // namespace

TEST_F(Monitoring, JkStartsMonitoringAtFirstActivationHidesTheWindowAndRestartsAKilledProgram) {
    const std::wstring helper = Helper(L"kept-running.exe");
    const std::wstring unticked = Helper(L"left-alone.exe");
    PrepareSettings({{helper, L"", true}, {unticked, L"", false}}, 0);
    const DWORD started = GetTickCount();
    ASSERT_TRUE(Start(L"jk"));
    ASSERT_TRUE(WaitRunning(helper, 10000));
    EXPECT_LE(GetTickCount() - started, 10000u);
    EXPECT_EQ(Caption(kStartStopButton), L"停止监控");
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(Main()); }, 5000)) << "hidden after its first activation";
    EXPECT_TRUE(Running(unticked).empty());

    // Immediate mode: back within one tick (and the start of the program).
    for (int i = 0; i < 3; ++i) {
        const DWORD took = KillAndTimeRestart(helper, 5000);
        EXPECT_LE(took, 1800u) << "restart " << i;
    }
    EXPECT_TRUE(Running(unticked).empty());
    // The start saved the list as it found it.
    EXPECT_NE(SettingsText().find(L"0_启用=真\r\n"), std::wstring::npos);
    EXPECT_NE(SettingsText().find(L"1_启用=假\r\n"), std::wstring::npos);
    ASSERT_TRUE(Close());
    EXPECT_EQ(process_.ExitCode(), 0u);
}

TEST_F(Monitoring, TwoSecondModeStartsAKilledProgramOnlyAfterItsWait) {
    const std::wstring helper = Helper(L"waited-for.exe");
    PrepareSettings({{helper, L"", true}}, 1);
    ASSERT_TRUE(Start(L"jk"));
    // The first wait: 2 s from the first tick, which comes a second after
    // the start.
    ASSERT_TRUE(WaitRunning(helper, 15000));
    for (int i = 0; i < 2; ++i) {
        const DWORD took = KillAndTimeRestart(helper, 8000);
        // The first tick after the kill sets the wait (at most a tick
        // later), the start comes with the first tick past it.
        EXPECT_GE(took, 2000u) << "restart " << i;
        EXPECT_LE(took, 4500u) << "restart " << i;
    }
}

TEST_F(Monitoring, StopTakesEffectAtTheNextTickAndStartRestartsAKilledProgram) {
    const std::wstring helper = Helper(L"stopped.exe");
    PrepareSettings({{helper, L"", true}}, 0);
    ASSERT_TRUE(Start(L"jk"));
    ASSERT_TRUE(WaitRunning(helper, 10000));
    // Shown again from the tray, then the user clicks "停止监控".
    PostMessageW(Main(), kMsgTrayCallback, kTrayIconId, WM_LBUTTONUP);
    ASSERT_TRUE(WaitShown(5000));
    ASSERT_TRUE(ClickWindow(Child(kStartStopButton)));
    ASSERT_TRUE(PumpUntil([&] { return Caption(kStartStopButton) == L"开始监控"; }, 3000));

    // Started again by the user: the killed program comes back.
    testsupport::KillProcessesByImage(helper);
    ASSERT_TRUE(ClickWindow(Child(kStartStopButton)));
    EXPECT_TRUE(PumpUntil([&] { return Caption(kStartStopButton) == L"停止监控"; }, 3000));
    EXPECT_TRUE(WaitRunning(helper, 5000));
}

TEST_F(Monitoring, AListedPathInOtherLetterCaseReadsRunningAndStartsNoSecondCopy) {
    const std::wstring helper = Helper(L"CaseKept.exe");
    const std::wstring marker = Helper(L"tick-marker.exe");
    testsupport::TestProcess running;
    ASSERT_TRUE(running.Start(helper));
    ASSERT_TRUE(WaitRunning(helper, 10000));
    const std::wstring missing = dir_.File(L"arrives-later.exe");
    PrepareSettings({{Upper(helper), L"", true}, {marker, L"", true}, {missing, L"", true}}, 0);
    ASSERT_TRUE(Start(L"jk"));
    // The marker program shows the ticks: started by the first, started
    // again by a later one after it was killed.
    ASSERT_TRUE(WaitRunning(marker, 10000));
    ASSERT_TRUE(testsupport::KillProcessesByImage(marker));
    ASSERT_TRUE(WaitRunning(marker, 5000));
    EXPECT_EQ(Running(helper).size(), 1u) << "no second copy of the program listed in capitals";
    // A row whose program is missing is not started: no message about a
    // failed start either.
    HWND message = nullptr;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t title[64] = {};
            GetWindowTextW(window, title, 64);
            if (std::wstring(title) == L"信息:") *reinterpret_cast<HWND*>(found) = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&message));
    EXPECT_EQ(message, nullptr);
    // Once the program is there it is started.
    Helper(L"arrives-later.exe");
    EXPECT_TRUE(WaitRunning(missing, 5000));
}

TEST_F(Monitoring, OneProgramListedTwiceInOtherLetterCaseComesBackOncePerKill) { OneCopyPerKill(0); }

TEST_F(Monitoring, OneProgramListedTwiceInOtherLetterCaseComesBackOncePerKillAfterItsWait) { OneCopyPerKill(1); }

// Rows whose path is not the running program's path as typed, with the 2 s
// wait: a shortcut to a program, a path with a trailing blank, a document.
// Each is started once; a killed program comes back once; the document is
// opened once per start of monitoring.
TEST_F(Monitoring, AShortcutAPathWithATrailingBlankAndADocumentAreStartedOnce) {
    const std::wstring viaLink = Helper(L"via-link.exe");
    const std::wstring link = dir_.File(L"Via Link.lnk");
    ASSERT_TRUE(testsupport::MakeShellShortcut(link, viaLink, L""));
    const std::wstring blank = Helper(L"blank.exe");
    const std::wstring reader = Helper(L"document-reader.exe");
    const DocumentType type(L".kestrume2edoc", reader);
    const std::wstring document = dir_.File(L"notes.kestrume2edoc");
    ASSERT_TRUE(testsupport::WriteFileBytes(document, "opened by its reader"));
    const std::wstring marker = Helper(L"tick-marker.exe");
    PrepareSettings({{link, L"", true}, {blank + L" ", L"", true}, {document, L"", true}, {marker, L"", true}}, 1);
    ASSERT_TRUE(Start(L"jk"));
    ASSERT_TRUE(WaitRunning(viaLink, 15000));
    ASSERT_TRUE(WaitRunning(blank, 15000));
    ASSERT_TRUE(WaitRunning(reader, 15000));
    // Three waits and more.
    for (int i = 0; i < 3; ++i) WaitForLaterTick(marker);
    EXPECT_EQ(Running(viaLink).size(), 1u);
    EXPECT_EQ(Running(blank).size(), 1u);
    EXPECT_EQ(Running(reader).size(), 1u);

    ASSERT_TRUE(testsupport::KillProcessesByImage(viaLink));
    ASSERT_TRUE(testsupport::KillProcessesByImage(blank));
    ASSERT_TRUE(testsupport::KillProcessesByImage(reader));
    ASSERT_TRUE(PumpUntil([&] { return !Running(viaLink).empty() && !Running(blank).empty(); }, 15000));
    for (int i = 0; i < 2; ++i) WaitForLaterTick(marker);
    EXPECT_EQ(Running(viaLink).size(), 1u);
    EXPECT_EQ(Running(blank).size(), 1u);
    EXPECT_TRUE(Running(reader).empty()) << "opened once per start of monitoring";
}

TEST_F(Monitoring, ScreenshotOfTheMainWindowWithRowsAndMonitoringOn) {
    const std::wstring one = Helper(L"watched-one.exe");
    const std::wstring two = Helper(L"watched-two.exe");
    const std::wstring three = Helper(L"not-watched.exe");
    PrepareSettings({{one, L"", true}, {two, L"-x 1", true}, {three, L"", false}}, 1);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitShown(10000));
    ASSERT_TRUE(ClickWindow(Child(kStartStopButton)));
    ASSERT_TRUE(PumpUntil([&] { return Caption(kStartStopButton) == L"停止监控"; }, 3000));
    ASSERT_TRUE(WaitRunning(one, 10000));
    ASSERT_TRUE(WaitRunning(two, 10000));
    // One tick more, so that the rows read "运行中".
    testsupport::KillProcessesByImage(two);
    ASSERT_TRUE(WaitRunning(two, 10000));
    testsupport::KillProcessesByImage(one);
    ASSERT_TRUE(WaitRunning(one, 10000));
    // The pointer off the window: the start button it clicked would stay hot.
    testsupport::XdoMove(1900, 1060);
    RedrawWindow(Main(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    // The shot once the tick after the restart has drawn both watched rows
    // "运行中" and the button has its normal look again. At scale 1 the
    // list's columns end at 400, 700, 850 and past the right; lines are one
    // pitch apart, the grid line at each line's foot.
    RECT client{};
    ASSERT_TRUE(GetClientRect(Main(), &client));
    ASSERT_EQ(client.right, 1103);
    HWND rows = GetDlgItem(Child(kList), kListSurface);
    HWND startStop = Child(kStartStopButton);
    testsupport::WindowShot shot;
    int p = 0;
    auto ink = [&](int j, int x, int right) {
        return shot.CountNear(rows, RECT{x, j * p + 2, right, (j + 1) * p - 1}, 0x000000, testsupport::kInkTolerance);
    };
    auto stateCell = [&](int j) {
        std::vector<COLORREF> cell;
        for (int y = j * p + 2; y < (j + 1) * p - 1; ++y)
            for (int x = 701; x < 850; ++x) cell.push_back(shot.At(rows, x, y));
        return cell;
    };
    const bool drawn = PumpUntil(
        [&] {
            shot = testsupport::ShootWindow(Main());
            p = 0;
            for (int y = 2; y < 200 && p == 0; ++y)
                if (shot.At(rows, 395, y) == 0xC7C7C7) p = y;
            return p > 0 && shot.At(rows, 395, 2 * p) == 0xC7C7C7 && ink(0, 705, 850) > 20 &&
                   stateCell(0) == stateCell(1) &&
                   shot.CountNear(startStop, RECT{5, 5, 100, 59}, 0x008000, testsupport::kInkTolerance) > 20;
        },
        5000);
    EXPECT_TRUE(testsupport::SavePng(shot.image, testsupport::ArtifactPath(L"kestrum-monitoring.png")));
    ASSERT_TRUE(drawn) << "the watched rows never showed one state, or the start button stayed hot";
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        // The name after the check box and the icon, and the path.
        EXPECT_GT(ink(j, 50, 395), 20);
        EXPECT_GT(ink(j, 855, 1050), 20);
        // Ticked rows 0 and 1, the unticked row 2: the box 15 a side from
        // x 6, centred on its line.
        const int boxTop = j * p + (p - 15) / 2 + 1;
        EXPECT_EQ(shot.At(rows, 6, boxTop + 7), COLORREF{0xFF0000});
        EXPECT_EQ(shot.At(rows, 13, boxTop + 7), j < 2 ? COLORREF{0x0000FF} : COLORREF{0xFFFFFF});
    }
    // "-x 1" in row 1's argument cell only; no state for the unticked row.
    EXPECT_EQ(ink(0, 405, 695), 0);
    EXPECT_GT(ink(1, 405, 695), 5);
    EXPECT_EQ(ink(2, 405, 695), 0);
    EXPECT_EQ(ink(2, 705, 850), 0);
    // Nothing on the empty line below.
    EXPECT_EQ(ink(3, 1, 1050), 0);
    // The button's caption, "停止监控", in its theme colour and not hot.
    EXPECT_EQ(shot.CountNear(startStop, RECT{5, 5, 100, 59}, 0x0000FF, testsupport::kInkTolerance), 0);
    EXPECT_TRUE(Running(three).empty());
}
