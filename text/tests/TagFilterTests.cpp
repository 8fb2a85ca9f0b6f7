/*
 * Covers text clean-up: removing tags, reading a tag's name, unifying line ends, taking a plain
 * caption line, and tidying ranges. Most of these functions change their arguments in place, so
 * the tests pass copies of the table data; the caption function returns a new string. The tag
 * filter first cuts whole blocks, opening to closing tag, and then runs a tag pass over what is
 * left. Ranges are held as parallel arrays of starts and lengths that must stay in step.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/CaptionText.h"
#include "text/LineEnds.h"
#include "text/Ranges.h"
#include "text/TagFilter.h"

using namespace rg_Orvane_MingLingJi;

namespace {

// The lists are comma-separated tag names with blanks around them ignored. The value "-1" as
// remove list turns off the tag pass, which leaves the block list to be tested alone.
struct FilterCase {
    std::wstring text;
    std::wstring removeList;
    std::wstring keepList;
    std::wstring blockList;
    std::wstring replacement;
    std::wstring expected;
};

TEST(TagFilter, RemoveKeepAndBlockLists) {
    // List names match by exact case in the tag pass, but blocks ignore case. A block opens on the
    // start of a tag name, so "b" also opens at "<br>", and an unclosed block stays. With all
    // lists empty, "a<script>x</script><b>y" and replacement "<i>" first become "a<i><b>y"; the
    // two adjacent tags then merge and are replaced once, giving "a<i>y". A list of only blanks
    // and commas is not the same as an empty one: as a remove list it removes nothing.
    const FilterCase cases[] = {
        // every tag goes when all lists are empty
        {L"a<b>c</b>d", L"", L"", L"", L"", L"acd"},
        {L"<B>x</B>", L"", L"", L"", L"", L"x"},
        {L"1<2 and 3>2", L"", L"", L"", L"", L"12"},
        {L"x < y", L"", L"", L"", L"", L"x < y"},
        {L"", L"", L"", L"", L"", L""},
        // remove list
        {L"<b>x</b><i>y</i>", L"b", L"", L"", L"", L"x<i>y</i>"},
        {L"<b>x</b><i>y</i>", L"B", L"", L"", L"", L"<b>x</b><i>y</i>"},
        {L"<b>x</b><i>y</i>", L" , ", L"", L"", L"", L"<b>x</b><i>y</i>"},
        {L"<b>x</b><i>y</i>", L" b ,\x3000i", L"", L"", L"", L"xy"},
        {L"<a href=x>t</a><br/>", L"a,br", L"", L"", L"", L"t"},
        // keep list
        {L"<b>x</b><i>y</i>", L"", L" , ", L"", L"", L"xy"},
        {L"<b>x</b><u>y</u>", L"", L"b,i", L"", L"", L"<b>x</b>y"},
        // remove list wins over keep list
        {L"<b>x</b><u>y</u>", L"u", L"b", L"", L"", L"<b>x</b>y"},
        // block list
        {L"a<script>x<b>y</b></script>b", L"", L"", L"script", L"", L"ab"},
        {L"a<script>x</script><b>b</b>", L"-1", L"", L"script", L"", L"a<b>b</b>"},
        {L"a<SCRIPT>x</Script>b", L"-1", L"", L"script", L"", L"ab"},
        {L"<br>x</b>y", L"-1", L"", L"b", L"", L"y"},
        {L"a<script>x", L"-1", L"", L"script", L"", L"a<script>x"},
        {L"<s>1</s>-<s>2</s>", L"-1", L"", L"s", L"#", L"#-#"},
        {L"<b>x</b>", L"-1", L"", L" , ", L"", L"<b>x</b>"},
        // "-1" skips the tag pass
        {L"<b>x</b>", L"-1", L"", L"", L"", L"<b>x</b>"},
        // replacement once per merged stretch
        {L"<b><i>x</i></b>", L"", L"", L"", L"|", L"|x|"},
        // a replacement holding a tag is seen by the tag pass
        {L"a<script>x</script>b", L"b", L"", L"script", L"<i>", L"a<i>b"},
        {L"a<script>x</script><b>y", L"", L"", L"script", L"<i>", L"a<i>y"},
        {L"a<script>x</script><b>y", L"-1", L"", L"script", L"<i>", L"a<i><b>y"},
        // tags over inner pairs
        {L"<a <b> c>z", L"", L"", L"", L"", L"z"},
        {L"<a <b <c> d> e>", L"", L"", L"", L"", L" e>"},
        {L"<a <b> c", L"", L"", L"", L"", L" c"},
        {L"x<y", L"", L"", L"", L"", L"x<y"},
        {L"<>x", L"", L"", L"", L"", L"x"},
        {L"<>x", L"", L"b", L"", L"", L"x"},
        {L"<>x", L"b", L"", L"", L"", L"<>x"},
    };
    for (const FilterCase& c : cases) {
        std::wstring text = c.text;
        rg_GuoLvBiaoQian(text, c.removeList, c.keepList, c.blockList, c.replacement);
        EXPECT_EQ(text, c.expected) << "text " << testing::PrintToString(c.text) << " remove "
                                    << testing::PrintToString(c.removeList) << " keep "
                                    << testing::PrintToString(c.keepList) << " block "
                                    << testing::PrintToString(c.blockList);
    }
}

// The name is cut out of the tag in place, without brackets or slashes. A space or line end
// finishes it but a tab does not, hence "td\tx". Either bracket may be missing.
TEST(TagFilter, TagNames) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"<a href=x>", L"a"}, {L"</b>", L"b"},        {L"<br/>", L"br"}, {L"<p\r\nclass=x>", L"p"},
        {L"<td\tx>", L"td\tx"}, {L"<>", L""},          {L"b>", L"b"},     {L"<i", L"i"},
    };
    for (const auto& [tag, name] : cases) {
        std::wstring text = tag;
        rg_QuBiaoQianMing(text);
        EXPECT_EQ(text, name) << testing::PrintToString(tag);
    }
}

TEST(TagFilter, FuzzTableKeepsPlainText) {
    // The last entry is built from a counted string because a NUL in a literal would end the text
    // early.
    const std::wstring inputs[] = {L"<", L">", L"<<", L">>", L"<<>>", L"<a<b<c", L"a>b>c", L"</>", L"<\r\n>",
                                   L"<<<>", L"<a>>>", L"<\x3000>", std::wstring(1, L'\0') + L"<b>"};
    for (const std::wstring& input : inputs) {
        for (const wchar_t* block : {L"", L"a", L"b,,c"}) {
            // The prefix holds no bracket, so it must survive whatever malformed tags follow. The
            // block list "b,,c" adds an empty item in the middle.
            std::wstring text = L"keep" + input;
            rg_GuoLvBiaoQian(text, L"", L"", block, L"");
            EXPECT_EQ(text.substr(0, 4), L"keep") << testing::PrintToString(input);
        }
    }
}

TEST(LineEnds, LoneEndsBecomeTheGivenEnd) {
    // In "\r\r\n" the first "\r" stands alone and is replaced, while the pair after it is kept;
    // "\n\r" is two lone ends.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"a\rb", L"a\r\nb"},         {L"a\nb", L"a\r\nb"},     {L"a\r\nb", L"a\r\nb"},
        {L"\r\r\n", L"\r\n\r\n"},     {L"\n\r", L"\r\n\r\n"},   {L"", L""},
        {L"\r", L"\r\n"},             {L"x\n\n", L"x\r\n\r\n"}, {L"plain", L"plain"},
    };
    for (const auto& [input, expected] : cases) {
        std::wstring text = input;
        rg_GuiFanHuanHangFu(text, L"\r\n");
        EXPECT_EQ(text, expected) << testing::PrintToString(input);
    }
    // With another end than "\r\n" it shows that existing pairs are left as they are, not
    // converted to "|".
    std::wstring text = L"a\rb\r\nc\nd";
    rg_GuiFanHuanHangFu(text, L"|");
    EXPECT_EQ(text, L"a|b\r\nc|d");
    text = L"\r\r\n";
    rg_GuiFanHuanHangFu(text, L"<>");
    EXPECT_EQ(text, L"<>\r\n");
}

TEST(CaptionText, FirstNonEmptyPlainLine) {
    // Each line loses its tags and outer blanks before it is judged, so "<b></b>" counts as empty
    // and the search moves on. If no line has text left, the result is empty.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"保持运行的程序列表", L"保持运行的程序列表"},
        {L"\r\n   \r\n<b></b>\r\nHello <b>World</b>", L"Hello World"},
        {L"<b></b>\r\n <i> </i> ", L""},
        {L"", L""},
        {L"  \r\n\t", L""},
        {L"<p>first</p>\rsecond", L"first"},
        {L" \nsecond line\nthird", L"second line"},
        {L"\u00A0 padded \u3000", L"padded"},
    };
    for (const auto& [caption, expected] : cases)
        EXPECT_EQ(rg_QuBiaoQianChunWenBen(caption), expected) << testing::PrintToString(caption);
    const std::wstring caption = L"a\rb";
    EXPECT_EQ(rg_QuBiaoQianChunWenBen(caption), L"a");
    EXPECT_EQ(caption, L"a\rb");
}

struct RangeCase {
    CIntArray starts;
    CIntArray lengths;
    CIntArray expectedStarts;
    CIntArray expectedLengths;
};

// Ranges are sorted by start, the longest is kept among equal starts, and ranges that touch or lie
// inside one another are joined. Starts 0 and 3 with length 3 touch at 3 and become one range of
// 6; starts 0 and 4 leave a gap of one and stay apart.
TEST(Ranges, SortKeepLongestAndMerge) {
    const RangeCase cases[] = {
        {{5, 0, 5}, {2, 3, 4}, {0, 5}, {3, 4}},
        {{0, 3}, {3, 3}, {0}, {6}},
        {{}, {}, {}, {}},
        {{9, 1, 4}, {1, 1, 1}, {1, 4, 9}, {1, 1, 1}},
        {{0, 2}, {10, 3}, {0}, {10}},
        {{0, 4}, {3, 3}, {0, 4}, {3, 3}},
        {{7, 6, 5, 4, 3, 2, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, {0}, {8}},
        {{3, 3, 3}, {1, 5, 2}, {3}, {5}},
    };
    for (const RangeCase& c : cases) {
        CIntArray starts = c.starts;
        CIntArray lengths = c.lengths;
        rg_GuiZhengQuJian(starts, lengths);
        EXPECT_EQ(starts, c.expectedStarts) << testing::PrintToString(c.starts);
        EXPECT_EQ(lengths, c.expectedLengths) << testing::PrintToString(c.starts);
    }
}

TEST(Ranges, ThirdArrayMovesAlong) {
    CIntArray starts = {8, 0, 4, 0};
    CIntArray lengths = {1, 2, 1, 1};
    // Values that belong to the ranges. Of the two ranges at start 0 the longer one wins, so its 0
    // is kept and the 1 goes.
    CIntArray third = {80, 0, 40, 1};
    rg_GuiZhengQuJian(starts, lengths, &third);
    EXPECT_EQ(starts, (CIntArray{0, 4, 8}));
    EXPECT_EQ(lengths, (CIntArray{2, 1, 1}));
    EXPECT_EQ(third, (CIntArray{0, 40, 80}));

    // This function drops the entry whose start is -1 from the arrays and keeps the order of the
    // rest; it does not sort.
    CIntArray s = {2, -1, 1};
    CIntArray l = {1, 1, 1};
    CIntArray t = {20, 0, 10};
    rg_YiChuWuXiaoQuJian(s, l, &t);
    EXPECT_EQ(s, (CIntArray{2, 1}));
    EXPECT_EQ(t, (CIntArray{20, 10}));
}

}  // namespace
