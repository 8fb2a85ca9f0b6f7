// The colour chooser's window: children, modal run and placement, the ways
// it finishes or is cancelled, the layout, the status message and the grid
// picture kept for later choosers.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "components/colour/ColourGridCache.h"
#include "components/tests/ColourChooserTestSupport.h"
#include "platform/paint/SurfaceSnapshot.h"
#include "platform/win/CtlTooltip.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;
using choosertest::OwnerWindow;
using choosertest::RunChooser;
using testsupport::PumpUntil;

namespace {

constexpr UINT kGetTipTextColor = WM_USER + 23;  // TTM_GETTIPTEXTCOLOR, missing from mingw's commctrl.h

// Each test gets an open owner window and an unopened chooser. Member order matters: scoped refers
// to seams, so seams must be declared first to be built before it and destroyed after it, and
// chooser, declared last, is destroyed while the owner objects and the seams still exist.
class ColourChooserTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here skips the test body, but TearDown still runs.
        ASSERT_TRUE(owner.Open(300, 200, 200, 30));
        // Handles the messages left by showing the owner before a test starts a chooser on top of
        // it.
        testsupport::PumpPending();
    }
    void TearDown() override {
        owner.DestroyNativeWindow();
        // Most tests never open this window, so the call is also made on an object without a
        // native window.
        other.DestroyNativeWindow();
    }

    // SendMessageW returns only after the box has handled the key, so a caller can check the
    // outcome on the next line. The key skips the message queue and TranslateMessage, so no
    // WM_CHAR follows it. The last argument is a repeat count of 1.
    void Enter(CEditBox& box) {
        SendMessageW(box.Hwnd(), WM_KEYDOWN, VK_RETURN, 1);
    }

    testsupport::InputSeams seams = choosertest::ChooserSeams();
    ScopedSeams scoped{seams};
    OwnerWindow owner;
    OwnerWindow other;
    rg_OrvaneYanSeXuanZeChuangKouLei chooser;
};

TEST_F(ColourChooserTest, ABorderlessFormWithItsEighteenChildrenAndTheirTooltips) {
    // Window checks have to stay inside the body: RunChooser destroys the chooser's window as soon
    // as the body returns.
    RunChooser(chooser, owner.Hwnd(), 0x808080, [&] {
        HWND window = chooser.Hwnd();
        const LONG style = GetWindowLongW(window, GWL_STYLE);
        EXPECT_TRUE(style & WS_POPUP);
        // The mask gives a nonzero value if even one of these bits is set, so a single leftover
        // frame style fails the check.
        EXPECT_FALSE(style & (WS_CAPTION | WS_BORDER | WS_THICKFRAME | WS_DLGFRAME));
        // A popup window has an owner, not a parent, so GW_OWNER is asked here, while the children
        // below are checked with GetParent.
        EXPECT_EQ(GetWindow(window, GW_OWNER), owner.Hwnd());
        RECT rect{};
        GetWindowRect(window, &rect);
        EXPECT_EQ(rect.right - rect.left, 797);
        EXPECT_EQ(rect.bottom - rect.top, 490);

        CWinControl* children[] = {&chooser.rg_HongKuang,          &chooser.rg_HouTaiHuaBan,
                                   &chooser.rg_ShiLiuJinZhiKuang,  &chooser.rg_ShiJinZhiKuang,
                                   &chooser.rg_ShiJinZhiBiaoQian,  &chooser.rg_RGBBiaoQian,
                                   &chooser.rg_LanKuang,           &chooser.rg_LvKuang,
                                   &chooser.rg_SeGeHuaBan,         &chooser.rg_SeDiaoKuang,
                                   &chooser.rg_LiangDuKuang,       &chooser.rg_BaoHeDuKuang,
                                   &chooser.rg_DangQianYanSeBiaoQian, &chooser.rg_ESLBiaoQian,
                                   &chooser.rg_ShiLiuJinZhiBiaoQian};
        // The array above is in the order of the control ids, not of the places on screen. Its
        // fifteen entries take 101 to 115; the slider, the timer and the covering panel, checked
        // after the loop, take 116 to 118. Moving an entry breaks the id check.
        int id = 101;
        for (CWinControl* child : children) {
            SCOPED_TRACE(id);
            // Inside the lambda a failed ASSERT leaves only the lambda; RunChooser then closes the
            // window and the test goes on after the run.
            ASSERT_TRUE(child->HasWindow());
            EXPECT_EQ(GetDlgCtrlID(child->Hwnd()), id);
            EXPECT_EQ(GetParent(child->Hwnd()), window);
            ++id;
        }
        EXPECT_EQ(GetDlgCtrlID(chooser.rg_BaoHeDuTiao.Hwnd()), 116);
        EXPECT_EQ(chooser.rg_BaoHeDuTiao.rg_ShuXiang, 0);
        EXPECT_EQ(chooser.rg_BaoHeDuTiao.rg_BuChang, 10);
        EXPECT_EQ(chooser.rg_BaoHeDuTiao.rg_ZuiDaZhi, 241);
        // The slider runs against the saturation, which is 241 minus the position: position 1 is
        // the full 240, and position 101 gives 140, as the test of the kept grid checks.
        EXPECT_EQ(chooser.rg_BaoHeDuTiao.rg_WeiZhi, 1);
        EXPECT_EQ(GetDlgCtrlID(chooser.rg_ShiZhong.Hwnd()), 117);
        EXPECT_EQ(GetDlgCtrlID(chooser.rg_FuGaiHuaBan.Hwnd()), 118);
        // IsWindowVisible is also false when a parent is hidden. The grid panel being visible, two
        // lines down, shows that the chooser itself is on screen and that these two panels are
        // hidden on their own account.
        EXPECT_FALSE(IsWindowVisible(chooser.rg_HouTaiHuaBan.Hwnd()));
        EXPECT_FALSE(IsWindowVisible(chooser.rg_FuGaiHuaBan.Hwnd()));
        EXPECT_TRUE(IsWindowVisible(chooser.rg_SeGeHuaBan.Hwnd()));
        // The six component boxes step 0 to 255 with their arrows.
        for (CSpinEditBox* box : {&chooser.rg_HongKuang, &chooser.rg_LvKuang, &chooser.rg_LanKuang,
                                  &chooser.rg_SeDiaoKuang, &chooser.rg_BaoHeDuKuang, &chooser.rg_LiangDuKuang}) {
            EXPECT_TRUE(box->UpDown().HasWindow());
            EXPECT_EQ(box->UpDown().Maximum(), 255);
        }
        EXPECT_TRUE(GetWindowLongW(chooser.rg_DangQianYanSeBiaoQian.Hwnd(), GWL_STYLE) & WS_BORDER);
        EXPECT_FALSE(GetWindowLongW(chooser.rg_DangQianYanSeBiaoQian.Hwnd(), GWL_EXSTYLE) &
                     (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
        EXPECT_EQ(chooser.rg_ShiJinZhiBiaoQian.Text(), L"10进制：");
        EXPECT_EQ(chooser.rg_RGBBiaoQian.Text(), L"RGB：");
        EXPECT_EQ(chooser.rg_ESLBiaoQian.Text(), L"ESL：");
        EXPECT_EQ(chooser.rg_ShiLiuJinZhiBiaoQian.Text(), L"16进制：");
        EXPECT_EQ(chooser.rg_RGBBiaoQian.Pointer(), LoadCursorW(nullptr, IDC_HAND));
        EXPECT_EQ(chooser.rg_DangQianYanSeBiaoQian.Pointer(), nullptr);

        const struct {
            CWinControl* control;
            const wchar_t* tip;
        } tips[] = {
            {&chooser.rg_HongKuang, L"R，红色分量，值范围 0-255。手动输入后回车即可完成设置"},
            {&chooser.rg_LvKuang, L"G，绿色分量，值范围 0-255。手动输入后回车即可完成设置"},
            {&chooser.rg_LanKuang, L"B，蓝色分量，值范围 0-255。手动输入后回车即可完成设置"},
            {&chooser.rg_SeDiaoKuang, L"E，色调，值范围 0-240。手动输入后回车即可完成设置"},
            {&chooser.rg_BaoHeDuKuang, L"S，饱和度，值范围 0-240。手动输入后回车即可完成设置"},
            {&chooser.rg_LiangDuKuang, L"L，亮度，值范围 0-240。手动输入后回车即可完成设置"},
            {&chooser.rg_ShiLiuJinZhiKuang, L"颜色的十六进制。手动输入后回车即可完成设置"},
            {&chooser.rg_ShiJinZhiKuang, L"颜色的十进制。手动输入后回车即可完成设置"},
            {&chooser.rg_ShiJinZhiBiaoQian, L"点击粘贴10进制颜色值，右击则复制。"},
            {&chooser.rg_RGBBiaoQian, L"点击粘贴 RGB(128,128,128)，右击则复制。"},
            {&chooser.rg_ESLBiaoQian, L"点击粘贴ESL (128,240,120)，右击则复制。"},
            {&chooser.rg_ShiLiuJinZhiBiaoQian, L"点击粘贴16进制颜色值，右击则复制。"},
            {&chooser.rg_DangQianYanSeBiaoQian, L"点击完成设置"},
        };
        for (const auto& tip : tips) EXPECT_EQ(ToolTooltip(chooser, tip.control->Hwnd()), tip.tip);
        HWND tooltip = chooser.TooltipWindow();
        // Without a tooltip window the colour message below would have no target, so the body
        // stops here.
        ASSERT_NE(tooltip, nullptr);
        // The colour is a COLORREF, with red in the lowest byte, so 0x008000 is a half-bright
        // green.
        EXPECT_EQ(static_cast<COLORREF>(SendMessageW(tooltip, kGetTipTextColor, 0, 0)), 0x008000u);
    });
}

TEST_F(ColourChooserTest, TheInitialColourFillsEveryBoxAndTheCurrentColourLabel) {
    RunChooser(chooser, owner.Hwnd(), 0x808080, [&] {
        EXPECT_EQ(chooser.rg_HongKuang.Text(), L"128");
        EXPECT_EQ(chooser.rg_LvKuang.Text(), L"128");
        EXPECT_EQ(chooser.rg_LanKuang.Text(), L"128");
        // 128 * 65536 + 128 * 256 + 128 = 8421504. A grey reads the same in both byte orders, so
        // this case says nothing about the exchange of red and blue; the tests with 0x123456 do.
        EXPECT_EQ(chooser.rg_ShiJinZhiKuang.Text(), L"8421504");
        EXPECT_EQ(chooser.rg_ShiLiuJinZhiKuang.Text(), L"#808080");
        EXPECT_EQ(chooser.rg_SeDiaoKuang.Text(), L"0");
        EXPECT_EQ(chooser.rg_BaoHeDuKuang.Text(), L"0");
        // 128 / 255 * 240 is 120.47, cut to 120. A grey has no hue or saturation, hence the zeros
        // in the other two boxes.
        EXPECT_EQ(chooser.rg_LiangDuKuang.Text(), L"120");
        EXPECT_EQ(chooser.rg_DangQianESL, (CIntArray{0, 0, 120}));
        EXPECT_EQ(chooser.rg_DangQianYanSeBiaoQian.Text(), L"当前颜色 (右击下面色格可钉住数值不动)");
        // The label shows the colour as its background and writes on it in a contrasting one. For
        // HSL (60, 40, 30) that is q = 0.1458 and p = 0.1042, which give red 31.9, green 37.2 and
        // blue 26.6, cut to 0x1F, 0x25 and 0x1A; the COLORREF holds them as blue, green, red.
        EXPECT_EQ(chooser.rg_DangQianYanSeBiaoQian.BackgroundColor(), 0x808080u);
        // Hue, saturation and lightness of the web-order colour turned by
        // (+60, +40, -90): HSL (60, 40, 30).
        EXPECT_EQ(chooser.rg_DangQianYanSeBiaoQian.TextColor(), 0x1A251Fu);
        // No colour is chosen while the window is merely open; -1 is also what a cancelled run
        // returns.
        EXPECT_EQ(chooser.rg_XuanDingYanSe, -1);
    });
    // White stands for -1.
    rg_OrvaneYanSeXuanZeChuangKouLei white;
    // Only the low three bytes of -1 count, which leaves 0xFFFFFF, or 16777215, with the lightness
    // at the top of its scale.
    RunChooser(white, owner.Hwnd(), -1, [&] {
        EXPECT_EQ(white.rg_ShiJinZhiKuang.Text(), L"16777215");
        EXPECT_EQ(white.rg_ShiLiuJinZhiKuang.Text(), L"#FFFFFF");
        EXPECT_EQ(white.rg_LiangDuKuang.Text(), L"240");
    });
}

// The decimal box holds red in the high byte, while the result has red in the low byte, so the two
// are exchanged on the way out. Reading stops at the first character that is no digit: "65280
// green" is 65280, and "junk" is 0, a chosen black. A typed -1 becomes white, so it can't be
// mistaken for the -1 of a cancelled run.
TEST_F(ColourChooserTest, TheDecimalBoxAndEnterGiveTheColourInItsOwnByteOrder) {
    const struct {
        const wchar_t* typed;
        int32_t chosen;
    } cases[] = {
        {L"16711680", 0x0000FF},   // 0xFF0000 in web order is red
        {L"1193046", 0x563412},    // 0x123456
        {L"318701568", 0x0000FF},  // 0x12FF0000: the top byte goes
        {L"-1", 0xFFFFFF},
        {L"65280 green", 0x00FF00},
        {L"junk", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
        rg_OrvaneYanSeXuanZeChuangKouLei fresh;
        const int32_t result = RunChooser(fresh, owner.Hwnd(), 0x808080, [&] {
            fresh.rg_ShiJinZhiKuang.SetText(c.typed);
            Enter(fresh.rg_ShiJinZhiKuang);
            // The window must be gone already. Otherwise RunChooser would close it after the body,
            // and the result would not come from Enter.
            EXPECT_FALSE(fresh.HasWindow());
        });
        EXPECT_EQ(result, c.chosen);
    }
    // Enter in any other box finishes with the decimal box as well, which
    // the box's change has just rewritten.
    const int32_t viaRed = RunChooser(chooser, owner.Hwnd(), 0x000000, [&] {
        // Setting the text counts as a change of the box, so the decimal box is rewritten before
        // SetText returns: 200 is 0xC8, in the high byte 0xC80000.
        chooser.rg_HongKuang.SetText(L"200");
        EXPECT_EQ(chooser.rg_ShiJinZhiKuang.Text(), L"13107200");  // 0xC80000
        Enter(chooser.rg_HongKuang);
    });
    EXPECT_EQ(viaRed, 0x0000C8);
}

TEST_F(ColourChooserTest, AReleaseOnTheCurrentColourLabelFinishesWithTheDecimalBox) {
    const int32_t result = RunChooser(chooser, owner.Hwnd(), 0x123456, [&] {
        // The release alone is enough; no button press is sent before it. The decimal box holds
        // the initial colour exchanged, 0x563412 or 5649426, and finishing exchanges it back, so
        // an unsymmetrical colour shows that both exchanges take place.
        SendMessageW(chooser.rg_DangQianYanSeBiaoQian.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    });
    EXPECT_EQ(result, 0x123456);
}

TEST_F(ColourChooserTest, ClickingAnotherWindowCancelsAndAFreshChooserGivesMinusOne) {
    // The window opens without taking the activation, so the chooser can still become the active
    // window when it is shown.
    ASSERT_TRUE(other.Open(900, 700, 100, 40));
    bool wasActive = false;
    const int32_t result = RunChooser(chooser, owner.Hwnd(), 0x00FF00, [&] {
        // Recorded because the cancel depends on losing the activation: a chooser that was never
        // active would have nothing to lose. It is checked after the run.
        wasActive = GetActiveWindow() == chooser.Hwnd();
        chooser.rg_HongKuang.SetText(L"12");  // typed, but never confirmed
        SetForegroundWindow(other.Hwnd());
        // The chooser may close only when further messages are handled, so the test pumps them for
        // up to three seconds. Inside the timer callback the chooser's own wait is not pumping.
        PumpUntil([&] { return !chooser.HasWindow(); }, 3000);
        EXPECT_FALSE(chooser.HasWindow());
    });
    EXPECT_TRUE(wasActive);
    EXPECT_EQ(result, -1);
}

// The screen is 1920 x 1080 (the test display).
TEST_F(ColourChooserTest, PlacedBesideTheOwnerOnTheSideWithMoreRoomAndNeverOffTheScreen) {
    // The expected places are worked out for this screen size, so on another display the test
    // stops here.
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    const struct {
        RECT ownerRect;
        POINT place;
    } cases[] = {
        {{300, 200, 500, 230}, {300, 230}},      // room right and below: under its left edge
        {{1800, 300, 1900, 330}, {1103, 330}},   // near the right edge: right-aligned, 1900 - 797
        {{100, 1000, 300, 1030}, {100, 510}},    // near the bottom: above it, 1000 - 490
        {{1850, 1060, 2050, 1100}, {1123, 570}}, // past both edges: pushed back onto the screen
        {{-300, -100, -100, 20}, {0, 20}},       // hanging off the top left
    };
    // The chooser is 797 x 490. In the fourth case right-aligning gives 2050 - 797 = 1253, which
    // would end at 2050, so it moves left to 1920 - 797 = 1123; its top is 1060 - 490 = 570. In
    // the last case the left edge of -300 is raised to 0, and the top is the owner's bottom, 20.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ownerRect.left << "," << c.ownerRect.top);
        OwnerWindow placed;
        ASSERT_TRUE(placed.Open(c.ownerRect.left, c.ownerRect.top, c.ownerRect.right - c.ownerRect.left,
                                c.ownerRect.bottom - c.ownerRect.top));
        rg_OrvaneYanSeXuanZeChuangKouLei fresh;
        RECT chooserRect{};
        // The rectangle is copied out while the window exists, since it can't be asked for after
        // the run.
        RunChooser(fresh, placed.Hwnd(), 0, [&] { GetWindowRect(fresh.Hwnd(), &chooserRect); });
        EXPECT_EQ(chooserRect.left, c.place.x);
        EXPECT_EQ(chooserRect.top, c.place.y);
        EXPECT_GE(chooserRect.left, 0);
        EXPECT_GE(chooserRect.top, 0);
        EXPECT_LE(chooserRect.right, 1920);
        EXPECT_LE(chooserRect.bottom, 1080);
        placed.DestroyNativeWindow();
    }
}

TEST_F(ColourChooserTest, LayoutAt96Dpi) {
    RunChooser(chooser, owner.Hwnd(), 0, [&] {
        EXPECT_EQ(chooser.rg_SeGeJianJu, 3);  // 797 / 200
        EXPECT_EQ(chooser.rg_SeGeHuaBan.Width(), 785);
        EXPECT_EQ(chooser.rg_SeGeHuaBan.Height(), 416);
        EXPECT_EQ(chooser.rg_HouTaiHuaBan.Width(), 785);
        EXPECT_EQ(chooser.rg_HouTaiHuaBan.Height(), 416);
        EXPECT_EQ(chooser.rg_HouTaiHuaBan.Left(), 205);
        EXPECT_EQ(chooser.rg_DangQianYanSeBiaoQian.Width(), 383);  // 6 + 785 - 1 - 407
        EXPECT_EQ(chooser.rg_BaoHeDuTiao.Width(), 383);
        EXPECT_EQ(chooser.rg_BaoHeDuTiao.Height(), 19);
        EXPECT_EQ(chooser.rg_FuGaiHuaBan.Left(), 0);
        EXPECT_EQ(chooser.rg_FuGaiHuaBan.Width(), 797);
        EXPECT_EQ(chooser.rg_FuGaiHuaBan.Height(), 490);
        EXPECT_EQ(chooser.rg_FuGaiHuaBan.PenColor(), 0xFF8800u);
        // Swatch (0, 15) spans 393..415 x 1..10 (trunc(347.5) + 45 + 1); its
        // frame, its fill and the gap after it.
        const PainterSurface& grid = chooser.rg_SeGeHuaBan.Surface();
        // Column 393 is the first of the swatch and row 6 lies inside its height, so this pixel is
        // on the left side of the frame.
        EXPECT_EQ(grid.PixelAt(393, 6), 0x999999u);
        EXPECT_EQ(grid.PixelAt(404, 6), 0x0808FEu);
        // The next swatch starts at trunc(370.67) + 48 + 1 = 419, so 417 lies in the gap of 416 to
        // 418. The panel's background shows there, a system colour that is asked for instead of
        // written out.
        EXPECT_EQ(grid.PixelAt(417, 6), GetSysColor(COLOR_BTNFACE));
        // The last row and column start at 759 and 403, so the point is well inside the swatch,
        // clear of its frame.
        EXPECT_EQ(grid.PixelAt(770, 408), 0x000000u);  // (29, 29): lightness 0
        EXPECT_EQ(grid.PixelAt(10, 408), 0xFFFFFFu);   // (29, 0): lightness 240
    });
}

TEST_F(ColourChooserTest, AStatusMessageGivesTheCaptionBackAfterASecond) {
    RunChooser(chooser, owner.Hwnd(), 0, [&] {
        CLabel& label = chooser.rg_DangQianYanSeBiaoQian;
        const std::wstring caption = label.Text();
        chooser.rg_XianShiTiShi(L"first");
        EXPECT_EQ(label.Text(), L"first");
        EXPECT_TRUE(chooser.rg_ShiZhong.Running());
        // While a message shows, the timer's own text holds the caption that has to come back.
        EXPECT_EQ(chooser.rg_ShiZhong.Text(), caption);
        // A second message, and a caption change, while the first shows:
        // the newest caption comes back, not a message.
        chooser.rg_XianShiTiShi(L"second");
        chooser.rg_YiDingZhu = 1;
        // With a message showing, the new caption must not reach the label yet; it replaces the
        // kept one and appears when the timer stops.
        chooser.rg_GengXinDangQianBiaoTi();
        EXPECT_EQ(label.Text(), L"second");
        EXPECT_TRUE(PumpUntil([&] { return !chooser.rg_ShiZhong.Running(); }, 3000));
        EXPECT_EQ(label.Text(), L"当前颜色 (已钉.同色右击解钉.不同色右击再钉)");
    });
}

TEST_F(ColourChooserTest, ALaterChooserOfTheSameSizeCopiesTheKeptGrid) {
    const int32_t key = GridCacheKey(797, 490);
    // The pictures are shared by all choosers in the process, and an earlier test may have left
    // one of this size. Without the erase, the check after the run could pass on that old picture.
    rg_SeGeWeiTuHuanCun.erase(key);
    RunChooser(chooser, owner.Hwnd(), 0, [] {});
    // Checked before the index below, because operator[] would add an empty picture for an absent
    // key. The key is made from the window's size, 797 x 490, while the picture has the size of
    // the grid panel.
    ASSERT_EQ(rg_SeGeWeiTuHuanCun.count(key), 1u);
    EXPECT_EQ(rg_SeGeWeiTuHuanCun[key].Width(), 785);

    // A planted picture shows that the next chooser copies instead of drawing.
    PainterSurface planted;
    ASSERT_TRUE(planted.Resize(785, 416));
    planted.SetBackgroundColor(0xFF00FF);
    // Set aside to be put back at the end, so that later choosers in the process don't show the
    // planted picture.
    const CPicture kept = rg_SeGeWeiTuHuanCun[key];
    rg_SeGeWeiTuHuanCun[key] = SnapshotOfSurface(planted);
    rg_OrvaneYanSeXuanZeChuangKouLei later;
    RunChooser(later, owner.Hwnd(), 0, [&] {
        // The same pixel is 0x0808FE when the grid is drawn, so the planted colour can only come
        // from the copy.
        EXPECT_EQ(later.rg_SeGeHuaBan.Surface().PixelAt(404, 6), 0xFF00FFu);
    });

    // Closing a chooser whose saturation is not 240 drops the picture.
    rg_OrvaneYanSeXuanZeChuangKouLei desaturated;
    RunChooser(desaturated, owner.Hwnd(), 0, [&] {
        desaturated.rg_BaoHeDuTiao.rg_ZhiWeiZhi(101);
        ASSERT_EQ(desaturated.rg_BaoHeDu, 140);
        // Changing the saturation leaves the entry in place; it is closing the chooser that
        // removes it. A new chooser starts at saturation 240 and would otherwise copy a grid drawn
        // for 140.
        EXPECT_EQ(rg_SeGeWeiTuHuanCun.count(key), 1u);  // the grey grid, drawn again
    });
    EXPECT_EQ(rg_SeGeWeiTuHuanCun.count(key), 0u);
    rg_SeGeWeiTuHuanCun[key] = kept;
}

// Equality goes by identity: two new choosers in the same state are still unequal. No window is
// created for either, so the class information and the design size are available before the
// chooser is opened.
TEST_F(ColourChooserTest, EqualOnlyToItself) {
    rg_OrvaneYanSeXuanZeChuangKouLei another;
    EXPECT_TRUE(chooser.rg_ShiFouXiangDeng(chooser));
    EXPECT_FALSE(chooser.rg_ShiFouXiangDeng(another));
    EXPECT_STREQ(chooser.rg_QuBenLeiXinXi().name,
                 "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneYanSeXuanZeChuangKouLei");
    EXPECT_EQ(chooser.rg_QuSheJiKuanDu(), 797);
    EXPECT_EQ(chooser.rg_QuSheJiGaoDu(), 490);
}

}  // namespace
