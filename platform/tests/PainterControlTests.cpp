/*
 * Checks the painter control by drawing on it and reading the result back in two ways: from its
 * back buffer, which changes at once, and from the screen, which is polled until the colour turns
 * up. A painter that keeps its drawing repaints from the back buffer; one that does not draws
 * straight on the window and loses the picture at the next paint. Further tests cover copies that
 * share a window, overlapping siblings, suspended redraw, bitmaps, tooltips and the pointer shape.
 * The fixture gives each of its tests a freshly shown host.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "platform/win/CtlTooltip.h"
#include "platform/paint/ImagePixels.h"
#include "platform/tests/CtlTestHost.h"
#include "tests/support/ScaleSeams.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TooltipMargins.h"

using testsupport::PumpUntil;

namespace {

constexpr UINT kGetTipTextColor = WM_USER + 23;  // TTM_GETTIPTEXTCOLOR, missing from mingw's commctrl.h

class PainterControlTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.rg_ChuangJianChuangKou(nullptr, nullptr, 60, 60, 320, 220, 0));
        ShowWindow(host.Hwnd(), SW_SHOWNOACTIVATE);
        UpdateWindow(host.Hwnd());
        testsupport::PumpPending();
    }
    void TearDown() override { host.DestroyNativeWindow(); }

    // True once the screen shows `color` at the painter's client point.
    static bool ScreenShows(CPainter& painter, int x, int y, COLORREF color) {
        // Compares what is really on the screen, which can lag behind the drawing calls; callers
        // therefore wait with PumpUntil, except where an earlier wait has already proved that the
        // drawing is through.
        return testsupport::ScreenColourAt(painter.Hwnd(), x, y) == color;
    }

    CtlTestHost host;
};

TEST_F(PainterControlTest, FrameDrawnOnTheCanvasIsCopiedAndShown) {
    CPainter& canvas = host.canvas;
    canvas.SetBackgroundColor(0xFFFFFF);
    // Colours are COLORREF values, 0x00BBGGRR: the pen's 0x0000FF is red and draws the outline,
    // the brush's 0x00FF00 is green and fills it.
    canvas.SetPenColor(0x0000FF);
    canvas.SetBrushColor(0x00FF00);
    ASSERT_TRUE(canvas.Rectangle(10, 10, 50, 40));
    ASSERT_TRUE(canvas.CopyTo(host.surface));
    // 30, 25 lies inside the rectangle, 10, 10 on its outline, and 70, 50 outside it, where the
    // background shows.
    EXPECT_EQ(host.surface.Surface().PixelAt(30, 25), 0x00FF00u);
    EXPECT_EQ(host.surface.Surface().PixelAt(10, 10), 0x0000FFu);
    EXPECT_EQ(host.surface.Surface().PixelAt(70, 50), 0xFFFFFFu);
    EXPECT_TRUE(PumpUntil([&] { return ScreenShows(host.surface, 30, 25, 0x00FF00); }, 3000));
    EXPECT_TRUE(PumpUntil([&] { return ScreenShows(host.surface, 70, 50, 0xFFFFFF); }, 3000));
    // A kept frame comes back after the window was covered and repainted.
    RedrawWindow(host.surface.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_TRUE(PumpUntil([&] { return ScreenShows(host.surface, 30, 25, 0x00FF00); }, 3000));
    // A painter refuses to be copied onto itself.
    EXPECT_FALSE(canvas.CopyTo(canvas));
}

TEST_F(PainterControlTest, BackBufferFollowsTheWindowSize) {
    EXPECT_EQ(host.surface.Surface().Width(), 120);
    EXPECT_EQ(host.surface.Surface().Height(), 60);
    host.surface.SetBackgroundColor(0x123456);
    ASSERT_TRUE(host.surface.Move(0, 0, 200, 90));
    EXPECT_EQ(host.surface.Surface().Width(), 200);
    EXPECT_EQ(host.surface.Surface().Height(), 90);
    // 199, 89 is the last pixel of the new 200 by 90 buffer, so the enlarged part has the
    // background colour too and not just the old 120 by 60.
    EXPECT_EQ(host.surface.Surface().PixelAt(199, 89), 0x123456u);
    EXPECT_EQ(host.surface.Surface().PixelAt(5, 5), 0x123456u);
}

TEST_F(PainterControlTest, WithoutAWindowNothingIsDrawnButSettingsAreKept) {
    CPainter painter;
    EXPECT_FALSE(painter.Rectangle(0, 0, 5, 5));
    EXPECT_FALSE(painter.DrawText(0, 0, L"x"));
    SIZE none = painter.TextExtent(L"some text");
    EXPECT_EQ(none.cx, 0);
    EXPECT_EQ(none.cy, 0);
    painter.SetKeepDrawing(true);
    painter.SetBackgroundColor(0x0000FF);
    painter.SetFontText(L"Arial, 20");
    ASSERT_TRUE(host.CreateChild(painter, 130, 150, 100, 60, 40));
    EXPECT_EQ(painter.Surface().PixelAt(30, 20), 0x0000FFu);
    SIZE extent = painter.TextExtent(L"some text");
    EXPECT_GT(extent.cx, 0);
    // The control's font (20 points) is the one measured.
    EXPECT_GT(extent.cy, host.surface.TextExtent(L"some text").cy);
}

TEST_F(PainterControlTest, CopiesShareTheSurface) {
    CPainter copy(host.surface);
    EXPECT_EQ(copy.Hwnd(), host.surface.Hwnd());
    // Set through the copy and read through the original: both stand for one window and one back
    // buffer.
    copy.SetBackgroundColor(0x00FFFF);
    EXPECT_EQ(host.surface.Surface().PixelAt(1, 1), 0x00FFFFu);
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(host.surface));
}

TEST_F(PainterControlTest, DrawingWithoutBackBufferShowsAtOnceAndIsNotKept) {
    CPainter direct;
    ASSERT_TRUE(host.CreateChild(direct, 131, 10, 185, 60, 30));  // where no sibling lies
    UpdateWindow(direct.Hwnd());  // the first paint would wipe what is drawn before it
    direct.SetBackgroundColor(0xFFFFFF);
    direct.SetBrushColor(0xFF0000);
    direct.SetPenColor(0xFF0000);
    ASSERT_TRUE(direct.Rectangle(0, 0, 60, 30));
    EXPECT_TRUE(PumpUntil([&] { return ScreenShows(direct, 30, 15, 0xFF0000); }, 3000));
    // The repaint has no kept frame to draw from and leaves the plain background.
    RedrawWindow(direct.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(PumpUntil([&] { return ScreenShows(direct, 30, 15, 0xFFFFFF); }, 3000));
}

// A child repainting itself (the list, every second) stays under a sibling
// that lies on it (an open drop-down).
TEST_F(PainterControlTest, OverlappingSiblingsDoNotPaintOverEachOther) {
    CPainter upper;
    CPainter lower;  // created later: further down in the z-order
    // upper covers 10 to 50 across the host and lower 30 to 70, so they share 30 to 50. The point
    // 30, 15 of upper is at 40, inside the shared strip; the same point of lower is at 60, outside
    // it.
    ASSERT_TRUE(host.CreateChild(upper, 132, 10, 185, 40, 30));
    ASSERT_TRUE(host.CreateChild(lower, 133, 30, 185, 40, 30));
    upper.SetKeepDrawing(true);
    lower.SetKeepDrawing(true);
    upper.SetBackgroundColor(0x00FF00);
    lower.SetBackgroundColor(0x0000FF);
    UpdateWindow(host.Hwnd());
    ASSERT_TRUE(PumpUntil([&] { return ScreenShows(upper, 30, 15, 0x00FF00); }, 3000));
    // The lower one repaints on its own, again and again.
    for (int i = 0; i < 3; ++i) {
        // Each pass has its own colour, ending with 0xFF0002, so waiting for that one proves that
        // the last repaint has reached the screen.
        lower.SetBackgroundColor(0xFF0000 + i);
        RedrawWindow(lower.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    ASSERT_TRUE(PumpUntil([&] { return ScreenShows(lower, 30, 15, 0xFF0002); }, 3000));
    EXPECT_TRUE(ScreenShows(upper, 30, 15, 0x00FF00)) << "the lower sibling painted over the upper one";
}

TEST_F(PainterControlTest, SuspendedRedrawShowsNothingUntilResumed) {
    CPainter& surface = host.surface;
    surface.SetBackgroundColor(0xFFFFFF);
    // White must be on the screen before the redraw is suspended, or the later check for white
    // could not tell a drawing held back from one that is merely late.
    ASSERT_TRUE(PumpUntil([&] { return ScreenShows(surface, 20, 20, 0xFFFFFF); }, 3000));
    surface.SuspendRedraw();
    EXPECT_TRUE(surface.RedrawSuspended());
    surface.SetBrushColor(0x0000FF);
    surface.SetPenColor(0x0000FF);
    surface.Rectangle(0, 0, 120, 60);
    // A sentinel drawing on another painter, after it: once the screen shows
    // it, anything drawn before it would show too.
    host.toolbarPainter.SetBackgroundColor(0x00C0C0);
    RedrawWindow(host.toolbarPainter.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_TRUE(PumpUntil([&] { return ScreenShows(host.toolbarPainter, 10, 10, 0x00C0C0); }, 3000));
    EXPECT_TRUE(ScreenShows(surface, 20, 20, 0xFFFFFF));
    surface.ResumeRedraw();
    EXPECT_FALSE(surface.RedrawSuspended());
    EXPECT_TRUE(PumpUntil([&] { return ScreenShows(surface, 20, 20, 0x0000FF); }, 3000));
}

// WM_SETREDRAW's default handling turns the visible style on; a hidden
// painter must not appear when its redraw resumes.
TEST_F(PainterControlTest, AHiddenPainterStaysHiddenWhenItsRedrawResumes) {
    CPainter& hidden = host.canvas;
    ASSERT_FALSE(IsWindowVisible(hidden.Hwnd()));
    hidden.SuspendRedraw();
    // Moved and resized while its redraw is off; the resume that follows must still not show it.
    hidden.Move(0, 0, 200, 100);
    hidden.ResumeRedraw();
    // The style bit is read directly, because that is what WM_SETREDRAW would have turned on.
    EXPECT_FALSE(GetWindowLongW(hidden.Hwnd(), GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(hidden.Visible());
    // A shown one is still shown afterwards.
    host.surface.SuspendRedraw();
    host.surface.ResumeRedraw();
    EXPECT_TRUE(IsWindowVisible(host.surface.Hwnd()));
}

TEST_F(PainterControlTest, BitmapsBlendOrCopyOnThePainter) {
    // The 64 pixels of 0x00FF0000 are full red with an alpha of 0. Blending them leaves the white
    // background as it was; copying ignores the alpha and gives red, which is 0x0000FF as a
    // COLORREF.
    PixelBuffer clear{8, 8, std::vector<uint32_t>(64, 0x00FF0000)};
    UniqueBitmap bitmap = BitmapFromPixels(clear);
    host.surface.SetBackgroundColor(0xFFFFFF);
    ASSERT_TRUE(host.surface.DrawBitmap(bitmap.Get(), 0, 0));
    EXPECT_EQ(host.surface.Surface().PixelAt(4, 4), 0xFFFFFFu);
    // Stretches the 8 by 8 bitmap to 16 by 16, so 12, 12 is red only if the scaling took place.
    ASSERT_TRUE(host.surface.CopyBitmap(bitmap.Get(), 0, 0, 16, 16));
    EXPECT_EQ(host.surface.Surface().PixelAt(12, 12), 0x0000FFu);
}

TEST_F(PainterControlTest, TooltipGoesThroughTheComponentsTooltipControl) {
    // The component makes its tooltip window on first use, and later texts go to that same window.
    EXPECT_EQ(host.TooltipWindow(), nullptr);
    ASSERT_TRUE(host.surface.SetTooltip(L"hover text"));
    HWND tooltip = host.TooltipWindow();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(ToolTooltip(host, host.surface.Hwnd()), L"hover text");
    ASSERT_TRUE(host.surface.SetTooltip(L"changed"));
    EXPECT_EQ(host.TooltipWindow(), tooltip);
    EXPECT_EQ(ToolTooltip(host, host.surface.Hwnd()), L"changed");
    ASSERT_TRUE(host.surface.SetTooltip(L""));
    EXPECT_EQ(ToolTooltip(host, host.surface.Hwnd()), L"");
    EXPECT_TRUE(SetTooltipTextColor(host, 0x008000));
    EXPECT_EQ(static_cast<COLORREF>(SendMessageW(tooltip, kGetTipTextColor, 0, 0)), 0x008000u);

    // A tooltip set before the window exists is applied at creation.
    CPainter early;
    early.SetTooltip(L"early");
    ASSERT_TRUE(host.CreateChild(early, 132, 0, 0, 20, 20));
    EXPECT_EQ(ToolTooltip(host, early.Hwnd()), L"early");
    // A painter inside the picture box uses its nearest component's control.
    ASSERT_TRUE(host.toolbarPainter.SetTooltip(L"in the tool bar"));
    EXPECT_EQ(ToolTooltip(host, host.toolbarPainter.Hwnd()), L"in the tool bar");
}

// A component's tooltips keep 3 pixels at 96 dpi around their text on every
// side, times the scale and rounded half up.
TEST(ComponentTooltip, MarginsAreThreePixelsTimesTheScale) {
    // Scale and margin come in pairs from a shared table. Each round builds its own seams and
    // host, and the host's window is destroyed before the scale is put back.
    for (const auto& [scale, margin] : testsupport::kComponentTooltipMargins) {
        testsupport::ScaleSeams seams(scale);
        ScopedSeams scoped(seams);
        CtlTestHost host;
        ASSERT_TRUE(host.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 100, 60, 0));
        HWND tooltip = EnsureTooltipWindow(host);
        ASSERT_NE(tooltip, nullptr);
        EXPECT_TRUE(testsupport::TooltipMarginsAre(tooltip, margin)) << "scale " << scale;
        host.DestroyNativeWindow();
    }
}

TEST_F(PainterControlTest, PointerShapeOverTheClientArea) {
    host.surface.SetPointer(IDC_HAND);
    LRESULT handled = SendMessageW(host.surface.Hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(host.surface.Hwnd()),
                                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // TRUE halts further processing of WM_SETCURSOR, so the shape just set stays.
    EXPECT_EQ(handled, TRUE);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

}  // namespace
