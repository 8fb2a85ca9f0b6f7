// A real banner with and without a reseller's branding: the title, the
// messenger and homepage links, the news item, the logo and the usage text.
#include "banner/tests/BannerTestHost.h"

#include "platform/system/ResourceBytes.h"

using namespace rg_Orvane_GongNengChuangKou;

namespace bannertest {
namespace {

// Each test creates a real banner window at scale 1.0 and reads the result back from the window
// title, the child controls, the shared usage text and the addresses collected in seams.opened.
// The branding record and the usage text are shared state reached through accessor functions, so a
// test fills them before MakeAndCreate, which is when the title, links, pictures and usage text
// take their branded form. The logo's click is different: it looks at the record again at the
// moment of the click. Tests that click the logo stop the bounce first.
const wchar_t kUsage[] =
    L"Orvane软件(www.orvane.com)出品。\r\n"
    L"客服QQ 800086520\r\n"
    L"教程 http://www.orvane.com/SoftHelp.htm\r\n"
    L"邮箱 service@orvane.com";

class BannerBrandedTest : public BannerTest {
protected:
    // The usage text is set again for each test because creating a branded banner rewrites it in
    // place; without this a later test would start from text that already carries the reseller's
    // name.
    void SetUp() override {
        BannerTest::SetUp();
        rg_ShiYongShuoMingWenBen() = kUsage;
    }
    static BrandingRecord& Branding() { return rg_DaiLiPinPaiXinXi(); }
    // Fills the five texts but neither logo picture, so a banner made from this record alone has
    // its logo hidden. Call it before MakeAndCreate.
    static void FillReseller() {
        BrandingRecord& r = Branding();
        r.rg_DaiLiMingCheng = L"蓝帆";
        r.rg_DaiLiQQ = L"123456";
        r.rg_DaiLiWangZhan = L"www.reseller.example";
        r.rg_DaiLiZhuYe = L"http://www.reseller.example/kestrum/";
        r.rg_DaiLiJiaoCheng = L"http://www.reseller.example/jc.htm";
    }
    // Clears the list first, so a size of 1 afterwards counts this click alone. The message goes
    // straight to the button's inner display window and SendMessageW returns after it is handled,
    // so the address can be checked at once.
    void ClickLogo() {
        seams.opened.clear();
        SendMessageW(banner->rg_BiaoZhiAnNiu.rg_XianShiBan.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    }
};

TEST_F(BannerBrandedTest, OffByDefaultNothingChanges) {
    MakeAndCreate(1.0);
    StopBounce();
    const Banner& b = *banner;
    EXPECT_EQ(ReadWindowText(host.Hwnd()), L"Orvane·Kestrum v1.3.0.0 - 可以拖放exe文件到程序路径框");
    EXPECT_EQ(b.rg_QQLianJie.Text(), kMakerContactNumber);
    EXPECT_EQ(b.rg_QQLianJie.Address(), L"http://www.orvane.com/go.html?qq");
    EXPECT_EQ(b.rg_ZhuYeLianJie.Address(), L"http://www.orvane.com/Kestrum/");
    EXPECT_TRUE(b.rg_XinWenAnNiu.Visible());
    EXPECT_TRUE(b.rg_XinWenLianJie.Visible());
    EXPECT_TRUE(b.rg_BiaoZhiAnNiu.Visible());
    // Unbranded, the bound lies 3 pixels past the news picture: 314 + 96 + 3 = 413. Branding hides
    // that picture and moves the bound left to 311.
    EXPECT_EQ(b.rg_TiaoDongBianJie.Left(), 413);
    EXPECT_EQ(rg_ShiYongShuoMingWenBen(), kUsage);
    ClickLogo();
    ASSERT_EQ(seams.opened.size(), 1u);
    EXPECT_EQ(seams.opened[0], L"http://www.orvane.com/");
}

TEST_F(BannerBrandedTest, FieldsWithoutANameDoNothing) {
    FillReseller();
    // The name is the switch for the whole record: with it empty, the number, site, homepage and
    // tutorial that are still filled in must have no effect.
    Branding().rg_DaiLiMingCheng.clear();
    MakeAndCreate(1.0);
    StopBounce();
    EXPECT_EQ(ReadWindowText(host.Hwnd()), L"Orvane·Kestrum v1.3.0.0 - 可以拖放exe文件到程序路径框");
    EXPECT_EQ(banner->rg_QQLianJie.Text(), kMakerContactNumber);
    EXPECT_TRUE(banner->rg_XinWenAnNiu.Visible());
    EXPECT_EQ(rg_ShiYongShuoMingWenBen(), kUsage);
    ClickLogo();
    ASSERT_EQ(seams.opened.size(), 1u);
    EXPECT_EQ(seams.opened[0], L"http://www.orvane.com/");
}

TEST_F(BannerBrandedTest, ANameBrandsTitleLinksNewsLogoAndUsage) {
    FillReseller();
    MakeAndCreate(1.0);
    StopBounce();
    const Banner& b = *banner;
    // The version went in first, then the brand word was replaced.
    EXPECT_EQ(ReadWindowText(host.Hwnd()), L"蓝帆·Kestrum v1.3.0.0 - 可以拖放exe文件到程序路径框");
    EXPECT_EQ(b.rg_QQLianJie.Text(), L"123456");
    // The address is built around the reseller's number, which appears as the uin value.
    EXPECT_EQ(b.rg_QQLianJie.Address(), L"http://chat.messenger.example/msgrd?v=3&uin=123456&site=qq&menu=yes");
    EXPECT_EQ(b.rg_ZhuYeLianJie.Address(), L"http://www.reseller.example/kestrum/");
    EXPECT_TRUE(b.rg_ZhuYeLianJie.Visible());
    EXPECT_TRUE(b.rg_ZhuYeTuPian.Visible());
    EXPECT_FALSE(b.rg_XinWenAnNiu.Visible());
    EXPECT_FALSE(b.rg_XinWenLianJie.Visible());
    // Without a picture the logo is hidden.
    EXPECT_FALSE(b.rg_BiaoZhiAnNiu.Visible());
    // The bounce's left bound: 3 pixels past the homepage picture.
    EXPECT_EQ(b.rg_TiaoDongBianJie.Left(), 212 + 3 + 96);
    // The tutorial line is replaced as a whole, so its old lead word goes too, and the mail
    // address is made from the messenger number.
    EXPECT_EQ(rg_ShiYongShuoMingWenBen(),
              L"蓝帆软件(www.reseller.example)出品。\r\n"
              L"客服QQ 123456\r\n"
              L"使用教程 http://www.reseller.example/jc.htm\r\n"
              L"邮箱 123456@messenger.example");
    // The click works although the logo is hidden, because a sent message reaches a window whether
    // or not it is visible.
    ClickLogo();
    ASSERT_EQ(seams.opened.size(), 1u);
    EXPECT_EQ(seams.opened[0], L"http://www.reseller.example");
}

TEST_F(BannerBrandedTest, TheMakersOwnNumberKeepsTheMakersContactPage) {
    FillReseller();
    // With the name still set, branding is on, yet a number equal to the maker's keeps the maker's
    // contact page instead of a chat address.
    Branding().rg_DaiLiQQ = kMakerContactNumber;
    MakeAndCreate(1.0);
    EXPECT_EQ(banner->rg_QQLianJie.Text(), kMakerContactNumber);
    EXPECT_EQ(banner->rg_QQLianJie.Address(), L"http://www.orvane.com/go.html?qq");
}

TEST_F(BannerBrandedTest, AHomepageOfMinusOneHidesLinkAndPicture) {
    FillReseller();
    Branding().rg_DaiLiZhuYe = L"-1";
    MakeAndCreate(1.0);
    EXPECT_FALSE(banner->rg_ZhuYeLianJie.Visible());
    EXPECT_FALSE(banner->rg_ZhuYeTuPian.Visible());
    // The bound is still worked out from the homepage picture's place, 212 + 3 + 96 = 311, even
    // though that picture is hidden.
    EXPECT_EQ(banner->rg_TiaoDongBianJie.Left(), 212 + 3 + 96);
}

TEST_F(BannerBrandedTest, TheHostsHomepageIsIgnoredUnderBranding) {
    FillReseller();
    MakeAndCreate(1.0);
    // Without branding this value hides the link and its picture; with branding on, the record's
    // homepage stays in force.
    banner->rg_ZhiRuanJianZhuYe(L"-1");
    EXPECT_TRUE(banner->rg_ZhuYeLianJie.Visible());
    EXPECT_EQ(banner->rg_ZhuYeLianJie.Address(), L"http://www.reseller.example/kestrum/");
}

TEST_F(BannerBrandedTest, LogoPicturesFromTheRecord) {
    FillReseller();
    Branding().rg_DaiLiBiaoZhiTu1 = ResourceBytes(529);  // a 52 x 52 BMP
    // The two pictures differ in size from each other and from the built-in logo, 209 x 70 at this
    // scale, so the widths show which one was loaded into which state.
    Branding().rg_DaiLiBiaoZhiTu2 = ResourceBytes(539);  // 43 x 51
    MakeAndCreate(1.0);
    const rg_OrvaneAnNiu1& logo = banner->rg_BiaoZhiAnNiu;
    EXPECT_TRUE(logo.Visible());
    EXPECT_EQ(logo.rg_PuTongTuPian.Width(), 52);
    EXPECT_EQ(logo.rg_ReDianTuPian.Width(), 43);
    EXPECT_EQ(logo.rg_ReDianTuPian.Height(), 51);
}

TEST_F(BannerBrandedTest, AHoverPictureThatDoesNotDecodeLeavesNone) {
    FillReseller();
    Branding().rg_DaiLiBiaoZhiTu1 = ResourceBytes(534);
    const char garbage[] = "not a picture";
    // The buffer is not empty, 13 characters and the closing zero, so this covers failed decoding
    // rather than a missing picture. The normal picture must load all the same.
    Branding().rg_DaiLiBiaoZhiTu2 = CByteBuffer(garbage, sizeof garbage);
    MakeAndCreate(1.0);
    EXPECT_EQ(banner->rg_BiaoZhiAnNiu.rg_PuTongTuPian.Width(), 69);
    EXPECT_TRUE(banner->rg_BiaoZhiAnNiu.rg_ReDianTuPian.IsEmpty());
}

TEST_F(BannerBrandedTest, ARecordChangedLaterChangesOnlyTheLogoClick) {
    FillReseller();
    Branding().rg_DaiLiBiaoZhiTu1 = ResourceBytes(524);
    MakeAndCreate(1.0);
    StopBounce();
    // Changed after creation: the messenger link keeps the 123456 it was given then, while the
    // logo click picks up the new site.
    Branding().rg_DaiLiWangZhan = L"other.example";
    Branding().rg_DaiLiQQ = L"999";
    ClickLogo();
    ASSERT_EQ(seams.opened.size(), 1u);
    EXPECT_EQ(seams.opened[0], L"http://other.example");
    EXPECT_EQ(banner->rg_QQLianJie.Text(), L"123456");
}

}  // namespace
}  // namespace bannertest
