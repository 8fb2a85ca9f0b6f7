/*
 * Creates a host window holding a spin edit box and two labels, sends it the messages that mouse
 * and keyboard would cause, and checks the text, the geometry and the change events that follow.
 * The fixture fixes the scale before the host gets its window and binds the counter after it, so
 * each of its tests starts from a shown box holding 254 in the range 0 to 255 with no changes
 * counted. One test stands outside the fixture because it needs another scale. The labels serve to
 * check the pointer shape and the tooltips.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "platform/controls/CtlLabel.h"
#include "platform/controls/CtlSpinEdit.h"
#include "platform/win/CtlTooltip.h"
#include "platform/win/WinComponent.h"
#include "tests/support/ScaleSeams.h"
#include "tests/support/TestSupport.h"

using testsupport::PumpUntil;

namespace {

class SpinHost : public Generated<SpinHost, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "SpinHost";

    CSpinEditBox spin;
    CLabel label;
    CLabel early;

    void rg_ChuangJianZiZuJian() override {
        // 254 lies one below the maximum, so a first click on the upper arrow reaches 255 and a
        // second one has nowhere to go.
        spin.SetUpDownRange(0, 255);
        spin.SetText(L"254");
        CreateChild(spin, 101, 20, 10, 40, 24);
        label.SetText(L"label");
        CreateChild(label, 102, 20, 50, 80, 24);
        early.SetText(L"early");
        early.SetTooltip(L"set before creation");
        early.SetPointer(IDC_HAND);
        CreateChild(early, 103, 20, 80, 80, 24);
    }
};

class Counter : public Generated<Counter, CBaseObject> {
public:
    static constexpr char kClassName[] = "Counter";
    int changes = 0;
    int OnChanged(CBaseObject*, int, TextChangedArgs&) {
        ++changes;
        return 0;
    }
};

class UpDownTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.rg_ChuangJianChuangKou(nullptr, nullptr, 80, 80, 240, 140, 0));
        ShowWindow(host.Hwnd(), SW_SHOWNOACTIVATE);
        UpdateWindow(host.Hwnd());
        testsupport::PumpPending();
        // Bound after creation and after the queue has been pumped, so the text set while the box
        // was made does not count as a change.
        host.spin.Changed.Bind<&Counter::OnChanged>(&counter);
    }
    void TearDown() override { host.DestroyNativeWindow(); }

    // A press and release on the upper or lower arrow, as the mouse gives them.
    void ClickArrow(bool up) {
        HWND arrows = host.spin.UpDown().Hwnd();
        RECT client{};
        GetClientRect(arrows, &client);
        // At a quarter and three quarters of the height the point falls well inside one half: in a
        // client area of 16 by 24 that is 8, 6 for up and 8, 18 for down.
        const LPARAM at = MAKELPARAM(client.right / 2, up ? client.bottom / 4 : client.bottom * 3 / 4);
        SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(arrows, WM_LBUTTONUP, 0, at);
        testsupport::PumpPending();
    }

    // A screen at 96 dpi, whatever this one is set to: the sizes below are
    // its pixels.
    testsupport::ScaleSeams seams{1.0};
    // Declared between seams and host: the scale is in force before the host is built and until it
    // has been destroyed, as members go in reverse order.
    ScopedSeams scoped{seams};
    SpinHost host;
    Counter counter;
};

TEST_F(UpDownTest, ArrowsSitRightOfTheBoxAndStepItsNumberWithinTheRange) {
    CUpDown& arrows = host.spin.UpDown();
    ASSERT_TRUE(arrows.HasWindow());
    EXPECT_EQ(GetParent(arrows.Hwnd()), host.Hwnd());
    EXPECT_EQ(arrows.Buddy(), host.spin.Hwnd());
    EXPECT_TRUE(arrows.Visible());
    EXPECT_EQ(arrows.Left(), host.spin.Left() + host.spin.Width());
    EXPECT_EQ(arrows.Top(), host.spin.Top());
    EXPECT_EQ(arrows.Height(), host.spin.Height());
    EXPECT_EQ(arrows.Width(), 16);  // the width the box gives its arrows
    EXPECT_EQ(arrows.Minimum(), 0);
    EXPECT_EQ(arrows.Maximum(), 255);

    ClickArrow(true);
    EXPECT_EQ(host.spin.Text(), L"255");
    EXPECT_EQ(counter.changes, 1);
    // The range ends at 255.
    ClickArrow(true);
    EXPECT_EQ(host.spin.Text(), L"255");
    EXPECT_EQ(arrows.Position(), 255);

    host.spin.SetText(L"1");
    // SetText may itself raise Changed, so the count restarts after it and covers the click alone.
    counter.changes = 0;
    ClickArrow(false);
    EXPECT_EQ(host.spin.Text(), L"0");
    EXPECT_GE(counter.changes, 1);
    ClickArrow(false);
    EXPECT_EQ(host.spin.Text(), L"0");
}

// The arrows' width is a design length: 16 pixels at 96 dpi, 24 at 144 dpi,
// also after the box moves.
TEST(UpDownScale, ArrowsAreSixteenDesignPixelsWideAtOneAndAHalf) {
    testsupport::ScaleSeams seams{1.5};
    ScopedSeams scoped{seams};
    SpinHost host;
    ASSERT_TRUE(host.rg_ChuangJianChuangKou(nullptr, nullptr, 80, 80, 360, 210, 0));
    CUpDown& arrows = host.spin.UpDown();
    ASSERT_TRUE(arrows.HasWindow());
    EXPECT_EQ(arrows.Width(), 24);
    EXPECT_EQ(arrows.Left(), host.spin.Left() + host.spin.Width());
    // Move takes real pixels, not design ones: the box ends at 50 + 90 = 140 even at a scale of
    // 1.5, and the arrows begin there.
    host.spin.Move(50, 40, 90, 45);
    EXPECT_EQ(arrows.Width(), 24);
    EXPECT_EQ(arrows.Left(), 140);
    host.DestroyNativeWindow();
}

TEST_F(UpDownTest, ArrowKeysInTheBoxStepTheNumber) {
    host.spin.SetText(L"7");
    host.spin.SetFocus();
    SendMessageW(host.spin.Hwnd(), WM_KEYDOWN, VK_UP, 1);
    // A key release carries bits 30 and 31 set (the key was down and is now going up) above a
    // repeat count of 1.
    SendMessageW(host.spin.Hwnd(), WM_KEYUP, VK_UP, 0xC0000001);
    testsupport::PumpPending();
    EXPECT_EQ(host.spin.Text(), L"8");
    SendMessageW(host.spin.Hwnd(), WM_KEYDOWN, VK_DOWN, 1);
    SendMessageW(host.spin.Hwnd(), WM_KEYUP, VK_DOWN, 0xC0000001);
    testsupport::PumpPending();
    EXPECT_EQ(host.spin.Text(), L"7");
}

TEST_F(UpDownTest, ArrowsFollowTheBoxWhenItMovesHidesAndGoes) {
    CUpDown& arrows = host.spin.UpDown();
    host.spin.Move(50, 40, 60, 30);
    EXPECT_EQ(arrows.Left(), 110);
    EXPECT_EQ(arrows.Top(), 40);
    EXPECT_EQ(arrows.Height(), 30);
    host.spin.SetVisible(false);
    EXPECT_FALSE(arrows.Visible());
    host.spin.SetVisible(true);
    EXPECT_TRUE(arrows.Visible());
    host.spin.SetEnabled(false);
    EXPECT_FALSE(arrows.Enabled());
    host.spin.SetEnabled(true);
    EXPECT_TRUE(arrows.Enabled());
    // Taken before the box goes, since the test then asks the system about the old handle.
    HWND arrowsWindow = arrows.Hwnd();
    host.spin.DestroyNativeWindow();
    EXPECT_FALSE(IsWindow(arrowsWindow));
}

TEST_F(UpDownTest, LabelShowsItsPointerOverTheClientArea) {
    // Without a pointer of its own the label leaves the shape to the system.
    EXPECT_EQ(host.label.Pointer(), nullptr);
    host.label.SetPointer(IDC_HAND);
    // The arrow is set first so that a hand found afterwards must come from the label's handling
    // of WM_SETCURSOR. Shared system cursors load to the same handle each time, which makes the
    // comparison valid.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    LRESULT handled = SendMessageW(host.label.Hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(host.label.Hwnd()),
                                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(handled, TRUE);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    // Set before creation, it is there from the start.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SendMessageW(host.early.Hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(host.early.Hwnd()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

TEST_F(UpDownTest, LabelTooltipGoesThroughTheComponentsTooltipControl) {
    EXPECT_EQ(ToolTooltip(host, host.early.Hwnd()), L"set before creation");
    EXPECT_EQ(ToolTooltip(host, host.label.Hwnd()), L"");
    ASSERT_TRUE(host.label.SetTooltip(L"click to paste"));
    EXPECT_EQ(ToolTooltip(host, host.label.Hwnd()), L"click to paste");
    EXPECT_EQ(host.label.Tooltip(), L"click to paste");
    // An empty text takes the tooltip away again.
    ASSERT_TRUE(host.label.SetTooltip(L""));
    EXPECT_EQ(ToolTooltip(host, host.label.Hwnd()), L"");
}

}  // namespace
