#include "app/StartupClass.h"

#include <gtest/gtest.h>

#include "app/UsageText.h"
#include "platform/app/AppProgramTexts.h"
#include "platform/system/BoundFunctions.h"
#include "platform/system/Seams.h"
#include "tests/support/AppPointer.h"
#include "tests/support/ScaleSeams.h"

namespace {

using testsupport::AppPointer;

AppPointer MakeStartupApp() {
    return AppPointer(CreateApplicationObject(rg_startup_class::rg_QuLeiXinXi()));
}

}  // namespace

TEST(StartupClass, IsMadeThroughItsClassRecordAsTheApplicationObject) {
    AppPointer app = MakeStartupApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(CUserApp::Current(), app.get());
    auto* startup = dynamic_cast<rg_startup_class*>(app.get());
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(std::string(app->rg_QuBenLeiXinXi().name), "rg_startup_class");
    EXPECT_TRUE(app->rg_ShiFouShuYu(rg_ChuangKouChengXuLei::rg_QuLeiXinXi()));
    EXPECT_TRUE(app->rg_ShiFouShuYu(rg_ChengXuLei::rg_QuLeiXinXi()));
    // Making the object creates no native window; that waits for rg_QiDong.
    EXPECT_EQ(startup->rg_ZhuChuangKou.Hwnd(), nullptr);
    EXPECT_EQ(startup->rg_ZhuChuangKou.rg_ZiDongJianKong, 0);

    MSG message{};
    EXPECT_NE(app->PreTranslateHook(message), 0);
    EXPECT_EQ(app->IdleHook(0), 0);
    EXPECT_EQ(app->IdleHook(100000), 0);

    app.reset();
    EXPECT_EQ(CUserApp::Current(), nullptr);
}

// At a scale of 1.5 the width is 1103 * 1.5 = 1654.5, which becomes 1655, while at 1.75 it is
// 1930.25 and becomes 1930.
TEST(MainWindow, DesignClientSizeIsScaledAndRoundedHalfUp) {
    const struct {
        double scale;
        int width;
        int height;
    } cases[] = {
        {1.0, 1103, 664}, {1.25, 1379, 830}, {1.5, 1655, 996}, {1.75, 1930, 1162}, {2.0, 2206, 1328},
    };
    for (const auto& c : cases) {
        testsupport::ScaleSeams seams(c.scale);
        ScopedSeams installed(seams);
        rg_ZhuChuangKouLei window;
        EXPECT_EQ(window.rg_QuSheJiKuanDu(), c.width) << c.scale;
        EXPECT_EQ(window.rg_QuSheJiGaoDu(), c.height) << c.scale;
    }
}

TEST(MainWindow, CopiesShareTheNativeWindowWithoutOwningItAlone) {
    rg_ZhuChuangKouLei window;
    window.rg_ZiDongJianKong = 1;
    ASSERT_TRUE(window.ShowForm());
    HWND native = window.Hwnd();
    ASSERT_NE(native, nullptr);
    {
        rg_ZhuChuangKouLei copy(window);
        EXPECT_EQ(copy.rg_ZiDongJianKong, 1);
        EXPECT_EQ(copy.Hwnd(), native);
        // The children are shared the same way; each component is equal
        // only to itself, so a copy is never equal to its original.
        EXPECT_EQ(copy.rg_ChengXuLieBiao.Hwnd(), window.rg_ChengXuLieBiao.Hwnd());
        EXPECT_NE(copy.rg_ChengXuLieBiao.Hwnd(), nullptr);
        EXPECT_FALSE(copy.rg_ShiFouXiangDeng(window));
    }
    // The copy has been destroyed at the end of its block, and that must not take the shared
    // window along.
    EXPECT_TRUE(IsWindow(native)) << "the original still holds the window";
    DestroyWindow(native);
    EXPECT_EQ(window.Hwnd(), nullptr);
}

TEST(StartMethod, BindsSetsTheTextsAndShowsTheMainWindow) {
    AppPointer app = MakeStartupApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->rg_QiDong(), 1);

    EXPECT_EQ(rg_RuanJianBiaoTi(), L"Orvane·Kestrum");
    EXPECT_EQ(rg_ShiYongShuoMingWenBen(), BuildUsageText());
    EXPECT_NE(Bound().CreateThread, nullptr);
    EXPECT_NE(Bound().GetModuleFileNameExW, nullptr);

    HWND window = app->MainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window, static_cast<rg_startup_class*>(app.get())->rg_ZhuChuangKou.Hwnd());
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetParent(window), nullptr);
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
    EXPECT_EQ(GetMenu(window), nullptr);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_FALSE(IsZoomed(window));
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    // The banner put the version into the caption's marker.
    std::wstring expected = kMainWindowCaption;
    // The marker is 6 code units long, brackets included.
    expected.replace(expected.find(L"[版本名称]"), 6, L"1.3.0.0");
    EXPECT_EQ(std::wstring(title), expected);

    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client));
    // Never shown; it only supplies the design size to compare with.
    rg_ZhuChuangKouLei design;
    EXPECT_EQ(client.right, design.rg_QuSheJiKuanDu());
    EXPECT_EQ(client.bottom, design.rg_QuSheJiGaoDu());

    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    // This test program carries the program's resources, icon group 100 among them.
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_SMALL, 0), 0);

    app.reset();
    EXPECT_FALSE(IsWindow(window));
}
