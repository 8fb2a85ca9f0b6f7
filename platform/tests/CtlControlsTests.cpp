#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include "platform/win/CtlTooltip.h"
#include "platform/win/FontTextExtent.h"
#include "platform/win/WinReparent.h"
#include "platform/tests/CtlTestHost.h"
#include "tests/support/OpeningSeams.h"
#include "tests/support/TestSupport.h"

using testsupport::PumpUntil;

namespace {

class ControlsTest : public testing::Test {
protected:
    void SetUp() override {
        host.SetText(L"Controls");
        // A fatal failure here keeps the test body from running, so the tests can rely on the host
        // window.
        ASSERT_TRUE(host.rg_ChuangJianChuangKou(nullptr, nullptr, 40, 40, 320, 220, 0));
        // Shown without activation so that the window in use keeps the focus. The forced paint and
        // the pumping then finish the start-up messages before a test begins to count events.
        ShowWindow(host.Hwnd(), SW_SHOWNOACTIVATE);
        UpdateWindow(host.Hwnd());
        testsupport::PumpPending();
    }
    // GoogleTest calls this even after a failed SetUp, so it can run when the host window was not
    // created.
    void TearDown() override { host.DestroyNativeWindow(); }

    CtlTestHost host;
    // Host slots may still be bound to this when a test ends, but TearDown destroys the window
    // before either member goes away.
    EventRecorder recorder;
};

TEST_F(ControlsTest, ChildrenExistWithTheirIds) {
    // The order matters, because the loop expects consecutive ids from 101: canvas is 101 and
    // toolbar, the eighth, is 108.
    CWinControl* children[] = {&host.canvas, &host.surface, &host.timer, &host.edit,
                               &host.label,  &host.rich,    &host.link,  &host.toolbar};
    int id = 101;
    for (CWinControl* child : children) {
        ASSERT_TRUE(child->HasWindow()) << id;
        EXPECT_EQ(GetDlgCtrlID(child->Hwnd()), id);
        EXPECT_EQ(GetParent(child->Hwnd()), host.Hwnd());
        ++id;
    }
    EXPECT_EQ(GetParent(host.toolbarPainter.Hwnd()), host.toolbar.Hwnd());
    EXPECT_FALSE(IsWindowVisible(host.canvas.Hwnd()));
    EXPECT_FALSE(IsWindowVisible(host.timer.Hwnd()));
    EXPECT_TRUE(IsWindowVisible(host.surface.Hwnd()));
}

TEST_F(ControlsTest, TimerTicksThroughTheMessageLoop) {
    host.timer.Tick.Bind<&EventRecorder::OnTick>(&recorder);
    ASSERT_TRUE(host.timer.SetInterval(20));
    EXPECT_TRUE(host.timer.Running());
    // System timers are coarse and can run late, so the test waits for at least three ticks within
    // five seconds and does not expect an exact number.
    EXPECT_TRUE(PumpUntil([&] { return recorder.ticks >= 3; }, 5000));
    host.timer.SetInterval(0);
    EXPECT_FALSE(host.timer.Running());
    // Stopping a timer does not remove a WM_TIMER message that is already queued. Such a message
    // is handled here, before the count is taken, so that it is not mistaken for a timer still
    // running.
    testsupport::PumpPending();
    int stoppedAt = recorder.ticks;
    // A sentinel timer of three intervals: a 20 ms timer still running would
    // have ticked before it.
    ASSERT_TRUE(testsupport::PumpUntilTimerSentinel(60));
    EXPECT_EQ(recorder.ticks, stoppedAt);
    // KillTimer returns FALSE for an id that has no timer.
    EXPECT_FALSE(KillTimer(host.timer.Hwnd(), 1000)) << "the system timer is gone";
}

TEST_F(ControlsTest, TimerIntervalSetBeforeCreationRunsFromCreation) {
    CTimerControl early;
    // There is no window yet to own a system timer, so the interval has to be remembered until
    // CreateChild makes one.
    early.SetInterval(15);
    early.Tick.Bind<&EventRecorder::OnTick>(&recorder);
    ASSERT_TRUE(host.CreateChild(early, 120, 0, 0, 26, 26));
    EXPECT_TRUE(early.Running());
    EXPECT_TRUE(PumpUntil([&] { return recorder.ticks >= 1; }, 5000));
    // The same window timer id every time.
    EXPECT_TRUE(KillTimer(early.Hwnd(), 1000));
}

// Each kind raises Changed exactly once for text the program sets (a
// multi-line EDIT sends no EN_CHANGE of its own for it) and once for an edit.
TEST_F(ControlsTest, EditBoxesRaiseChangedOnceForTextSetByCodeAndForEdits) {
    // Holds the box through its base class next to its own event slot, both by reference, so that
    // one loop can put three different classes through the same steps.
    struct Kind {
        const char* name;
        CWinControl& box;
        EventSlot<TextChangedArgs>& changed;
    } kinds[] = {
        {"single-line edit", host.edit, host.edit.Changed},
        {"multi-line edit", host.multiEdit, host.multiEdit.Changed},
        {"rich-text box", host.rich, host.rich.Changed},
    };
    for (Kind& kind : kinds) {
        // A fresh recorder starts each kind at 0. It dies at the end of the loop body, which is
        // why the slot is cleared there; otherwise the slot would keep a pointer to a dead object.
        EventRecorder seen;
        kind.changed.Bind<&EventRecorder::OnChanged>(&seen);
        ASSERT_TRUE(kind.box.SetText(L"set by code")) << kind.name;
        EXPECT_EQ(seen.changed, 1) << kind.name;
        EXPECT_EQ(kind.box.Text(), L"set by code") << kind.name;
        // Goes round the box's own SetText, so the change has to be noticed from the window's
        // side; the count moves from 1 to 2.
        SetWindowTextW(kind.box.Hwnd(), L"set by the system call");
        EXPECT_EQ(seen.changed, 2) << kind.name;
        // The range 0 to -1 selects the whole text, so the replacement leaves just "typed".
        SendMessageW(kind.box.Hwnd(), EM_SETSEL, 0, -1);
        SendMessageW(kind.box.Hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"typed"));
        EXPECT_EQ(seen.changed, 3) << kind.name;
        EXPECT_EQ(kind.box.Text(), L"typed") << kind.name;
        kind.changed.Clear();
    }
}

TEST_F(ControlsTest, EditBoxStylesAndColours) {
    CEditBox box;
    // Set before creation, because an EDIT window cannot switch between single-line and multi-line
    // once it exists.
    box.SetMultiLine(true);
    box.SetBorder(false);
    // A COLORREF holds its bytes as blue, green, red, so 0x008000 is a half-bright green.
    box.SetTextColor(0x008000);
    box.SetBackgroundColor(kColorButtonFace);
    ASSERT_TRUE(host.CreateChild(box, 121, 0, 0, 100, 40));
    EXPECT_TRUE(GetWindowLongW(box.Hwnd(), GWL_STYLE) & ES_MULTILINE);
    EXPECT_FALSE(GetWindowLongW(box.Hwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(GetWindowLongW(host.edit.Hwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(GetWindowLongW(host.edit.Hwnd(), GWL_STYLE) & ES_MULTILINE);

    // The parent's colour question reaches the box, which answers it.
    HDC dc = GetDC(box.Hwnd());
    LRESULT brush = SendMessageW(host.Hwnd(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(box.Hwnd()));
    // The answer to this message is the background brush, while the text and background colours
    // are left in the device context, where the next two checks read them.
    EXPECT_NE(brush, 0);
    EXPECT_EQ(GetTextColor(dc), 0x008000u);
    // kColorButtonFace resolves to a system colour, so the expected value is asked of the system
    // and not written as a constant.
    EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
    ReleaseDC(box.Hwnd(), dc);
    // A box with the system's colours leaves the question to the system.
    dc = GetDC(host.edit.Hwnd());
    EXPECT_EQ(SendMessageW(host.Hwnd(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                           reinterpret_cast<LPARAM>(host.edit.Hwnd())),
              DefWindowProcW(host.Hwnd(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                             reinterpret_cast<LPARAM>(host.edit.Hwnd())));
    ReleaseDC(host.edit.Hwnd(), dc);
}

TEST_F(ControlsTest, EditBoxSelectionKeptBeforeTheWindowAndShownWithoutFocus) {
    CEditBox box;
    box.SetKeepSelection(true);
    box.SetText(L"2024-05-06");
    // Takes a start and an end, with the end not included: 5 to 7 covers the "05" in 2024-05-06.
    // With no window yet, the object has to hold the range itself.
    ASSERT_TRUE(box.SetSelection(5, 7));
    EXPECT_EQ(box.SelectionStart(), 5);
    EXPECT_EQ(box.SelectionEnd(), 7);
    ASSERT_TRUE(host.CreateChild(box, 122, 0, 0, 100, 24));
    EXPECT_TRUE(GetWindowLongW(box.Hwnd(), GWL_STYLE) & ES_NOHIDESEL);
    EXPECT_FALSE(GetWindowLongW(host.edit.Hwnd(), GWL_STYLE) & ES_NOHIDESEL);
    DWORD start = 0, end = 0;
    // Asks the window directly, so the check does not merely read back what the object remembered.
    SendMessageW(box.Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 5u);
    EXPECT_EQ(end, 7u);
    ASSERT_TRUE(box.SetSelection(8, 10));
    EXPECT_EQ(box.SelectionStart(), 8);
    EXPECT_EQ(box.SelectionEnd(), 10);
    // The window's own answer counts: a selection made by the system call.
    SendMessageW(box.Hwnd(), EM_SETSEL, 0, 4);
    EXPECT_EQ(box.SelectionStart(), 0);
    EXPECT_EQ(box.SelectionEnd(), 4);
}

TEST_F(ControlsTest, ControlMovesIntoAnotherParentAndAboveItsSiblings) {
    CPainter first;
    CPainter second;
    // Starts inside the toolbar, so that the later move really changes the parent.
    ASSERT_TRUE(host.CreateChildIn(host.toolbar.Hwnd(), first, 123, 2, 2, 20, 20));
    ASSERT_TRUE(host.CreateChild(second, 124, 0, 0, 20, 20));
    ASSERT_EQ(GetParent(first.Hwnd()), host.toolbar.Hwnd());
    ASSERT_TRUE(MoveIntoParent(first, host.Hwnd()));
    EXPECT_EQ(GetParent(first.Hwnd()), host.Hwnd());
    EXPECT_TRUE(GetWindowLongW(first.Hwnd(), GWL_STYLE) & WS_CHILD);
    // Placed in the new parent as it was in the old one.
    EXPECT_EQ(first.Left(), 2);
    EXPECT_EQ(first.Top(), 2);
    // Each in turn goes above all the others.
    ASSERT_TRUE(BringAboveSiblings(second));
    // GW_CHILD gives the child at the top of the stacking order, so this comparison shows that the
    // control is above all its siblings.
    EXPECT_EQ(GetWindow(host.Hwnd(), GW_CHILD), second.Hwnd());
    ASSERT_TRUE(BringAboveSiblings(first));
    EXPECT_EQ(GetWindow(host.Hwnd(), GW_CHILD), first.Hwnd());
    // Without a new parent or without a window there is nothing to move, and both functions must
    // report that by returning false.
    EXPECT_FALSE(MoveIntoParent(first, nullptr));
    CPainter windowless;
    EXPECT_FALSE(MoveIntoParent(windowless, host.Hwnd()));
    EXPECT_FALSE(BringAboveSiblings(windowless));
    const POINT origin = ClientOriginOnScreen(host.toolbar.Hwnd());
    RECT rect{};
    GetWindowRect(host.toolbar.Hwnd(), &rect);
    EXPECT_EQ(origin.x, rect.left);  // no border
    EXPECT_EQ(origin.y, rect.top);
}

TEST_F(ControlsTest, RichEditPropertiesReadBack) {
    CRichEditBox box;
    // Everything up to the selection is set while there is no window. The getters must give the
    // same answers before and after CreateChild, first from the object and then with the window
    // present.
    box.SetPlainText(true);
    box.SetMultiLine(true);
    box.SetWordWrap(true);
    box.SetReadOnly(true);
    box.SetKeepSelection(true);
    box.SetMaxLength(50);
    box.SetBackgroundColor(0xECECEC);
    box.SetText(L"0123456789");
    // Takes a start and a length, unlike the start and end of CEditBox: 2 and 3 cover "234" in
    // this text.
    box.SetSelection(2, 3);
    EXPECT_EQ(box.SelectionStart(), 2);
    EXPECT_EQ(box.SelectionLength(), 3);
    ASSERT_TRUE(host.CreateChild(box, 122, 0, 0, 200, 60));

    wchar_t className[64] = {};
    GetClassNameW(box.Hwnd(), className, 64);
    EXPECT_STREQ(className, L"RichEdit20W");
    // A rich edit control accepts a new text mode only while it is empty, so this also shows that
    // the mode was applied before the text.
    EXPECT_TRUE(SendMessageW(box.Hwnd(), EM_GETTEXTMODE, 0, 0) & TM_PLAINTEXT);
    EXPECT_TRUE(GetWindowLongW(box.Hwnd(), GWL_STYLE) & ES_MULTILINE);
    EXPECT_EQ(box.Text(), L"0123456789");
    EXPECT_TRUE(box.ReadOnly());
    EXPECT_TRUE(box.KeepSelection());
    EXPECT_EQ(box.MaxLength(), 50);
    EXPECT_EQ(box.SelectionStart(), 2);
    EXPECT_EQ(box.SelectionLength(), 3);

    box.SetReadOnly(false);
    EXPECT_FALSE(box.ReadOnly());
    box.SetKeepSelection(false);
    EXPECT_FALSE(box.KeepSelection());
    // A length of -1 selects up to the end. The text has 10 characters, so from 4 that is 6, or 7
    // with the closing mark.
    box.SetSelection(4, -1);
    EXPECT_EQ(box.SelectionStart(), 4);
    // To the end; the control may count its closing paragraph mark.
    EXPECT_GE(box.SelectionLength(), 6);
    EXPECT_LE(box.SelectionLength(), 7);
    box.SetMaxLength(5);
    EXPECT_EQ(box.MaxLength(), 5);

    // Plain-text content: RTF-looking text is kept as it is.
    box.SetMaxLength(0);
    box.SetText(L"{\\rtf1 not rtf}");
    EXPECT_EQ(box.Text(), L"{\\rtf1 not rtf}");
}

TEST_F(ControlsTest, LinkBoxOpensItsAddressUnlessThePressIsConsumed) {
    testsupport::OpeningSeams seams;
    ScopedSeams scoped(seams);
    host.link.SetAddress(L"http://127.0.0.1/page");
    host.link.LeftButtonDown.Bind<&EventRecorder::OnLeftDown>(&recorder);
    LPARAM point = MAKELPARAM(5, 5);

    recorder.consumeResult = 1;
    SendMessageW(host.link.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    EXPECT_EQ(recorder.leftPresses, 1);
    EXPECT_TRUE(seams.opened.empty());
    EXPECT_FALSE(host.link.Visited());

    recorder.consumeResult = 0;
    SendMessageW(host.link.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    EXPECT_EQ(recorder.leftPresses, 2);
    ASSERT_EQ(seams.opened.size(), 1u);
    EXPECT_EQ(seams.opened[0], L"open http://127.0.0.1/page");
    EXPECT_TRUE(host.link.Visited());
    EXPECT_EQ(host.link.CurrentTextColor(), host.link.VisitedColor());

    host.link.SetKind(CLinkBox::kKindMail);
    SendMessageW(host.link.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    ASSERT_EQ(seams.opened.size(), 2u);
    EXPECT_EQ(seams.opened[1], L"open mailto:a link box");

    host.link.SetKind(CLinkBox::kKindAddress);
    host.link.SetAddress(L"");
    SendMessageW(host.link.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    EXPECT_EQ(seams.opened.size(), 2u);
}

TEST_F(ControlsTest, LinkBoxDefaultsAndDrawing) {
    CLinkBox fresh;
    EXPECT_EQ(fresh.Kind(), CLinkBox::kKindAddress);
    // Colours here are COLORREF values with blue in the high byte, so this is pure blue and the
    // visited colour below is a dark red.
    EXPECT_EQ(fresh.NormalColor(), 0xFF0000u);
    EXPECT_EQ(fresh.VisitedColor(), 0x000080u);
    EXPECT_EQ(fresh.HoverColor(), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(fresh.BackgroundColor(), kColorButtonFace);
    EXPECT_TRUE(fresh.Target().empty());

    // The text is drawn centred in the normal colour over the background.
    host.link.SetNormalColor(0x0000FF);
    RedrawWindow(host.link.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT rect{};
    GetWindowRect(host.link.Hwnd(), &rect);
    // Captured pixels have red in the high byte, while SetNormalColor takes it in the low one, so
    // the 0x0000FF set above is searched for as 0xFF0000. More than ten pure red pixels are
    // enough, because smoothed glyph edges take mixed colours and the exact shape depends on the
    // font.
    bool sawText = PumpUntil(
        [&] {
            testsupport::ScreenImage image = testsupport::CaptureScreenRect(rect);
            // An empty capture counts as not yet drawn, so the poll tries again and does not read
            // a pixel that is not there.
            if (image.width == 0) return false;
            int red = 0;
            for (uint32_t pixel : image.pixels) red += (pixel & 0xFFFFFF) == 0xFF0000;
            // Corners stay background.
            return red > 10 && (image.At(0, 0) & 0xFFFFFF) == 0xFFFFFF &&
                   (image.At(image.width - 1, image.height - 1) & 0xFFFFFF) == 0xFFFFFF;
        },
        3000);
    EXPECT_TRUE(sawText);
}

TEST_F(ControlsTest, LabelAndPictureBox) {
    EXPECT_EQ(host.label.Text(), L"label text");
    HDC dc = GetDC(host.label.Hwnd());
    LRESULT brush = SendMessageW(host.Hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(host.label.Hwnd()));
    EXPECT_NE(brush, 0);
    EXPECT_EQ(GetBkColor(dc), 0xFFFFFFu);
    ReleaseDC(host.label.Hwnd(), dc);
    // The first argument is the ordinary style and the second the extended one; 0 leaves that
    // group unchanged.
    host.label.RemoveStyle(WS_BORDER, 0);
    host.label.AddStyle(0, WS_EX_STATICEDGE);
    EXPECT_TRUE(GetWindowLongW(host.label.Hwnd(), GWL_EXSTYLE) & WS_EX_STATICEDGE);

    EXPECT_TRUE(host.toolbar.rg_ShiFouShuYu(CWinContainer::rg_QuLeiXinXi()));
    EXPECT_TRUE(host.toolbarPainter.HasWindow());
    RECT rect{};
    GetWindowRect(host.toolbar.Hwnd(), &rect);
    // Moves the corner of the captured area, so At(0, 0) reads the point 40 right and 2 down from
    // the toolbar's corner. The grey has three equal bytes, so byte order does not matter in the
    // comparison.
    rect.left += 40;
    rect.top += 2;
    EXPECT_TRUE(PumpUntil(
        [&] {
            testsupport::ScreenImage image = testsupport::CaptureScreenRect(rect);
            return image.width > 0 && (image.At(0, 0) & 0xFFFFFF) == 0xE0E0E0;
        },
        3000));
}

TEST_F(ControlsTest, ScreenshotOfOneOfEach) {
    host.canvas.SetBackgroundColor(0xFFFFFF);
    host.canvas.SetPenColor(0xB99D7F);
    host.canvas.SetBrushColor(0xDBEAEB);
    host.canvas.Rectangle(0, 0, 120, 30);
    host.canvas.SetTextColor(0x000000);
    host.canvas.DrawText(6, 8, L"painter");
    host.canvas.SetBrushColor(0x9BFFD5);
    host.canvas.Polygon({{10, 40}, {60, 40}, {35, 58}});
    host.canvas.CopyTo(host.surface);
    host.toolbarPainter.SetBackgroundColor(0x0080FF);
    SetControlTooltip(host.surface, L"tooltip");
    RedrawWindow(host.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // What was drawn is on the screen: the canvas's frame in the surface (the
    // triangle and the bar) and the painter inside the picture box.
    const auto shows = [](CWinControl& control, int x, int y, COLORREF color) {
        return testsupport::ScreenColourAt(control.Hwnd(), x, y) == color;
    };
    EXPECT_TRUE(PumpUntil([&] { return shows(host.surface, 35, 45, 0x9BFFD5); }, 3000));
    EXPECT_TRUE(shows(host.surface, 100, 20, 0xDBEAEB));
    EXPECT_TRUE(shows(host.surface, 100, 50, 0xFFFFFF));
    EXPECT_TRUE(shows(host.toolbarPainter, 15, 15, 0x0080FF));
    EXPECT_TRUE(testsupport::SaveWindowPng(host.Hwnd(), L"platform_controls.png"));
}

}  // namespace

namespace {

TEST_F(ControlsTest, ControlTextExtentUsesTheControlsFont) {
    CLabel unplaced;
    // A label that was not created has no window to measure with, so the size must be zero in both
    // directions.
    SIZE none = ControlTextExtent(unplaced, L"text");
    EXPECT_EQ(none.cx, 0);
    EXPECT_EQ(none.cy, 0);
    // Measured before the font changes, to serve as the base for the comparisons below.
    SIZE gui = ControlTextExtent(host.label, L"Measured text");
    EXPECT_GT(gui.cx, 0);
    ASSERT_TRUE(host.label.SetFontText(L"Arial, 28"));
    SIZE large = ControlTextExtent(host.label, L"Measured text");
    // The sizes are compared with each other and not with fixed pixel counts, which would depend
    // on the display's scaling and the installed fonts.
    EXPECT_GT(large.cy, gui.cy * 2);
    EXPECT_GT(large.cx, gui.cx);
    // One line: a line break is measured, not followed.
    EXPECT_EQ(ControlTextExtent(host.label, L"a\nb").cy, ControlTextExtent(host.label, L"ab").cy);
}

}  // namespace
