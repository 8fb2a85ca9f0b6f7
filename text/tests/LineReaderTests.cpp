/*
 * Exercises a reader that hands out a text line by line. The text is assigned first, then the
 * separator is set, which settles the separator in use, the last index and the start position from
 * that text. Each read returns the part up to the next separator and moves the position past it.
 * Reading is over once the position exceeds the last index, so the order of text, separator, reads
 * matters throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "text/LineReader.h"

using namespace rg_Orvane_MingLingJi;

namespace {

// Reads the way the program's callers do: until the position passes the last index.
std::vector<std::wstring> ReadAll(const std::wstring& text, const std::wstring& separator,
                                  std::wstring* usedSeparator = nullptr) {
    // The text has to be in place before the separator call, because an empty separator is worked
    // out from the text.
    rg_OrvaneDouRuYiHangLei reader;
    reader.rg_WenBen = text;
    reader.rg_ZhiFenGeFu(separator);
    if (usedSeparator) *usedSeparator = reader.rg_FenGeFu;
    std::vector<std::wstring> lines;
    // For empty text the last index is -1, so the loop never runs and the result has no lines. The
    // guard turns a reader that stops advancing into a failed comparison instead of a hang.
    for (int guard = 0; reader.rg_DangQianWeiZhi <= reader.rg_ZuiDaWeiZhi && guard < 1000; ++guard)
        lines.push_back(reader.rg_DuYiHang());
    return lines;
}

// The detected field is the separator the reader holds after the set call, which can differ from
// the one passed in.
struct SplitCase {
    const wchar_t* text;
    const wchar_t* separator;
    const wchar_t* detected;
    std::vector<std::wstring> lines;
};

}  // namespace

TEST(LineReader, SplitTable) {
    // With no separator given, "\r\n" wins if it occurs, so "a\rb\r\nc" keeps its lone "\r" inside
    // the first line; text without line ends gets "\n". A given "\r\n" that does not occur also
    // gives way to "\n", but "AB" stays and matches by exact case. A separator at the very end
    // adds no empty line.
    const SplitCase cases[] = {
        {L"", L"", L"\n", {}},
        {L"a\r\nb\r\n", L"", L"\r\n", {L"a", L"b"}},
        {L"a\r\nb", L"", L"\r\n", {L"a", L"b"}},
        {L"abc", L"", L"\n", {L"abc"}},
        {L"a\n\nb", L"", L"\n", {L"a", L"", L"b"}},
        {L"\n", L"", L"\n", {L""}},
        {L"a\rb\r\nc", L"", L"\r\n", {L"a\rb", L"c"}},
        {L"a\rb\r", L"", L"\r", {L"a", L"b"}},
        {L"x\ny", L"\r\n", L"\n", {L"x", L"y"}},
        {L"x||y||", L"||", L"||", {L"x", L"y"}},
        {L"xaby", L"AB", L"AB", {L"xaby"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        std::wstring used;
        EXPECT_EQ(c.lines, ReadAll(c.text, c.separator, &used));
        EXPECT_EQ(c.detected, used);
    }
}

TEST(LineReader, MembersAfterSetAndReads) {
    rg_OrvaneDouRuYiHangLei reader;
    reader.rg_WenBen = L"a\r\nb\r\n";
    // A stale position, to show that setting the separator moves it back to 0.
    reader.rg_DangQianWeiZhi = 4;
    reader.rg_ZhiFenGeFu(L"");
    EXPECT_EQ(0, reader.rg_DangQianWeiZhi);
    EXPECT_EQ(5, reader.rg_ZuiDaWeiZhi);
    EXPECT_EQ(2, reader.rg_FenGeFuChangDu);

    std::wstring found = L"untouched";
    EXPECT_EQ(L"a", reader.rg_DuYiHang(&found));
    EXPECT_EQ(L"\r\n", found);
    // The separator starts at index 1 and is two characters long, so the next read begins at 1 + 2
    // = 3.
    EXPECT_EQ(1, reader.rg_HangWeiWeiZhi);
    EXPECT_EQ(3, reader.rg_DangQianWeiZhi);
    EXPECT_EQ(L"b", reader.rg_DuYiHang(&found));
    EXPECT_EQ(6, reader.rg_DangQianWeiZhi);

    // Past the end: empty again and again, nothing changes, found untouched.
    found = L"untouched";
    // A snapshot of the members, compared after the extra reads to prove that they changed none of
    // them.
    const rg_OrvaneDouRuYiHangLei before = reader;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(L"", reader.rg_DuYiHang(&found));
    EXPECT_EQ(L"untouched", found);
    EXPECT_TRUE(reader.rg_XiangDeng(before));
}

// A last line that ends with the text clears the found separator, whereas a read past the end
// leaves it as it was. The line end is then the text length, 3.
TEST(LineReader, LastLineWithoutSeparatorReportsEmptyFound) {
    rg_OrvaneDouRuYiHangLei reader;
    reader.rg_WenBen = L"abc";
    reader.rg_ZhiFenGeFu(L"");
    std::wstring found = L"x";
    EXPECT_EQ(L"abc", reader.rg_DuYiHang(&found));
    EXPECT_EQ(L"", found);
    EXPECT_EQ(3, reader.rg_HangWeiWeiZhi);
}

TEST(LineReader, EmptyTextReadsNothing) {
    rg_OrvaneDouRuYiHangLei reader;
    reader.rg_ZhiFenGeFu(L"");
    EXPECT_EQ(-1, reader.rg_ZuiDaWeiZhi);
    EXPECT_EQ(L"", reader.rg_DuYiHang());
    EXPECT_EQ(0, reader.rg_DangQianWeiZhi);
}

// Without a separator an empty one would match where the reader stands and
// the callers' loop would never end: the rest of the text is one line.
TEST(LineReader, ReadWithoutSeparatorReturnsRestAndEnds) {
    const wchar_t* texts[] = {L"a\r\nb", L"", L"x"};
    for (const wchar_t* text : texts) {
        rg_OrvaneDouRuYiHangLei reader;
        reader.rg_WenBen = text;
        std::wstring found = L"x";
        EXPECT_EQ(text, reader.rg_DuYiHang(&found));
        EXPECT_EQ(L"", found);
        // This is the callers' loop condition reversed, so their loop ends after one read, for
        // empty text too.
        EXPECT_GT(reader.rg_DangQianWeiZhi, reader.rg_ZuiDaWeiZhi);
        EXPECT_EQ(L"", reader.rg_DuYiHang());
    }
    rg_OrvaneDouRuYiHangLei middle;
    middle.rg_WenBen = L"abcdef";
    middle.rg_ZhiFenGeFu(L"");
    // Cleared after the set call, so the last index is valid and only the separator is missing.
    middle.rg_FenGeFu.clear();
    middle.rg_DangQianWeiZhi = 2;
    EXPECT_EQ(L"cdef", middle.rg_DuYiHang());
    EXPECT_GT(middle.rg_DangQianWeiZhi, middle.rg_ZuiDaWeiZhi);
}

TEST(LineReader, ShortenedTextAfterSeparatorDoesNotCrash) {
    rg_OrvaneDouRuYiHangLei reader;
    reader.rg_WenBen = L"long line here";
    reader.rg_ZhiFenGeFu(L"");
    reader.rg_WenBen = L"ab";
    // The last index is still 13 from the old 14-character text, so position 5 passes that limit
    // although the new text has only two characters.
    reader.rg_DangQianWeiZhi = 5;
    EXPECT_EQ(L"", reader.rg_DuYiHang());
}
