// Monitoring: the start/stop click, the tick's state texts, waits and
// starts, with copies of the sleep helper as the programs kept running.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/HandlerTestHost.h"
#include "tests/support/LetterCase.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProcess.h"

using namespace handlertest;
using testsupport::Lower;
using testsupport::PumpUntil;
using testsupport::Upper;

namespace {

constexpr wchar_t kStart[] = L"开始监控";
constexpr wchar_t kStop[] = L"停止监控";

class Monitoring : public MainWindowHost {
protected:
    rg_ZhuChuangKouLei::Button& StartStop() { return W().rg_JianKongAnNiu; }
    CTimerControl& Timer() { return W().rg_JianKongShiZhong; }
    bool Pending(const std::wstring& path) { return W().rg_DaiYunXingBiao.count(path) != 0; }
    // How often the window handed this file to the shell.
    size_t Starts(const std::wstring& file) {
        return static_cast<size_t>(std::count(seams_.shellFiles.begin(), seams_.shellFiles.end(), file));
    }
    // Stops monitoring as the user does, and starts it again.
    void RestartMonitoring() {
        Click(StartStop());
        Tick();
        ASSERT_EQ(StartStop().Caption(), kStart);
        Click(StartStop());
    }
};

}  // namespace

TEST_F(Monitoring, StartClickSwitchesTheCaptionStartsTheTimerForgetsWaitsAndSaves) {
    const std::wstring helper = Helper(L"start-click.exe");
    Open({{helper, L"", false}});
    ASSERT_EQ(StartStop().Caption(), kStart);
    EXPECT_FALSE(Timer().Running()) << "idle after construction";
    W().rg_DaiYunXingBiao[L"C:\\left\\over.exe"] = 12345;
    W().rg_TingZhiBiaoJi = 1;

    Click(StartStop());
    EXPECT_EQ(StartStop().Caption(), kStop);
    EXPECT_EQ(W().rg_TingZhiBiaoJi, 0);
    EXPECT_TRUE(W().rg_DaiYunXingBiao.empty());
    EXPECT_TRUE(Timer().Running());
    EXPECT_EQ(Timer().Interval(), 1000);
    // The start looks at no row; the list and the choice are saved.
    EXPECT_EQ(State(0), L"");
    EXPECT_TRUE(Running(helper).empty());
    const std::wstring saved = SettingsText();
    EXPECT_NE(saved.find(L"0_程序路径=" + helper + L"\r\n"), std::wstring::npos);
    EXPECT_NE(saved.find(L"0_启用=假\r\n"), std::wstring::npos);
    EXPECT_NE(saved.find(L"组合框检测到未运行时=1\r\n"), std::wstring::npos);
}

TEST_F(Monitoring, StopKeepsTheCaptionUntilTheNextTickWhichMarksEveryRowAndLeavesTheTimerOff) {
    const std::wstring ticked = Helper(L"stop-ticked.exe");
    const std::wstring unticked = Helper(L"stop-unticked.exe");
    Open({{ticked, L"", true}, {unticked, L"", false}}, 2);
    Click(StartStop());
    Tick();
    EXPECT_EQ(State(0), L"5 秒 后运行..");
    ASSERT_TRUE(Pending(ticked));

    // Ticking the second row before the stop: the stop click saves.
    List().rg_ZhiJianChaZhuangTai(1, 1, 0);
    Click(StartStop());
    EXPECT_EQ(W().rg_TingZhiBiaoJi, 1);
    EXPECT_EQ(StartStop().Caption(), kStop);
    EXPECT_TRUE(Timer().Running());
    EXPECT_NE(SettingsText().find(L"1_启用=真\r\n"), std::wstring::npos);

    Tick();
    EXPECT_EQ(StartStop().Caption(), kStart);
    EXPECT_EQ(State(0), L"已停止监控");
    EXPECT_EQ(State(1), L"已停止监控");
    EXPECT_FALSE(Timer().Running());
    EXPECT_EQ(W().rg_TingZhiBiaoJi, 1) << "only the next start clears the request";
    EXPECT_TRUE(Pending(ticked)) << "only the next start forgets the waits";
    EXPECT_TRUE(Running(ticked).empty());
    EXPECT_TRUE(Running(unticked).empty());

    // A start after the stop waits the full delay again.
    Click(StartStop());
    EXPECT_FALSE(Pending(ticked));
    EXPECT_EQ(W().rg_TingZhiBiaoJi, 0);
}

TEST_F(Monitoring, ImmediateChoiceStartsAMissingProgramInTheSameTickWithItsCommandLine) {
    const std::wstring ticked = Helper(L"immediate.exe");
    const std::wstring unticked = Helper(L"immediate-unticked.exe");
    const std::wstring commandLineFile = dir_.File(L"command-line.txt");
    SetEnvironmentVariableW(L"KESTRUM_HELPER_COMMAND_LINE", commandLineFile.c_str());
    Open({{unticked, L"", false}, {ticked, L"-keep \"a b\"", true}}, 0);
    Click(StartStop());
    Tick();
    SetEnvironmentVariableW(L"KESTRUM_HELPER_COMMAND_LINE", nullptr);
    EXPECT_EQ(State(0), L"");
    EXPECT_EQ(State(1), L"未运行");
    EXPECT_EQ(Running(ticked).size(), 1u) << "started within the tick";
    EXPECT_TRUE(Running(unticked).empty());
    EXPECT_TRUE(Timer().Running()) << "the tick restarts the timer";
    EXPECT_EQ(Timer().Interval(), 1000);
    EXPECT_EQ(seams_.boxes, 0);

    // Once its path is among the running ones the row reads running and
    // nothing more is started.
    ASSERT_TRUE(PumpUntil([&] { return GetFileAttributesW(commandLineFile.c_str()) != INVALID_FILE_ATTRIBUTES; },
                          10000));
    Tick();
    EXPECT_EQ(State(1), L"运行中");
    EXPECT_EQ(Running(ticked).size(), 1u);
    EXPECT_TRUE(W().rg_DaiYunXingBiao.empty());

    HANDLE file = CreateFileW(commandLineFile.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                              nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    wchar_t line[1024] = {};
    DWORD read = 0;
    ReadFile(file, line, sizeof(line) - sizeof(wchar_t), &read, nullptr);
    CloseHandle(file);
    const std::wstring commandLine(line, read / sizeof(wchar_t));
    EXPECT_NE(commandLine.find(L"immediate.exe"), std::wstring::npos);
    EXPECT_NE(commandLine.find(L" -keep \"a b\""), std::wstring::npos);
}

TEST_F(Monitoring, APathThatDiffersOnlyInLetterCaseReadsRunningAndStartsNoSecondCopy) {
    const std::wstring helper = Helper(L"CaseTest.exe");
    testsupport::TestProcess running;
    ASSERT_TRUE(running.Start(helper));
    ASSERT_TRUE(PumpUntil([&] { return Running(helper).size() == 1; }, 10000));
    const std::wstring shouted = Upper(helper);
    ASSERT_NE(shouted, helper);
    Open({{shouted, L"", true}}, 0);
    Click(StartStop());
    for (int i = 0; i < 3; ++i) {
        Tick();
        EXPECT_EQ(State(0), L"运行中") << "tick " << i;
    }
    EXPECT_EQ(Running(helper).size(), 1u) << "no second copy";
    // The listed paths themselves stay exact: the path as typed is a new row.
    W().rg_LuJingKuang.rg_XuanZhongWenBenXiang(helper);
    Click(W().rg_TianJiaAnNiu);
    EXPECT_EQ(Rows(), 2);
}

// One file listed twice: "添加" compares exactly, the file system does not.
// The first row decides, the other shows its state and starts nothing.
TEST_F(Monitoring, TwoRowsOfOneProgramInOtherLetterCaseStartOneCopyPerMiss) {
    const std::wstring helper = Helper(L"KeepMe.exe");
    const std::wstring lower = Lower(helper);
    ASSERT_NE(lower, helper);

    // Immediate: each miss, one start in the tick that sees it.
    Open({{helper, L"", true}, {lower, L"", true}}, 0);
    Click(StartStop());
    for (int miss = 1; miss <= 2; ++miss) {
        Tick();
        EXPECT_EQ(State(0), L"未运行") << miss;
        EXPECT_EQ(State(1), L"未运行") << miss;
        EXPECT_EQ(Starts(helper), static_cast<size_t>(miss));
        EXPECT_EQ(Starts(lower), 0u);
        ASSERT_TRUE(PumpUntil([&] { return Running(helper).size() == 1; }, 10000));
        Tick();
        EXPECT_EQ(State(0), L"运行中") << miss;
        EXPECT_EQ(State(1), L"运行中") << miss;
        EXPECT_EQ(Running(helper).size(), 1u) << miss;
        KillHelpers();
    }

    // The 2 s wait: one wait between the rows, one start when it runs out.
    seams_.shellFiles.clear();
    W().rg_YanChiZuHeKuang.rg_ZhiXianXingXuanZhongXiang(1);
    RestartMonitoring();
    seams_.holdTick = true;
    for (int miss = 1; miss <= 2; ++miss) {
        const DWORD missed = 100000 * miss;
        seams_.tick = missed;
        Tick();
        EXPECT_EQ(State(0), L"2 秒 后运行..") << miss;
        EXPECT_EQ(State(1), L"2 秒 后运行..") << miss;
        EXPECT_TRUE(Pending(helper));
        EXPECT_FALSE(Pending(lower)) << "no wait of its own";
        seams_.tick = missed + 2000;
        Tick();
        EXPECT_EQ(State(0), L"准备运行..") << miss;
        EXPECT_EQ(State(1), L"准备运行..") << miss;
        EXPECT_EQ(Starts(helper) + Starts(lower), static_cast<size_t>(miss));
        ASSERT_TRUE(PumpUntil([&] { return Running(helper).size() == 1; }, 10000));
        seams_.tick = missed + 3000;
        Tick();
        EXPECT_EQ(State(1), L"运行中") << miss;
        EXPECT_EQ(Running(helper).size(), 1u) << miss;
        EXPECT_TRUE(W().rg_DaiYunXingBiao.empty());
        KillHelpers();
    }
}

// Rows whose path never shows among the running programs' paths as typed: a
// shortcut is watched by its target, a path by what the file system makes
// of it; folders and documents are opened once per start of monitoring,
// without a wait. Eight ticks a second apart in each mode, one start.
TEST_F(Monitoring, RowsNotListedAsTheyRunAreStartedOncePerMiss) {
    const std::wstring viaLink = Helper(L"via-link.exe");
    const std::wstring link = dir_.File(L"Via Link.lnk");
    ASSERT_TRUE(testsupport::MakeShellShortcut(link, viaLink, L""));
    const std::wstring blank = Helper(L"blank.exe");
    const std::wstring dots = Helper(L"dots.exe");
    const std::wstring folder = dir_.File(L"a folder");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring notes = dir_.File(L"notes.txt");
    ASSERT_TRUE(testsupport::WriteFileBytes(notes, "not a program"));
    const std::wstring script = dir_.File(L"run.bat");
    ASSERT_TRUE(testsupport::WriteFileBytes(script, "@echo off\r\n"));
    const std::wstring folderLink = dir_.File(L"to folder.lnk");
    ASSERT_TRUE(testsupport::MakeShellShortcut(folderLink, folder, L""));
    seams_.recordedOnly = {folder, folder + L"\\", notes, script, folderLink};

    const struct {
        const char* kind;
        std::vector<Row> rows;
        std::wstring started;  // handed to the shell
        std::wstring process;  // empty: never seen running
    } cases[] = {
        {"shortcut to a program", {{link, L"", true}}, link, viaLink},
        {"trailing blank", {{blank + L" ", L"", true}}, blank + L" ", blank},
        {"trailing dots and blank", {{dots + L". .", L"", true}}, dots + L". .", dots},
        {"folder, and again with a backslash", {{folder, L"", true}, {folder + L"\\", L"", true}}, folder, L""},
        {"document", {{notes, L"", true}}, notes, L""},
        {"script", {{script, L"", true}}, script, L""},
        {"shortcut to a folder", {{folderLink, L"", true}}, folderLink, L""},
    };
    for (const auto& c : cases) {
        for (const int mode : {0, 1}) {
            SCOPED_TRACE(std::string(c.kind) + (mode ? ", 2 s wait" : ", immediate"));
            Open(c.rows, mode);
            seams_.shellFiles.clear();
            seams_.holdTick = true;
            Click(StartStop());
            for (int tick = 0; tick < 8; ++tick) {
                seams_.tick = 200000 + 1000 * tick;
                Tick();
                if (c.process.empty()) {
                    for (int row = 0; row < Rows(); ++row) EXPECT_EQ(State(row), L"未运行") << tick;
                } else if (Starts(c.started) == 1) {
                    ASSERT_TRUE(PumpUntil([&] { return Running(c.process).size() == 1; }, 10000));
                }
            }
            EXPECT_EQ(Starts(c.started), 1u);
            EXPECT_EQ(seams_.shellFiles.size(), 1u);
            EXPECT_EQ(seams_.boxes, 0);
            if (!c.process.empty()) {
                EXPECT_EQ(State(0), L"运行中");
                EXPECT_EQ(Running(c.process).size(), 1u);
                KillHelpers();
            } else {
                // Once per start of monitoring.
                RestartMonitoring();
                seams_.tick = 300000;
                Tick();
                EXPECT_EQ(Starts(c.started), 2u);
            }
        }
    }
}

// A shortcut's program on a drive that is not there yet: like a missing
// path, no start (which could only fail) until it is.
TEST_F(Monitoring, AShortcutWhoseProgramIsMissingIsNotStartedUntilItIsThere) {
    const std::wstring target = Helper(L"late-target.exe");
    const std::wstring link = dir_.File(L"late.lnk");
    ASSERT_TRUE(testsupport::MakeShellShortcut(link, target, L""));
    const std::wstring away = target + L".away";
    ASSERT_TRUE(MoveFileW(target.c_str(), away.c_str()));
    Open({{link, L"", true}}, 0);
    Click(StartStop());
    for (int i = 0; i < 2; ++i) {
        Tick();
        EXPECT_EQ(State(0), L"未运行");
    }
    EXPECT_TRUE(seams_.shellFiles.empty());
    EXPECT_EQ(seams_.boxes, 0);

    ASSERT_TRUE(MoveFileW(away.c_str(), target.c_str()));
    Tick();
    EXPECT_EQ(Starts(link), 1u);
    ASSERT_TRUE(PumpUntil([&] { return Running(target).size() == 1; }, 10000));
    Tick();
    EXPECT_EQ(State(0), L"运行中");
}

TEST_F(Monitoring, ARowWhosePathIsMissingIsNotStartedUntilThePathExists) {
    const std::wstring later = dir_.File(L"arrives-later.exe");
    const std::wstring delayed = dir_.File(L"arrives-later-delayed.exe");
    Open({{later, L"", true}, {delayed, L"", true}}, 0);
    Click(StartStop());
    for (int i = 0; i < 2; ++i) {
        Tick();
        EXPECT_EQ(State(0), L"未运行");
    }
    EXPECT_EQ(seams_.boxes, 0) << "no failed start, no message";

    // The drive or folder is there now.
    Helper(L"arrives-later.exe");
    Tick();
    EXPECT_EQ(Running(later).size(), 1u);

    // In delayed mode the wait starts only once the path exists.
    W().rg_YanChiZuHeKuang.rg_ZhiXianXingXuanZhongXiang(1);
    seams_.holdTick = true;
    seams_.tick = 50000;
    Tick();
    EXPECT_EQ(State(1), L"未运行");
    EXPECT_FALSE(Pending(delayed));
    Helper(L"arrives-later-delayed.exe");
    seams_.tick = 60000;
    Tick();
    EXPECT_EQ(State(1), L"2 秒 后运行..");
    ASSERT_TRUE(Pending(delayed));
    EXPECT_EQ(W().rg_DaiYunXingBiao[delayed], 62000);
    EXPECT_TRUE(Running(delayed).empty());
    EXPECT_EQ(seams_.boxes, 0);
}

TEST_F(Monitoring, DelayedChoiceCountsTheWaitDownThenStartsTheProgram) {
    const std::wstring helper = Helper(L"delayed.exe");
    Open({{helper, L"", true}});  // the layout's choice: 2 s
    seams_.holdTick = true;
    seams_.tick = 1000000;
    Click(StartStop());
    Tick();
    EXPECT_EQ(State(0), L"2 秒 后运行..");
    ASSERT_TRUE(Pending(helper));
    EXPECT_EQ(W().rg_DaiYunXingBiao[helper], 1002000);
    EXPECT_TRUE(Running(helper).empty());

    seams_.tick = 1001100;
    Tick();
    EXPECT_EQ(State(0), L"0 秒 后运行..");
    EXPECT_EQ(W().rg_DaiYunXingBiao[helper], 1002000) << "the due tick stays as it was set";
    EXPECT_TRUE(Running(helper).empty());

    seams_.tick = 1002000;
    Tick();
    EXPECT_EQ(State(0), L"准备运行..");
    EXPECT_FALSE(Pending(helper));
    EXPECT_EQ(Running(helper).size(), 1u);

    seams_.tick = 1003000;
    ASSERT_TRUE(PumpUntil(
        [&] {
            Tick();
            return State(0) == L"运行中";
        },
        10000));
    EXPECT_EQ(Running(helper).size(), 1u);
}

TEST_F(Monitoring, EachDelayChoiceWaitsItsTime) {
    const struct {
        int index;
        int64_t wait;
        const wchar_t* shown;
    } cases[] = {
        {1, 2000, L"2 秒 后运行.."},
        {2, 5000, L"5 秒 后运行.."},
        {3, 10000, L"10 秒 后运行.."},
        {-1, 2000, L"2 秒 后运行.."},  // nothing chosen
    };
    const std::wstring helper = Helper(L"choices.exe");
    Open({{helper, L"", true}});
    seams_.holdTick = true;
    for (const auto& c : cases) {
        W().rg_YanChiZuHeKuang.rg_ZhiXianXingXuanZhongXiang(c.index);
        W().rg_JianKongAnNiu.rg_ZhiBiaoTi(kStart);
        Click(StartStop());  // forgets the last wait
        seams_.tick = 70000;
        Tick();
        EXPECT_EQ(State(0), c.shown) << c.index;
        EXPECT_EQ(W().rg_DaiYunXingBiao[helper], 70000 + c.wait) << c.index;
        // A change of the choice leaves a running wait alone.
        W().rg_YanChiZuHeKuang.rg_ZhiXianXingXuanZhongXiang(3);
        seams_.tick = 70000 + c.wait - 1;
        Tick();
        EXPECT_EQ(State(0), L"0 秒 后运行..") << c.index;
        EXPECT_TRUE(Running(helper).empty()) << c.index;
    }
}

TEST_F(Monitoring, AWaitSetJustBeforeTheTickCountWrapsComesDueAfterIt) {
    const std::wstring helper = Helper(L"wrap.exe");
    Open({{helper, L"", true}}, 1);
    seams_.holdTick = true;
    seams_.tick = 0xFFFFFFFFu - 500;
    Click(StartStop());
    Tick();
    EXPECT_EQ(State(0), L"2 秒 后运行..");

    seams_.tick = 1000;  // 1501 ms later, past the wrap
    Tick();
    EXPECT_EQ(State(0), L"0 秒 后运行..");
    EXPECT_TRUE(Running(helper).empty());

    seams_.tick = 1500;  // 2001 ms after the wait began
    Tick();
    EXPECT_EQ(State(0), L"准备运行..");
    EXPECT_EQ(Running(helper).size(), 1u);
}

TEST_F(Monitoring, RowsWithOnePathShareTheirWaitAndAnUntickedRowDropsItsOwn) {
    const std::wstring shared = Helper(L"shared.exe");
    const std::wstring other = Helper(L"other.exe");
    Open({{shared, L"", true}, {other, L"", true}, {shared, L"", true}}, 1);
    seams_.holdTick = true;
    seams_.tick = 5000;
    Click(StartStop());
    Tick();
    EXPECT_EQ(W().rg_DaiYunXingBiao.size(), 2u);
    EXPECT_EQ(State(0), L"2 秒 后运行..");
    EXPECT_EQ(State(2), L"2 秒 后运行..");

    // Unticking a waiting row blanks it and drops its wait; the other row
    // keeps its own.
    List().rg_ZhiJianChaZhuangTai(1, 0, 0);
    seams_.tick = 6000;
    Tick();
    EXPECT_EQ(State(1), L"");
    EXPECT_FALSE(Pending(other));
    EXPECT_TRUE(Pending(shared));

    // Ticked again, it starts a new wait.
    List().rg_ZhiJianChaZhuangTai(1, 1, 0);
    seams_.tick = 6500;
    Tick();
    EXPECT_EQ(W().rg_DaiYunXingBiao[other], 8500);

    // Both rows come due together and start one program between them.
    seams_.tick = 7000;
    Tick();
    EXPECT_EQ(State(0), L"准备运行..");
    EXPECT_EQ(Running(shared).size(), 1u);
    EXPECT_TRUE(Running(other).empty());
}

TEST_F(Monitoring, ATickWithoutTheNativeWindowTouchesNoRow) {
    const std::wstring helper = Helper(L"no-window.exe");
    Open({{helper, L"", true}}, 0);
    Click(StartStop());
    List().rg_ZhiBiaoXiangWenBen(0, 2, L"before");
    DestroyWindow(W().Hwnd());
    ASSERT_FALSE(W().HasWindow());
    Tick();
    EXPECT_EQ(State(0), L"before");
    EXPECT_TRUE(Running(helper).empty());
}

TEST_F(Monitoring, AnEmptyListTicksOnWithNothingElseHappening) {
    Open({}, 0);
    Click(StartStop());
    Tick();
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(Timer().Running());
    EXPECT_EQ(seams_.boxes, 0);
}

// The real timer and the real button: kill the program, it is back within a
// tick; in 2 s mode the states follow each other as the user sees them; a
// stop changes the caption only at the next tick.
TEST_F(Monitoring, TheTimerKeepsAKilledProgramRunningAndStopsAtTheNextTick) {
    const std::wstring immediate = Helper(L"timer-immediate.exe");
    const std::wstring delayed = Helper(L"timer-delayed.exe");
    Open({{immediate, L"", true}, {delayed, L"", false}}, 0);
    // Pressed as the user presses it.
    HWND button = StartStop().rg_HuiTuBan.Hwnd();
    ASSERT_NE(button, nullptr);
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_EQ(StartStop().Caption(), kStop);
    ASSERT_TRUE(PumpUntil([&] { return State(0) == L"运行中"; }, 5000));

    KillHelpers();
    ASSERT_TRUE(Running(immediate).empty());
    const DWORD killed = GetTickCount();
    ASSERT_TRUE(PumpUntil([&] { return Running(immediate).size() == 1; }, 5000));
    EXPECT_LE(GetTickCount() - killed, 1800u) << "back within one tick";

    W().rg_YanChiZuHeKuang.rg_ZhiXianXingXuanZhongXiang(1);
    List().rg_ZhiJianChaZhuangTai(1, 1, 0);
    std::vector<std::wstring> seen;
    ASSERT_TRUE(PumpUntil(
        [&] {
            if (seen.empty() || seen.back() != State(1)) seen.push_back(State(1));
            return State(1) == L"运行中";
        },
        10000));
    ASSERT_GE(seen.size(), 3u);
    // Read between ticks: the new row's cell is empty until the first tick.
    if (seen.front().empty()) seen.erase(seen.begin());
    ASSERT_GE(seen.size(), 3u);
    // About two seconds: a millisecond may pass between setting the due
    // tick and reading the clock again (the held-tick tests pin "2 秒").
    EXPECT_TRUE(seen[0] == L"2 秒 后运行.." || seen[0] == L"1 秒 后运行..") << seen[0];
    EXPECT_EQ(seen[seen.size() - 2], L"准备运行..");
    for (size_t i = 1; i + 2 < seen.size(); ++i)
        EXPECT_NE(seen[i].find(L" 后运行.."), std::wstring::npos) << i;
    EXPECT_EQ(Running(delayed).size(), 1u);

    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(StartStop().Caption(), kStop) << "until the next tick";
    ASSERT_TRUE(PumpUntil([&] { return StartStop().Caption() == kStart; }, 3000));
    EXPECT_EQ(State(0), L"已停止监控");
    EXPECT_EQ(State(1), L"已停止监控");
    EXPECT_FALSE(Timer().Running());
}
