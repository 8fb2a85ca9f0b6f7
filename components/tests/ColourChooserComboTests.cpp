// The combo box's colour mode: swatches and their text colour, setting a
// colour, the hint, locating the last colour with Ctrl, and picks that run
// the colour chooser from item 0.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "components/tests/ColourChooserTestSupport.h"
#include "components/tests/ComboBoxTestHost.h"

using namespace combotest;
using choosertest::ChooserClass;
using testsupport::PumpUntil;

namespace {

constexpr DWORD kWait = 5000;

// Item 0 stands for the last colour, as does item 7.
constexpr wchar_t kColourItems[] =
    L"自定义颜色|-2\r\n红色|255\r\n黄色|65535\r\n蓝色|16711680\r\n灰色|8421504\r\n深灰|8355711\r\n"
    L"白色|-1\r\n上次颜色|-2\r\n按钮面|-16777216";

class PickRecorder : public Generated<PickRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "PickRecorder";
    int selectionChanged = 0;
    int textChanged = 0;
    int itemColourAsked = 0;
    int OnSelectionChanged(CBaseObject*, int, cz::ComboSelectionChangedArgs&) { return ++selectionChanged, 0; }
    int OnTextChanged(CBaseObject*, int, cz::ComboTextChangedArgs&) { return ++textChanged, 0; }
    int OnItemColour(CBaseObject*, int, cz::ComboItemColourArgs& args) { return ++itemColourAsked, args.colour; }
};

// The chooser window shown by this thread, if any.
ChooserClass* ShownChooser() {
    ChooserClass* found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM out) -> BOOL {
            auto* chooser = dynamic_cast<ChooserClass*>(CWinControl::FromHwnd(hwnd));
            if (!chooser || !IsWindowVisible(hwnd)) return TRUE;
            *reinterpret_cast<ChooserClass**>(out) = chooser;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Runs `act` once on the chooser that the combo opens, from a thread timer
// inside the chooser's wait; a chooser left open is closed afterwards.
class ChooserDriver {
public:
    explicit ChooserDriver(std::function<void(ChooserClass&)> act) : m_act(std::move(act)) {
        s_driver = this;
        m_timer = SetTimer(nullptr, 0, 20, &ChooserDriver::Tick);
    }
    ~ChooserDriver() {
        KillTimer(nullptr, m_timer);
        s_driver = nullptr;
    }
    bool Ran() const { return m_ran; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ChooserDriver* driver = s_driver;
        ChooserClass* chooser = driver && !driver->m_ran ? ShownChooser() : nullptr;
        if (!chooser) return;
        driver->m_ran = true;
        KillTimer(nullptr, driver->m_timer);
        driver->m_act(*chooser);
        if (chooser->HasWindow()) chooser->DestroyNativeWindow();
    }

    static inline ChooserDriver* s_driver = nullptr;
    std::function<void(ChooserClass&)> m_act;
    UINT_PTR m_timer = 0;
    bool m_ran = false;
};

class ComboColourMode : public testing::Test {
protected:
    void Create(const wchar_t* items = kColourItems, int hostHeight = 400) {
        combo.rg_YanSeMoShi = 1;
        combo.rg_ZhiLieBiaoWenBen(items);
        host.height = hostHeight;
        host.combos.push_back({&combo, RECT{20, 20, 376, 26}, false});
        combo.rg_XuanZhongXiangBeiGaiBian.Bind<&PickRecorder::OnSelectionChanged>(&recorder);
        combo.rg_NeiRongBeiGaiBian.Bind<&PickRecorder::OnTextChanged>(&recorder);
        combo.rg_QuXiangMuYanSe.Bind<&PickRecorder::OnItemColour>(&recorder);
        ASSERT_TRUE(host.Open());
        face = combo.rg_MianBanGaoDu;
        R = combo.rg_XiangMuGaoDu();
    }
    void TearDown() override {
        testsupport::XdoButtonUp();
        host.DestroyNativeWindow();
        other.DestroyNativeWindow();
    }
    bool ClickAt(int x, int y) {
        const POINT p = OnScreen(combo, x, y);
        return testsupport::XdoClick(p.x, p.y);
    }
    // The pointer comes from outside first, as a person's would.
    bool OpenByClick() {
        const POINT outside = OnScreen(combo, 100, face + 250);
        return testsupport::XdoMove(outside.x, outside.y) && ClickAt(100, face / 2) &&
               PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 1 && combo.ClientHeight() > face; }, kWait);
    }
    int RowMiddle(int row) const { return face + 5 + row * R + R / 2; }
    // Picks a row of the open list with a real click and waits until the
    // list has closed (the chooser's wait, when it runs, is inside).
    bool PickRow(int row) {
        return OpenByClick() && ClickAt(100, RowMiddle(row)) &&
               PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 0 && combo.ClientHeight() == face; }, kWait);
    }

    // Whether the text on the face's swatch is darker (black) or lighter
    // (white) than the swatch: every pixel in the text's band that is not
    // the fill lies on one side of it.
    enum class Ink { None, Dark, Light, Mixed };
    Ink FaceTextInk(COLORREF fill) {
        const PainterSurface& drawn = combo.rg_HouTaiHuaBan.Surface();
        auto luminance = [](COLORREF c) { return 299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c); };
        const int top = (face - combo.rg_HangGao) / 2 + 1;
        int dark = 0, light = 0;
        for (int y = top; y < top + combo.rg_HangGao - 2; ++y)
            for (int x = 7; x < 80; ++x) {
                const COLORREF pixel = drawn.PixelAt(x, y);
                if (pixel == fill) continue;
                (luminance(pixel) < luminance(fill) ? dark : light)++;
            }
        if (!dark && !light) return Ink::None;
        return dark && light ? Ink::Mixed : dark ? Ink::Dark : Ink::Light;
    }

    testsupport::InputSeams seams = choosertest::ChooserSeams();
    ScopedSeams scoped{seams};
    ComboHost host;
    rg_OrvaneZuGeKuang1 combo;
    PickRecorder recorder;
    choosertest::OwnerWindow other;
    int face = 0;
    int R = 0;
};

TEST_F(ComboColourMode, TheSwatchTextIsBlackOnLightColoursAndWhiteOnDarkOnes) {
    combo.rg_ShangCiYanSe = 0x000080;
    Create();
    const COLORREF buttonFace = GetSysColor(COLOR_BTNFACE);
    const struct {
        int row;
        COLORREF fill;
        Ink ink;
    } cases[] = {
        {0, 0x000080, Ink::Light},     // the last colour: 0.299 x 128 = 38
        {1, 0x0000FF, Ink::Light},     // red: 76.2
        {2, 0x00FFFF, Ink::Dark},      // yellow: 225.9
        {3, 0xFF0000, Ink::Light},     // blue: 29.1
        {4, 0x808080, Ink::Dark},      // 128 exactly
        {5, 0x7F7F7F, Ink::Light},     // 127
        {6, 0xFFFFFF, Ink::Dark},      // -1 is white
        {8, buttonFace, Ink::Dark},    // the system button face
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        combo.rg_ZhiXianXingXuanZhongXiang(c.row);
        EXPECT_EQ(FaceTextInk(c.fill), c.ink);
    }
    // The swatch's frame.
    EXPECT_EQ(combo.rg_HouTaiHuaBan.Surface().PixelAt(5, face / 2), 0x999999u);
}

TEST_F(ComboColourMode, TheItemColourEventIsNotAskedInColourMode) {
    combo.rg_QiYongXiangMuYanSe = 1;
    Create();
    combo.rg_ZhiXianXingXuanZhongXiang(2);
    combo.rg_YanSeMoShi = 0;
    combo.rg_ZhongHua();
    // Outside colour mode the face asks for its text colour.
    ASSERT_GT(recorder.itemColourAsked, 0);
    recorder.itemColourAsked = 0;
    combo.rg_YanSeMoShi = 1;
    combo.rg_ZhiXianXingXuanZhongXiang(3);
    combo.rg_ZhongHua();
    EXPECT_EQ(recorder.itemColourAsked, 0);
}

TEST_F(ComboColourMode, SettingAColourSelectsTheFirstItemHoldingItElseItemZero) {
    Create();
    const struct {
        int32_t colour;
        int32_t selected;
        COLORREF faceFill;
    } cases[] = {
        {65535, 2, 0x00FFFF},
        {8421504, 4, 0x808080},
        {0x123456, 0, 0x123456},  // no item holds it: item 0, which shows the last colour
        {255, 1, 0x0000FF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        combo.rg_ZhiYanSeZhi(c.colour);
        EXPECT_EQ(combo.rg_ShangCiYanSe, c.colour);
        EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, c.selected);
        EXPECT_EQ(combo.rg_QuYanSeZhi(), c.colour);
        EXPECT_EQ(combo.rg_HouTaiHuaBan.Surface().PixelAt(200, face / 2), c.faceFill);
    }
    // Set directly: no event.
    EXPECT_EQ(recorder.selectionChanged, 0);
    EXPECT_EQ(recorder.textChanged, 0);
}

TEST_F(ComboColourMode, TheHintIsTheTooltipFromCreation) {
    Create();
    EXPECT_EQ(combo.rg_XianShiHuaBan.Tooltip(), L"如果需要定位上次颜色，按住Ctrl键再弹出列表");
    combo.rg_ZhiTiShiWenBen(L"文字颜色");
    EXPECT_EQ(combo.rg_XianShiHuaBan.Tooltip(), L"文字颜色。如果需要定位上次颜色，按住Ctrl键再弹出列表");
}

TEST_F(ComboColourMode, PickingAnItemMakesItsValueTheLastColourButALastColourItemKeepsIt) {
    Create();
    combo.rg_ZhiYanSeZhi(0x123456);
    ASSERT_TRUE(PickRow(3));
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 3);
    EXPECT_EQ(combo.rg_ShangCiYanSe, 0xFF0000);
    EXPECT_EQ(recorder.selectionChanged, 1);
    // Item 7 stands for the last colour: picking it keeps that colour.
    ASSERT_TRUE(PickRow(7));
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 7);
    EXPECT_EQ(combo.rg_ShangCiYanSe, 0xFF0000);
    EXPECT_EQ(combo.rg_QuYanSeZhi(), -2);
    EXPECT_EQ(recorder.selectionChanged, 2);
    EXPECT_EQ(recorder.textChanged, 0);
}

TEST_F(ComboColourMode, ItemZeroRunsTheChooserFromTheLastColourAndTakesItsChoice) {
    Create();
    combo.rg_ZhiYanSeZhi(0x00FFFF);
    std::wstring initialDecimal;
    HWND chooserOwner = nullptr;
    ChooserDriver driver([&](ChooserClass& chooser) {
        initialDecimal = chooser.rg_ShiJinZhiKuang.Text();
        chooserOwner = GetWindow(chooser.Hwnd(), GW_OWNER);
        chooser.rg_ShiJinZhiKuang.SetText(L"16711680");
        SendMessageW(chooser.rg_ShiJinZhiKuang.Hwnd(), WM_KEYDOWN, VK_RETURN, 1);
    });
    ASSERT_TRUE(PickRow(0));
    ASSERT_TRUE(driver.Ran());
    EXPECT_EQ(initialDecimal, L"16776960");  // 0xFFFF00: yellow in web order
    EXPECT_EQ(chooserOwner, host.Hwnd());
    // Red is item 1's value.
    EXPECT_EQ(combo.rg_ShangCiYanSe, 0x0000FF);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 1);
    EXPECT_EQ(recorder.selectionChanged, 1);
    EXPECT_FALSE(ShownChooser());
}

TEST_F(ComboColourMode, ACancelledChooserLeavesTheColourAndSelectsItsItemAgain) {
    Create();
    ASSERT_TRUE(other.Open(900, 700, 100, 40));
    combo.rg_ZhiYanSeZhi(16711680);
    ASSERT_EQ(combo.rg_XianXingXuanZhongXiang, 3);
    ChooserDriver driver([&](ChooserClass& chooser) {
        SetForegroundWindow(other.Hwnd());
        PumpUntil([&] { return !chooser.HasWindow(); }, kWait);
    });
    ASSERT_TRUE(PickRow(0));
    ASSERT_TRUE(driver.Ran());
    EXPECT_EQ(combo.rg_ShangCiYanSe, 16711680);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 3);
    EXPECT_EQ(recorder.selectionChanged, 0);
}

TEST_F(ComboColourMode, OpeningWithCtrlHeldLocatesTheLastColourWithoutItScrollsToTheTop) {
    std::wstring items = L"自定义颜色|-2";
    for (int i = 1; i < 30; ++i) items += L"\r\n颜色" + std::to_wstring(i) + L"|" + std::to_wstring(i * 1000);
    Create(items.c_str(), 200);
    combo.rg_ZhiYanSeZhi(25000);
    ASSERT_EQ(combo.rg_XianXingXuanZhongXiang, 25);
    seams.SetHeld(VK_CONTROL, true);
    ASSERT_TRUE(OpenByClick());
    const int visible = combo.rg_KeJianXiangMuShu();
    ASSERT_LT(visible, 26);
    EXPECT_EQ(combo.rg_ShouXiangWeiZhi, 25 - visible + 1);
    // A second click on the face closes it again.
    ASSERT_TRUE(ClickAt(100, face / 2));
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 0; }, kWait));

    seams.SetHeld(VK_CONTROL, false);
    ASSERT_TRUE(OpenByClick());
    EXPECT_EQ(combo.rg_ShouXiangWeiZhi, 0);
}

}  // namespace
