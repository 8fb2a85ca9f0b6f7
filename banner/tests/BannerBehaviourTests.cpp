// What the banner does once it exists: the created handler's steps, clicks
// on its links and pictures, its own events and the bounce of the logo.
#include "banner/tests/BannerTestHost.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace rg_Orvane_GongNengChuangKou;

namespace bannertest {
namespace {

// Records the banner's events so that tests can count them. Handlers answer 0, except OnUsage,
// which returns usageAnswer so that a test can choose the reply.
class BannerEvents : public Generated<BannerEvents, CBaseObject> {
public:
    static constexpr char kClassName[] = "BannerEvents";
    std::vector<int32_t> slots;
    int linkRightClicks = 0, bannerClicks = 0, created = 0, usageAsked = 0;
    int usageAnswer = 0;

    int OnSlot(CBaseObject*, int, HostSlotClickedArgs& args) {
        slots.push_back(args.slot);
        return 0;
    }
    int OnLinkRight(CBaseObject*, int, BannerLinkRightClickedArgs&) {
        ++linkRightClicks;
        return 0;
    }
    int OnBanner(CBaseObject*, int, BannerClickedArgs&) {
        ++bannerClicks;
        return 0;
    }
    int OnCreated(CBaseObject*, int, BannerCreatedArgs&) {
        ++created;
        return 0;
    }
    int OnUsage(CBaseObject*, int, UsageTextShowingArgs&) {
        ++usageAsked;
        return usageAnswer;
    }
    // Has to run before the banner's window is created, or the created event goes by uncounted.
    void BindTo(rg_OrvanePinPaiHengFuLei1& banner) {
        banner.rg_FuJiaXiangBeiDanJi.Bind<&BannerEvents::OnSlot>(this);
        banner.rg_LianJieYouJianDanJi.Bind<&BannerEvents::OnLinkRight>(this);
        banner.rg_HengFuBeiDanJi.Bind<&BannerEvents::OnBanner>(this);
        banner.rg_HengFuYiChuangJian.Bind<&BannerEvents::OnCreated>(this);
        banner.rg_XianShiShuoMingQian.Bind<&BannerEvents::OnUsage>(this);
    }
};

class BannerBehaviourTest : public BannerTest {
protected:
    // Binds before Create so that events.created sees the creation, and stops the bounce
    // afterwards so that the logo moves by explicit Tick calls and not by its own timer.
    void MakeBound(std::initializer_list<int> slots = {0, 1}) {
        MakeBanner(1.0, slots);
        events.BindTo(*banner);
        Create();
        StopBounce();
    }
    // SendMessageW returns after the window procedure has run, so a test can check the result
    // right away without pumping messages. Just the press is sent, with no release.
    static void Press(const CWinControl& control, UINT message) {
        SendMessageW(control.Hwnd(), message, message == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON,
                     MAKELPARAM(5, 5));
    }
    // The button's display panel receives the mouse messages, so the press goes to that child and
    // not to the button object.
    static void Click(const rg_OrvaneAnNiu1& button) { Press(button.rg_XianShiBan, WM_LBUTTONDOWN); }
    // Sends the release as well as the press, unlike Click.
    static void RightClick(const rg_OrvaneAnNiu1& button) {
        Press(button.rg_XianShiBan, WM_RBUTTONDOWN);
        SendMessageW(button.rg_XianShiBan.Hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    // Calls the timer handler directly with a chosen sender. That works while the timer is stopped
    // and lets a test pose as another control.
    void Tick(CBaseObject& sender) {
        TimerTickArgs args;
        banner->rg_ShiZhongChuFa(&sender, 0, args);
    }
    int LogoLeft() const { return banner->rg_BiaoZhiAnNiu.Left(); }

    BannerEvents events;
};

// The news timer is expected to be running with an interval of 2000 by the time Create is over.
TEST_F(BannerBehaviourTest, CreatedHandlerPutsTheVersionInTheTitleAndStartsTheNewsTimer) {
    MakeBound();
    EXPECT_EQ(events.created, 1);
    EXPECT_EQ(ReadWindowText(host.Hwnd()), L"Orvane·Kestrum v1.3.0.0 - 可以拖放exe文件到程序路径框");
    EXPECT_EQ(banner->rg_XinWenShiZhong.Interval(), 2000);
    EXPECT_TRUE(banner->rg_XinWenShiZhong.Running());
}

TEST_F(BannerBehaviourTest, NewsDelayOfZeroOrLessLeavesTheNewsTimerStopped) {
    // Zero and a negative delay are both tried. The delay is set between MakeBanner and Create
    // because the created handler reads it, and both windows are destroyed at the end of a round
    // so that the next one starts afresh.
    for (int delay : {0, -3}) {
        MakeBanner(1.0);
        banner->rg_XinWenYanChi = delay;
        Create();
        EXPECT_EQ(banner->rg_XinWenShiZhong.Interval(), 0) << delay;
        EXPECT_FALSE(banner->rg_XinWenShiZhong.Running()) << delay;
        banner->DestroyNativeWindow();
        host.DestroyNativeWindow();
    }
}

TEST_F(BannerBehaviourTest, LinksOpenTheirAddressesAndPicturesOpenTheirLinks) {
    MakeBound();
    Banner& b = *banner;
    // Pairs an action with the one address it should open; a link and its picture lead to the same
    // place.
    const struct {
        const char* what;
        std::function<void()> act;
        const wchar_t* opened;
    } cases[] = {
        {"homepage link", [&] { Press(b.rg_ZhuYeLianJie, WM_LBUTTONDOWN); }, L"http://www.orvane.com/Kestrum/"},
        {"homepage picture", [&] { Click(b.rg_ZhuYeTuPian); }, L"http://www.orvane.com/Kestrum/"},
        {"messenger link", [&] { Press(b.rg_QQLianJie, WM_LBUTTONDOWN); }, L"http://www.orvane.com/go.html?qq"},
        {"messenger picture", [&] { Click(b.rg_QQTuPian); }, L"http://www.orvane.com/go.html?qq"},
        {"news link", [&] { Press(b.rg_XinWenLianJie, WM_LBUTTONDOWN); }, L"https://www.orvane.com/NewsInfo/"},
        {"news picture", [&] { Click(b.rg_XinWenAnNiu); }, L"https://www.orvane.com/NewsInfo/"},
        {"logo", [&] { Click(b.rg_BiaoZhiAnNiu); }, L"http://www.orvane.com/"},
    };
    for (const auto& c : cases) {
        seams.opened.clear();
        c.act();
        // Stops the test unless exactly one address was opened, which also keeps the read of
        // opened[0] in range.
        ASSERT_EQ(seams.opened.size(), 1u) << c.what;
        EXPECT_EQ(seams.opened[0], c.opened) << c.what;
    }
    // The banner's own links must not be reported as host slots.
    EXPECT_TRUE(events.slots.empty());
}

TEST_F(BannerBehaviourTest, HostSlotLinkAndPictureReportTheirSlot) {
    // Slot 2 is left out, so the test also shows that slot 3 reports its own number and not its
    // position among the slots in use.
    MakeBound({0, 1, 3});
    Banner& b = *banner;
    for (int slot : {0, 1, 3}) {
        events.slots.clear();
        seams.opened.clear();
        Press(b.rg_FuJiaXiangLianJie[static_cast<size_t>(slot)], WM_LBUTTONDOWN);
        Click(b.rg_FuJiaXiangAnNiu[static_cast<size_t>(slot)]);
        // One entry comes from the link and one from the picture.
        EXPECT_EQ(events.slots, (std::vector<int32_t>{slot, slot})) << "slot " << slot;
        EXPECT_TRUE(seams.opened.empty()) << "a host slot opens nothing itself";
    }
}

TEST_F(BannerBehaviourTest, RightPressesRaiseTheLinkEventOnLinksAndTheMessengerPicture) {
    MakeBound();
    Banner& b = *banner;
    for (const CLinkBox* link : {&b.rg_ZhuYeLianJie, &b.rg_ShuoMingLianJie, &b.rg_QQLianJie, &b.rg_XinWenLianJie,
                                 &b.rg_FuJiaXiangLianJie[0], &b.rg_FuJiaXiangLianJie[1]})
        Press(*link, WM_RBUTTONDOWN);
    // One event for each of the six links pressed above.
    EXPECT_EQ(events.linkRightClicks, 6);
    RightClick(b.rg_QQTuPian);
    EXPECT_EQ(events.linkRightClicks, 7);
    // Other pictures do nothing on a right click; the bounce stays stopped.
    RightClick(b.rg_ZhuYeTuPian);
    RightClick(b.rg_XinWenAnNiu);
    RightClick(b.rg_FuJiaXiangAnNiu[0]);
    EXPECT_EQ(events.linkRightClicks, 7);
    EXPECT_EQ(b.rg_TiaoDongShiZhong.Interval(), 0);
    EXPECT_TRUE(seams.opened.empty());
}

TEST_F(BannerBehaviourTest, PressOnTheBackgroundRaisesTheBannerEvent) {
    MakeBound();
    // The message goes straight to the banner's window, so it is handled as a press on the banner
    // itself and no child control receives it.
    SendMessageW(banner->Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(700, 85));
    EXPECT_EQ(events.bannerClicks, 1);
    EXPECT_TRUE(seams.opened.empty());
}

// 96 dpi, slots 0 and 1 at width 120: the right bound is slot 1's left
// edge (857) less 10, the left bound label 105 (413).
TEST_F(BannerBehaviourTest, BounceTurnsAtBothBounds) {
    MakeBound();
    // The first step goes right, to 468, so 171 ticks bring the logo to 638. It is 210 wide, which
    // puts its right edge at 848, one past the bound of 857 - 10 = 847, and the next tick turns
    // back to 637. From there 225 more steps reach 412, one below the left bound of 413, and the
    // logo turns again.
    banner->rg_BiaoZhiAnNiu.SetPosition(467, 8);
    std::vector<int> lefts;
    // After the second turn 202 ticks remain, which end at 615, so the highest value comes from
    // the first sweep alone.
    for (int i = 0; i < 600; ++i) {
        Tick(banner->rg_TiaoDongShiZhong);
        lefts.push_back(LogoLeft());
    }
    EXPECT_EQ(lefts[0], 468);
    EXPECT_EQ(lefts[170], 638);
    EXPECT_EQ(lefts[171], 637);
    EXPECT_EQ(lefts[396], 412);
    EXPECT_EQ(lefts[397], 413);
    EXPECT_EQ(*std::max_element(lefts.begin(), lefts.end()), 638);
    EXPECT_EQ(*std::min_element(lefts.begin(), lefts.end()), 412);
    EXPECT_EQ(banner->rg_BiaoZhiAnNiu.Top(), 8);
}

TEST_F(BannerBehaviourTest, WithoutHostSlotsTheBounceTurnsAtTheBannersWidth) {
    MakeBound({});
    // The right edge starts at 880 + 210 = 1090. Eight ticks bring it to 1098, one past the bound,
    // and the remaining 22 move the logo left again.
    banner->rg_BiaoZhiAnNiu.SetPosition(880, 8);
    int highest = 0;
    for (int i = 0; i < 30; ++i) {
        Tick(banner->rg_TiaoDongShiZhong);
        highest = std::max(highest, LogoLeft());
    }
    // 1107 - 10 = 1097: the logo turns once its right edge passes it.
    EXPECT_EQ(highest, 888);
    // True means moving left.
    EXPECT_TRUE(rg_TiaoDongFangXiang);
}

TEST_F(BannerBehaviourTest, TicksOfOtherSendersMoveNothing) {
    MakeBound();
    const int before = LogoLeft();
    // The handler tells its timers apart by the sender, so ticks from the host or the logo must
    // neither move the logo nor touch the news timer.
    Tick(host);
    Tick(banner->rg_BiaoZhiAnNiu);
    EXPECT_EQ(LogoLeft(), before);
    EXPECT_EQ(banner->rg_XinWenShiZhong.Interval(), 2000);
}

TEST_F(BannerBehaviourTest, EveryBannerSharesTheDirection) {
    MakeBound();
    // The direction is set outside the banner object and still steers this banner: from 500 the
    // next tick goes left to 499. Tests that depend on a direction have to set it or know its
    // starting value.
    rg_TiaoDongFangXiang = true;
    banner->rg_BiaoZhiAnNiu.SetPosition(500, 8);
    Tick(banner->rg_TiaoDongShiZhong);
    EXPECT_EQ(LogoLeft(), 499);
}

TEST_F(BannerBehaviourTest, RightClickOnTheLogoSwitchesTheBounce) {
    // Set up without MakeBound, which would stop the bounce this test needs running.
    MakeBanner(1.0);
    Create();
    ASSERT_EQ(banner->rg_TiaoDongShiZhong.Interval(), 20);
    // Far from both bounds, moving left: the direction must survive.
    banner->rg_BiaoZhiAnNiu.SetPosition(600, 8);
    rg_TiaoDongFangXiang = true;
    // The centre is worked out again at each call, because the logo has moved since the last one.
    auto rightClickLogo = [&] {
        RECT rect{};
        GetWindowRect(banner->rg_BiaoZhiAnNiu.Hwnd(), &rect);
        return testsupport::XdoClick((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, 3);
    };
    // Shows that the timer itself moves the logo before the first click; a logo that stood still
    // from the start would make the later check meaningless.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return LogoLeft() < 600; }, 5000)) << "the logo bounces";

    ASSERT_TRUE(rightClickLogo());
    // The click is handled while messages are pumped, so the test waits for the interval to change
    // instead of checking it at once.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return banner->rg_TiaoDongShiZhong.Interval() == 0; }, 5000));
    EXPECT_FALSE(banner->rg_TiaoDongShiZhong.Running());
    // Read after the timer has stopped, so no later tick can make the value out of date.
    const int stoppedAt = LogoLeft();
    // Nothing moves while stopped: a sentinel timer of three intervals would
    // come after a tick of a bounce still running.
    ASSERT_TRUE(testsupport::PumpUntilTimerSentinel(60));
    EXPECT_EQ(LogoLeft(), stoppedAt);

    ASSERT_TRUE(rightClickLogo());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return banner->rg_TiaoDongShiZhong.Interval() == 20; }, 5000));
    EXPECT_TRUE(rg_TiaoDongFangXiang) << "still moving left";
    // Getting below the stopping place proves both that the bounce resumed and that it went on to
    // the left.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return LogoLeft() < stoppedAt; }, 5000));
}

}  // namespace
}  // namespace bannertest
