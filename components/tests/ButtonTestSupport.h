// The button window tests' fixture and event recorder.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "components/IconCache.h"
#include "components/button/Button.h"
#include "components/tests/ComponentTestHost.h"
#include "platform/paint/ImagePixels.h"

// Receives the events of one button and counts them, so a test can compare totals after sending
// messages. Every handler answers 0 except the check handler, whose answer the test chooses.
class ButtonRecorder : public Generated<ButtonRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "ButtonRecorder";
    using Button = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneAnNiu1;
    // Not owned; null until BindTo sets it.
    Button* button = nullptr;
    int clicks = 0, doubleClicks = 0, rightClicks = 0, hovers = 0, leaves = 0, moves = 0, keys = 0;
    int lastKey = 0;
    // Returned to the button from each check-changing event, so set it before the action that
    // raises the event.
    int checkAnswer = 0;
    std::vector<int32_t> checkedWhenAsked;

    int OnClick(CBaseObject*, int, rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonClickedArgs&) {
        ++clicks;
        return 0;
    }
    int OnDoubleClick(CBaseObject*, int, rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonDoubleClickedArgs&) {
        ++doubleClicks;
        return 0;
    }
    int OnRightClick(CBaseObject*, int, rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonRightClickedArgs&) {
        ++rightClicks;
        return 0;
    }
    int OnCheckChanging(CBaseObject*, int, rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonCheckChangingArgs&) {
        // Stores the button's checked value as it stands during the event, which shows whether the
        // button asks before or after changing it. -1 marks a recorder with no button.
        checkedWhenAsked.push_back(button ? button->rg_XuanZhong : -1);
        return checkAnswer;
    }
    int OnHover(CBaseObject*, int, rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonHoverArgs&) {
        ++hovers;
        return 0;
    }
    int OnLeave(CBaseObject*, int, rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonMouseLeftArgs&) {
        ++leaves;
        return 0;
    }
    int OnMove(CBaseObject*, int, rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonMouseMovedArgs&) {
        ++moves;
        return 0;
    }
    int OnKey(CBaseObject*, int, rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonKeyDownArgs& args) {
        ++keys;
        lastKey = args.key;
        return 0;
    }

    // Makes this object the receiver of eight events. Binding a second button would redirect the
    // checked values recorded above to that one.
    void BindTo(Button& b) {
        button = &b;
        b.rg_BeiDanJi.Bind<&ButtonRecorder::OnClick>(this);
        b.rg_BeiShuangJi.Bind<&ButtonRecorder::OnDoubleClick>(this);
        b.rg_BeiYouJi.Bind<&ButtonRecorder::OnRightClick>(this);
        b.rg_XuanZhongJiangGaiBian.Bind<&ButtonRecorder::OnCheckChanging>(this);
        b.rg_ShuBiaoXuanTing.Bind<&ButtonRecorder::OnHover>(this);
        b.rg_ShuBiaoLiKai.Bind<&ButtonRecorder::OnLeave>(this);
        b.rg_ShuBiaoYiDong.Bind<&ButtonRecorder::OnMove>(this);
        b.rg_AnJianBeiAnXia.Bind<&ButtonRecorder::OnKey>(this);
    }
};

// A shown host and one button in it; the icon cache starts empty and
// touches no file.
class ButtonTest : public testing::Test {
protected:
    using Button = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneAnNiu1;

    void SetUp() override {
        rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear();
        rg_Orvane_MingLingJi::IconCacheFileRead = true;
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown. The
        // button gets no window yet, so tests can set its fields first.
        ASSERT_TRUE(host.Open(80, 80, 460, 300));
        recorder.BindTo(button);
    }
    void TearDown() override {
        // The child window goes before its host, while the seams are still installed.
        button.DestroyNativeWindow();
        host.DestroyNativeWindow();
        rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear();
    }
    // The assertion returns from this helper only; after a failure the calling test carries on.
    void Create(int width = 100, int height = 30) { ASSERT_TRUE(host.CreateChild(button, 101, 10, 10, width, height)); }

    HWND Surface() const { return button.rg_XianShiBan.Hwnd(); }
    // Goes to the display surface's window, not the button's own. SendMessageW returns after the
    // message is handled, so results can be checked on the next line.
    void Send(UINT message, int x = 5, int y = 5, WPARAM wParam = 0) {
        SendMessageW(Surface(), message, wParam, ClientPoint(x, y));
    }
    COLORREF At(int x, int y) const { return button.rg_XianShiBan.Surface().PixelAt(x, y); }
    // Whether some pixel of the rectangle shows exactly this colour.
    bool Shows(COLORREF colour, int left, int top, int right, int bottom) const {
        // Right and bottom are exclusive: 0, 0, 2, 1 looks at (0, 0) and (1, 0). An empty
        // rectangle gives false.
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (At(x, y) == colour) return true;
        return false;
    }

    static CPicture SolidPicture(int width, int height, uint32_t argb) {
        PixelBuffer pixels;
        pixels.width = width;
        pixels.height = height;
        // Widening the width first makes the product a size_t, not an int.
        pixels.pixels.assign(static_cast<size_t>(width) * height, argb);
        return CPicture(BitmapFromPixels(pixels));
    }

    testsupport::InputSeams seams;
    ScopedSeams scoped{seams};
    testsupport::ShownHost host;
    ButtonRecorder recorder;
    Button button;
};
