#include <gtest/gtest.h>

#include "components/tests/ButtonTestSupport.h"
#include "platform/win/CtlTooltip.h"
#include "tests/support/TestSupport.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;
using testsupport::PumpUntil;

namespace {

// Stores a copy of each event's arguments, so that a test can look at them after the press has
// returned.
class GroupRecorder : public Generated<GroupRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "GroupRecorder";
    std::vector<RadioGroupPressedArgs> pressed;
    int OnPressed(CBaseObject*, int, RadioGroupPressedArgs& args) {
        pressed.push_back(args);
        return 0;
    }
};

TEST_F(ButtonTest, TheClickComesWithTheLeftPressNotTheRelease) {
    Create();
    Send(WM_LBUTTONDOWN);
    EXPECT_EQ(recorder.clicks, 1);
    EXPECT_EQ(button.rg_ZhuangTai, Button::kPressed);
    EXPECT_EQ(button.rg_YiAnXia, 1);
    Send(WM_LBUTTONUP);
    EXPECT_EQ(recorder.clicks, 1);
    EXPECT_EQ(button.rg_ZhuangTai, Button::kHot);
    EXPECT_EQ(button.rg_YiAnXia, 0);
}

TEST_F(ButtonTest, ADisabledButtonReportsNothingAndKeepsItsState) {
    Create();
    seams.FakeTicks(5000);
    button.rg_ZhuangTai = Button::kDisabled;
    Send(WM_LBUTTONDOWN);
    EXPECT_EQ(button.rg_ShangCiAnXiaShiJian, 5000);  // the press is still recorded
    EXPECT_EQ(button.rg_YiAnXia, 1);
    Send(WM_LBUTTONUP);
    Send(WM_LBUTTONDBLCLK);
    Send(WM_LBUTTONUP);
    Send(WM_RBUTTONDOWN);
    Send(WM_RBUTTONUP);
    Send(WM_MOUSEMOVE, 7, 7);
    EXPECT_EQ(recorder.clicks + recorder.doubleClicks + recorder.rightClicks + recorder.moves + recorder.hovers, 0);
    EXPECT_TRUE(recorder.checkedWhenAsked.empty());
    EXPECT_EQ(button.rg_XuanZhong, 0);
    EXPECT_EQ(button.rg_ZhuangTai, Button::kDisabled);
}

// Down, up, double-click, up: the last release replays the press when the
// button has the focus.
TEST_F(ButtonTest, ADoubleClickOnAFocusedButtonGivesTwoClicksAndOneDoubleClick) {
    Create();
    ASSERT_TRUE(button.rg_XianShiBan.SetFocus());
    ASSERT_EQ(button.rg_YouJiaoDian, 1);
    Send(WM_LBUTTONDOWN);
    Send(WM_LBUTTONUP);
    // Windows sends the double-click message in place of a second press, so the second click can
    // come only from the release that follows.
    Send(WM_LBUTTONDBLCLK);
    Send(WM_LBUTTONUP);
    EXPECT_EQ(recorder.clicks, 2);
    EXPECT_EQ(recorder.doubleClicks, 1);

    SetFocus(host.Hwnd());
    EXPECT_EQ(button.rg_YouJiaoDian, 0);
    Send(WM_LBUTTONDOWN);
    Send(WM_LBUTTONUP);
    Send(WM_LBUTTONDBLCLK);
    Send(WM_LBUTTONUP);
    // The counters run on from the first half: 2 + 1 clicks and 1 + 1 double-clicks.
    EXPECT_EQ(recorder.clicks, 3);  // without the focus one click
    EXPECT_EQ(recorder.doubleClicks, 2);
}

TEST_F(ButtonTest, ThePressIsReplayedOnlyWithin500MillisecondsAcrossTheTickWrap) {
    Create();
    ASSERT_TRUE(button.rg_XianShiBan.SetFocus());
    seams.fakeTicks = true;
    struct Case {
        // Unsigned tick values keep the difference right across the wrap: 0x00000050 - 0xFFFFFF00
        // is 0x150, or 336.
        DWORD press, release;
        int clicks;
    } cases[] = {
        {1000, 1499, 2},
        {1000, 1500, 1},
        {0xFFFFFF00u, 0x00000050u, 2},  // 336 ms, across the wrap
        {0xFFFFFF00u, 0x00000200u, 1},  // 768 ms
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        recorder.clicks = 0;
        seams.ticks = c.press;
        Send(WM_LBUTTONDOWN);
        Send(WM_LBUTTONUP);
        // The clock moves before the double-click message, not just before the last release. The
        // 500 ms therefore count from the first press; counted from the double-click, all four
        // cases would give two clicks.
        seams.ticks = c.release;
        Send(WM_LBUTTONDBLCLK);
        Send(WM_LBUTTONUP);
        EXPECT_EQ(recorder.clicks, c.clicks);
    }
}

TEST_F(ButtonTest, ARealDoubleClickOnAFocusedButton) {
    Create();
    ASSERT_TRUE(button.rg_XianShiBan.SetFocus());
    const POINT point = ScreenPointOf(Surface(), 50, 15);
    ASSERT_TRUE(testsupport::XdoMove(point.x, point.y));
    ASSERT_TRUE(testsupport::XdoDoubleClick(point.x, point.y, 80));
    ASSERT_TRUE(PumpUntil([&] { return recorder.doubleClicks == 1 && button.rg_YiAnXia == 0; }, 5000));
    EXPECT_EQ(recorder.clicks, 2);
}

TEST_F(ButtonTest, CheckAboutToChangeRefusesOnlyWithOne) {
    Create();
    struct Case {
        int answer;
        int32_t checked;
        int clicks;
        int32_t state;
    } cases[] = {{0, 1, 1, Button::kPressed}, {1, 0, 0, Button::kNormal}, {2, 1, 1, Button::kPressed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The field is cleared in each round because an accepted press leaves it at 1, and the
        // next press would then flip it to 0.
        button.rg_XuanZhong = 0;
        recorder.clicks = 0;
        recorder.checkedWhenAsked.clear();
        recorder.checkAnswer = c.answer;
        Send(WM_LBUTTONDOWN);
        ASSERT_EQ(recorder.checkedWhenAsked.size(), 1u);
        EXPECT_EQ(recorder.checkedWhenAsked[0], 1);  // asked after the flip
        // An answer of 1 takes the flip back, drops the click and puts the button in the normal
        // state; 0 and 2 both let the press go on.
        EXPECT_EQ(button.rg_XuanZhong, c.checked);
        EXPECT_EQ(recorder.clicks, c.clicks);
        EXPECT_EQ(button.rg_ZhuangTai, c.state);
        Send(WM_LBUTTONUP);
    }
}

// The right button works the other way round from the left one: the press changes only the look,
// and the event waits for the release.
TEST_F(ButtonTest, RightClicksComeWithTheRelease) {
    Create();
    Send(WM_RBUTTONDOWN);
    EXPECT_EQ(button.rg_ZhuangTai, Button::kPressed);
    EXPECT_EQ(recorder.rightClicks, 0);
    Send(WM_RBUTTONUP);
    EXPECT_EQ(recorder.rightClicks, 1);
    EXPECT_EQ(button.rg_ZhuangTai, Button::kHot);
    EXPECT_EQ(recorder.clicks, 0);
}

TEST_F(ButtonTest, HoverWithoutDelayComesOnceUntilTheMouseLeaves) {
    Create();
    seams.TakeMouse();
    seams.cursor = POINT{500, 500};
    Send(WM_MOUSEMOVE, 10, 10);
    EXPECT_EQ(button.rg_ZhuangTai, Button::kHot);
    EXPECT_EQ(recorder.hovers, 1);
    EXPECT_TRUE(button.rg_LiKaiShiZhong.Running());
    EXPECT_EQ(button.rg_GenZongKeHuX, 10);
    EXPECT_EQ(button.rg_GenZongPingMuX, 500);
    Send(WM_MOUSEMOVE, 20, 12);
    EXPECT_EQ(recorder.hovers, 1);
    EXPECT_EQ(recorder.moves, 2);

    // The leave check estimates the client point from the cursor's travel:
    // right and bottom edges count as inside.
    seams.cursor = POINT{500 + 90, 500 + 20};  // (100, 30): on the edges
    const int readings = seams.cursorReadings;
    ASSERT_TRUE(PumpUntil([&] { return seams.cursorReadings >= readings + 3; }, 3000));  // three checks ran
    EXPECT_EQ(recorder.leaves, 0);
    EXPECT_TRUE(button.rg_LiKaiShiZhong.Running());
    seams.cursor = POINT{500 + 91, 500};
    ASSERT_TRUE(PumpUntil([&] { return recorder.leaves == 1; }, 3000));
    EXPECT_EQ(button.rg_ZhuangTai, Button::kNormal);
    EXPECT_EQ(button.rg_ShuBiaoZaiNei, 0);
    EXPECT_FALSE(button.rg_LiKaiShiZhong.Running());

    Send(WM_MOUSEMOVE, 10, 10);
    EXPECT_EQ(recorder.hovers, 2);
}

TEST_F(ButtonTest, HoverAfterADelayNeedsTheMouseToRest) {
    Create();
    seams.TakeMouse();
    seams.fakeTicks = true;
    seams.cursor = POINT{500, 500};
    button.rg_XuanTingYanShi = 100;
    seams.ticks = 1000;
    Send(WM_MOUSEMOVE, 10, 10);
    EXPECT_EQ(button.rg_XuanTingKaiShi, 0);  // armed
    EXPECT_EQ(recorder.hovers, 0);
    seams.ticks = 1010;
    Send(WM_MOUSEMOVE, 10, 10);
    EXPECT_EQ(button.rg_XuanTingKaiShi, 1010);
    EXPECT_EQ(button.rg_XuanTingDian, 10 << 16 | 10);
    seams.ticks = 1100;
    Send(WM_MOUSEMOVE, 12, 10);  // a new point restarts the wait
    EXPECT_EQ(button.rg_XuanTingKaiShi, 1100);
    seams.ticks = 1200;
    Send(WM_MOUSEMOVE, 12, 10);
    EXPECT_EQ(recorder.hovers, 0);  // 100 is not more than 100
    seams.ticks = 1201;
    Send(WM_MOUSEMOVE, 12, 10);
    EXPECT_EQ(recorder.hovers, 1);
    EXPECT_EQ(button.rg_XuanTingKaiShi, -1);
    seams.ticks = 2000;
    Send(WM_MOUSEMOVE, 12, 10);
    EXPECT_EQ(recorder.hovers, 1);
}

TEST_F(ButtonTest, DisablingAHotButtonGivesNoLeaveEvent) {
    Create();
    seams.TakeMouse();
    seams.cursor = POINT{500, 500};
    Send(WM_MOUSEMOVE, 10, 10);
    ASSERT_TRUE(button.rg_LiKaiShiZhong.Running());
    button.rg_ZhuangTai = Button::kDisabled;
    seams.cursor = POINT{900, 900};
    ASSERT_TRUE(PumpUntil([&] { return !button.rg_LiKaiShiZhong.Running(); }, 3000));
    EXPECT_EQ(recorder.leaves, 0);
    EXPECT_EQ(button.rg_ZhuangTai, Button::kDisabled);
}

TEST_F(ButtonTest, KeysAndFocusFromTheVisibleSurface) {
    Create();
    ASSERT_TRUE(button.rg_XianShiBan.SetFocus());
    SendMessageW(Surface(), WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(recorder.keys, 1);
    EXPECT_EQ(recorder.lastKey, 'A');
    // The hidden drawing surface gets the same message but must not report it, or keys could be
    // counted from two windows.
    SendMessageW(button.rg_HuiTuBan.Hwnd(), WM_KEYDOWN, 'B', 0);
    EXPECT_EQ(recorder.keys, 1);
    EXPECT_TRUE(button.rg_XianShiBan.TabStop());
}

TEST_F(ButtonTest, NoTabStopKeepsTabAway) {
    button.rg_WuTiaoGeTingDian = 1;
    Create();
    EXPECT_FALSE(button.rg_XianShiBan.TabStop());
}

TEST_F(ButtonTest, TheTooltipSitsOnTheVisibleSurface) {
    Create();
    button.rg_ZhiTiShiWenBen(L"将程序路径和附加命令行添加到系统启动项");
    EXPECT_EQ(button.rg_TiShiWenBen, L"将程序路径和附加命令行添加到系统启动项");
    // The text is checked in the field and in the tooltip tool itself; an empty text has to clear
    // the tool too.
    EXPECT_EQ(ToolTooltip(button, Surface()), L"将程序路径和附加命令行添加到系统启动项");
    button.rg_ZhiTiShiWenBen(L"");
    EXPECT_EQ(ToolTooltip(button, Surface()), L"");
}

TEST_F(ButtonTest, ARadioPressChecksItAndUnchecksTheOthers) {
    Create();
    Button second, third;
    ASSERT_TRUE(host.CreateChild(second, 102, 120, 10, 100, 30));
    ASSERT_TRUE(host.CreateChild(third, 103, 230, 10, 100, 30));
    RadioGroup group;
    group.m_buttons = {&button, &second, &third};
    GroupRecorder groupRecorder;
    group.Pressed.Bind<&GroupRecorder::OnPressed>(&groupRecorder);
    for (Button* b : group.m_buttons) {
        b->rg_DanXuanFengGe = 1;
        b->rg_DanXuanZu = &group;
    }
    // Writing the field directly raises no event, so the group's recorder starts empty.
    button.rg_XuanZhong = 1;
    SendMessageW(second.rg_XianShiBan.Hwnd(), WM_LBUTTONDOWN, 0, ClientPoint(5, 5));
    EXPECT_EQ(button.rg_XuanZhong, 0);
    EXPECT_EQ(second.rg_XuanZhong, 1);
    EXPECT_EQ(third.rg_XuanZhong, 0);
    ASSERT_EQ(groupRecorder.pressed.size(), 1u);
    EXPECT_EQ(groupRecorder.pressed[0].button, &second);
    // The index counts from 0 in the order of m_buttons.
    EXPECT_EQ(groupRecorder.pressed[0].index, 1);
    EXPECT_EQ(recorder.clicks, 0);
    // The two buttons are locals while host belongs to the fixture and outlives them, so their
    // native windows are destroyed before the objects go.
    second.DestroyNativeWindow();
    third.DestroyNativeWindow();
}

}  // namespace
