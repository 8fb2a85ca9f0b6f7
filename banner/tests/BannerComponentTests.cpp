// The banner's structure: its children where the layout puts them at 96 dpi
// and at 1.5, their looks, the host slots, the pictures of the DPI step and
// the fixed height.
#include "banner/tests/BannerTestHost.h"

#include <map>

#include "platform/system/ResourceBytes.h"
#include "platform/win/CtlTooltip.h"

using namespace rg_Orvane_GongNengChuangKou;

namespace bannertest {
namespace {

// Compares the position and size of the banner's real child windows with fixed numbers at 96 dpi
// and at 1.5. A recorder is bound to the fixed children after the banner object is made and before
// its windows are, so it catches each rectangle at creation, ahead of later moves. Other tests
// look at the finished banner: host slots laid out from the right edge, texts, colours, pictures,
// the fixed height and copying. Positions are tied to the scale, so a change in the layout or its
// rounding shows up as a difference of a pixel or more.
struct Rect {
    int x, y, width, height;
    bool operator==(const Rect&) const = default;
};

// GoogleTest finds this function by the type of its argument and uses it to print both rectangles
// when a comparison fails.
void PrintTo(const Rect& r, std::ostream* os) { *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")"; }

Rect RectOf(const CWinControl& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// Where each fixed child was when its window had just been made: the logo
// moves from then on.
class CreationRecorder : public Generated<CreationRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "CreationRecorder";
    // Keyed by control id, so watched controls need distinct ids; a second one with the same id
    // would overwrite the first. The host slots share an id and are not watched.
    std::map<int, Rect> rects;

    int OnCreated(CBaseObject* sender, int, WindowCreatedArgs& args) {
        // The cast holds because Watch, the one place that binds this handler, accepts only a
        // CWinControl.
        rects[args.id] = RectOf(*static_cast<CWinControl*>(sender));
        return 0;
    }
    void Watch(CWinControl& control) { control.WindowCreated.Bind<&CreationRecorder::OnCreated>(this); }
};

class BannerLayoutTest : public BannerTest {
protected:
    // The order matters: MakeBanner builds the object, the recorder is bound to its children, and
    // only then does Create make the windows. Bound any later, the recorder would miss the
    // creation events.
    void CreateRecorded(double scale, std::initializer_list<int> slots = {0, 1}) {
        MakeBanner(scale, slots);
        Banner& b = *banner;
        for (CWinControl* child :
             std::initializer_list<CWinControl*>{&b.rg_ZhuYeLianJie, &b.rg_ShuoMingLianJie, &b.rg_QQLianJie,
                                                 &b.rg_TiaoDongShiZhong, &b.rg_TiaoDongBianJie, &b.rg_BiaoZhiAnNiu,
                                                 &b.rg_ZhuYeTuPian, &b.rg_QQTuPian, &b.rg_ShuoMingTuPian,
                                                 &b.rg_FenGeXian, &b.rg_XinWenLianJie, &b.rg_XinWenAnNiu,
                                                 &b.rg_XinWenShiZhong})
            recorder.Watch(*child);
        Create();
        StopBounce();
    }
    void ExpectCreatedAt(const std::map<int, Rect>& expected) {
        for (const auto& [id, rect] : expected) {
            // Stops here for a missing child, because the lookup below would insert an empty
            // rectangle for that id and upset the count at the end.
            ASSERT_EQ(recorder.rects.count(id), 1u) << "child " << id << " never created";
            EXPECT_EQ(recorder.rects[id], rect) << "child " << id;
        }
        // Equal sizes rule out a watched child that was created but is not in the expected list.
        EXPECT_EQ(recorder.rects.size(), expected.size());
    }

    CreationRecorder recorder;
};

TEST_F(BannerLayoutTest, FixedChildrenAt96Dpi) {
    CreateRecorded(1.0);
    ExpectCreatedAt({
        {101, {212, 66, 96, 22}}, {102, {9, 66, 96, 22}},   {103, {112, 66, 96, 22}}, {104, {538, 32, 26, 26}},
        {105, {413, 0, 13, 96}},  {106, {467, 8, 210, 70}}, {107, {212, 1, 96, 64}},  {108, {112, 1, 96, 64}},
        {109, {9, 1, 96, 64}},    {110, {0, 90, 1677, 2}},  {112, {314, 66, 96, 22}}, {113, {314, 1, 96, 64}},
        {114, {736, 37, 17, 17}},
    });
    const Banner& b = *banner;
    EXPECT_EQ(b.rg_ZhuYeLianJie.Id(), 101);
    EXPECT_EQ(b.rg_XinWenShiZhong.Id(), 114);
    // The created handler puts the line below the design height, the size
    // rule gives it the banner's width.
    EXPECT_EQ(RectOf(b.rg_FenGeXian), (Rect{0, 91, 1107, 2}));
    // Unlike the line, the bounce's bound stays where it was created once the banner is finished.
    EXPECT_EQ(RectOf(b.rg_TiaoDongBianJie), (Rect{413, 0, 13, 96}));
    EXPECT_EQ(b.Width(), 1107);
    // The line's top plus 2: 91 + 2 = 93 here and 136 + 2 = 138 at a scale of 1.5.
    EXPECT_EQ(b.Height(), 93);
    // The messenger picture inside the banner has id 108 as well. That is no clash, since the two
    // windows have different parents.
    EXPECT_EQ(b.Id(), 108);
}

TEST_F(BannerLayoutTest, FixedChildrenAtOneAndAHalf) {
    CreateRecorded(1.5);
    // Created positions round halves up: 9 x 1.5 = 13.5 gives 14, and 467 x 1.5 = 700.5 gives 701.
    ExpectCreatedAt({
        {101, {318, 99, 144, 33}},  {102, {14, 99, 144, 33}},    {103, {168, 99, 144, 33}}, {104, {807, 48, 39, 39}},
        {105, {620, 0, 20, 144}},   {106, {701, 12, 315, 105}},  {107, {318, 2, 144, 96}},  {108, {168, 2, 144, 96}},
        {109, {14, 2, 144, 96}},    {110, {0, 135, 2516, 3}},    {112, {471, 99, 144, 33}}, {113, {471, 2, 144, 96}},
        {114, {1104, 56, 26, 26}},
    });
    // Here the half is dropped instead: the line's top is 91 x 1.5 = 136.5 and ends as 136. The
    // width still rounds up, from 1660.5 to 1661.
    EXPECT_EQ(RectOf(banner->rg_FenGeXian), (Rect{0, 136, 1661, 3}));
    EXPECT_EQ(banner->Width(), 1661);
    EXPECT_EQ(banner->Height(), 138);
    EXPECT_EQ(banner->PictureGroup(), 2);
}

TEST_F(BannerLayoutTest, TwoEnabledSlotsFromTheRightEdge) {
    MakeAndCreate(1.0);
    const Banner& b = *banner;
    // Slots fill from the right, with 10 pixels left free at the edge: 1107 - 10 - 120 = 977, then
    // 977 - 120 = 857. Each link has its picture's left edge and width.
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangAnNiu[0]), (Rect{977, 1, 120, 64}));
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangAnNiu[1]), (Rect{857, 1, 120, 64}));
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangLianJie[0]), (Rect{977, 66, 120, 22}));
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangLianJie[1]), (Rect{857, 66, 120, 22}));
    for (int i = 0; i < 2; ++i) {
        // Slot controls share this id, so they are told apart by their place in the array and not
        // by id.
        EXPECT_EQ(b.rg_FuJiaXiangAnNiu[i].Id(), 0xFFFF);
        EXPECT_EQ(b.rg_FuJiaXiangLianJie[i].Id(), 0xFFFF);
        EXPECT_TRUE(b.rg_FuJiaXiangAnNiu[i].Visible());
        EXPECT_TRUE(b.rg_FuJiaXiangLianJie[i].Visible());
    }
    // A slot that is not enabled gets no window at all, rather than a hidden one.
    EXPECT_FALSE(b.rg_FuJiaXiangAnNiu[2].HasWindow());
    EXPECT_FALSE(b.rg_FuJiaXiangLianJie[3].HasWindow());
    // Both pointers end on slot 1, the last one placed and the one furthest left.
    EXPECT_EQ(b.rg_ZuiZuoFuJiaXiang, &b.rg_FuJiaXiangAnNiu[1]);
    EXPECT_EQ(b.rg_ZuiHouFuJiaXiang, &b.rg_FuJiaXiangAnNiu[1]);
    // Measured from the banner's right edge to the left edge of the last slot, margin included:
    // 1107 - 857 = 250.
    EXPECT_EQ(b.rg_FuJiaXiangZongKuan, 250);
    EXPECT_EQ(b.rg_FuJiaXiangLianJie[0].Text(), L"托盘显示");
    EXPECT_EQ(b.rg_FuJiaXiangLianJie[1].Text(), L"开机运行");
}

TEST_F(BannerLayoutTest, TwoEnabledSlotsAtOneAndAHalf) {
    MakeAndCreate(1.5);
    const Banner& b = *banner;
    // The right margin scales to 15: 1661 - 15 - 180 = 1466. The top stays 1, since 1.5 is cut
    // down here, while the fixed pictures go from 1 to 2.
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangAnNiu[0]), (Rect{1466, 1, 180, 96}));
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangAnNiu[1]), (Rect{1286, 1, 180, 96}));
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangLianJie[0]), (Rect{1466, 99, 180, 33}));
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangLianJie[1]), (Rect{1286, 99, 180, 33}));
    EXPECT_EQ(b.rg_FuJiaXiangZongKuan, 1661 - 1286);
}

TEST_F(BannerLayoutTest, ADisabledSlotLeavesNoGap) {
    MakeAndCreate(1.0, {0, 2});
    const Banner& b = *banner;
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangAnNiu[0]), (Rect{977, 1, 120, 64}));
    // Slot 2 takes the place slot 1 would have had, because only enabled slots move the position
    // to the left. The total width is therefore also that of two slots.
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangAnNiu[2]), (Rect{857, 1, 120, 64}));
    EXPECT_EQ(RectOf(b.rg_FuJiaXiangLianJie[2]), (Rect{857, 66, 120, 22}));
    EXPECT_FALSE(b.rg_FuJiaXiangAnNiu[1].HasWindow());
    EXPECT_FALSE(b.rg_FuJiaXiangLianJie[1].HasWindow());
    EXPECT_EQ(b.rg_ZuiZuoFuJiaXiang, &b.rg_FuJiaXiangAnNiu[2]);
    EXPECT_EQ(b.rg_ZuiHouFuJiaXiang, &b.rg_FuJiaXiangAnNiu[2]);
    EXPECT_EQ(b.rg_FuJiaXiangZongKuan, 250);
}

TEST_F(BannerLayoutTest, HeightStaysFixedWhateverTheParentAsks) {
    for (double scale : {1.0, 1.5}) {
        MakeAndCreate(scale);
        const int fixed = scale == 1.0 ? 93 : 138;
        EXPECT_EQ(banner->Height(), fixed);
        // A taller and then a shorter request are both turned back to the fixed height, while the
        // width of 900 is accepted and passed on to the line.
        banner->SetSize(banner->Width(), 300);
        EXPECT_EQ(banner->Height(), fixed) << "scale " << scale;
        banner->SetSize(900, 40);
        EXPECT_EQ(banner->Height(), fixed) << "scale " << scale;
        EXPECT_EQ(banner->rg_FenGeXian.Width(), 900) << "the line follows the width";
        // The windows are destroyed by hand, child before parent, so that the next scale can
        // create both again in the same test.
        banner->DestroyNativeWindow();
        host.DestroyNativeWindow();
    }
}

TEST_F(BannerLayoutTest, PicturesOfTheDpiStep) {
    // A scale between two steps takes the larger pictures: 1.25 still uses group 1, but 1.26
    // already uses group 2, the same as 1.5.
    const struct {
        double scale;
        int group;
        Rect logo, help, homepage, messenger;  // only the sizes count
    } cases[] = {
        {1.0, 0, {0, 0, 209, 70}, {0, 0, 52, 52}, {0, 0, 69, 52}, {0, 0, 43, 51}},
        {1.25, 1, {0, 0, 262, 87}, {0, 0, 64, 64}, {0, 0, 85, 64}, {0, 0, 54, 64}},
        {1.26, 2, {0, 0, 318, 105}, {0, 0, 80, 80}, {0, 0, 106, 80}, {0, 0, 68, 80}},
        {1.5, 2, {0, 0, 318, 105}, {0, 0, 80, 80}, {0, 0, 106, 80}, {0, 0, 68, 80}},
        {2.0, 4, {0, 0, 422, 140}, {0, 0, 112, 112}, {0, 0, 148, 112}, {0, 0, 96, 112}},
    };
    // Leaves the position at zero, as the table does, so that comparing whole rectangles compares
    // only the sizes.
    auto sizeOf = [](const CPicture& p) { return Rect{0, 0, p.Width(), p.Height()}; };
    for (const auto& c : cases) {
        // Create is not called: the pictures are chosen and loaded before any banner window
        // exists.
        MakeBanner(c.scale);
        EXPECT_EQ(banner->PictureGroup(), c.group) << "scale " << c.scale;
        EXPECT_EQ(sizeOf(banner->rg_BiaoZhiAnNiu.rg_PuTongTuPian), c.logo) << "scale " << c.scale;
        EXPECT_EQ(sizeOf(banner->rg_ShuoMingTuPian.rg_PuTongTuPian), c.help) << "scale " << c.scale;
        EXPECT_EQ(sizeOf(banner->rg_ZhuYeTuPian.rg_PuTongTuPian), c.homepage) << "scale " << c.scale;
        EXPECT_EQ(sizeOf(banner->rg_QQTuPian.rg_PuTongTuPian), c.messenger) << "scale " << c.scale;
    }
}

TEST_F(BannerLayoutTest, DefaultsBeforeTheWindow) {
    // A banner made directly, without the fixture's setup, so these are the class's own starting
    // values. The slot tests see 120 where the default width is 96, so theirs has been set by
    // then.
    Banner fresh;
    EXPECT_EQ(fresh.rg_XinWenYanChi, 2);
    EXPECT_EQ(fresh.rg_FuJiaXiangKuanDu, (std::array<int32_t, 4>{96, 96, 96, 96}));
    EXPECT_EQ(fresh.rg_FuJiaXiangQiYong, (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(fresh.rg_FuJiaXiangZongKuan, 0);
    EXPECT_EQ(fresh.rg_ZuiZuoFuJiaXiang, nullptr);
    EXPECT_EQ(fresh.rg_ZuiHouFuJiaXiang, nullptr);
    EXPECT_EQ(fresh.rg_TuPianZiYuanHao.front(), 524);
    EXPECT_EQ(fresh.rg_TuPianZiYuanHao.back(), 543);
    EXPECT_EQ(fresh.rg_QuSheJiKuanDu(), 1086);
    // The design height is 91, where the line ends up at 96 dpi; the finished banner is 93 high.
    EXPECT_EQ(fresh.rg_QuSheJiGaoDu(), 91);
    EXPECT_STREQ(fresh.rg_QuBenLeiXinXi().name, "rg_Orvane_GongNengChuangKou::rg_OrvanePinPaiHengFuLei1");
}

TEST_F(BannerLayoutTest, LinksAndPicturesLookAsLaidOut) {
    MakeAndCreate(1.0);
    Banner& b = *banner;
    const struct {
        CLinkBox& link;
        const wchar_t* text;
        uint32_t normal, hover;
        const wchar_t* tip;
    } links[] = {
        {b.rg_ZhuYeLianJie, L"软件主页", 0xFF8800, 0x8050FF, L"进入软件主页可以查看最新版本"},
        {b.rg_ShuoMingLianJie, L"疑点说明", 0x00A800, 0xFF2FA7, L"显示有关软件的使用说明"},
        {b.rg_QQLianJie, kMakerContactNumber, 0xFF8800, 0x8050FF, L"使用QQ联系客服"},
        {b.rg_XinWenLianJie, L"最新推荐", 0xFF8800, 0x8050FF, kNewsTooltip},
    };
    for (const auto& l : links) {
        EXPECT_EQ(l.link.Text(), l.text);
        EXPECT_EQ(l.link.NormalColor(), l.normal);
        // The visited colour equals the normal one, so a link looks the same after it has been
        // clicked.
        EXPECT_EQ(l.link.VisitedColor(), l.normal);
        EXPECT_EQ(l.link.HoverColor(), l.hover);
        EXPECT_EQ(l.link.BackgroundColor(), 0xFFFFFFu);
        EXPECT_EQ(l.link.FontText(), L"微软雅黑, 12, 0, 0, 0, 0, 0");
        EXPECT_EQ(ToolTooltip(b, l.link.Hwnd()), l.tip) << testing::PrintToString(std::wstring(l.text));
    }
    EXPECT_EQ(b.rg_ZhuYeLianJie.Address(), L"http://www.orvane.com/Kestrum/");
    EXPECT_EQ(b.rg_QQLianJie.Address(), L"http://www.orvane.com/go.html?qq");
    EXPECT_EQ(b.rg_XinWenLianJie.Address(), L"https://www.orvane.com/NewsInfo/");
    // The help link carries no address, because it shows the usage text instead of opening a page.
    EXPECT_EQ(b.rg_ShuoMingLianJie.Address(), L"");
    // The bound is never seen; it is a control used for its position, which the bounce reads.
    EXPECT_FALSE(b.rg_TiaoDongBianJie.Visible());

    const struct {
        rg_OrvaneAnNiu1& button;
        const wchar_t* tip;
    } pictures[] = {
        {b.rg_BiaoZhiAnNiu, L"点击进入官网首页"},        {b.rg_ZhuYeTuPian, L"进入软件主页可以查看最新版本"},
        {b.rg_QQTuPian, L"使用QQ联系客服"},              {b.rg_ShuoMingTuPian, L"显示有关软件的使用说明"},
        {b.rg_XinWenAnNiu, kNewsTooltip},
    };
    for (const auto& p : pictures) {
        EXPECT_EQ(p.button.rg_TiShiWenBen, p.tip);
        EXPECT_EQ(p.button.rg_BianJu, 0);
        EXPECT_EQ(p.button.rg_XuanTingLiangDu, 30);
        // Background and border are the same white in the normal, hover and pressed states, so
        // only the picture shows, on the same white as the links.
        for (int32_t colour : {p.button.rg_PuTongBeiJingSe, p.button.rg_ReDianBeiJingSe, p.button.rg_AnXiaBeiJingSe,
                               p.button.rg_PuTongBianKuangSe, p.button.rg_ReDianBianKuangSe,
                               p.button.rg_AnXiaBianKuangSe})
            EXPECT_EQ(colour, 0xFFFFFF);
        EXPECT_FALSE(p.button.rg_PuTongTuPian.IsEmpty());
    }
    // The news picture is the SVG icon 523 drawn at 55 over white.
    EXPECT_EQ(b.rg_XinWenAnNiu.rg_GuDingTuPianKuanDu, 55);
    EXPECT_EQ(b.rg_XinWenAnNiu.rg_TuPianBeiJing, -1);
    // Compares the stored source bytes, which shows which resource was used; the width below shows
    // that it was drawn at the fixed size.
    EXPECT_TRUE(b.rg_XinWenAnNiu.rg_PuTongTuPianShuJu.rg_XiangDeng(ResourceBytes(523)));
    EXPECT_EQ(b.rg_XinWenAnNiu.rg_PuTongTuPian.Width(), 55);

    // The line is drawn by its sunken edge alone.
    const HWND line = b.rg_FenGeXian.Hwnd();
    // The whole extended style is compared, so any extra flag fails the test, while the ordinary
    // style is checked for the border bit alone.
    EXPECT_EQ(GetWindowLongPtrW(line, GWL_EXSTYLE), WS_EX_STATICEDGE);
    EXPECT_EQ(GetWindowLongPtrW(line, GWL_STYLE) & WS_BORDER, 0);
}

TEST_F(BannerLayoutTest, HostSlotPicturesAndLinks) {
    MakeAndCreate(1.0);
    const Banner& b = *banner;
    for (int i = 0; i < 2; ++i) {
        const rg_OrvaneAnNiu1& button = b.rg_FuJiaXiangAnNiu[i];
        EXPECT_EQ(button.rg_GuDingTuPianKuanDu, 52);
        EXPECT_EQ(button.rg_GuDingTuPianGaoDu, 52);
        EXPECT_EQ(button.rg_TuPianBeiJing, -1);
        // Slot 0 shows resource 502 and slot 1 shows 503, both drawn at the fixed size of 52.
        EXPECT_TRUE(button.rg_PuTongTuPianShuJu.rg_XiangDeng(ResourceBytes(502 + i)));
        EXPECT_EQ(button.rg_PuTongTuPian.Width(), 52);
        // There is no separate hover picture; the hover brightness of 30 is still set.
        EXPECT_TRUE(button.rg_ReDianTuPian.IsEmpty());
        EXPECT_EQ(button.rg_XuanTingLiangDu, 30);
        EXPECT_EQ(button.rg_JinYongBeiJingSe, 0xFFFFFF);
        EXPECT_EQ(button.rg_JinYongBianKuangSe, 0xFFFFFF);
        EXPECT_EQ(button.rg_YunXuChongHui, 1);
        const CLinkBox& link = b.rg_FuJiaXiangLianJie[i];
        EXPECT_EQ(link.NormalColor(), 0xFF0090u);
        EXPECT_EQ(link.VisitedColor(), 0xFF0090u);
        EXPECT_EQ(link.BackgroundColor(), 0xFFFFFFu);
        EXPECT_EQ(link.Address(), L"");
    }
}

TEST_F(BannerLayoutTest, HomepageMinusOneHidesLinkAndPicture) {
    MakeAndCreate(1.0);
    Banner& b = *banner;
    // Set after creation and without branding, so the host's value takes effect at once on the
    // link, the picture and the bounce's bound.
    b.rg_ZhiRuanJianZhuYe(L"-1");
    EXPECT_FALSE(b.rg_ZhuYeLianJie.Visible());
    EXPECT_FALSE(b.rg_ZhuYeTuPian.Visible());
    EXPECT_EQ(b.rg_RuanJianZhuYe, L"-1");
    // The bounce's left bound: 20 pixels past the messenger picture.
    EXPECT_EQ(b.rg_TiaoDongBianJie.Left(), 112 + 96 + 20);

    // Empty text is not treated like -1: the link and picture come back, the address is just
    // empty, and the bound returns to 20 pixels past the homepage picture, 212 + 96 + 20 = 328.
    b.rg_ZhiRuanJianZhuYe(L"");
    EXPECT_TRUE(b.rg_ZhuYeLianJie.Visible());
    EXPECT_TRUE(b.rg_ZhuYeTuPian.Visible());
    EXPECT_EQ(b.rg_ZhuYeLianJie.Address(), L"");
    EXPECT_EQ(b.rg_TiaoDongBianJie.Left(), 212 + 96 + 20);
}

TEST_F(BannerLayoutTest, CopySharesWindowsAndKeepsItsOwnSlots) {
    MakeAndCreate(1.0);
    Banner copy;
    copy.rg_FuZhi(*banner);
    EXPECT_EQ(copy.Hwnd(), banner->Hwnd());
    EXPECT_EQ(copy.rg_BiaoZhiAnNiu.Hwnd(), banner->rg_BiaoZhiAnNiu.Hwnd());
    EXPECT_EQ(copy.rg_FuJiaXiangKuanDu, banner->rg_FuJiaXiangKuanDu);
    EXPECT_EQ(copy.rg_RuanJianZhuYe, banner->rg_RuanJianZhuYe);
    // The pointers must lead into the copy's own array. Copied as plain addresses they would still
    // point into the source banner and become invalid when it goes away.
    EXPECT_EQ(copy.rg_ZuiZuoFuJiaXiang, &copy.rg_FuJiaXiangAnNiu[1]);
    EXPECT_EQ(copy.rg_ZuiHouFuJiaXiang, &copy.rg_FuJiaXiangAnNiu[1]);
    // Sharing the window handles does not make two banners equal; the source still equals itself.
    EXPECT_FALSE(copy.rg_ShiFouXiangDeng(*banner));
    EXPECT_TRUE(banner->rg_ShiFouXiangDeng(*banner));
}

}  // namespace
}  // namespace bannertest
