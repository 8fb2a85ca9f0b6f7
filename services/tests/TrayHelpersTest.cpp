#include "services/window/TrayHelpers.h"

#include <gtest/gtest.h>

#include "platform/app/AppProgramTexts.h"
#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"
#include "services/settings/ProgramSettings.h"
#include "tests/support/MessageBoxSeams.h"
#include "tests/support/PumpUntil.h"

namespace {

using namespace rg_Orvane_MingLingJi;

class TrayHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedTitle = rg_RuanJianBiaoTi();
        // The call gives access to the shared title itself, so this assignment reaches the code
        // under test.
        rg_RuanJianBiaoTi() = L"Kestrum 守护";
    }
    void TearDown() override {
        rg_RuanJianBiaoTi() = m_savedTitle;
        // The tip test sets this name; left in place, it would put "[名]" in front of later tips.
        rg_QuanJuPeiZhi.rg_MingCheng.clear();
    }

    // A visible top-level form at a fixed place, neither shown through the
    // toolkit's main-window path nor activated.
    static void Place(CWinForm& form, const std::wstring& title) {
        ASSERT_TRUE(form.rg_ChuangJianChuangKou(nullptr, nullptr, 100, 100, 300, 200, 0));
        form.SetText(title);
        // SW_SHOWNA shows the window without activating it, so placing a second form does not take
        // the focus from the first.
        ShowWindow(form.Hwnd(), SW_SHOWNA);
    }

    // True when `upper` comes before `lower` in the top-level z-order.
    static bool Above(HWND upper, HWND lower) {
        // GW_HWNDNEXT steps to the next window below, so meeting `lower` on the way down proves
        // the order. A window is not above itself.
        for (HWND w = GetWindow(upper, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT))
            if (w == lower) return true;
        return false;
    }

    static bool Topmost(HWND hwnd) { return (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

private:
    std::wstring m_savedTitle;
};

TEST_F(TrayHelpers, TipIsTheTitleWithTheClickHint) {
    EXPECT_EQ(TrayTip(), L"Kestrum 守护 (点击隐藏和显示)");
    rg_QuanJuPeiZhi.rg_MingCheng = L"名";
    EXPECT_EQ(TrayTip(), L"[名]Kestrum 守护 (点击隐藏和显示)");
}

TEST_F(TrayHelpers, IconOfTheOwnExecutableOnTheForm) {
    CWinForm form;
    Place(form, L"tray");
    rg_ChuangJianTuoPanTuBiao(form);
    EXPECT_TRUE(rg_TuoPanTuBiao.IsValid());
    EXPECT_TRUE(form.HasTrayIcon());
    // Kept as a value for the comparison below and not used as an icon again.
    const HICON first = rg_TuoPanTuBiao.Get();
    rg_ChuangJianTuoPanTuBiao(form);
    EXPECT_NE(rg_TuoPanTuBiao.Get(), first);  // the old one was released and replaced
    // A form without a window is left alone.
    CWinForm windowless;
    rg_SheZhiTuoPanTiShi(windowless);
    EXPECT_FALSE(windowless.HasTrayIcon());
    // Destroying the window has to take the tray icon with it, without a separate call.
    DestroyWindow(form.Hwnd());
    EXPECT_FALSE(form.HasTrayIcon());
}

TEST_F(TrayHelpers, LeftClickHidesAndShowsOnTopWithoutTakingTheFocus) {
    CWinForm work, tray;
    Place(work, L"work");
    Place(tray, L"tray");
    // The window the user works in: in front, active, with the focus.
    SetWindowPos(work.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(SetForegroundWindow(work.Hwnd()));
    SetFocus(work.Hwnd());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return GetForegroundWindow() == work.Hwnd(); }, 2000));
    ASSERT_TRUE(Above(work.Hwnd(), tray.Hwnd()));

    rg_ChuLiTuoPanShiJian(tray, 1);
    EXPECT_FALSE(IsWindowVisible(tray.Hwnd()));

    rg_ChuLiTuoPanShiJian(tray, 1);
    // Lets activation or focus messages left by the call arrive before the focus is checked.
    testsupport::PumpPending();
    EXPECT_TRUE(IsWindowVisible(tray.Hwnd()));
    EXPECT_TRUE(Above(tray.Hwnd(), work.Hwnd()));
    // A form made topmost would pass the Above check as well, so the style is ruled out
    // separately.
    EXPECT_FALSE(Topmost(tray.Hwnd()));
    EXPECT_FALSE(tray.m_properties.alwaysOnTop);
    EXPECT_EQ(GetForegroundWindow(), work.Hwnd());
    EXPECT_EQ(GetFocus(), work.Hwnd());

    // A double-click, and kinds without a meaning, change nothing.
    for (int kind : {2, 0, 4}) {
        rg_ChuLiTuoPanShiJian(tray, kind);
        EXPECT_TRUE(IsWindowVisible(tray.Hwnd()));
    }
}

TEST_F(TrayHelpers, AFormAlwaysOnTopStaysOnTop) {
    CWinForm work, tray;
    Place(work, L"work");
    Place(tray, L"tray");
    ASSERT_TRUE(tray.SetAlwaysOnTop(true));
    rg_ZhiQianChuangKou(tray);
    EXPECT_TRUE(Topmost(tray.Hwnd()));
    EXPECT_TRUE(tray.m_properties.alwaysOnTop);
    EXPECT_TRUE(Above(tray.Hwnd(), work.Hwnd()));
}

TEST_F(TrayHelpers, MinimisedFormIsRestoredAndHiddenFormLeftAlone) {
    CWinForm tray;
    Place(tray, L"tray");
    // Minimises without activating another window.
    ShowWindow(tray.Hwnd(), SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(IsIconic(tray.Hwnd()));
    rg_ZhiQianChuangKou(tray);
    EXPECT_FALSE(IsIconic(tray.Hwnd()));
    ShowWindow(tray.Hwnd(), SW_HIDE);
    rg_ZhiQianChuangKou(tray);
    EXPECT_FALSE(IsWindowVisible(tray.Hwnd()));
}

TEST_F(TrayHelpers, WindowlessFormFlipsItsVisibleState) {
    CWinForm form;
    // The initial state is not assumed: one click must invert it and the second must bring it
    // back.
    const bool before = form.Visible();
    rg_ChuLiTuoPanShiJian(form, 1);
    EXPECT_EQ(form.Visible(), !before);
    rg_ChuLiTuoPanShiJian(form, 1);
    EXPECT_EQ(form.Visible(), before);
}

// Counts how often closing is asked for. It leaves the arguments untouched and returns 0, and the
// form does close after OK with this handler bound.
class ClosingCounter : public Generated<ClosingCounter, CBaseObject> {
public:
    static constexpr char kClassName[] = "ClosingCounter";
    int closings = 0;
    int OnClosing(CBaseObject*, int, ClosingArgs&) {
        ++closings;
        return 0;
    }
};

TEST_F(TrayHelpers, RightClickAsksAndClosesThroughTheNormalPath) {
    CWinForm form;
    ClosingCounter counter;
    form.Closing.Bind<&ClosingCounter::OnClosing>(&counter);
    Place(form, L"tray");
    testsupport::MessageBoxSeams seams;
    seams.answer = IDCANCEL;
    ScopedSeams scope(seams);

    rg_ChuLiTuoPanShiJian(form, 3);
    EXPECT_EQ(seams.boxes, 1);
    EXPECT_EQ(seams.owner, form.Hwnd());
    EXPECT_EQ(seams.text, L"确定要关闭吗？");
    EXPECT_EQ(seams.caption, L"Kestrum 守护");
    EXPECT_EQ(seams.type, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
    // A close that had been posted despite the cancel would be carried out here, before the window
    // is checked.
    testsupport::PumpPending();
    EXPECT_TRUE(IsWindow(form.Hwnd()));
    EXPECT_EQ(counter.closings, 0);

    seams.answer = IDOK;
    // Saved before the click, since the check is made once the window is gone and the form may no
    // longer know its handle.
    const HWND hwnd = form.Hwnd();
    rg_ChuLiTuoPanShiJian(form, 3);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !IsWindow(hwnd); }, 3000));
    EXPECT_EQ(counter.closings, 1);
}

}  // namespace
