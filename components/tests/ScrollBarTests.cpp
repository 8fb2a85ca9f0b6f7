/*
 * Drives a horizontal or vertical scroll bar inside a shown host window and checks three things
 * together: the stored position, the positions reported to a bound handler, and the pixels of the
 * shown frame. The fixture binds its recorder before it creates the bar, so the report of the very
 * first frame is caught too. Messages are sent straight to the bar's visible surface and take
 * effect before the call returns. A held button is followed by a timer that reads the mouse
 * through the seams, so those tests change the seams and pump messages until the state they expect
 * appears.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <limits>
#include <string>
#include <vector>

#include "components/scroll/ScrollBar.h"
#include "components/tests/ComponentTestHost.h"
#include "platform/win/CtlTooltip.h"
#include "tests/support/TestSupport.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;
using testsupport::PumpUntil;

namespace {

// A COLORREF keeps blue in its high byte and red in its low one, so 0xB99D7F is red 0x7F, green
// 0x9D, blue 0xB9.
constexpr COLORREF kPen = 0xB99D7F;
constexpr COLORREF kPressedPen = 0x8050FF;
constexpr COLORREF kFill = 0xEEF5FF;
constexpr COLORREF kBackground = 0xECECEC;
constexpr UINT kGetTipTextColor = WM_USER + 23;  // TTM_GETTIPTEXTCOLOR, missing from mingw's commctrl.h

class ScrollRecorder : public Generated<ScrollRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "ScrollRecorder";
    rg_OrvaneGunDongTiao1* bar = nullptr;
    // Tests compare this whole list, so a missing, repeated or unclamped report fails as well as a
    // wrong one.
    std::vector<int32_t> reports;
    // Sampled on the hidden drawing surface at the thumb's first pixel, halfway across the bar.
    // The pressed pen found here proves that the reporting frame had drawn its thumb before it
    // reported.
    std::vector<COLORREF> thumbPenAtReport;
    bool bumpOnReport = false;  // every frame then reports, so reports count frames
    int leftDowns = 0;
    int leftUps = 0;
    int dragEnds = 0;
    POINT lastDown{-1, -1};

    int OnPosition(CBaseObject*, int, ScrollPositionChangedArgs& args) {
        reports.push_back(args.position);
        if (bar) thumbPenAtReport.push_back(bar->rg_HuiTuBan.Surface().PixelAt(bar->rg_HuaKuaiQiShi, bar->rg_HouDu / 2));
        // Writes the field directly, which asks for no frame. The next frame, if there is one,
        // then finds a position that differs from the last reported one and must report it.
        if (bumpOnReport && bar) bar->rg_WeiZhi = args.position + 1;
        return 0;
    }
    int OnLeftDown(CBaseObject*, int, ScrollLeftButtonDownArgs& args) {
        ++leftDowns;
        lastDown = POINT{args.x, args.y};
        return 0;
    }
    int OnLeftUp(CBaseObject*, int, ScrollLeftButtonUpArgs&) {
        ++leftUps;
        return 0;
    }
    int OnDragEnded(CBaseObject*, int, ScrollDragEndedArgs&) {
        ++dragEnds;
        return 0;
    }
};

// Asks for a frame from inside the position report, while one is drawn.
class Requester : public Generated<Requester, CBaseObject> {
public:
    static constexpr char kClassName[] = "Requester";
    rg_OrvaneGunDongTiao1* bar = nullptr;
    int requests = 0;
    int OnPosition(CBaseObject*, int, ScrollPositionChangedArgs& args) {
        // The new position is stored before the request, so the requested frame has something new
        // to report.
        bar->rg_WeiZhi = args.position + 1;
        // The count is tested before it drops: starting from 3, the first three reports ask for
        // another frame and the fourth does not, which ends the chain.
        if (requests-- > 0) bar->rg_GengXin(0, 0, 0);
        return 0;
    }
};

// A horizontal bar 234 x 16 at a DPI scale of 1, maximum 81 over a content
// of 100: a 200-pixel track, a 38-pixel thumb and 2.025 pixels a position.
class ScrollBarTest : public testing::Test {
protected:
    // The handlers, the maximum and the content size are set before the window is created, because
    // creating it draws the first frame with them and sends the first report.
    void SetUp() override {
        ASSERT_TRUE(host.Open(40, 40, 420, 260));
        recorder.bar = &bar;
        bar.rg_WeiZhiBeiGaiBian.Bind<&ScrollRecorder::OnPosition>(&recorder);
        bar.rg_ShuBiaoZuoJianAnXia.Bind<&ScrollRecorder::OnLeftDown>(&recorder);
        bar.rg_ShuBiaoZuoJianFangKai.Bind<&ScrollRecorder::OnLeftUp>(&recorder);
        bar.rg_TuoDongJieShu.Bind<&ScrollRecorder::OnDragEnded>(&recorder);
        // Each end takes a 16-pixel box and a 1-pixel gap, so the track is 234 - 2 * 17 = 200. The
        // thumb is 200 / 100 * (100 - 81) = 38, and the 80 steps share the rest: (200 - 38) / 80 =
        // 2.025.
        bar.rg_ZuiDaZhi = 81;
        bar.rg_NeiRongChiCun = 100;
        ASSERT_TRUE(host.CreateChild(bar, 101, 20, 20, 234, 16));
    }
    void TearDown() override {
        bar.DestroyNativeWindow();
        host.DestroyNativeWindow();
    }

    HWND Surface() const { return bar.rg_XianShiBan.Hwnd(); }
    // A pixel of the shown frame, given along and across the bar.
    COLORREF Shown(int along, int across) const {
        // Along is y on a vertical bar, so the two coordinates swap and the same checks serve both
        // directions.
        const PainterSurface& s = bar.rg_XianShiBan.Surface();
        return bar.rg_ShuXiang ? s.PixelAt(across, along) : s.PixelAt(along, across);
    }
    // SendMessageW returns only after the surface has handled the message, so a test can check the
    // result of a press on its next line.
    void Send(UINT message, int x, int y, WPARAM wParam = 0) { SendMessageW(Surface(), message, wParam, ClientPoint(x, y)); }
    // Every tick that was due has run once the seam has been read this often more.
    void WaitForTicks(int readings) {
        // The target is counted from the present reading, so readings made earlier in the test do
        // not shorten the wait.
        const int until = seams.leftButtonReadings + readings;
        ASSERT_TRUE(PumpUntil([&] { return seams.leftButtonReadings >= until; }, 3000));
    }

    // Members are destroyed from the last to the first: the bar goes before the recorder its
    // events are bound to, and the seams outlast both. Keep this order when adding members.
    testsupport::InputSeams seams;
    ScopedSeams scoped{seams};
    testsupport::ShownHost host;
    ScrollRecorder recorder;
    rg_OrvaneGunDongTiao1 bar;
};

TEST_F(ScrollBarTest, ANewBarReportsPositionOneWithItsFirstFrame) {
    ASSERT_EQ(recorder.reports, (std::vector<int32_t>{1}));
    EXPECT_EQ(bar.rg_ChangDu, 234);
    EXPECT_EQ(bar.rg_HouDu, 16);
    EXPECT_EQ(bar.rg_HuaKuaiChangDu, 38);
    EXPECT_DOUBLE_EQ(bar.rg_MeiWeiZhiXiangSu, 2.025);
    // Position 1 puts the thumb right after the first box and its gap: 16 + 1.
    EXPECT_EQ(bar.rg_HuaKuaiQiShi, 17);
    EXPECT_EQ(bar.rg_YiBaoGaoWeiZhi, 1);
}

TEST_F(ScrollBarTest, TheFrameShowsBoxesTrackThumbAndGripLines) {
    EXPECT_EQ(Shown(0, 8), kPen);          // first box outline
    EXPECT_EQ(Shown(1, 8), kFill);
    EXPECT_EQ(Shown(3, 8), kPen);          // its inner square, inset 16 / 5.33 = 3
    EXPECT_EQ(Shown(8, 8), kFill);
    EXPECT_EQ(Shown(16, 8), kBackground);  // the gap before the track
    EXPECT_EQ(Shown(17, 8), kPen);         // thumb from 17, 38 long
    EXPECT_EQ(Shown(20, 8), kFill);
    for (int line : {32, 34, 36, 38, 40}) EXPECT_EQ(Shown(line, 8), kPen) << line;  // around 17 + 19
    for (int gap : {33, 35, 37, 39}) EXPECT_EQ(Shown(gap, 8), kFill) << gap;
    EXPECT_EQ(Shown(54, 8), kPen);         // the thumb's last pixel
    EXPECT_EQ(Shown(56, 8), kBackground);
    // The gap before the second box mirrors the first one: 234 - 16 - 1 = 217.
    EXPECT_EQ(Shown(217, 8), kBackground);
    EXPECT_EQ(Shown(218, 8), kPen);        // second box from 234 - 16
    EXPECT_EQ(Shown(233, 8), kPen);
    // The visible surface shows what was drawn on the hidden one.
    EXPECT_EQ(bar.rg_HuiTuBan.Surface().PixelAt(36, 8), kPen);
}

TEST_F(ScrollBarTest, SetPositionStoresAsGivenAndTheFrameClamps) {
    bar.rg_ZhiWeiZhi(50);
    bar.rg_ZhiWeiZhi(0);
    EXPECT_EQ(bar.rg_WeiZhi, 1);
    // The frame writes the clamped value back into the field before it reports. 86 therefore
    // becomes 81, and neither 0 nor 86 ever reaches the handler.
    bar.rg_ZhiWeiZhi(81 + 5);
    EXPECT_EQ(bar.rg_WeiZhi, 81);
    EXPECT_EQ(recorder.reports, (std::vector<int32_t>{1, 50, 1, 81}));
    EXPECT_EQ(bar.rg_HuaKuaiQiShi, 17 + 162);  // the track's end less the thumb

    bar.rg_YunXuChongHui = 0;  // requests do nothing: the stored value shows
    bar.rg_ZhiWeiZhi(0);
    EXPECT_EQ(bar.rg_WeiZhi, 0);
    EXPECT_EQ(recorder.reports.size(), 4u);
}

// How owners change the position without taking its lock themselves.
TEST_F(ScrollBarTest, AStoredPositionWaitsForTheNextFrameAMovedOneIsDrawn) {
    bar.StorePosition(30);
    EXPECT_EQ(bar.rg_WeiZhi, 30);
    EXPECT_EQ(recorder.reports, (std::vector<int32_t>{1}));
    bar.rg_GengXin(0, 0, 0);
    EXPECT_EQ(recorder.reports, (std::vector<int32_t>{1, 30}));
    // Adds to the stored position, 30 - 5 = 25, and draws at once, unlike the plain store above.
    bar.MovePosition(-5);
    EXPECT_EQ(bar.rg_WeiZhi, 25);
    EXPECT_EQ(recorder.reports, (std::vector<int32_t>{1, 30, 25}));

    bar.rg_YunXuChongHui = 0;  // no frame clamps: the stored sums show
    // The sum stops at the limits of the 32-bit type instead of wrapping: one below the maximum
    // plus 5 gives the maximum, and the same holds at the lower end.
    bar.StorePosition(std::numeric_limits<int32_t>::max() - 1);
    bar.MovePosition(5);
    EXPECT_EQ(bar.rg_WeiZhi, std::numeric_limits<int32_t>::max());
    bar.StorePosition(std::numeric_limits<int32_t>::min() + 1);
    bar.MovePosition(-5);
    EXPECT_EQ(bar.rg_WeiZhi, std::numeric_limits<int32_t>::min());
}

TEST_F(ScrollBarTest, MaximumAndContentSizeRedrawOnlyWhenChanged) {
    bar.rg_ZhiWeiZhi(60);
    // Lowering the maximum below the position redraws, and that frame pulls 60 down to 50.
    bar.rg_ZhiZuiDaZhi(50);
    EXPECT_EQ(recorder.reports.back(), 50);
    EXPECT_EQ(bar.rg_HuaKuaiChangDu, 100);  // 200 / 100 * (100 - 50)
    // 70 lies above the maximum of 50 and serves as a marker: any frame would clamp it, so finding
    // it untouched proves that no frame was drawn.
    bar.rg_WeiZhi = 70;                      // written directly, no request
    bar.rg_ZhiZuiDaZhi(50);                  // unchanged: no frame
    EXPECT_EQ(bar.rg_WeiZhi, 70);
    bar.rg_ZhiNeiRongChiCun(100);            // unchanged
    EXPECT_EQ(bar.rg_WeiZhi, 70);
    // The sum gives -50, so the thumb falls back to its smallest length, the bar's thickness of
    // 16. The change also draws a frame, which finally clamps the marker to 50.
    bar.rg_ZhiNeiRongChiCun(0);              // units now: 200 - 50 * 5 < 16
    EXPECT_EQ(bar.rg_WeiZhi, 50);
    EXPECT_EQ(bar.rg_HuaKuaiChangDu, 16);
}

TEST_F(ScrollBarTest, APressOnAnEndBoxStepsOnceAndIsDrawnPressedUntilTheRelease) {
    bar.rg_BuChang = 5;
    bar.rg_ZhiWeiZhi(3);
    seams.TakeMouse();
    // The button must read as held before the press is sent, or the first timer tick would take it
    // for released and end the press.
    seams.SetHeld(VK_LBUTTON, true);
    seams.cursor = POINT{300, 300};

    // With drawing switched off, the plain sum 3 - 5 = -2 stays visible. With it on, the frame
    // would already have clamped it to 1.
    bar.rg_YunXuChongHui = 0;
    Send(WM_LBUTTONDOWN, 5, 8);
    EXPECT_EQ(bar.rg_WeiZhi, -2);  // stored before any frame
    EXPECT_EQ(bar.rg_AnXiaBuWei, 1);
    bar.rg_YunXuChongHui = 1;
    // Draws the first box as pressed by hand, since the request made by the press was dropped
    // while drawing was off.
    bar.rg_GengXin(1, 1, 0);
    EXPECT_EQ(recorder.reports.back(), 1);
    EXPECT_EQ(Shown(0, 8), kPressedPen);
    for (int inset : {2, 4, 6}) EXPECT_EQ(Shown(inset, 8), kPressedPen) << inset;  // 16/8, 16/4, 16/2.66
    EXPECT_EQ(bar.rg_AnJianAnZhu, 1);
    EXPECT_EQ(recorder.leftDowns, 1);
    EXPECT_EQ(recorder.lastDown.x, 5);
    EXPECT_EQ(recorder.lastDown.y, 8);

    WaitForTicks(4);  // held: the ticks do not repeat the step
    EXPECT_EQ(bar.rg_WeiZhi, 1);
    EXPECT_EQ(Shown(0, 8), kPressedPen);

    // No button-up message is sent. The timer notices the release by reading the seam, resets the
    // pressed part, redraws the box and then stops.
    seams.SetHeld(VK_LBUTTON, false);
    ASSERT_TRUE(PumpUntil([&] { return bar.rg_AnJianAnZhu == 0; }, 3000));
    EXPECT_EQ(bar.rg_AnXiaBuWei, 0);
    EXPECT_EQ(Shown(0, 8), kPen);
    EXPECT_EQ(Shown(2, 8), kFill);
    EXPECT_EQ(recorder.dragEnds, 0);  // only a thumb press ends a drag
    EXPECT_FALSE(bar.rg_AnYaShiZhong.Running());

    seams.SetHeld(VK_LBUTTON, true);
    Send(WM_LBUTTONDOWN, 230, 8);  // the second box
    // The step is still 5, so the second box moves the bar from 1 to 6.
    EXPECT_EQ(bar.rg_WeiZhi, 6);
    EXPECT_EQ(Shown(233, 8), kPressedPen);
    seams.SetHeld(VK_LBUTTON, false);
    ASSERT_TRUE(PumpUntil([&] { return bar.rg_AnJianAnZhu == 0; }, 3000));
}

TEST_F(ScrollBarTest, ATrackClickJumpsWithoutStartingTheTimer) {
    // 65 / 2.025 is 32.1, rounded up to 33. The thumb then covers 82 to 119, so its end lands just
    // before the clicked pixel.
    Send(WM_LBUTTONDOWN, 120, 8);  // after the thumb: ceil((120 - 16 - 38 - 1) / 2.025)
    EXPECT_EQ(bar.rg_WeiZhi, 33);
    EXPECT_EQ(recorder.reports.back(), 33);
    EXPECT_EQ(bar.rg_HuaKuaiQiShi, 82);  // 17 + round(32 * 2.025)
    EXPECT_EQ(bar.rg_AnJianAnZhu, 0);
    EXPECT_FALSE(bar.rg_AnYaShiZhong.Running());
    EXPECT_EQ(bar.rg_AnXiaBuWei, 0);
    // 23 / 2.025 is 11.4, rounded up to 12. A click before the thumb brings its start to the click
    // instead of its end, so the thumb's length is not subtracted.
    Send(WM_LBUTTONDOWN, 40, 8);  // before it: ceil((40 - 16 - 1) / 2.025)
    EXPECT_EQ(bar.rg_WeiZhi, 12);
    EXPECT_EQ(recorder.leftDowns, 2);
    // The release is passed on to the handler but leaves the position alone.
    Send(WM_LBUTTONUP, 40, 8);
    EXPECT_EQ(recorder.leftUps, 1);
    EXPECT_EQ(bar.rg_WeiZhi, 12);
}

TEST_F(ScrollBarTest, RightClicksOnTheBoxesGoToTheEnds) {
    bar.rg_ZhiWeiZhi(40);
    Send(WM_RBUTTONDOWN, 225, 8);
    EXPECT_EQ(bar.rg_WeiZhi, 81);
    EXPECT_EQ(bar.rg_AnXiaBuWei, 2);
    EXPECT_EQ(Shown(225, 2), kPressedPen);  // inset 16 / 8 from the box's top
    Send(WM_RBUTTONUP, 225, 8);
    EXPECT_EQ(bar.rg_AnXiaBuWei, 0);
    EXPECT_EQ(Shown(225, 2), kFill);

    Send(WM_RBUTTONDOWN, 100, 8);  // on the track: nothing changes
    EXPECT_EQ(bar.rg_WeiZhi, 81);
    EXPECT_EQ(bar.rg_AnXiaBuWei, 0);
    Send(WM_RBUTTONUP, 100, 8);

    Send(WM_RBUTTONDOWN, 3, 8);
    EXPECT_EQ(bar.rg_WeiZhi, 1);
    Send(WM_RBUTTONUP, 3, 8);
    // Each release on a box draws a frame too, as the fill colour above shows, but the position is
    // unchanged by then and so is not reported again.
    EXPECT_EQ(recorder.reports, (std::vector<int32_t>{1, 40, 81, 1}));
    EXPECT_FALSE(bar.rg_AnYaShiZhong.Running());
}

TEST_F(ScrollBarTest, TheWheelMovesOnePositionANotch) {
    bar.rg_ZhiWeiZhi(40);
    // The wheel delta travels as a signed 16-bit value in the high word, 120 to a notch. 240 moves
    // two positions back, from 40 to 38.
    Send(WM_MOUSEWHEEL, 0, 0, MAKEWPARAM(0, 240));  // two notches away from the user
    EXPECT_EQ(bar.rg_WeiZhi, 38);
    Send(WM_MOUSEWHEEL, 0, 0, MAKEWPARAM(0, static_cast<WORD>(-120)));
    EXPECT_EQ(bar.rg_WeiZhi, 39);
    // Fifty notches at once, -6000, still fit into 16 bits. 39 + 50 = 89 is clamped to 81 and
    // gives a single report.
    Send(WM_MOUSEWHEEL, 0, 0, MAKEWPARAM(0, static_cast<WORD>(-120 * 50)));
    EXPECT_EQ(bar.rg_WeiZhi, 81);
    EXPECT_EQ(recorder.reports, (std::vector<int32_t>{1, 40, 38, 39, 81}));
}

TEST_F(ScrollBarTest, TheThumbFollowsTheCursorThroughTheMouseSeams) {
    seams.TakeMouse();
    seams.SetHeld(VK_LBUTTON, true);
    // This cursor is unrelated to the point in the press message. The message only picks the part
    // that was hit, while the drag is measured from the cursor at the time of the press.
    seams.cursor = POINT{500, 500};
    Send(WM_LBUTTONDOWN, 30, 8);
    EXPECT_EQ(bar.rg_AnXiaBuWei, 3);
    EXPECT_EQ(bar.rg_HuaKuaiAnXia, 1);
    EXPECT_EQ(bar.rg_TuoDongQiShiZuoBiao, 500);
    EXPECT_EQ(bar.rg_TuoDongQiShiWeiZhi, 1);
    WaitForTicks(2);
    EXPECT_EQ(Shown(17, 8), kPen);  // pressing alone draws nothing new

    // 20 / 2.025 is 9.9, rounded up to 10, and 10 added to the start position 1 gives 11. The
    // change in y does not count on a horizontal bar.
    seams.cursor = POINT{520, 480};  // 20 pixels along: ceil(20 / 2.025) positions
    ASSERT_TRUE(PumpUntil([&] { return bar.rg_WeiZhi == 11; }, 3000));
    EXPECT_EQ(bar.rg_TuoDongMuBiao, 11);
    EXPECT_EQ(bar.rg_ShangCiGuangBiaoZuoBiao, 520);
    EXPECT_EQ(bar.rg_HuaKuaiQiShi, 37);  // 17 + round(10 * 2.025)
    EXPECT_EQ(Shown(37, 8), kPressedPen);

    seams.cursor = POINT{400, 500};  // far back: clamped to 1
    ASSERT_TRUE(PumpUntil([&] { return bar.rg_WeiZhi == 1; }, 3000));
    // 400 pixels from the start would be 198 positions, far past the end, so the drag stops at 81.
    seams.cursor = POINT{900, 500};
    ASSERT_TRUE(PumpUntil([&] { return bar.rg_WeiZhi == 81; }, 3000));
    EXPECT_EQ(recorder.dragEnds, 0);

    seams.SetHeld(VK_LBUTTON, false);
    ASSERT_TRUE(PumpUntil([&] { return recorder.dragEnds == 1; }, 3000));
    EXPECT_EQ(bar.rg_HuaKuaiAnXia, 0);
    EXPECT_EQ(bar.rg_AnXiaBuWei, 0);
    EXPECT_EQ(Shown(bar.rg_HuaKuaiQiShi, 8), kPen);
    EXPECT_EQ(recorder.reports, (std::vector<int32_t>{1, 11, 1, 81}));
}

TEST_F(ScrollBarTest, ReleasingAPressedThumbWithoutMovingEndsTheDrag) {
    seams.TakeMouse();
    seams.SetHeld(VK_LBUTTON, true);
    seams.cursor = POINT{200, 200};
    // The thumb's range includes its first pixel, so this press starts a drag and not a track
    // jump.
    Send(WM_LBUTTONDOWN, 17, 8);  // the thumb's first pixel
    EXPECT_EQ(bar.rg_AnXiaBuWei, 3);
    WaitForTicks(2);
    seams.SetHeld(VK_LBUTTON, false);
    ASSERT_TRUE(PumpUntil([&] { return recorder.dragEnds == 1; }, 3000));
    EXPECT_EQ(bar.rg_WeiZhi, 1);
    // The single report is the one from creation. The end of a drag is announced even when the
    // position never changed.
    EXPECT_EQ(recorder.reports.size(), 1u);
}

TEST_F(ScrollBarTest, TheThumbFollowsRealPointerInput) {
    // The pointer helpers work in screen coordinates, so the point on the surface is converted
    // first.
    const POINT thumb = ScreenPointOf(Surface(), 30, 8);
    ASSERT_TRUE(testsupport::XdoMove(thumb.x, thumb.y));
    ASSERT_TRUE(testsupport::XdoButtonDown());
    ASSERT_TRUE(PumpUntil([&] { return bar.rg_AnJianAnZhu == 1 && bar.rg_AnXiaBuWei == 3; }, 5000));
    ASSERT_TRUE(testsupport::XdoMove(thumb.x + 41, thumb.y));  // ceil(41 / 2.025) = 21 positions
    // The outcome is kept and checked only after the button is up. An assertion here could leave
    // the test with the real button still pressed, which would disturb the tests after it.
    const bool moved = PumpUntil([&] { return bar.rg_WeiZhi == 22; }, 5000);
    ASSERT_TRUE(testsupport::XdoButtonUp());
    EXPECT_TRUE(moved) << bar.rg_WeiZhi;
    ASSERT_TRUE(PumpUntil([&] { return recorder.dragEnds == 1; }, 5000));
    EXPECT_EQ(bar.rg_AnXiaBuWei, 0);

    const POINT secondBox = ScreenPointOf(Surface(), 226, 8);
    ASSERT_TRUE(testsupport::XdoClick(secondBox.x, secondBox.y));
    // The step was left at its default here, and one click takes 22 to 23.
    ASSERT_TRUE(PumpUntil([&] { return bar.rg_WeiZhi == 23 && bar.rg_AnJianAnZhu == 0; }, 5000));
    EXPECT_EQ(recorder.dragEnds, 1);
}

TEST_F(ScrollBarTest, EqualWaitingRequestsGiveOneFrame) {
    recorder.bumpOnReport = true;
    recorder.reports.clear();
    recorder.thumbPenAtReport.clear();
    bar.rg_WeiZhi = 2;
    auto& waiting = bar.rg_ChongHuiDuiLie.Queue().rg_XiangMuShuZu;
    // The requests go straight into the waiting list, so nothing is drawn until the explicit pass
    // below. That pass draws one frame; a second would have reported 3, the value stored by the
    // handler.
    for (int i = 0; i < 10; ++i) waiting.Add(RedrawRequestQueue::Pack({0, 0}));
    bar.rg_ChuLiChongHuiDuiLie();
    EXPECT_EQ(recorder.reports, (std::vector<int32_t>{2}));

    recorder.reports.clear();
    // Four requests of two kinds in turn give two frames, in the order in which each kind first
    // appears.
    for (int32_t part : {0, 3, 0, 3}) waiting.Add(RedrawRequestQueue::Pack({part, part == 3 ? 1 : 0}));
    bar.rg_ChuLiChongHuiDuiLie();
    ASSERT_EQ(recorder.reports.size(), 2u);
    // The pen samples were not cleared between the passes, so index 0 belongs to the first pass
    // and the new frames are at 1 and 2.
    ASSERT_EQ(recorder.thumbPenAtReport.size(), 3u);
    EXPECT_EQ(recorder.thumbPenAtReport[1], kPen);         // A = (0, 0) first
    EXPECT_EQ(recorder.thumbPenAtReport[2], kPressedPen);  // then B = (3, 1)
    EXPECT_EQ(bar.rg_ChongHuiDuiLie.Waiting(), 0);
}

TEST_F(ScrollBarTest, ARequestFromThePositionHandlerIsDrawnByTheSamePass) {
    Requester requester;
    requester.bar = &bar;
    requester.requests = 3;
    bar.rg_WeiZhiBeiGaiBian.Bind<&Requester::OnPosition>(&requester);
    bar.rg_ZhiWeiZhi(10);
    // The report at 13 stores 14 but asks for no frame, so 14 stays in the field undrawn and
    // unreported.
    EXPECT_EQ(bar.rg_WeiZhi, 14);  // frames at 10, 11, 12 and 13, each a report
    EXPECT_EQ(bar.rg_ChongHuiDuiLie.Waiting(), 0);
    EXPECT_FALSE(bar.rg_ChongHuiDuiLie.Busy());
    // The requester lives only as long as this test body, while the bar lives on into the
    // teardown. The binding must go first.
    bar.rg_WeiZhiBeiGaiBian.Clear();
}

TEST_F(ScrollBarTest, DegenerateGeometriesNeitherCrashNorMove) {
    struct Case {
        const char* what;
        int length, maximum, content;
        // The upper limit wins over the lower limit of 1: a maximum of 0 gives 0 and a maximum of
        // -5 gives -5.
        int32_t clamped;
    } cases[] = {
        {"maximum 1", 234, 1, 0, 1},
        {"maximum 0", 234, 0, 0, 0},
        {"negative maximum", 234, -5, 0, -5},
        {"negative maximum over content", 234, -5, 3, -5},
        {"thumb as long as the track", 50, 100, 0, 1},
        {"shorter than three boxes", 40, 100, 0, 1},
        {"shorter than two boxes", 20, 100, 0, 1},
    };
    seams.TakeMouse();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar.rg_ZuiDaZhi = c.maximum;
        bar.rg_NeiRongChiCun = c.content;
        ASSERT_TRUE(bar.Move(20, 20, c.length, 16));
        bar.rg_ZhiWeiZhi(1);
        EXPECT_EQ(bar.rg_WeiZhi, c.clamped);
        // Zero pixels a position stands for a thumb that cannot move. A maximum of 1 leaves no
        // steps to share the track, and at length 50 the track is 50 - 34 = 16, which the 16-pixel
        // thumb fills.
        EXPECT_EQ(bar.rg_MeiWeiZhiXiangSu, 0.0);
        EXPECT_EQ(bar.rg_HuaKuaiQiShi, 17);
        for (int a : {17, 20, c.length / 2, c.length - 17}) {
            // Leaves out points on the end boxes, which do step. At length 20 the upper bound is
            // 4, so no point remains and only the wheel and box checks run.
            if (a < 16 || a > c.length - 16) continue;
            Send(WM_LBUTTONDOWN, a, 8);
            EXPECT_EQ(bar.rg_WeiZhi, c.clamped) << a;
            Send(WM_RBUTTONDOWN, a, 8);
            Send(WM_RBUTTONUP, a, 8);
            EXPECT_EQ(bar.rg_WeiZhi, c.clamped) << a;
        }
        if (bar.rg_AnXiaBuWei == 3) {  // a thumb press: a drag moves nothing
            seams.SetHeld(VK_LBUTTON, true);
            seams.cursor.x += 60;
            WaitForTicks(2);
            EXPECT_EQ(bar.rg_WeiZhi, c.clamped);
        }
        seams.SetHeld(VK_LBUTTON, false);
        // The press must be over before the next case changes the size under it.
        ASSERT_TRUE(PumpUntil([&] { return bar.rg_AnJianAnZhu == 0; }, 3000));
        Send(WM_MOUSEWHEEL, 0, 0, MAKEWPARAM(0, 360));
        EXPECT_EQ(bar.rg_WeiZhi, c.clamped);
        Send(WM_LBUTTONDOWN, 2, 8);  // the boxes still step and clamp
        seams.SetHeld(VK_LBUTTON, false);
        ASSERT_TRUE(PumpUntil([&] { return bar.rg_AnJianAnZhu == 0; }, 3000));
        EXPECT_EQ(bar.rg_WeiZhi, c.clamped);
    }
}

TEST_F(ScrollBarTest, TenPixelThumbsGetTwoGripLinesElevenPixelOnesFive) {
    bar.rg_ZuiDaZhi = 100;
    bar.rg_NeiRongChiCun = 0;
    // The thumb is only as long as the bar is thick, and starts after a 10-pixel box and the gap.
    // Its middle is 11 + 10 / 2 = 16.
    ASSERT_TRUE(bar.Move(20, 60, 200, 10));  // thumb = thickness = 10, from 11
    EXPECT_EQ(bar.rg_HuaKuaiChangDu, 10);
    EXPECT_EQ(Shown(15, 5), kPen);  // c - 1 and c, c = 11 + 5
    EXPECT_EQ(Shown(16, 5), kPen);
    EXPECT_EQ(Shown(13, 5), kFill);
    EXPECT_EQ(Shown(17, 5), kFill);

    ASSERT_TRUE(bar.Move(20, 60, 200, 11));  // thumb 11, from 12, c = 17
    EXPECT_EQ(bar.rg_HuaKuaiChangDu, 11);
    // 11 / 2 truncates to 5, so the middle is 12 + 5 = 17 and the lines stand there and at 2 and 4
    // pixels to each side.
    for (int line : {13, 15, 17, 19, 21}) EXPECT_EQ(Shown(line, 5), kPen) << line;
    for (int gap : {14, 16, 18, 20}) EXPECT_EQ(Shown(gap, 5), kFill) << gap;
}

TEST_F(ScrollBarTest, AVerticalBarRunsAlongY) {
    // Set before the move, so that the new layout takes the height of 234 as the length and the
    // width of 16 as the thickness.
    bar.rg_ShuXiang = 1;
    ASSERT_TRUE(bar.Move(300, 10, 16, 234));
    EXPECT_EQ(bar.rg_ChangDu, 234);
    EXPECT_EQ(bar.rg_HouDu, 16);
    bar.rg_ZhiWeiZhi(41);
    // 17 + 40 * 2.025 = 98, the same arithmetic as on a horizontal bar.
    EXPECT_EQ(bar.rg_HuaKuaiQiShi, 98);
    EXPECT_EQ(bar.rg_XianShiBan.Surface().PixelAt(8, 98), kPen);
    EXPECT_EQ(bar.rg_XianShiBan.Surface().PixelAt(8, 97), kBackground);
    Send(WM_LBUTTONDOWN, 8, 150);  // after the thumb (98..136): ceil((150 - 16 - 38 - 1) / 2.025)
    EXPECT_EQ(bar.rg_WeiZhi, 47);
    EXPECT_EQ(bar.rg_HuaKuaiQiShi, 110);
    // No button is marked as held, so the next timer tick finds it released and the press on the
    // box ends by itself after one step.
    seams.TakeMouse();
    Send(WM_LBUTTONDOWN, 8, 230);
    EXPECT_EQ(bar.rg_WeiZhi, 48);
    ASSERT_TRUE(PumpUntil([&] { return bar.rg_AnJianAnZhu == 0; }, 3000));
}

TEST_F(ScrollBarTest, CopiesShareTheLocksButAreOtherBars) {
    // Planted without a pass to draw it, so that the copy has a waiting request to take over.
    bar.rg_ChongHuiDuiLie.Queue().rg_XiangMuShuZu.Add(RedrawRequestQueue::Pack({1, 1}));
    rg_OrvaneGunDongTiao1 copy;
    ASSERT_TRUE(copy.rg_FuZhiZi(bar));
    EXPECT_TRUE(copy.rg_WeiZhiSuo.SameLockAs(bar.rg_WeiZhiSuo));
    EXPECT_TRUE(copy.rg_ChongHuiDuiLie.Queue().rg_DuiLieSuo.SameLockAs(bar.rg_ChongHuiDuiLie.Queue().rg_DuiLieSuo));
    EXPECT_EQ(copy.rg_ChongHuiDuiLie.Waiting(), 1);
    EXPECT_EQ(copy.rg_HuaKuaiChangDu, 38);
    EXPECT_EQ(copy.rg_XianShiBan.Hwnd(), bar.rg_XianShiBan.Hwnd());
    // Equality goes by identity: a copy with the same locks, the same surface window and the same
    // values is still another bar.
    EXPECT_FALSE(copy.rg_ShiFouXiangDeng(bar));
    EXPECT_TRUE(bar.rg_ShiFouXiangDeng(bar));
    EXPECT_STREQ(bar.rg_QuBenLeiXinXi().name, "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneGunDongTiao1");
    bar.rg_ChongHuiDuiLie.Queue().rg_XiangMuShuZu.Clear();
}

TEST_F(ScrollBarTest, BothSurfacesCarryTheTooltipInGreen) {
    const std::wstring tip = L"单击空白处可以定位该位置，右击方框可以定位到开头或末尾";
    EXPECT_EQ(ToolTooltip(bar, bar.rg_XianShiBan.Hwnd()), tip);
    EXPECT_EQ(ToolTooltip(bar, bar.rg_HuiTuBan.Hwnd()), tip);
    ASSERT_NE(bar.TooltipWindow(), nullptr);
    // 0x008000 has only its middle byte set, which is green.
    EXPECT_EQ(static_cast<COLORREF>(SendMessageW(bar.TooltipWindow(), kGetTipTextColor, 0, 0)), 0x008000u);
    EXPECT_FALSE(bar.rg_HuiTuBan.Visible());
}

}  // namespace
