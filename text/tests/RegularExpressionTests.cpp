/*
 * Checks a pattern replacer built on an automation object that is reached through IDispatch.
 * Setting a pattern must come first; replacing then runs it over a text and returns the result.
 * Copies refer to the same object and lock, so a pattern set through one changes the others.
 * Failures show as empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/RegularExpression.h"

using rg_Orvane_MingLingJi::rg_OrvaneZhengZeBiaoDaShiLei;

namespace {

// Without a pattern the result is empty, not the input, and the attempt does not mark the object
// as created.
TEST(RegularExpression, ReplaceBeforePatternIsEmpty) {
    rg_OrvaneZhengZeBiaoDaShiLei regex;
    EXPECT_EQ(regex.rg_TiHuan(L"abc", L"x"), L"");
    EXPECT_FALSE(regex.rg_YiChuangJian);
}

// One replace shows all three settings: "^b" with Multiline finds the start
// of the second line, IgnoreCase matches "B", Global replaces every line.
TEST(RegularExpression, IgnoreCaseMultilineAndGlobalAreOn) {
    rg_OrvaneZhengZeBiaoDaShiLei regex;
    ASSERT_TRUE(regex.rg_ZhiMoShi(L"^b.*$"));
    EXPECT_EQ(regex.rg_TiHuan(L"a1\nB2\nb3\nab4", L"-"), L"a1\n-\n-\nab4");
}

TEST(RegularExpression, SecondPatternReplacesTheFirstOnOneObject) {
    rg_OrvaneZhengZeBiaoDaShiLei regex;
    ASSERT_TRUE(regex.rg_ZhiMoShi(L"a"));
    // A bare pointer used only for the comparison below; the second pattern must reuse this
    // object.
    IDispatch* object = regex.rg_ZhengZeDuiXiang.Get();
    ASSERT_TRUE(regex.rg_ZhiMoShi(L"(\\d+)"));
    EXPECT_EQ(regex.rg_ZhengZeDuiXiang.Get(), object);
    EXPECT_EQ(regex.rg_TiHuan(L"a12b3", L"<$1>"), L"a<12>b<3>");
    EXPECT_EQ(regex.rg_TiHuan(L"", L"x"), L"");
    // No match returns the input unchanged, unlike a failed replace.
    EXPECT_EQ(regex.rg_TiHuan(L"none", L"x"), L"none");
}

TEST(RegularExpression, CopySharesObjectPatternAndLock) {
    rg_OrvaneZhengZeBiaoDaShiLei regex;
    ASSERT_TRUE(regex.rg_ZhiMoShi(L"x"));
    rg_OrvaneZhengZeBiaoDaShiLei copy;
    copy.rg_FuZhi(regex);
    EXPECT_EQ(copy.rg_ZhengZeDuiXiang.Get(), regex.rg_ZhengZeDuiXiang.Get());
    EXPECT_TRUE(copy.rg_Suo.SameLockAs(regex.rg_Suo));
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(regex));
    EXPECT_EQ(copy.rg_TiHuan(L"XxY", L"_"), L"__Y");

    ASSERT_TRUE(copy.rg_ZhiMoShi(L"y"));
    // The original now follows the copy's pattern "y": only the "Y" is replaced.
    EXPECT_EQ(regex.rg_TiHuan(L"XxY", L"_"), L"Xx_");

    auto* clone = static_cast<rg_OrvaneZhengZeBiaoDaShiLei*>(regex.rg_KeLong());
    ASSERT_NE(clone, nullptr);
    // The clone must not be used after this call.
    clone->rg_ShanChu();
    // The original's reference outlives the clone's.
    EXPECT_EQ(regex.rg_TiHuan(L"y", L"z"), L"z");
}

TEST(RegularExpression, BadPatternGivesEmptyText) {
    rg_OrvaneZhengZeBiaoDaShiLei regex;
    // Setting a malformed pattern still succeeds; the error appears only when replacing.
    ASSERT_TRUE(regex.rg_ZhiMoShi(L"(unclosed"));
    EXPECT_EQ(regex.rg_TiHuan(L"unclosed", L"x"), L"");
}

}  // namespace
