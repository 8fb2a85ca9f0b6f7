#include <gtest/gtest.h>

#include "components/tests/ComboBoxTestHost.h"

using namespace combotest;

namespace {

// The main window's three combo boxes where and as it makes them, the delay
// chooser open, saved for people to look at.
TEST(ComboBoxScreenshot, TheMainWindowsThreeComboBoxesOneOpen) {
    ComboHost host;
    host.width = 1103;
    host.height = 664;
    rg_OrvaneZuGeKuang1 path;
    rg_OrvaneZuGeKuang1 arguments;
    rg_OrvaneZuGeKuang1 delay;
    SetUpPathBox(path, L"程 序 路 径", 500);
    SetUpPathBox(arguments, L"附加命令行", 501);
    SetUpDelayChooser(delay);
    host.combos.push_back({&path, RECT{9, 139, 558, 30}, false});
    host.combos.push_back({&arguments, RECT{9, 173, 558, 30}, false});
    host.combos.push_back({&delay, RECT{714, 97, 376, 26}, false});
    ASSERT_TRUE(host.Open(20, 20));
    path.rg_XuanZhongWenBenXiang(L"C:\\Program Files\\Kept\\kept.exe");
    arguments.rg_XuanZhongWenBenXiang(L"--quiet");
    delay.rg_QieHuanLieBiao();
    ASSERT_EQ(delay.rg_LieBiaoYiDaKai, 1);
    // Room below for the four rows: it opens downward under its face.
    EXPECT_EQ(delay.rg_XiangShangDaKai, 0);
    EXPECT_EQ(delay.Top(), 97);
    // 微软雅黑 11 is 21 high here and the items have no pictures: rows of
    // 21 + the margin 5, the list 5 + 4 x 26 high below the face of 26.
    ASSERT_EQ(delay.rg_HangGao, 21);
    EXPECT_EQ(delay.rg_XiangMuGaoDu(), 26);
    EXPECT_EQ(delay.ClientHeight(), 26 + 109);
    testsupport::PumpPending();
    UpdateWindow(host.Hwnd());
    RedrawWindow(host.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);

    // What the screen shows: the list's white below the delay chooser's face.
    EXPECT_EQ(testsupport::ScreenColourAt(delay.Hwnd(), 300, 26 + 5 + 2 * 26 - 2), COLORREF{0xFFFFFF});
    EXPECT_TRUE(testsupport::SaveWindowPng(host.Hwnd(), L"combo-boxes-main-window.png"));
    host.DestroyNativeWindow();
}

}  // namespace
