/*
 * Checks a font description that is written to and read from one comma-separated line: name, size,
 * four flags, angle. Parsing overwrites all seven fields, so missing ones become empty or 0 rather
 * than keeping the defaults. An extra value lives beside them: it is not part of the text, yet
 * copying, comparing and resetting include it.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/FontDescription.h"

using rg_Orvane_MingLingJi::rg_OrvaneZiTiLei1;

namespace {

// Starts from a fresh object, so the extra value is at its default in the returned font.
rg_OrvaneZiTiLei1 Parsed(const std::wstring& text) {
    rg_OrvaneZiTiLei1 font;
    font.rg_CongWenBenJieXi(text);
    return font;
}

TEST(FontDescription, DefaultTextForm) {
    rg_OrvaneZiTiLei1 font;
    EXPECT_EQ(font.rg_QuZiTiWenBen(), L"微软雅黑, 11, 0, 0, 0, 0, 0");
    EXPECT_STREQ(font.rg_QuBenLeiXinXi().name, "rg_Orvane_MingLingJi::rg_OrvaneZiTiLei1");
}

TEST(FontDescription, ParsingTable) {
    struct Case {
        std::wstring input;
        std::wstring name;
        int32_t size, bold, italic, underline, strikeout, angle;
        std::wstring text;
    };
    // Numbers are read up to the first character that does not fit, so "10.5" gives 10 and "+7x"
    // gives 7, and values out of range stop at the int32_t limits. A flag is set by 1, 真 or "true"
    // in the letter cases listed; "yes", "on" and 2 give 0. Fields after the seventh are ignored.
    const Case cases[] = {
        {L"宋体, 12, 1, 0, true, 0, 900", L"宋体", 12, 1, 0, 1, 0, 900, L"宋体, 12, 1, 0, 1, 0, 900"},
        {L"", L"", 0, 0, 0, 0, 0, 0, L", 0, 0, 0, 0, 0, 0"},
        {L"Arial", L"Arial", 0, 0, 0, 0, 0, 0, L"Arial, 0, 0, 0, 0, 0, 0"},
        {L"a,1,1,1,1,1,5,8,9", L"a", 1, 1, 1, 1, 1, 5, L"a, 1, 1, 1, 1, 1, 5"},
        {L"a, 10.5, yes, 2, on, 0, -30", L"a", 10, 0, 0, 0, 0, -30, L"a, 10, 0, 0, 0, 0, -30"},
        {L"a, abc, 真, TRUE,  1 , True, +7x", L"a", 0, 1, 1, 1, 1, 7, L"a, 0, 1, 1, 1, 1, 7"},
        {L"宋体,,12", L"宋体", 0, 0, 0, 0, 0, 0, L"宋体, 0, 0, 0, 0, 0, 0"},
        {L"  Segoe UI\x3000, 9,", L"Segoe UI", 9, 0, 0, 0, 0, 0, L"Segoe UI, 9, 0, 0, 0, 0, 0"},
        {L"a, 99999999999, false, 假, 0, 0, -99999999999", L"a", INT32_MAX, 0, 0, 0, 0, INT32_MIN,
         L"a, 2147483647, 0, 0, 0, 0, -2147483648"},
    };
    for (const Case& c : cases) {
        const rg_OrvaneZiTiLei1 font = Parsed(c.input);
        SCOPED_TRACE(testing::PrintToString(c.input));
        EXPECT_EQ(font.rg_MingCheng, c.name);
        EXPECT_EQ(font.rg_ChiCun, c.size);
        EXPECT_EQ(font.rg_JiaCu, c.bold);
        EXPECT_EQ(font.rg_QingXie, c.italic);
        EXPECT_EQ(font.rg_XiaHuaXian, c.underline);
        EXPECT_EQ(font.rg_ShanChuXian, c.strikeout);
        EXPECT_EQ(font.rg_JiaoDu, c.angle);
        EXPECT_EQ(font.rg_QuZiTiWenBen(), c.text);
    }
}

// Flags set directly are not normalised in the field, only in the text: 5 prints as 1 and -1 as 0.
// Names are written without quoting, so a comma or outer blanks in a name are lost when the text
// is read back.
TEST(FontDescription, DirectFlagsAndNamesThatDoNotRoundTrip) {
    rg_OrvaneZiTiLei1 font;
    font.rg_JiaCu = 5;
    font.rg_XiaHuaXian = -1;
    EXPECT_EQ(font.rg_QuZiTiWenBen(), L"微软雅黑, 11, 1, 0, 1, 0, 0");

    rg_OrvaneZiTiLei1 comma;
    comma.rg_MingCheng = L"A,B";
    const rg_OrvaneZiTiLei1 back = Parsed(comma.rg_QuZiTiWenBen());
    EXPECT_EQ(back.rg_MingCheng, L"A");
    EXPECT_EQ(back.rg_ChiCun, 0);  // "B" took the size's place

    rg_OrvaneZiTiLei1 blanks;
    blanks.rg_MingCheng = L" X ";
    EXPECT_EQ(Parsed(blanks.rg_QuZiTiWenBen()).rg_MingCheng, L"X");
}

TEST(FontDescription, ExtraValueIsKeptCopiedAndCompared) {
    rg_OrvaneZiTiLei1 font;
    font.rg_FuJiaZhi = 42;
    // Parsing after the extra value is set shows that it leaves 42 alone.
    font.rg_CongWenBenJieXi(L"Arial, 9, 1, 0, 0, 0, 0");
    EXPECT_EQ(font.rg_FuJiaZhi, 42);
    EXPECT_EQ(font.rg_QuZiTiWenBen(), L"Arial, 9, 1, 0, 0, 0, 0");

    rg_OrvaneZiTiLei1 other;
    other.rg_CongWenBenJieXi(L"Arial, 9, 1, 0, 0, 0, 0");
    // All seven text fields match here; only the extra values, 42 and 0, differ.
    EXPECT_FALSE(font.rg_ShiFouXiangDeng(other));
    other.rg_FuJiaZhi = 42;
    EXPECT_TRUE(font.rg_ShiFouXiangDeng(other));

    rg_OrvaneZiTiLei1 copy;
    copy.rg_FuZhi(font);
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(font));
    EXPECT_EQ(copy.rg_FuJiaZhi, 42);
    // Reset brings back the default font and also clears the extra value.
    copy.rg_ChongZhi();
    EXPECT_EQ(copy.rg_QuZiTiWenBen(), L"微软雅黑, 11, 0, 0, 0, 0, 0");
    EXPECT_EQ(copy.rg_FuJiaZhi, 0);
}

}  // namespace
