/*
 * Opens, closes and operates a live combo box inside a host form, checking the list's state and
 * geometry, the selection and the events counted by a recorder. A test fills `combo` with items
 * and mode flags, calls Create to open the host, then acts on the box. Some tests drive the real
 * pointer through the Xdo helpers and wait with PumpUntil for the effect to arrive. Others send
 * window messages or toggle the list directly and check the result at once. Row positions are
 * computed from `face` and `R`, which Create reads from the opened box, so no row can be aimed at
 * before that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "components/tests/ComboBoxTestHost.h"
#include "platform/system/Seams.h"
#include "tests/support/OpeningSeams.h"

using namespace combotest;
using testsupport::PumpUntil;

namespace {

// The limit handed to each PumpUntil call here. The waits end on a condition, so a passing test
// does not spend this time.
constexpr DWORD kWait = 5000;

// Takes client coordinates of the combo and converts them on each call. That matters because the
// box can move between clicks: a list that opens upward shifts the client origin up by the list's
// height.
bool ClickAt(const rg_OrvaneZuGeKuang1& combo, int x, int y) {
    const POINT p = OnScreen(combo, x, y);
    return testsupport::XdoClick(p.x, p.y);
}

bool MoveTo(const rg_OrvaneZuGeKuang1& combo, int x, int y) {
    const POINT p = OnScreen(combo, x, y);
    return testsupport::XdoMove(p.x, p.y);
}


// Owns the host form, the box under test and the recorder of its events. The host holds plain
// pointers to `combo` and `sibling`, so TearDown destroys the windows while these members still
// exist.
class ComboDropDown : public testing::Test {
protected:
    // Items, mode flags, `earlierSibling` and the container's rectangle have to be set before this
    // call if they are to be in place when the windows are made. A failed ASSERT in here ends this
    // helper but not the calling test, as usual for fatal assertions in a subroutine.
    void Create(RECT rect, int hostHeight = 400, bool inContainer = false) {
        host.height = hostHeight;
        // A right edge above 0 marks the sibling as wanted; the default all-zero rectangle leaves
        // it out. It goes into the vector ahead of the combo because the order of entries is the
        // order of creation.
        if (earlierSibling.right > 0) host.combos.push_back({&sibling, earlierSibling, false});
        host.combos.push_back({&combo, rect, inContainer});
        // Attached before the host opens, so the recorder is in place for events raised while the
        // windows come up.
        recorder.Attach(combo);
        ASSERT_TRUE(host.Open());
        face = combo.rg_MianBanGaoDu;
        ASSERT_GT(face, 0);
        R = combo.rg_XiangMuGaoDu();
    }
    void TearDown() override {
        // Releases a button that a test left pressed, whether it stopped at a failed ASSERT
        // between press and release or ended on a press. Otherwise the next test would start with
        // the button held.
        testsupport::XdoButtonUp();
        host.DestroyNativeWindow();
    }
    // Client y of a row's middle in a list that opened downward.
    int RowMiddle(int row) const { return face + 5 + row * R + R / 2; }
    // Clicks the middle of the face at x 100, left of the drop button, so a caption click is
    // raised as well as the opening. It waits for the larger client height besides the open flag,
    // so that row coordinates are valid when it returns.
    bool OpenByClick() {
        if (!ClickAt(combo, 100, face / 2)) return false;
        return PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 1 && combo.ClientHeight() > face; }, kWait);
    }

    ComboHost host;
    rg_OrvaneZuGeKuang1 combo;
    rg_OrvaneZuGeKuang1 sibling;  // made before combo when earlierSibling is set
    RECT earlierSibling{0, 0, 0, 0};
    ComboRecorder recorder;
    int face = 0;
    // Height of one list row. With a face of 26 and R of 20, RowMiddle(2) is 26 + 5 + 40 + 10 =
    // 81.
    int R = 0;
};

TEST_F(ComboDropDown, ClickOpensAndAClickOnARowPicks) {
    SetUpDelayChooser(combo);
    // A sibling made earlier lies above the combo until its list opens.
    earlierSibling = RECT{20, 60, 376, 26};
    Create(RECT{20, 20, 376, 26});
    // GW_CHILD gives the child at the top of the Z order. The sibling covers y 60 to 86 of the
    // form and the list starts at y 46, so unless opening raised the combo, the sibling would hide
    // rows and take their clicks.
    ASSERT_NE(GetWindow(host.Hwnd(), GW_CHILD), combo.Hwnd());
    ASSERT_TRUE(OpenByClick());
    EXPECT_EQ(GetWindow(host.Hwnd(), GW_CHILD), combo.Hwnd());
    EXPECT_EQ(recorder.opening, 1);
    EXPECT_EQ(recorder.captionClicks, 1);  // the face left of the drop button
    EXPECT_EQ(combo.rg_XiangShangDaKai, 0);
    EXPECT_EQ(combo.rg_LieBiaoGaoDu, 5 + 4 * R);
    EXPECT_EQ(combo.ClientHeight(), face + 5 + 4 * R);
    // Opening downward changes the height alone; the top edge stays where it was.
    EXPECT_EQ(combo.Top(), 20);

    ASSERT_TRUE(ClickAt(combo, 100, RowMiddle(2)));
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 0; }, kWait));
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 2);
    EXPECT_EQ(combo.rg_QuWenBen(), L"等待5秒再检测运行");
    EXPECT_EQ(recorder.picking, 1);
    EXPECT_EQ(recorder.lastPickingIndex, 2);
    EXPECT_EQ(recorder.pickedSimple, 1);
    EXPECT_EQ(recorder.picked, 0);  // that one is for editable boxes
    EXPECT_EQ(combo.ClientHeight(), face);
    // The parent is the form itself: no move between parents, no closed event.
    EXPECT_EQ(recorder.closed, 0);
}

TEST_F(ComboDropDown, APressOutsideClosesWithoutAPick) {
    SetUpDelayChooser(combo);
    Create(RECT{20, 20, 376, 26});
    ASSERT_TRUE(OpenByClick());
    // Row 3 is hovered first, so the test also shows that a row the pointer has passed over is not
    // picked when the list closes.
    ASSERT_TRUE(MoveTo(combo, 100, RowMiddle(3)));
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_ZhiZhenXiaXiang == 3; }, kWait));
    // Out of the list: the tracker notices, the timer starts polling.
    ASSERT_TRUE(MoveTo(combo, 500, 300));
    ASSERT_TRUE(PumpUntil([&] { return recorder.pointerLeft == 1; }, kWait));
    EXPECT_TRUE(combo.rg_ShiZhong.Running());
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 1);
    // Press and release are separate steps because the list has to close while the button is still
    // down. The release comes after the wait.
    ASSERT_TRUE(testsupport::XdoButtonDown());
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 0; }, kWait));
    ASSERT_TRUE(testsupport::XdoButtonUp());
    // The polling timer stops with the list; it has nothing to watch while the box is closed.
    EXPECT_FALSE(combo.rg_ShiZhong.Running());
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 1);
    EXPECT_EQ(recorder.picking, 0);
    EXPECT_EQ(recorder.pickedSimple, 0);
    EXPECT_EQ(combo.ClientHeight(), face);
}

TEST_F(ComboDropDown, APressThatBeganOnTheListScrollBarDoesNotClose) {
    std::wstring text;
    // Thirty rows cannot fit a host 200 pixels high, which is what brings up the scroll bar.
    for (int i = 0; i < 30; ++i) text += (i ? L"\r\n" : L"") + std::to_wstring(i);
    combo.rg_ZhiLieBiaoWenBen(text);
    Create(RECT{20, 20, 376, 26}, 200);
    ASSERT_TRUE(OpenByClick());
    auto* bar = combo.rg_LieBiaoGunDongTiao.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->Visible());
    // Press on the bar's track, drag out of the component, release there.
    const POINT onBar = OnScreen(combo, bar->Left() + bar->Width() / 2, bar->Top() + bar->Height() / 2);
    ASSERT_TRUE(testsupport::XdoMove(onBar.x, onBar.y));
    ASSERT_TRUE(testsupport::XdoButtonDown());
    // rg_AnXiaZhong records that a press began inside the component. The drag out must wait for
    // it, or the held button would look like a fresh press outside.
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_AnXiaZhong == 1; }, kWait));
    ASSERT_TRUE(MoveTo(combo, 500, 100));
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_ShiZhong.Running(); }, kWait));
    // Lets two polling intervals pass with the button held outside. Without this wait the list
    // could still be open simply because no poll had happened yet.
    ASSERT_TRUE(testsupport::PumpUntilTimerSentinel(2 * rg_OrvaneZuGeKuang1::kOutsidePollMs));
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 1);
    ASSERT_TRUE(testsupport::XdoButtonUp());
    // The flag has to drop on release, even though that happens outside the box; the next outside
    // press closes the list because the flag is clear.
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_AnXiaZhong == 0; }, kWait));
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 1);
    // The next press outside does close it.
    ASSERT_TRUE(testsupport::XdoButtonDown());
    // The button is still down here and is released in TearDown.
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 0; }, kWait));
}

TEST_F(ComboDropDown, SeparatorAndGreyRowsCannotBePicked) {
    // A row of `[-]` is a separator, and a last number of 1 makes a row grey. Both keep their
    // place in the index count, so `b` is item 3.
    combo.rg_ZhiLieBiaoWenBen(L"a\r\n[-]\r\ngrey|0|0|0|1\r\nb");
    // Starts from a real selection, so that a click which wrongly cleared or moved it would show.
    combo.rg_ZhiXianXingXuanZhongXiang(0);
    Create(RECT{20, 20, 376, 26});
    // A click on either row closes the list without even raising the picking event, so a handler
    // is not asked about a row that cannot be chosen.
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(OpenByClick());
        ASSERT_TRUE(ClickAt(combo, 100, RowMiddle(row)));
        ASSERT_TRUE(PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 0; }, kWait));
        EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 0);
        EXPECT_EQ(recorder.picking, 0);
        EXPECT_EQ(recorder.pickedSimple, 0);
    }
    // The same click on an ordinary row does pick, which shows that the two refusals came from the
    // kind of row and not from a missed click.
    ASSERT_TRUE(OpenByClick());
    ASSERT_TRUE(ClickAt(combo, 100, RowMiddle(3)));
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 0; }, kWait));
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 3);
}

TEST_F(ComboDropDown, NearTheBottomTheListOpensUpward) {
    SetUpDelayChooser(combo);
    Create(RECT{20, 340, 376, 26});
    // The face ends at 340 + 26 = 366, leaving 34 pixels in a host of 400, while four rows and the
    // margin need 5 + 4 * R.
    const int listHeight = 5 + 4 * R;
    ASSERT_LT(400 - 340, listHeight + face);  // no room below
    ASSERT_TRUE(OpenByClick());
    EXPECT_EQ(combo.rg_XiangShangDaKai, 1);
    EXPECT_EQ(combo.rg_LieBiaoGaoDu, listHeight);
    // The bottom edge stays put: the top moves up by the list's height and the client height grows
    // by the same amount. With R of 20 the list is 85 high, so the top goes from 340 to 255 and
    // the bottom remains at 366.
    EXPECT_EQ(combo.Top(), 340 - listHeight);
    EXPECT_EQ(combo.ClientHeight(), face + listHeight);
    // The face is now at the bottom; the rows start at the top.
    ASSERT_TRUE(ClickAt(combo, 100, 5 + 3 * R + R / 2));
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 0; }, kWait));
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 3);
    EXPECT_EQ(combo.Top(), 340);
    EXPECT_EQ(combo.ClientHeight(), face);
}

TEST_F(ComboDropDown, InAChildContainerTheListMovesIntoTheFormAndBack) {
    SetUpDelayChooser(combo);
    host.containerRect = RECT{30, 100, 450, 40};
    Create(RECT{5, 7, 376, 26}, 400, true);
    // A child window is clipped to its parent, so a list opened inside this container of height 40
    // would be cut off. The box therefore moves to the form while its list is open.
    HWND container = host.container.Hwnd();
    ASSERT_EQ(combo.ParentWindow(), container);
    EXPECT_EQ(combo.rg_YuanFuChuangKou, container);
    EXPECT_EQ(combo.rg_DingCengChuangKou, host.Hwnd());
    ASSERT_TRUE(OpenByClick());
    EXPECT_EQ(combo.ParentWindow(), host.Hwnd());
    // The position is translated into the form's coordinates, so the box does not jump on screen:
    // 30 + 5 = 35 across and 100 + 7 = 107 down.
    EXPECT_EQ(combo.Left(), 35);
    EXPECT_EQ(combo.Top(), 107);
    EXPECT_EQ(combo.ClientHeight(), face + 5 + 4 * R);
    EXPECT_GT(combo.ClientHeight(), 40);  // taller than its container
    // Keeps the place within the container while the box lives in the form; closing puts it back
    // at 5, 7.
    EXPECT_EQ(combo.rg_YuanJuXing.left, 5);
    EXPECT_EQ(combo.rg_YuanJuXing.top, 7);
    EXPECT_EQ(recorder.closed, 0);

    ASSERT_TRUE(ClickAt(combo, 100, RowMiddle(0)));
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_LieBiaoYiDaKai == 0; }, kWait));
    EXPECT_EQ(combo.ParentWindow(), container);
    EXPECT_EQ(combo.Left(), 5);
    EXPECT_EQ(combo.Top(), 7);
    EXPECT_EQ(combo.ClientHeight(), face);
    EXPECT_EQ(combo.Width(), 376);
    // The closed event goes with the move back to the container, which is why it is raised here
    // but not for a box placed directly on the form.
    EXPECT_EQ(recorder.closed, 1);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 0);
}

TEST_F(ComboDropDown, TheWheelOverAHoveredClosedBoxStepsRoundTheItems) {
    SetUpDelayChooser(combo);
    Create(RECT{20, 20, 376, 26});
    // The wheel acts on a closed box only while it is hovered, so the hover flag must be set
    // before the first turn.
    ASSERT_TRUE(MoveTo(combo, 100, face / 2));
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_XuanTing == 1; }, kWait));
    const POINT p = OnScreen(combo, 100, face / 2);
    ASSERT_TRUE(testsupport::XdoWheel(p.x, p.y, true));
    // Each turn is awaited before the next. Starting from item 1, the steps are 1 to 0, then round
    // to 3, then back round to 0, and each one raises the simple picked event.
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_XianXingXuanZhongXiang == 0; }, kWait));
    ASSERT_TRUE(testsupport::XdoWheel(p.x, p.y, true));
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_XianXingXuanZhongXiang == 3; }, kWait));
    ASSERT_TRUE(testsupport::XdoWheel(p.x, p.y, false));
    ASSERT_TRUE(PumpUntil([&] { return combo.rg_XianXingXuanZhongXiang == 0; }, kWait));
    EXPECT_EQ(recorder.pickedSimple, 3);
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 0);
}

// The direction comes from the sign of the delta: Ctrl or Shift held, two
// notches at once or a fine wheel still step once the way the wheel turned.
TEST_F(ComboDropDown, WheelMessagesStepByTheSignOfTheirDelta) {
    SetUpDelayChooser(combo);
    Create(RECT{20, 20, 376, 26});
    // Set by hand because these messages are sent straight to the window, with no pointer over the
    // box.
    combo.rg_XuanTing = 1;
    // The high word of wParam is the signed delta and the low word holds the key flags. 0x0078 is
    // 120, one notch away from the user; 0xFF88 is -120; 0x00F0 is two notches; 0x0008 and 0xFFF8
    // are fine turns of 8 and -8. Low words 8 and 4 are Ctrl and Shift. The last case steps down
    // from item 3 and wraps to 0.
    struct Case {
        WPARAM wParam;
        int from;
        int to;
    } cases[] = {{0x00780000, 1, 0}, {0x00780008, 1, 0}, {0x00780004, 1, 0}, {0x00F00000, 1, 0},
                 {0x00080000, 1, 0}, {0xFF880000, 1, 2}, {0xFF880008, 1, 2}, {0xFFF80000, 3, 0}};
    for (const Case& c : cases) {
        combo.rg_ZhiXianXingXuanZhongXiang(c.from);
        SendMessageW(combo.Hwnd(), WM_MOUSEWHEEL, c.wParam, 0);
        EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, c.to) << std::hex << c.wParam;
    }
    // Not hovered: nothing moves.
    combo.rg_XuanTing = 0;
    combo.rg_ZhiXianXingXuanZhongXiang(1);
    // Compared with a count taken now, since the steps above have already raised this event.
    const int before = recorder.pickedSimple;
    SendMessageW(combo.Hwnd(), WM_MOUSEWHEEL, 0x00780000, 0);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 1);
    EXPECT_EQ(recorder.pickedSimple, before);
}

TEST_F(ComboDropDown, TheWheelOverAnOpenLongListScrollsIt) {
    std::wstring text;
    for (int i = 0; i < 30; ++i) text += (i ? L"\r\n" : L"") + std::to_wstring(i);
    combo.rg_ZhiLieBiaoWenBen(text);
    Create(RECT{20, 20, 376, 26}, 200);
    combo.rg_QieHuanLieBiao();
    ASSERT_TRUE(combo.rg_LieBiaoGunDongTiao.Get());
    EXPECT_EQ(combo.rg_ShouXiangWeiZhi, 0);
    SendMessageW(combo.Hwnd(), WM_MOUSEWHEEL, 0xFF880000, 0);  // towards the user: down the list
    EXPECT_EQ(combo.rg_ShouXiangWeiZhi, 1);
    SendMessageW(combo.Hwnd(), WM_MOUSEWHEEL, 0x00780000, 0);
    SendMessageW(combo.Hwnd(), WM_MOUSEWHEEL, 0x00780000, 0);
    EXPECT_EQ(combo.rg_ShouXiangWeiZhi, 0);  // clamped at the first row
    // With the list open the wheel moves the first visible row and leaves the selection alone,
    // here at -1 for none. Unlike the steps of a closed box, scrolling stops at the end instead of
    // wrapping.
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
}

TEST_F(ComboDropDown, OpeningLocatesTheCurrentText) {
    std::wstring text;
    for (int i = 0; i < 30; ++i) text += (i ? L"\r\n" : L"") + std::to_wstring(i);
    combo.rg_ZhiLieBiaoWenBen(text);
    combo.rg_BianJiMoShi = 1;
    Create(RECT{20, 20, 376, 26}, 200);
    // Sets the text alone; opening the list then looks it up among the items and selects the
    // match.
    combo.rg_XuanZhongWenBenXiang(L"25");
    combo.rg_QieHuanLieBiao();
    const int visible = combo.rg_KeJianXiangMuShu();
    ASSERT_GT(visible, 0);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 25);
    // The list scrolls just far enough for the match to be its last visible row. With 6 visible
    // rows the first is 25 - 6 + 1 = 20, showing 20 to 25.
    EXPECT_EQ(combo.rg_ShouXiangWeiZhi, 25 - visible + 1);
    // The call toggles, so this closes the list; the next call is then a new opening that reads
    // the changed setting.
    combo.rg_QieHuanLieBiao();
    // 2: to the top on every opening.
    combo.rg_DaKaiShiDingWei = 2;
    combo.rg_QieHuanLieBiao();
    EXPECT_EQ(combo.rg_ShouXiangWeiZhi, 0);
}

TEST_F(ComboDropDown, VetoesAndCaptionClicks) {
    SetUpDelayChooser(combo);
    Create(RECT{20, 20, 376, 26});
    // A cancelled opening leaves the list closed.
    recorder.openingAnswer = 1;
    SendToSurface(combo, WM_LBUTTONDOWN, 100, 10, MK_LBUTTON);
    SendToSurface(combo, WM_LBUTTONUP, 100, 10);
    // The opening event is raised before the list opens, so it counts even when its answer
    // cancels.
    EXPECT_EQ(recorder.opening, 1);
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 0);
    recorder.openingAnswer = 0;
    // A caption click answered with exactly 1 keeps it closed; 2 does not.
    recorder.captionAnswer = 1;
    SendToSurface(combo, WM_LBUTTONDOWN, 100, 10, MK_LBUTTON);
    SendToSurface(combo, WM_LBUTTONUP, 100, 10);
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 0);
    recorder.captionAnswer = 2;
    SendToSurface(combo, WM_LBUTTONDOWN, 100, 10, MK_LBUTTON);
    SendToSurface(combo, WM_LBUTTONUP, 100, 10);
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 1);
    // A cancelled pick closes the list and keeps the selection.
    recorder.pickingAnswer = 1;
    // The move makes row 3 the hovered row before the click, as a real pointer would.
    SendToSurface(combo, WM_MOUSEMOVE, 100, RowMiddle(3));
    SendToSurface(combo, WM_LBUTTONDOWN, 100, RowMiddle(3), MK_LBUTTON);
    SendToSurface(combo, WM_LBUTTONUP, 100, RowMiddle(3));
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 0);
    EXPECT_EQ(recorder.lastPickingIndex, 3);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 1);
    EXPECT_EQ(recorder.pickedSimple, 0);
    // A click on the drop button raises no caption click.
    const int captions = recorder.captionClicks;
    recorder.captionAnswer = 1;
    // For this size the button's squares start at x 367, so 370 is on the button. The caption
    // answer of 1 would keep the list closed if a caption click were raised, so the opening
    // confirms the unchanged count.
    SendToSurface(combo, WM_LBUTTONDOWN, 370, 10, MK_LBUTTON);
    SendToSurface(combo, WM_LBUTTONUP, 370, 10);
    EXPECT_EQ(recorder.captionClicks, captions);
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 1);
}

TEST_F(ComboDropDown, AnEmptyBoxOpensOnlyFromItsRightEdge) {
    combo.rg_BianJiMoShi = 1;
    combo.rg_WuXiaLaAnNiu = 1;
    combo.rg_KongLieBiaoQingKong = 1;
    Create(RECT{20, 20, 376, 26});
    combo.rg_XuanZhongWenBenXiang(L"typed");
    SendToSurface(combo, WM_LBUTTONDOWN, 100, 10, MK_LBUTTON);
    SendToSurface(combo, WM_LBUTTONUP, 100, 10);
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 0);
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"");  // emptied by the caption click
    // The drop button lies 26 / 8 - 1 = 2 pixels past the edge; the last
    // 5 - 3 + 1 pixels still open the (empty, margin-high) list.
    ASSERT_EQ(combo.rg_XiaLaAnNiuWeiZhi(), 378);
    // 378 - 5 = 373 is the first x that still counts as the button, and 375 is the last pixel of
    // the box, which gives the three pixels.
    SendToSurface(combo, WM_LBUTTONDOWN, 373, 10, MK_LBUTTON);
    SendToSurface(combo, WM_LBUTTONUP, 373, 10);
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 1);
    EXPECT_EQ(combo.rg_LieBiaoGaoDu, 5);
    EXPECT_EQ(combo.ClientHeight(), face + 5);
}

TEST_F(ComboDropDown, TheHiddenPainterTakesNoClicks) {
    SetUpDelayChooser(combo);
    Create(RECT{20, 20, 376, 26});
    // Goes to the back painter's own window. The same point on the visible surface raises a
    // caption click and opens the list, so the zeros below show that the back painter is not wired
    // to the handlers.
    SendMessageW(combo.rg_HouTaiHuaBan.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 10));
    SendMessageW(combo.rg_HouTaiHuaBan.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(100, 10));
    SendMessageW(combo.rg_HouTaiHuaBan.Hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(100, 10));
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 0);
    EXPECT_EQ(recorder.captionClicks, 0);
    EXPECT_EQ(recorder.rightClicks, 0);
    EXPECT_EQ(combo.rg_AnXiaZhong, 0);
}

TEST_F(ComboDropDown, LosingTheFocusClosesTheList) {
    SetUpDelayChooser(combo);
    Create(RECT{20, 20, 376, 26});
    // The surface needs the focus first, because it is the loss of it that closes the list.
    ASSERT_TRUE(combo.rg_XianShiHuaBan.SetFocus());
    ASSERT_EQ(combo.rg_XianShiHuaBanYouJiaoDian, 1);
    combo.rg_QieHuanLieBiao();
    ASSERT_EQ(combo.rg_LieBiaoYiDaKai, 1);
    // SetFocus delivers the focus messages before it returns, so the closed state can be checked
    // without pumping.
    SetFocus(host.Hwnd());
    EXPECT_EQ(combo.rg_XianShiHuaBanYouJiaoDian, 0);
    EXPECT_EQ(combo.rg_LieBiaoYiDaKai, 0);
    EXPECT_EQ(combo.ClientHeight(), face);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 1);
    // Reached with Tab unless told otherwise.
    EXPECT_TRUE(GetWindowLongW(combo.rg_XianShiHuaBan.Hwnd(), GWL_STYLE) & WS_TABSTOP);
}

TEST_F(ComboDropDown, RightClickEmptiesAnEditableBox) {
    combo.rg_BianJiMoShi = 1;
    combo.rg_WuXiaLaAnNiu = 1;
    Create(RECT{20, 20, 376, 26});
    combo.rg_XuanZhongWenBenXiang(L"C:\\programs\\kept.exe");
    // The release alone triggers the action. An editable box loses its text here, while a
    // pick-only box keeps it.
    SendToSurface(combo, WM_RBUTTONUP, 40, 10);
    EXPECT_EQ(combo.rg_QuWenBen(), L"");
    EXPECT_EQ(recorder.rightClicks, 1);
}

TEST_F(ComboDropDown, UrlModeOpensTheSelectedAddressOnARightClick) {
    // Records the addresses to be opened in `opened` instead of starting a browser. It is declared
    // before the scope object, so it outlives it.
    testsupport::OpeningSeams seams;
    ScopedSeams scoped(seams);
    combo.rg_ZhiLieBiaoWenBen(L"Site site.example/a\r\nhttpd.exe\r\nHTTPS://secure.example\r\na b c");
    combo.rg_WangZhiMoShi = 2;
    Create(RECT{20, 20, 376, 26});
    const struct {
        int item;
        const wchar_t* opened;
    } cases[] = {{0, L"open http://www.site.example/a"},
                 {1, L"open http://www.httpd.exe"},
                 {2, L"open HTTPS://secure.example"}};
    for (const auto& c : cases) {
        combo.rg_ZhiXianXingXuanZhongXiang(c.item);
        seams.opened.clear();
        SendToSurface(combo, WM_RBUTTONUP, 40, 10);
        ASSERT_EQ(seams.opened.size(), 1u) << c.item;
        EXPECT_EQ(seams.opened[0], c.opened);
    }
    combo.rg_WangZhiMoShi = 1;
    combo.rg_ZhiXianXingXuanZhongXiang(1);
    seams.opened.clear();
    SendToSurface(combo, WM_RBUTTONUP, 40, 10);
    ASSERT_EQ(seams.opened.size(), 1u);
    EXPECT_EQ(seams.opened[0], L"open http://httpd.exe");
    // Three pieces, or nothing selected: nothing opens; a pick-only box keeps its text.
    seams.opened.clear();
    combo.rg_ZhiXianXingXuanZhongXiang(3);
    SendToSurface(combo, WM_RBUTTONUP, 40, 10);
    combo.rg_ZhiXianXingXuanZhongXiang(-1);
    SendToSurface(combo, WM_RBUTTONUP, 40, 10);
    EXPECT_TRUE(seams.opened.empty());
    combo.rg_ZhiXianXingXuanZhongXiang(0);
    SendToSurface(combo, WM_RBUTTONUP, 40, 10);
    EXPECT_EQ(combo.rg_QuWenBen(), L"Site site.example/a");
    // Three cases, one in mode 1 and three at the end: the event is raised for each right click,
    // including the two that open nothing.
    EXPECT_EQ(recorder.rightClicks, 7);
}

TEST_F(ComboDropDown, UrlModeTooltipHint) {
    // The hint is joined on when the tooltip is set, so the mode has to be in place before each
    // call.
    combo.rg_WangZhiMoShi = 1;
    Create(RECT{20, 20, 376, 26});
    combo.rg_ZhiTiShiWenBen(L"");
    EXPECT_EQ(combo.rg_XianShiHuaBan.Tooltip(), L"右击可以打开网址");
    combo.rg_ZhiTiShiWenBen(L"网站");
    EXPECT_EQ(combo.rg_XianShiHuaBan.Tooltip(), L"网站（右击可以打开网址）");
    // The caller's text is kept apart from the shown tooltip, without the hint.
    EXPECT_EQ(combo.rg_TiShiWenBen, L"网站");
    combo.rg_WangZhiMoShi = 0;
    combo.rg_YanSeMoShi = 1;
    combo.rg_ZhiTiShiWenBen(L"颜色");
    EXPECT_EQ(combo.rg_XianShiHuaBan.Tooltip(), L"颜色。如果需要定位上次颜色，按住Ctrl键再弹出列表");
    combo.rg_ZhiTiShiWenBen(L"");
    EXPECT_EQ(combo.rg_XianShiHuaBan.Tooltip(), L"如果需要定位上次颜色，按住Ctrl键再弹出列表");
}

TEST_F(ComboDropDown, DateTimeEntryTakesOverTheEditBoxKeys) {
    combo.rg_BianJiMoShi = 1;
    combo.rg_RiQiMoShi = 1;
    Create(RECT{20, 20, 376, 26});
    combo.rg_XuanZhongWenBenXiang(L"2024-12-06 13:45:30");
    HWND edit = combo.rg_BianJiKuang.Hwnd();
    // Position 6 lies inside the month, which spans 5 to 7. Up takes 12 round to 01 without
    // carrying into the year, then selects the whole field.
    combo.rg_BianJiKuang.SetSelection(6, 6);
    SendMessageW(edit, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(combo.rg_QuWenBen(), L"2024-01-06 13:45:30");
    EXPECT_EQ(combo.rg_BianJiKuang.SelectionStart(), 5);
    EXPECT_EQ(combo.rg_BianJiKuang.SelectionEnd(), 7);
    SendMessageW(edit, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(combo.rg_BianJiKuang.SelectionStart(), 8);
    SendMessageW(edit, WM_CHAR, L'x', 0);
    EXPECT_EQ(combo.rg_QuWenBen(), L"2024-01-06 13:45:30");  // characters are swallowed
    // Digits are taken from WM_KEYDOWN, where the key code of a digit equals its character. Two in
    // a row fill the day, giving 28.
    SendMessageW(edit, WM_KEYDOWN, L'2', 0);
    SendMessageW(edit, WM_KEYDOWN, L'8', 0);
    EXPECT_EQ(combo.rg_QuWenBen(), L"2024-01-28 13:45:30");
    // The wheel away from the user steps up, towards steps down.
    SendMessageW(edit, WM_MOUSEWHEEL, 0x00780000, 0);
    EXPECT_EQ(combo.rg_QuWenBen(), L"2024-01-29 13:45:30");
    SendMessageW(edit, WM_MOUSEWHEEL, 0xFF880000, 0);
    // Two steps down from 29 give 27. In the edit box the wheel changes the selected field, not
    // the list's selection.
    SendMessageW(edit, WM_MOUSEWHEEL, 0xFF880000, 0);
    EXPECT_EQ(combo.rg_QuWenBen(), L"2024-01-27 13:45:30");
    // A click in the edit box selects the field under the caret.
    combo.rg_BianJiKuang.SetSelection(12, 12);
    // The field comes from the caret and not from the click's coordinates: 1, 1 is near the left
    // edge, yet caret 12 selects the hour at 11 to 13.
    SendMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(combo.rg_BianJiKuang.SelectionStart(), 11);
    EXPECT_EQ(combo.rg_BianJiKuang.SelectionEnd(), 13);
}

}  // namespace
