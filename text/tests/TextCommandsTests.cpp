/*
 * Checks the general string and array helpers: trimming, removing duplicates, sorting, joining,
 * searching between markers, replacing and number formatting. Some edit their argument, others
 * return a new value, and the duplicate remover does one or the other depending on its join
 * separator. Several also report through reference parameters: the marker search moves the
 * caller's position, and the join can change the caller's separator. The tests therefore check
 * those variables as well as the results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "text/TextCommands.h"

using namespace rg_Orvane_MingLingJi;

TEST(TextCommands, TrimTable) {
    // No-break and ideographic spaces and control codes are trimmed like blanks, but only at the
    // ends.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L" \t\u00A0a b\u3000 \t", L"a b"},
        {L"  \u00A0\u3000", L""},
        {L"", L""},
        {L"x", L"x"},
        {L"\x01z\x1F", L"z"},
    };
    for (const auto& [in, out] : cases) {
        std::wstring text = in;
        rg_ShanShouWeiKong(text);
        EXPECT_EQ(out, text);
    }
}

TEST(TextCommands, DropTwoTable) {
    struct Case {
        const wchar_t* text;
        const wchar_t* prefix;
        const wchar_t* result;
    };
    // An empty prefix drops the first two characters whatever they are. Otherwise the first two
    // characters must equal the whole prefix, so "x" and "xyz" leave the text alone, while the
    // single "a" matches "a".
    const Case cases[] = {
        {L"ab12", L"", L"12"}, {L"a", L"", L""},       {L"xyabc", L"xy", L"abc"}, {L"xyabc", L"x", L"xyabc"},
        {L"a", L"a", L""},     {L"xyz", L"xyz", L"xyz"}, {L"", L"", L""},          {L"ab", L"AB", L"ab"},
    };
    for (const Case& c : cases) {
        std::wstring text = c.text;
        rg_ShanKaiTouLiangZi(text, c.prefix);
        EXPECT_EQ(c.result, text) << "text " << testing::PrintToString(std::wstring(c.text));
    }
}

TEST(TextCommands, RemoveDuplicatesInPlace) {
    // The key is the part before "=", and the first item with a key stays, so "a=3" goes. An empty
    // join separator means the array itself is edited and nothing is returned.
    CTextArray items = {L"a=1", L"b=2", L"a=3"};
    int32_t kept = 5;
    EXPECT_EQ(L"", rg_WenBenShuZuQuChong(items, L"", L"=", &kept));
    EXPECT_EQ((CTextArray{L"a=1", L"b=2"}), items);
    EXPECT_EQ(7, kept);  // raised, not reset

    CTextArray blanks = {L"", L"", L"=x", L"A", L"a"};
    rg_WenBenShuZuQuChong(blanks, L"", L"=");
    EXPECT_EQ((CTextArray{L"", L"A", L"a"}), blanks);  // "=x" has the empty key too
}

TEST(TextCommands, RemoveDuplicatesJoined) {
    CTextArray items = {L"a=1", L"b=2", L"a=3"};
    // With a join separator the result is returned as text and the array is left untouched.
    EXPECT_EQ(L"a=1,b=2", rg_WenBenShuZuQuChong(items, L",", L"="));
    EXPECT_EQ((CTextArray{L"a=1", L"b=2", L"a=3"}), items);
    // An empty key separator compares whole items.
    CTextArray whole = {L"x", L"x", L"y"};
    EXPECT_EQ(L"x|y", rg_WenBenShuZuQuChong(whole, L"|", L""));
}

TEST(TextCommands, SortableNumber) {
    // Each character is divided by a growing power of the base, so earlier ones weigh more: "ab"
    // is 97 / 256 + 98 / 65536. With true the base is 256 even for characters above 255.
    EXPECT_DOUBLE_EQ(65.0 / 256, rg_WenBenZhuanPaiXuZhi(L"A", true));
    EXPECT_DOUBLE_EQ(20013.0 / 65536, rg_WenBenZhuanPaiXuZhi(L"\u4E2D", false));
    // The left side is about 0.305, so "a" cannot be using 65536 here; 97 / 65536 would be only
    // about 0.0015.
    EXPECT_LT(rg_WenBenZhuanPaiXuZhi(L"\u4E2D", false), rg_WenBenZhuanPaiXuZhi(L"a", false));
    EXPECT_DOUBLE_EQ(20013.0 / 256, rg_WenBenZhuanPaiXuZhi(L"\u4E2D", true));
    EXPECT_DOUBLE_EQ(97.0 / 256 + 98.0 / 65536, rg_WenBenZhuanPaiXuZhi(L"ab", true));
    EXPECT_EQ(0.0, rg_WenBenZhuanPaiXuZhi(L"", true));
    // 256 to the power 5000 is far beyond the range of a double, yet the result must stay finite.
    EXPECT_TRUE(std::isfinite(rg_WenBenZhuanPaiXuZhi(std::wstring(5000, L'z'), true)));
}

TEST(TextCommands, SortLargestKeyFirst) {
    // The key is the last field after splitting, here the file name, so the folders x, y and z
    // play no part.
    CTextArray items = {L"c:\\x\\b.exe", L"c:\\y\\a.exe", L"c:\\z\\c.exe"};
    rg_WenBenShuZuPaiXu(items, L"\\");
    EXPECT_EQ((CTextArray{L"c:\\z\\c.exe", L"c:\\x\\b.exe", L"c:\\y\\a.exe"}), items);

    CTextArray prefixes = {L"1|a", L"2|ab"};
    rg_WenBenShuZuPaiXu(prefixes, L"|");
    EXPECT_EQ((CTextArray{L"2|ab", L"1|a"}), prefixes);

    // Fields are trimmed (not of U+00A0) and empty ones dropped.
    CTextArray fields = {L"b| a |  ", L"a|c|", L"z|\u3000b"};
    rg_WenBenShuZuPaiXu(fields, L"|");
    EXPECT_EQ((CTextArray{L"a|c|", L"z|\u3000b", L"b| a |  "}), fields);

    CTextArray whole = {L"b", L"d", L"a", L"c", L"e"};
    rg_WenBenShuZuPaiXu(whole, L"");
    EXPECT_EQ((CTextArray{L"e", L"d", L"c", L"b", L"a"}), whole);

    CTextArray none;
    rg_WenBenShuZuPaiXu(none, L"\\");
    EXPECT_TRUE(none.empty());
    CTextArray one = {L"only"};
    rg_WenBenShuZuPaiXu(one, L"\\");
    EXPECT_EQ(CTextArray{L"only"}, one);
}

TEST(TextCommands, JoinTable) {
    const CTextArray items = {L"a", L"", L"b"};
    const CTextArray noChoices;
    std::wstring separator = L",";
    // An empty item is skipped along with its separator unless the first flag is true.
    EXPECT_EQ(L"a,b", rg_HeBingWenBenShuZu(items, separator, false, false, false, noChoices, L"", L""));
    EXPECT_EQ(L"a,,b", rg_HeBingWenBenShuZu(items, separator, true, false, false, noChoices, L"", L""));
    // The skipped item still gets its brackets, but no separator before them.
    EXPECT_EQ(L"[a][],[b]", rg_HeBingWenBenShuZu(items, separator, false, false, false, noChoices, L"[", L"]"));
    EXPECT_EQ(L"", rg_HeBingWenBenShuZu(CTextArray{}, separator, true, false, false, noChoices, L"[", L"]"));

    const CTextArray paths = {L"C:\\A\\one.exe", L"  two.txt "};
    // The assignment yields the same string, so ";" also applies to the next call. The second flag
    // reduces a path to its name without extension; the third trims the blanks.
    EXPECT_EQ(L"one;  two", rg_HeBingWenBenShuZu(paths, separator = L";", false, true, false, noChoices, L"", L""));
    EXPECT_EQ(L"one;two", rg_HeBingWenBenShuZu(paths, separator, false, true, true, noChoices, L"", L""));
}

TEST(TextCommands, JoinWithSeparatorChoices) {
    const CTextArray items = {L"a", L"b", L"c", L"d"};
    const CTextArray choices = {L"-", L"+"};
    std::wstring separator = L",";
    const std::wstring joined = rg_HeBingWenBenShuZu(items, separator, false, false, false, choices, L"", L"");
    // The call overwrites the caller's separator with one of the choices. Which one is not fixed,
    // so the test accepts either.
    EXPECT_TRUE(separator == L"-" || separator == L"+");
    // Four items and three separators make seven characters, with the separators at the odd
    // indexes.
    ASSERT_EQ(7u, joined.size());
    for (size_t i = 1; i < joined.size(); i += 2) EXPECT_TRUE(joined[i] == L'-' || joined[i] == L'+');
}

TEST(TextCommands, BetweenMarkers) {
    const std::wstring source = L"x[B]y[/b]z";
    int32_t position = 0;
    CIntArray lefts;
    EXPECT_EQ(L"y", rg_QuZhongJianWenBen(source, L"[b]", L"[/B]", position, &lefts));
    // The position ends just past the closing marker, ready for the next search, and the list
    // receives the index of the opening marker, 1. Markers match in any letter case.
    EXPECT_EQ(9, position);
    EXPECT_EQ(CIntArray{1}, lefts);
    EXPECT_EQ(L"", rg_QuZhongJianWenBen(source, L"[b]", L"[/B]", position, &lefts));
    // -2 means nothing was found, and the list gains no entry.
    EXPECT_EQ(-2, position);
    EXPECT_EQ(CIntArray{1}, lefts);

    // An empty left marker takes the text from its beginning, ignoring the start position 7.
    position = 7;
    EXPECT_EQ(L"x", rg_QuZhongJianWenBen(source, L"", L"[b]", position));
    EXPECT_EQ(4, position);
    position = 0;
    EXPECT_EQ(L"y[/b]z", rg_QuZhongJianWenBen(source, L"[b]", L"", position));
    // An empty right marker runs to the end, so the position becomes the text length.
    EXPECT_EQ(10, position);
    position = -5;
    EXPECT_EQ(L"y", rg_QuZhongJianWenBen(source, L"[B]", L"[/b]", position));
    position = 11;
    EXPECT_EQ(L"", rg_QuZhongJianWenBen(source, L"z", L"", position));
    EXPECT_EQ(-2, position);
    position = 0;
    EXPECT_EQ(L"", rg_QuZhongJianWenBen(source, L"[b]", L"[/i]", position));
    EXPECT_EQ(-2, position);
    position = 0;
    // The markers are adjacent, so the text is empty although the search succeeded. Only the
    // position tells this from a failure.
    EXPECT_EQ(L"", rg_QuZhongJianWenBen(L"ab", L"a", L"b", position));
    EXPECT_EQ(2, position);
}

TEST(TextCommands, ReplaceTable) {
    struct Case {
        const wchar_t* source;
        const wchar_t* sought;
        const wchar_t* replacement;
        int32_t start;
        int32_t count;
        const wchar_t* result;
    };
    // Replaced text is not searched again, so "aa" with "a" to "aa" ends at four characters. A
    // count of -1 means no limit and 0 replaces nothing; a negative start counts as 0, and text
    // before the start is kept. The last result is written as two literals because "\x1E2" would
    // be read as one escape.
    const Case cases[] = {
        {L"aaaa", L"aa", L"a", 0, -1, L"aa"},  {L"aaaa", L"aa", L"a", 0, 1, L"aaa"},
        {L"aaaa", L"aa", L"a", 3, -1, L"aaaa"}, {L"aaaa", L"aa", L"a", 4, -1, L"aaaa"},
        {L"aaaa", L"aa", L"a", 9, -1, L"aaaa"}, {L"aaaa", L"", L"a", 0, -1, L"aaaa"},
        {L"aa", L"a", L"aa", 0, -1, L"aaaa"},   {L"abab", L"ab", L"", -3, -1, L""},
        {L"abab", L"ab", L"x", 1, -1, L"abx"},   {L"a", L"abc", L"x", 0, -1, L"a"},
        {L"Ab", L"ab", L"x", 0, -1, L"Ab"},     {L"aaaa", L"a", L"b", 0, 0, L"aaaa"},
        {L"1\r\n2\r\n", L"\r\n", L"\x1E", 0, -1, L"1\x1E" L"2\x1E"},
    };
    for (const Case& c : cases) {
        const std::wstring source = c.source;
        EXPECT_EQ(c.result, rg_ZiWenBenTiHuan(source, c.sought, c.replacement, c.start, c.count))
            << "case " << (&c - cases);
        EXPECT_EQ(c.source, source);
    }
}

TEST(TextCommands, IntegerArrayCount) {
    // Growing fills with zeros, shrinking cuts from the end, and a negative count empties the
    // array.
    const std::pair<int32_t, CIntArray> cases[] = {
        {3, {5, 6, 0}}, {1, {5}}, {0, {}}, {-1, {}}, {2, {5, 6}},
    };
    for (const auto& [count, expected] : cases) {
        CIntArray values = {5, 6};
        rg_ZhiZhengShuShuZuChengYuanShu(values, count);
        EXPECT_EQ(expected, values) << "count " << count;
    }
}

TEST(TextCommands, LogicalAndLeadingZeros) {
    EXPECT_EQ(L"1", rg_LuoJiZhuanWenBen(true));
    EXPECT_EQ(L"0", rg_LuoJiZhuanWenBen(false));
    EXPECT_EQ(L"007", rg_ZhengShuBuLing(7, 3));
    EXPECT_EQ(L"000", rg_ZhengShuBuLing(0, 3));
    // The width is a minimum: longer numbers are not cut.
    EXPECT_EQ(L"12345", rg_ZhengShuBuLing(12345, 3));
    EXPECT_EQ(L"42", rg_ZhengShuBuLing(42, 0));
    EXPECT_EQ(L"0010", rg_ZhengShuBuLing(10, 4));
    EXPECT_EQ(L"2147483647", rg_ZhengShuBuLing(2147483647, 10));
}
