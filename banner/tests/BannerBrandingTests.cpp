// The branding record's texts: the usage-text substitutions, the title, the
// messenger link's address, and the maker's built-in addresses.
#include <gtest/gtest.h>

#include <string>

#include "banner/brand/BrandingRecord.h"
#include "banner/web/MakerSettings.h"

using namespace rg_Orvane_GongNengChuangKou;

namespace {

// Checks the branding text functions on plain strings, without making a window. Most tests pass a
// record built here, so they neither read nor change the shared one; ApplyBrandingToUsageText
// edits its string in place, while BrandedTitle and the address functions return a new one. The
// news file host is shared state, so the test that changes it also sets it back.
BrandingRecord Reseller() {
    BrandingRecord record;
    record.rg_DaiLiMingCheng = L"蓝帆";
    record.rg_DaiLiQQ = L"123456";
    record.rg_DaiLiWangZhan = L"www.reseller.example";
    record.rg_DaiLiZhuYe = L"http://www.reseller.example/kestrum/";
    record.rg_DaiLiJiaoCheng = L"http://www.reseller.example/jc.htm";
    return record;
}

TEST(BannerBranding, RecordIsEmptyAtStart) {
    // This reads the shared record itself, so it holds as long as nothing earlier in the same
    // process has filled it.
    const BrandingRecord& record = rg_DaiLiPinPaiXinXi();
    EXPECT_FALSE(record.On());
    EXPECT_TRUE(record.rg_DaiLiMingCheng.empty());
    EXPECT_TRUE(record.rg_DaiLiQQ.empty());
    EXPECT_TRUE(record.rg_DaiLiWangZhan.empty());
    EXPECT_TRUE(record.rg_DaiLiZhuYe.empty());
    EXPECT_TRUE(record.rg_DaiLiJiaoCheng.empty());
    EXPECT_TRUE(record.rg_DaiLiBiaoZhiTu1.Empty());
    EXPECT_TRUE(record.rg_DaiLiBiaoZhiTu2.Empty());
}

TEST(BannerBranding, UsageTextGetsEverySubstitutionInOrder) {
    std::wstring usage =
        L"Orvane软件(www.orvane.com)出品。\r\n"
        L"联系QQ 800086520，邮箱 service@orvane.com\r\n"
        L"教程：http://www.orvane.com/softhelp.htm 请看\r\n"
        L"官网 orvane.com 与 Orvane 工作室";
    ApplyBrandingToUsageText(usage, Reseller());
    // The mail address goes before the host names could cut it up.
    EXPECT_EQ(usage,
              L"蓝帆软件(www.reseller.example)出品。\r\n"
              L"联系QQ 123456，邮箱 123456@messenger.example\r\n"
              L"使用教程 http://www.reseller.example/jc.htm\r\n"
              L"官网 www.reseller.example 与 蓝帆 工作室");
}

TEST(BannerBranding, TutorialLineEndsInExactlyOneLineEnd) {
    // The file name is found in any letter case, and its whole line, line end included, gives way
    // to the new text plus one CR LF. A lone LF or CR is consumed as a line end too, and a last
    // line without one gains it. In the fifth case two such lines follow each other and the blank
    // line after them survives, so just one line end is taken per match.
    const struct {
        const wchar_t* before;
        const wchar_t* after;
    } cases[] = {
        {L"a\r\nsee SOFTHELP.HTM here\r\nb", L"a\r\n使用教程 T\r\nb"},
        {L"a\r\nSoftHelp.Htm", L"a\r\n使用教程 T\r\n"},
        {L"a\nx softhelp.htm\nb", L"a\n使用教程 T\r\nb"},
        {L"a\rx softhelp.htm\rb", L"a\r使用教程 T\r\nb"},
        {L"softhelp.htm 1\r\nsofthelp.htm 2\r\n\r\nz", L"使用教程 T\r\n使用教程 T\r\n\r\nz"},
        {L"no tutorial\r\nhere", L"no tutorial\r\nhere"},
        {L"", L""},
    };
    BrandingRecord record = Reseller();
    record.rg_DaiLiJiaoCheng = L"T";
    for (const auto& c : cases) {
        std::wstring usage = c.before;
        ApplyBrandingToUsageText(usage, record);
        EXPECT_EQ(usage, c.after) << "from: " << testing::PrintToString(std::wstring(c.before));
    }
}

TEST(BannerBranding, TutorialAddressGoesInAsWritten) {
    BrandingRecord record = Reseller();
    // In a regex replacement string $1, $& and $$ have special meanings, and $& would insert the
    // matched text. The address must come through character for character.
    record.rg_DaiLiJiaoCheng = L"http://r.example/?a=$1&b=$&$$";
    std::wstring usage = L"x\r\n(softhelp.htm)\r\ny";
    ApplyBrandingToUsageText(usage, record);
    EXPECT_EQ(usage, L"x\r\n使用教程 http://r.example/?a=$1&b=$&$$\r\ny");
}

TEST(BannerBranding, TwoBrandWordsBothReplaced) {
    // The brand word is matched by exact case, unlike the tutorial file name, so the lowercase
    // word stays.
    std::wstring usage = L"Orvane and Orvane, not orvane";
    ApplyBrandingToUsageText(usage, Reseller());
    EXPECT_EQ(usage, L"蓝帆 and 蓝帆, not orvane");
}

TEST(BannerBranding, TitleTakesTheNameForEveryBrandWord) {
    EXPECT_EQ(BrandedTitle(L"Orvane·Kestrum v1.3.0.0 - Orvane", Reseller()), L"蓝帆·Kestrum v1.3.0.0 - 蓝帆");
    // A title without the brand word comes back unchanged.
    EXPECT_EQ(BrandedTitle(L"Kestrum", Reseller()), L"Kestrum");
}

TEST(BannerBranding, MessengerLinkAddressByNumber) {
    EXPECT_EQ(MessengerLinkAddress(kMakerContactNumber), L"http://www.orvane.com/go.html?qq");
    EXPECT_EQ(MessengerLinkAddress(L"555"), L"http://chat.messenger.example/msgrd?v=3&uin=555&site=qq&menu=yes");
    // The whole number, letter case and all, must match to keep the maker's page.
    EXPECT_EQ(MessengerLinkAddress(std::wstring(kMakerContactNumber) + L"0"),
              L"http://chat.messenger.example/msgrd?v=3&uin=8000865200&site=qq&menu=yes");
}

TEST(BannerBranding, MakerAddresses) {
    EXPECT_EQ(MakerSiteAddress(L"/"), L"http://www.orvane.com/");
    EXPECT_EQ(MakerSiteAddress(L"/Kestrum/"), L"http://www.orvane.com/Kestrum/");
    EXPECT_EQ(MakerSecureSiteAddress(L"/NewsInfo/"), L"https://www.orvane.com/NewsInfo/");
    EXPECT_EQ(NewsFileAddress(L"/NewsInfo/icon.svg"), L"http://file.orvane.com/NewsInfo/icon.svg");
    SetNewsFileHost(L"127.0.0.1:8080");
    EXPECT_EQ(NewsFileAddress(L"/NewsInfo/icon.txt"), L"http://127.0.0.1:8080/NewsInfo/icon.txt");
    // An empty host brings back the default, which also keeps this change from reaching tests that
    // run later.
    SetNewsFileHost(L"");
    EXPECT_EQ(NewsFileHost(), L"file.orvane.com");
}

}  // namespace
