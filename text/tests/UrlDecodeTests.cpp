#include <gtest/gtest.h>

#include <string>

#include "text/UrlDecode.h"

using rg_Orvane_MingLingJi::rg_URLJieMa;

namespace {

struct UrlCase {
    std::wstring input;
    std::wstring expected;
};

std::wstring Decoded(std::wstring text) {
    rg_URLJieMa(text);
    return text;
}

TEST(UrlDecode, EscapesAndPlainUnitsMeetInOneUtf8Run) {
    const UrlCase cases[] = {
        {L"a%20b", L"a b"},
        {L"a+b", L"a+b"},
        {L"%E4%B8%AD", L"\u4E2D"},
        {L"%e4%b8%ad", L"\u4E2D"},
        {L"\u4E2D%E6%96%87", L"\u4E2D\u6587"},
        {L"%41%42", L"AB"},
        {L"100%", L"100%"},
        {L"%4", L"%4"},
        {L"%zz", L"%zz"},
        {L"%G1", L"%G1"},
        {L"%%41", L"%A"},
        {L"x%00y", L"x"},
        {L"", L""},
        {L"\u00E9t\u00E9", L"\u00E9t\u00E9"},
        {L"caf%C3%A9", L"caf\u00E9"},
    };
    for (const UrlCase& c : cases) EXPECT_EQ(Decoded(c.input), c.expected) << "input: " << testing::PrintToString(c.input);
}

// Three escaped FF bytes are ordinary bytes: nothing in the decoded run stands
// for "put an unescaped character here".
TEST(UrlDecode, EscapedFfBytesAreNotTakenForAPlaceholder) {
    const std::wstring withChar = Decoded(L"\u4E2D%FF%FF%FF\u6587");
    ASSERT_GE(withChar.size(), 2u);
    EXPECT_EQ(withChar.front(), L'\u4E2D');
    EXPECT_EQ(withChar.back(), L'\u6587');
    // The FF bytes are invalid UTF-8: the converter renders them, the
    // characters on both sides survive in place.
    EXPECT_EQ(withChar.find(L'\u6587'), withChar.size() - 1);
    EXPECT_NE(withChar.find(L'\uFFFD'), std::wstring::npos);

    EXPECT_EQ(Decoded(L"%FF%FF%FFa\u4E2D"), Decoded(L"%FF%FF%FFa") + L"\u4E2D");
}

TEST(UrlDecode, UnescapedSurrogatePairComesBackAsItsCharacter) {
    const std::wstring emoji = L"\U0001F600";  // one pair in UTF-16
    ASSERT_EQ(emoji.size(), 2u);
    EXPECT_EQ(Decoded(emoji), emoji);
    EXPECT_EQ(Decoded(L"a" + emoji + L"%20b"), L"a" + emoji + L" b");
    // The same character escaped as its four UTF-8 bytes.
    EXPECT_EQ(Decoded(L"%F0%9F%98%80"), emoji);
}

TEST(UrlDecode, LoneSurrogateBecomesReplacementCharacter) {
    EXPECT_EQ(Decoded(std::wstring(L"a") + L'\xD83D' + L"b"), L"a\uFFFDb");
    EXPECT_EQ(Decoded(std::wstring(L"a") + L'\xDE00'), L"a\uFFFD");
}

// Arbitrary outside bytes never break the decoder or lose the plain text
// before the first escape.
TEST(UrlDecode, FuzzTableOfMalformedEscapes) {
    const std::wstring inputs[] = {L"%", L"%%", L"%%%", L"%0", L"%0g", L"%g0", L"%C3", L"%C3%", L"%C3%A",
                                   L"%E4%B8", L"%80", L"%FF", L"%00", L"%00%41", L"\uFFFF%41", L"%C0%AF"};
    for (const std::wstring& input : inputs) {
        std::wstring text = L"ok" + input;
        rg_URLJieMa(text);
        EXPECT_EQ(text.substr(0, 2), L"ok") << testing::PrintToString(input);
    }
    EXPECT_EQ(Decoded(L"%"), L"%");
    EXPECT_EQ(Decoded(L"%%%"), L"%%%");
    EXPECT_EQ(Decoded(L"%00%41"), L"");
}

}  // namespace
