/*
 * Checks how combo list text becomes items, from the whole text down to a single number field. The
 * main table runs ReadListText and compares both the items and the separator left in force
 * afterwards. The later tests call PairListText, ReadListNumber and ReadListItem directly, so a
 * failure there points at a smaller step of the same work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/combo/ComboListText.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

// The members stand in the order of the fields in a list line, so name|12|3|4|5 is written
// {L"name", 12, 3, 4, 5}. Missing fields give 0 for the value, -1 for the spare number and 0 for
// the state.
struct ExpectedItem {
    std::wstring text;
    int32_t value;
    int32_t picture;
    int32_t spare;
    int32_t state;
};

// Copies the items into plain values, for which this namespace supplies the equality and printing
// that EXPECT_EQ needs on a vector.
std::vector<ExpectedItem> Read(const CObjectArray<rg_OrvaneXiangMu>& items) {
    std::vector<ExpectedItem> read;
    for (int i = 0; i < items.Count(); ++i)
        read.push_back({items[i].rg_WenBen, items[i].rg_ShuZhi, items[i].rg_TuPianXuHao, items[i].rg_BeiYongZhi,
                        items[i].rg_ZhuangTai});
    return read;
}

// Each member has to take part here: one left out could be parsed wrongly without failing a case.
bool operator==(const ExpectedItem& a, const ExpectedItem& b) {
    return a.text == b.text && a.value == b.value && a.picture == b.picture && a.spare == b.spare &&
           a.state == b.state;
}

// A wide string cannot be written to a narrow stream as text, so it goes through PrintToString
// first.
void PrintTo(const ExpectedItem& item, std::ostream* os) {
    *os << "{\"" << testing::PrintToString(item.text) << "\", " << item.value << ", " << item.picture << ", "
        << item.spare << ", " << item.state << "}";
}

struct ListCase {
    // Becomes part of the test's name, so it must be unique in the table and made of characters
    // that googletest accepts in names.
    const char* name;
    std::wstring text;
    // Passed in as the separator in force; separatorAfter is what the same variable must hold when
    // the call returns.
    std::wstring separatorBefore;
    // Decides what an empty or missing picture field gives: 0 when true, -1 when false.
    bool emptyPictureIsZero;
    std::vector<ExpectedItem> items;
    std::wstring separatorAfter;
};

// The line ends decide how a text is cut. With CR LF, each line is an item. With LF but no CR LF,
// the pieces are taken in pairs as name and value, and a lone CR cuts as well. With neither, the
// whole text is one line, even if it contains a lone CR.
class ComboListText : public testing::TestWithParam<ListCase> {};

TEST_P(ComboListText, GivesTheItemsAndSeparator) {
    const ListCase& c = GetParam();
    std::wstring separator = c.separatorBefore;
    CObjectArray<rg_OrvaneXiangMu> items;
    // Whatever was there before is replaced.
    items.Add(rg_OrvaneXiangMu{});
    // The separator is both input and output: a header on the first line replaces it, and without
    // one it must come back unchanged.
    ReadListText(c.text, separator, c.emptyPictureIsZero, items);
    EXPECT_EQ(Read(items), c.items);
    EXPECT_EQ(separator, c.separatorAfter);
}

// Held as a std::wstring so that the table can join it to literals with +.
const std::wstring kHeader = kListSeparatorMarker;

// In EveryMarkerOfTheHeaderIsRemoved the first line loses both markers and leaves "::;" as the
// separator, so "x::;7" splits into x and 7. In LoneCrAmongLfsCutsToo the pieces a, b, c, d pair
// up as a with b and c with d, and the values b and d hold no digits and read as 0. {124} stands
// for a bar inside the text field only; the line is split before it is replaced, otherwise
// "x{124}y|5" would give three fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComboListText,
    testing::Values(
        ListCase{"DelayChooser",
                 L"立即运行\r\n等待2秒再检测运行\r\n等待5秒再检测运行\r\n等待10秒再检测运行",
                 L"|",
                 true,
                 {{L"立即运行", 0, 0, -1, 0},
                  {L"等待2秒再检测运行", 0, 0, -1, 0},
                  {L"等待5秒再检测运行", 0, 0, -1, 0},
                  {L"等待10秒再检测运行", 0, 0, -1, 0}},
                 L"|"},
        ListCase{"TrailingCrLfGivesAnEmptyLastItem", L"a\r\nb\r\n", L"|", true,
                 {{L"a", 0, 0, -1, 0}, {L"b", 0, 0, -1, 0}, {L"", 0, 0, -1, 0}}, L"|"},
        ListCase{"EmptyLinesAreItems", L"a\r\n\r\nb", L"|", true,
                 {{L"a", 0, 0, -1, 0}, {L"", 0, 0, -1, 0}, {L"b", 0, 0, -1, 0}}, L"|"},
        ListCase{"EmptyTextHasNoItems", L"", L"|", true, {}, L"|"},
        ListCase{"AllFields", L"name|12|3|4|5", L"|", true, {{L"name", 12, 3, 4, 5}}, L"|"},
        ListCase{"HeaderSetsTheSeparator", kHeader + L"#\r\na#1\r\nb#2", L"|", true,
                 {{L"a", 1, 0, -1, 0}, {L"b", 2, 0, -1, 0}}, L"#"},
        ListCase{"HeaderAloneSetsAnEmptySeparator", kHeader + L"\r\na|1", L"|", true, {{L"a|1", 0, 0, -1, 0}},
                 L""},
        ListCase{"EveryMarkerOfTheHeaderIsRemoved", kHeader + L"::" + kHeader + L";\r\nx::;7", L"|", true,
                 {{L"x", 7, 0, -1, 0}}, L"::;"},
        ListCase{"AHeaderOnALaterLineIsAnItem", L"a|1\r\n" + kHeader + L"#|9", L"|", true,
                 {{L"a", 1, 0, -1, 0}, {kHeader + L"#", 9, 0, -1, 0}}, L"|"},
        ListCase{"AnEarlierHeaderStaysInForce", L"a#1|x\r\nb", L"#", true,
                 {{L"a", 1, 0, -1, 0}, {L"b", 0, 0, -1, 0}}, L"#"},
        ListCase{"HeaderNotAtTheLineStart", L" " + kHeader + L"#\r\na", L"|", true,
                 {{L" " + kHeader + L"#", 0, 0, -1, 0}, {L"a", 0, 0, -1, 0}}, L"|"},
        ListCase{"EscapedBarWithTheDefaultSeparator", L"x{124}y|5", L"|", true, {{L"x|y", 5, 0, -1, 0}}, L"|"},
        ListCase{"EscapedBarWithAnotherSeparator", L"a{124}{124}b#3", L"#", true, {{L"a||b", 3, 0, -1, 0}},
                 L"#"},
        ListCase{"OnlyTheTextFieldIsUnescaped", L"a|{124}", L"|", true, {{L"a", 0, 0, -1, 0}}, L"|"},
        ListCase{"MissingFieldsAreEmpty", L"only", L"|", false, {{L"only", 0, -1, -1, 0}}, L"|"},
        ListCase{"SevenFieldsUseTheFirstFive", L"t|1|2|3|4|5|6", L"|", true, {{L"t", 1, 2, 3, 4}}, L"|"},
        ListCase{"EmptyFieldsInTheMiddle", L"t||||9", L"|", false, {{L"t", 0, -1, -1, 9}}, L"|"},
        ListCase{"FieldsAreNotTrimmed", L" t |1", L"|", true, {{L" t ", 1, 0, -1, 0}}, L"|"},
        ListCase{"ALongerSeparatorIsOneWhole", L"a::1:2::3", L"::", true, {{L"a", 1, 3, -1, 0}}, L"::"},
        ListCase{"AnEmptySeparatorKeepsTheLineWhole", L"a|1|2", L"", true, {{L"a|1|2", 0, 0, -1, 0}}, L""},
        ListCase{"LfPairsNameAndValue", L"n1\n5\nn2\n-7", L"|", true, {{L"n1", 5, 0, -1, 0}, {L"n2", -7, 0, -1, 0}},
                 L"|"},
        ListCase{"LfPairsDropAnOddLastPiece", L"a\nb\nc", L"|", true, {{L"a", 0, 0, -1, 0}}, L"|"},
        ListCase{"LfPairsUseTheCurrentSeparator", L"a\n4", L"#", true, {{L"a", 4, 0, -1, 0}}, L"#"},
        ListCase{"LoneCrAmongLfsCutsToo", L"a\rb\nc\nd", L"|", true, {{L"a", 0, 0, -1, 0}, {L"c", 0, 0, -1, 0}},
                 L"|"},
        ListCase{"NeitherLineEndIsOneLine", L"a\rb|3", L"|", true, {{L"a\rb", 3, 0, -1, 0}}, L"|"}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(ComboListTextPairs, PairConversionKeepsEmptyPieces) {
    // The pieces are a, "", b and c, so the first pair has an empty value and still keeps its
    // separator.
    EXPECT_EQ(PairListText(L"a\n\nb\nc", L"|"), L"a|\r\nb|c");
    EXPECT_EQ(PairListText(L"a\nb\n", L"|"), L"a|b");  // the last, empty piece is odd
    EXPECT_EQ(PairListText(L"a\r\n", L"|"), L"a|");  // CR and LF each cut: a, "", ""
    // A single piece has no partner and yields nothing, so ReadListText cannot send a text without
    // line ends through here: "only" has to give one item.
    EXPECT_EQ(PairListText(L"a", L"|"), L"");
    EXPECT_EQ(PairListText(L"", L"|"), L"");
    EXPECT_EQ(PairListText(L"n\nv", L"::"), L"n::v");
}

struct NumberCase {
    std::wstring field;
    int32_t value;
};

class ComboListNumber : public testing::TestWithParam<NumberCase> {};

// Leading white space is skipped, one sign may follow, and digits are read up to the first other
// character. No digits at all gives 0.
TEST_P(ComboListNumber, ReadsAsTheCLibraryDoes) { EXPECT_EQ(ReadListNumber(GetParam().field), GetParam().value); }

// Numbers out of range stop at the limits of int32_t instead of wrapping: 2147483648 gives
// 2147483647. "0x1F" gives 0 because reading is decimal and ends at the x. The lowest value is
// written as -2147483647 - 1 since 2147483648 by itself does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, ComboListNumber,
                         testing::Values(NumberCase{L"12", 12}, NumberCase{L" 12abc", 12}, NumberCase{L"abc", 0},
                                         NumberCase{L"", 0}, NumberCase{L"   ", 0}, NumberCase{L"\t\n 7", 7},
                                         NumberCase{L"-15", -15}, NumberCase{L"+8", 8}, NumberCase{L"- 8", 0},
                                         NumberCase{L"+-8", 0}, NumberCase{L"3.9", 3}, NumberCase{L"0x1F", 0},
                                         NumberCase{L"007", 7}, NumberCase{L"2147483647", 2147483647},
                                         NumberCase{L"2147483648", 2147483647},
                                         NumberCase{L"-2147483648", -2147483647 - 1},
                                         NumberCase{L"-2147483649", -2147483647 - 1},
                                         NumberCase{L"99999999999999999999999", 2147483647},
                                         NumberCase{L"-99999999999999999999999", -2147483647 - 1}));

TEST(ComboListTextItem, EmptyPictureFieldFollowsTheSwitch) {
    // The third field is present but empty, which counts the same as a missing one.
    EXPECT_EQ(ReadListItem(L"a|1||", L"|", true).rg_TuPianXuHao, 0);
    EXPECT_EQ(ReadListItem(L"a|1||", L"|", false).rg_TuPianXuHao, -1);
    // A field that is there but holds no digits is a number, 0, either way.
    EXPECT_EQ(ReadListItem(L"a|1| |", L"|", false).rg_TuPianXuHao, 0);
    EXPECT_EQ(ReadListItem(L"a|1|x", L"|", false).rg_TuPianXuHao, 0);
    // The spare number is -1 only for an empty field.
    EXPECT_EQ(ReadListItem(L"a|1|2|0", L"|", true).rg_BeiYongZhi, 0);
    EXPECT_EQ(ReadListItem(L"a|1|2|", L"|", true).rg_BeiYongZhi, -1);
}

TEST(ComboListTextItem, CopyAndEqualityCoverEveryMember) {
    rg_OrvaneXiangMu item = ReadListItem(L"t|1|2|3|4", L"|", true);
    rg_OrvaneXiangMu copy;
    ASSERT_TRUE(copy.rg_FuZhiZi(item));
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(item));
    // Each round starts from an equal copy and changes one member to a value that differs from t,
    // 1, 2, 3 or 4, so an equality that skips a member fails under that member's number. A new
    // member needs its own case and a higher loop bound.
    for (int member = 0; member < 5; ++member) {
        rg_OrvaneXiangMu other;
        other.rg_FuZhi(item);
        switch (member) {
            case 0: other.rg_WenBen = L"T"; break;
            case 1: other.rg_ShuZhi = 9; break;
            case 2: other.rg_TuPianXuHao = 9; break;
            case 3: other.rg_BeiYongZhi = 9; break;
            default: other.rg_ZhuangTai = 9; break;
        }
        EXPECT_FALSE(other.rg_ShiFouXiangDeng(item)) << "member " << member;
    }
    // Compares the characters, not the pointers; the name includes the namespace.
    EXPECT_STREQ(rg_OrvaneXiangMu::rg_QuLeiXinXi().name, "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneXiangMu");
    EXPECT_TRUE(ReadListItem(L"[-]", L"|", true).IsSeparatorRow());
    // Only the exact text [-] makes a separator row, with no trimming.
    EXPECT_FALSE(ReadListItem(L"[-] ", L"|", true).IsSeparatorRow());
}

}  // namespace
