// The help link and the help picture show the usage text in the program's
// input box, in information mode, unless a handler of the banner's
// before-showing event refuses.
#include "banner/tests/BannerTestHost.h"

#include <string>

#include "banner/inputbox/InputBox.h"
#include "banner/tests/InputBoxScript.h"

using namespace rg_Orvane_GongNengChuangKou;

namespace bannertest {
namespace {

// Presses the help link or the help picture with a sent mouse message and checks the input box
// that opens, or that none opens. The press does not return while the box is open, so a script is
// set up beforehand; it waits for the box, notes its contents and closes it from inside the press.
// The box is one shared object for the whole program, so a test starts with it closed and teardown
// closes it if it is still open. UsageGate stands in for a host that is asked before the text is
// shown.
constexpr wchar_t kUsage[] = L"Orvane软件出品。\r\n1、当开始监控之后……";

class UsageGate : public Generated<UsageGate, CBaseObject> {
public:
    static constexpr char kClassName[] = "UsageGate";
    int asked = 0;
    int answer = 0;
    // Counts how often it is asked and returns the preset answer: zero lets the box open, anything
    // else keeps it closed.
    int OnUsage(CBaseObject*, int, UsageTextShowingArgs&) {
        ++asked;
        return answer;
    }
};

// What the box showed while it was open.
struct Seen {
    bool shown = false;
    std::wstring title, text, closeCaption;
    // This value and the next start as the opposite of what information mode gives, so a script
    // that never ran cannot pass the checks by accident.
    bool readOnly = false;
    bool confirmVisible = true;
};

class BannerHelpTest : public BannerTest {
protected:
    using Box = rg_Orvane_MingLingJi::rg_OrvaneShuRuKuangLei;

    void SetUp() override {
        BannerTest::SetUp();
        rg_ShiYongShuoMingWenBen() = kUsage;
        MakeAndCreate(1.0);
        StopBounce();
        // The box is shared between tests, so one left open earlier would make the script see an
        // old window.
        ASSERT_FALSE(BoxWindow().HasWindow());
    }
    void TearDown() override {
        // Closes a box that a failed test left open, before the base class takes down the rest.
        if (BoxWindow().HasWindow()) BoxWindow().DestroyNativeWindow();
        BannerTest::TearDown();
    }
    static Box& BoxWindow() { return rg_Orvane_MingLingJi::rg_QuanJuShuRuKuang(); }

    // Runs `press` with a script that notes what the box shows and closes it.
    Seen PressWatched(const std::function<void()>& press) {
        Seen seen;
        // The script must exist before the press, and its steps run in order: first wait until the
        // box is visible, then read it.
        inputboxtest::ShowScript script({
            inputboxtest::WaitFor([] { return BoxWindow().HasWindow() && IsWindowVisible(BoxWindow().Hwnd()); }),
            inputboxtest::Do([&] {
                Box& box = BoxWindow();
                seen.shown = true;
                seen.title = ReadWindowText(box.Hwnd());
                seen.text = box.rg_WenBenKuang.Text();
                seen.readOnly = box.rg_WenBenKuang.ReadOnly();
                seen.confirmVisible = box.rg_QueDingAnNiu.Visible();
                seen.closeCaption = box.rg_GuanBiAnNiu.Caption();
                // Comes last, because the controls are read while their windows exist and because
                // closing the box is what lets the press return.
                box.DestroyNativeWindow();
            }),
        });
        press();
        // A timeout here means that the box did not appear or that the script did not reach its
        // end.
        EXPECT_FALSE(script.TimedOut());
        return seen;
    }
    void PressHelpLink() {
        SendMessageW(banner->rg_ShuoMingLianJie.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    }
    void ClickHelpPicture() {
        // A picture button takes its mouse input in an inner display window, so the message goes
        // there; the link receives it directly.
        SendMessageW(banner->rg_ShuoMingTuPian.rg_XianShiBan.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    }
    static void ExpectUsageShown(const Seen& seen) {
        // If the box never opened, the remaining fields hold only their starting values, so the
        // checks stop here.
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, L"疑点说明");
        EXPECT_EQ(seen.text, kUsage);
        EXPECT_TRUE(seen.readOnly) << "information mode";
        EXPECT_FALSE(seen.confirmVisible);
        EXPECT_EQ(seen.closeCaption, L"关闭");
    }

    UsageGate gate;
};

TEST_F(BannerHelpTest, HelpLinkShowsTheUsageTextWithNoHandler) {
    ExpectUsageShown(PressWatched([&] { PressHelpLink(); }));
    EXPECT_FALSE(BoxWindow().HasWindow());
    EXPECT_TRUE(seams.opened.empty()) << "the help link has no address";
}

TEST_F(BannerHelpTest, HelpPictureShowsTheUsageText) {
    ExpectUsageShown(PressWatched([&] { ClickHelpPicture(); }));
}

TEST_F(BannerHelpTest, AHandlerAnsweringZeroLetsItShow) {
    banner->rg_XianShiShuoMingQian.Bind<&UsageGate::OnUsage>(&gate);
    ExpectUsageShown(PressWatched([&] { PressHelpLink(); }));
    EXPECT_EQ(gate.asked, 1);
}

TEST_F(BannerHelpTest, AHandlerAnsweringNonZeroKeepsTheBoxClosed) {
    gate.answer = 1;
    banner->rg_XianShiShuoMingQian.Bind<&UsageGate::OnUsage>(&gate);
    // Both ways of asking for help must go through the same event, so each is tried in turn with
    // the refusing handler.
    for (const auto& press : {std::function<void()>([&] { PressHelpLink(); }),
                              std::function<void()>([&] { ClickHelpPicture(); })}) {
        bool appeared = false;
        // This script waits for a box that should not come. If one does appear, it is noted and
        // closed, so the press can return and the test fails instead of hanging.
        inputboxtest::ShowScript script({
            inputboxtest::WaitFor([] { return BoxWindow().HasWindow(); }),
            inputboxtest::Do([&] {
                appeared = true;
                BoxWindow().DestroyNativeWindow();
            }),
        });
        press();
        EXPECT_FALSE(appeared);
        EXPECT_FALSE(BoxWindow().HasWindow());
    }
    // One question for each press: the link and the picture each ask exactly once.
    EXPECT_EQ(gate.asked, 2);
}

}  // namespace
}  // namespace bannertest
