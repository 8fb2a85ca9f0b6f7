#include <gtest/gtest.h>

#include "services/settings/ComponentSettings.h"
#include "services/settings/ProgramSettings.h"
#include "services/settings/SettingsAccess.h"
#include "services/tests/SettingsFileHelpers.h"
#include "tests/support/ScopedTempDir.h"

using namespace rg_Orvane_MingLingJi;

TEST(SettingsAccess, RecordSeparator) {
    EXPECT_EQ(std::wstring(1, wchar_t(0x1E)), rg_QuJiLuFenGeFu());
}

TEST(SettingsAccess, TypedOperationsUseCurrentSection) {
    rg_OrvanePeiZhiLei settings;
    settings.rg_DangQianJie = L"主界面";
    EXPECT_TRUE(settings.rg_XieZhengShu(L"n", 5));
    // The same key under another section is missing, so the caller's default comes back.
    settings.rg_DangQianJie = L"其他";
    EXPECT_EQ(-1, settings.rg_DuZhengShu(L"n", -1));
    settings.rg_DangQianJie = L"主界面";
    EXPECT_EQ(5, settings.rg_DuZhengShu(L"n", -1));
    EXPECT_EQ(L"5", settings.rg_QuPeiZhiXiang(L"主界面", L"n", L""));
}

TEST(SettingsAccess, TextLineBreaksRoundTrip) {
    rg_OrvanePeiZhiLei settings;
    settings.rg_DangQianJie = L"S";
    EXPECT_TRUE(settings.rg_XieWenBen(L"t", L"a\r\nb\rc\nd\r\n"));
    // Only the pair \r\n becomes 0x1E; a lone \r or \n stays. The literal is split because b is a
    // hex digit and would be read as part of the \x1E escape.
    EXPECT_EQ(L"a\x1E" L"b\rc\nd\x1E", settings.rg_QuPeiZhiXiang(L"S", L"t", L""));
    EXPECT_EQ(L"a\r\nb\rc\nd\r\n", settings.rg_DuWenBen(L"t", L""));

    settings.rg_ZhiPeiZhiXiang(L"S", L"raw", L"x\x1Ey");
    EXPECT_EQ(L"x\r\ny", settings.rg_DuWenBen(L"raw", L""));
    // The default goes through the same conversion as a stored value, but an entry that exists and
    // is empty wins over it.
    EXPECT_EQ(L"d\r\nd", settings.rg_DuWenBen(L"missing", L"d\x1E" L"d"));
    settings.rg_ZhiPeiZhiXiang(L"S", L"empty", L"");
    EXPECT_EQ(L"", settings.rg_DuWenBen(L"empty", L"default"));
}

TEST(SettingsAccess, TextWithLineBreaksSurvivesFile) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"t.ini");
    rg_OrvanePeiZhiLei settings;
    settings.rg_DangQianJie = L"S";
    settings.rg_XieWenBen(L"t", L"line 1\r\nline 2");
    ASSERT_TRUE(settings.rg_BaoCunDaoWenJian(path));
    rg_OrvanePeiZhiLei loaded;
    loaded.rg_CongWenJianJiaZai(path, 0);
    loaded.rg_DangQianJie = L"S";
    EXPECT_EQ(L"line 1\r\nline 2", loaded.rg_DuWenBen(L"t", L""));
}

TEST(SettingsAccess, IntegerTable) {
    // Leading white space and one sign are accepted, then digits up to the first other character:
    // 12abc gives 12 and 0x10 gives 0. Without digits the result is 0, and values out of range
    // stop at the nearest limit, so 2147483648 gives 2147483647. The lowest value is written as a
    // subtraction because 2147483648 has no int32_t form to negate.
    const std::pair<const wchar_t*, int32_t> cases[] = {
        {L"42", 42},
        {L"-17", -17},
        {L"+8", 8},
        {L"   12", 12},
        {L"\t\r\n 7", 7},
        {L"12abc", 12},
        {L"abc", 0},
        {L"", 0},
        {L"-", 0},
        {L"2147483647", 2147483647},
        {L"2147483648", 2147483647},
        {L"99999999999999999999", 2147483647},
        {L"-2147483648", -2147483647 - 1},
        {L"-2147483649", -2147483647 - 1},
        {L"0x10", 0},
        {L"007", 7},
        {L"1 2", 1},
    };
    rg_OrvanePeiZhiLei settings;
    settings.rg_DangQianJie = L"S";
    for (const auto& [text, value] : cases) {
        settings.rg_ZhiPeiZhiXiang(L"S", L"n", text);
        // No row expects 99, so a result of 99 would mean that the entry was taken for missing.
        EXPECT_EQ(value, settings.rg_DuZhengShu(L"n", 99)) << testing::PrintToString(std::wstring(text));
    }
    EXPECT_EQ(99, settings.rg_DuZhengShu(L"missing", 99));
    EXPECT_EQ(-2147483647 - 1, settings.rg_DuZhengShu(L"missing", -2147483647 - 1));
    settings.rg_XieZhengShu(L"w", -2147483647 - 1);
    EXPECT_EQ(L"-2147483648", settings.rg_QuPeiZhiXiang(L"S", L"w", L""));
}

TEST(SettingsAccess, BooleanTable) {
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"真", true}, {L"假", false}, {L"", false}, {L"真 ", false}, {L" 真", false}, {L"1", false}, {L"true", false},
    };
    rg_OrvanePeiZhiLei settings;
    settings.rg_DangQianJie = L"S";
    for (const auto& [text, value] : cases) {
        settings.rg_ZhiPeiZhiXiang(L"S", L"b", text);
        EXPECT_EQ(value, settings.rg_DuLuoJiZhi(L"b")) << testing::PrintToString(std::wstring(text));
    }
    // A missing entry counts as true, unlike an empty or unknown text, which counts as false.
    EXPECT_TRUE(settings.rg_DuLuoJiZhi(L"missing"));
    for (int32_t v : {1, -1, 7}) {
        settings.rg_XieLuoJiZhi(L"w", v);
        EXPECT_EQ(L"真", settings.rg_QuPeiZhiXiang(L"S", L"w", L""));
    }
    settings.rg_XieLuoJiZhi(L"w", 0);
    EXPECT_EQ(L"假", settings.rg_QuPeiZhiXiang(L"S", L"w", L""));
    EXPECT_FALSE(settings.rg_DuLuoJiZhi(L"w"));
}

TEST(ComponentSettings, ClassRecordsAndDefaults) {
    rg_OrvaneMFCZuJianPeiZhiLei settings;
    EXPECT_STREQ("rg_Orvane_MingLingJi::rg_OrvaneMFCZuJianPeiZhiLei", settings.rg_QuBenLeiXinXi().name);
    EXPECT_STREQ("rg_Orvane_MingLingJi::rg_OrvanePeiZhiLei", rg_OrvanePeiZhiLei::rg_QuLeiXinXi().name);
    EXPECT_TRUE(settings.rg_ShiFouShuYu(rg_OrvaneNeiCunPeiZhiJiLei::rg_QuLeiXinXi()));
    EXPECT_EQ(0, settings.rg_BaoCunBiaoZhi);
    EXPECT_TRUE(settings.rg_ZuJianJianMingHuanCun.empty());
    EXPECT_TRUE(settings.rg_DangQianJie.empty());
}

TEST(ComponentSettings, ResetEmptiesKeyCacheAndContent) {
    rg_OrvaneMFCZuJianPeiZhiLei settings;
    settings.rg_ZuJianJianMingHuanCun[0x1234] = L"组合框检测到未运行时";
    settings.rg_BaoCunBiaoZhi = 1;
    settings.rg_DangQianJie = L"S";
    settings.rg_XieWenBen(L"k", L"v");
    rg_OrvaneMFCZuJianPeiZhiLei copy;
    ASSERT_TRUE(copy.rg_FuZhiZi(settings));
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(settings));
    EXPECT_EQ(L"v", copy.rg_DuWenBen(L"k", L""));

    settings.rg_ChongZhi();
    EXPECT_TRUE(settings.rg_ZuJianJianMingHuanCun.empty());
    EXPECT_EQ(0, settings.rg_BaoCunBiaoZhi);
    EXPECT_FALSE(settings.rg_PeiZhiXiangCunZai(L"S", L"k"));
}

TEST(ProgramSettings, OneStoreReadyAtStart) {
    EXPECT_STREQ("rg_Orvane_MingLingJi::rg_OrvaneMFCZuJianPeiZhiLei", rg_QuanJuPeiZhi.rg_QuBenLeiXinXi().name);
    EXPECT_EQ(0, rg_QuanJuPeiZhi.rg_BaoCunBiaoZhi);

    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"软件配置.ini");
    ASSERT_TRUE(testsupport::WriteFileBytes(path, settings_test::kMark + settings_test::Le(L"[主界面]\r\n监控=真\r\n")));
    EXPECT_TRUE(rg_QuanJuPeiZhi.rg_CongWenJianJiaZai(path, 0));
    rg_QuanJuPeiZhi.rg_DangQianJie = L"主界面";
    EXPECT_TRUE(rg_QuanJuPeiZhi.rg_DuLuoJiZhi(L"监控"));
    // The instance is global, so entries, path and section are cleared for whatever runs next; the
    // path would otherwise still point into the temporary folder.
    rg_QuanJuPeiZhi.rg_QingKong();
    rg_QuanJuPeiZhi.rg_WenJianLuJing.clear();
    rg_QuanJuPeiZhi.rg_DangQianJie.clear();
}
