#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <vector>

#include "tests/support/TextBytes.h"
#include "text/Charset.h"
#include "text/CodePageTable.h"

using namespace rg_Orvane_MingLingJi;

namespace {

CByteBuffer Bytes(std::initializer_list<uint8_t> list) {
    const std::vector<uint8_t> v(list);
    return CByteBuffer(v.data(), v.size());
}
// The length comes from the string, so data with a zero byte inside needs a std::string built with
// an explicit count; a bare literal would end at the zero.
CByteBuffer Bytes(const std::string& s) { return CByteBuffer(s.data(), s.size()); }
// Copies the units as they lie in memory, low byte first on Windows and without a terminator,
// which makes it the expected form of UTF-16LE.
CByteBuffer Units(const std::wstring& text) { return CByteBuffer(text.data(), text.size() * sizeof(wchar_t)); }
// A vector gives the assertions an equality test and a readable print of the bytes.
std::vector<uint8_t> Vec(const CByteBuffer& b) { return std::vector<uint8_t>(b.Data(), b.Data() + b.Size()); }

// What the system code page makes of a text, by the platform's own converter.
CByteBuffer SystemBytes(const std::wstring& text) { return Bytes(testsupport::InCodePage(text, CP_ACP)); }

std::wstring SystemText(const CByteBuffer& bytes) {
    return testsupport::FromCodePage(std::string_view(reinterpret_cast<const char*>(bytes.Data()), bytes.Size()),
                                     CP_ACP);
}

// False when the system code page lacks one of the characters, since a substitute or nothing comes
// back in its place. Tests that need exact system bytes ask this first.
bool SystemRoundTrips(const std::wstring& text) { return SystemText(SystemBytes(text)) == text; }

}  // namespace

TEST(CodePageTable, HasThirtyOneDistinctRows) {
    // The set swallows repeated numbers, so the count below is of distinct code pages and not of
    // rows.
    std::set<int32_t> numbers;
    for (const CodePageRow& row : rg_DaiMaYeBiao) numbers.insert(row.number);
    EXPECT_EQ(31u, numbers.size());
}

TEST(CodePageTable, NamesUpperCased) {
    EXPECT_EQ(L"GBK", rg_DaiMaYeZhuanBianMaMing(936));
    EXPECT_EQ(L"UTF-8", rg_DaiMaYeZhuanBianMaMing(65001));
    // Page 1252 goes by the name ISO-8859-1 in the table, so "windows-1252" is a name outside it
    // and is tested further down.
    EXPECT_EQ(L"ISO-8859-1", rg_DaiMaYeZhuanBianMaMing(1252));
    EXPECT_EQ(L"ISO-8859-9", rg_DaiMaYeZhuanBianMaMing(1254));
    EXPECT_EQ(L"SHIFT_JIS", rg_DaiMaYeZhuanBianMaMing(932));
    EXPECT_EQ(L"KS_C_5601-1987", rg_DaiMaYeZhuanBianMaMing(949));
    EXPECT_EQ(L"_AUTODETECT", rg_DaiMaYeZhuanBianMaMing(50932));
    // A number for which the table has no name gives an empty text, as 0 does.
    EXPECT_EQ(L"", rg_DaiMaYeZhuanBianMaMing(54936));
    EXPECT_EQ(L"", rg_DaiMaYeZhuanBianMaMing(0));
}

TEST(Charset, InPlaceConvertersUtf8) {
    // The count of 7 takes in the zero byte and the "zz" behind it, so the test shows that
    // conversion ends at the zero. Converting back therefore yields only the first four bytes.
    CByteBuffer b = Bytes(std::string("a\xE4\xB8\xAD\x00zz", 7));  // a, 中, a zero byte, more
    rg_UTF8ZhuanUTF16(b);
    EXPECT_EQ(Vec(Units(L"a\u4E2D")), Vec(b));
    rg_UTF16ZhuanUTF8(b);
    EXPECT_EQ(Vec(Bytes("a\xE4\xB8\xAD")), Vec(b));

    CByteBuffer zeroFirst = Bytes({0, 0x41});
    rg_UTF8ZhuanUTF16(zeroFirst);
    EXPECT_TRUE(zeroFirst.Empty());
    CByteBuffer empty;
    rg_ANSIZhuanUTF16(empty);
    EXPECT_TRUE(empty.Empty());

    // UTF-16 stops at the first zero unit; an odd last byte is a unit of its own.
    CByteBuffer odd = Bytes({0x41, 0x00, 0x42});
    // The lone 0x42 is read as the unit 0x0042, which is why "B" follows "A".
    rg_UTF16ZhuanUTF8(odd);
    EXPECT_EQ(Vec(Bytes("AB")), Vec(odd));
    CByteBuffer stop = Bytes({0x41, 0x00, 0x00, 0x00, 0x42, 0x00});
    rg_UTF16ZhuanUTF8(stop);
    EXPECT_EQ(Vec(Bytes("A")), Vec(stop));
}

TEST(Charset, InPlaceConvertersFollowSystemCodePage) {
    // Whatever GetACP is under this Wine (1252 without a Unix locale).
    const std::wstring text = L"caf\u00E9 A";
    // Any loss of the accented letter happens here, before the code under test runs, so both
    // directions can be compared exactly on every system code page.
    const CByteBuffer system = SystemBytes(text);
    CByteBuffer b = system;
    rg_ANSIZhuanUTF16(b);
    EXPECT_EQ(Vec(Units(SystemText(system))), Vec(b));
    rg_UTF16ZhuanANSI(b);
    EXPECT_EQ(Vec(system), Vec(b));

    CByteBuffer stop = Bytes(std::string("AB\0CD", 5));
    rg_ANSIZhuanUTF16(stop);
    EXPECT_EQ(Vec(Units(L"AB")), Vec(stop));
}

TEST(Charset, SwapBytes) {
    CByteBuffer three = Bytes({0x41, 0x42, 0x43});
    rg_JiaoHuanZiJieXu(three);
    // The size stays at three: the first pair is swapped, and the byte without a partner comes out
    // as zero.
    EXPECT_EQ((std::vector<uint8_t>{0x42, 0x41, 0x00}), Vec(three));
    CByteBuffer four = Bytes({1, 2, 3, 4});
    rg_JiaoHuanZiJieXu(four);
    EXPECT_EQ((std::vector<uint8_t>{2, 1, 4, 3}), Vec(four));
}

TEST(Charset, Utf8TestTable) {
    // The table pins down a count of byte patterns and not a strict validation. Plain ASCII and a
    // four-byte sequence do not count as UTF-8, while the overlong C0 80 does. One good sequence
    // beside a stray FF is not enough, but two are.
    const std::pair<std::string, bool> cases[] = {
        {"\xC3\xA9", true},          {"\xE9\x41", false},         {"\xF0\x9F\x98\x80", false},
        {"abc", false},              {"", false},                 {"\xE4\xB8\xAD\xE6\x96\x87", true},
        {"a\xC3\xA9\xFF", false},    {"a\xC3\xA9\xC3\xA9\xFF", true}, {"\xC0\x80", true},
        {"\xE4\xB8", false},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(expected, rg_ShiFouUTF8(Bytes(bytes))) << testing::PrintToString(bytes);
}

TEST(Charset, ByteOrderMarks) {
    // Names are matched without regard to letter case, but the hyphen is required: "UTF8" gets no
    // mark, although the converter accepts that spelling as a target.
    EXPECT_EQ((std::vector<uint8_t>{0xEF, 0xBB, 0xBF}), Vec(rg_QuBianMaBOM(L"utf-8")));
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xFE}), Vec(rg_QuBianMaBOM(L"utf-16le")));
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xFE}), Vec(rg_QuBianMaBOM(L"UTF-16")));
    EXPECT_EQ((std::vector<uint8_t>{0xFE, 0xFF}), Vec(rg_QuBianMaBOM(L"UTF-16BE")));
    EXPECT_TRUE(rg_QuBianMaBOM(L"UTF-32").Empty());
    EXPECT_TRUE(rg_QuBianMaBOM(L"UTF8").Empty());
    EXPECT_TRUE(rg_QuBianMaBOM(L"GBK").Empty());
}

TEST(Charset, ListMembership) {
    // List entries are trimmed before the comparison, with U+3000 counted as a blank, and must
    // then match whole and in the same letter case. Each character of the last argument separates
    // on its own, and an empty text is not found even among empty entries.
    EXPECT_TRUE(rg_WenBenZaiLieBiaoZhong(L"GBK", L" GBK |UTF-8", L"|"));
    EXPECT_TRUE(rg_WenBenZaiLieBiaoZhong(L"UTF-8", L"GBK|\u3000UTF-8\u3000", L"|"));
    EXPECT_FALSE(rg_WenBenZaiLieBiaoZhong(L"gbk", L"GBK|UTF-8", L"|"));
    EXPECT_FALSE(rg_WenBenZaiLieBiaoZhong(L"", L"|GBK||", L"|"));
    EXPECT_TRUE(rg_WenBenZaiLieBiaoZhong(L"b", L"a,b;c", L",;"));
    EXPECT_FALSE(rg_WenBenZaiLieBiaoZhong(L"GB", L"GBK", L"|"));
}

TEST(Charset, DetectionTable) {
    // The page name is empty when the system's page is not in the table; detection is then
    // expected to fall back to GBK.
    const std::wstring system = SystemCodePageName().empty() ? L"GBK" : SystemCodePageName();
    struct Case {
        CByteBuffer bytes;
        const wchar_t* defaultName;
        std::wstring name;
        int32_t mark;
    };
    // The rows fix the order of precedence. A mark wins even over a given default name, then the
    // place of the zero bytes tells the UTF-16 byte orders apart (41 00 against 00 41), then comes
    // UTF-8. Only when nothing fits does the default name apply, or the system page if that is
    // empty.
    const Case cases[] = {
        {Bytes({0xEF, 0xBB, 0xBF, 0x41}), L"", L"UTF-8", 3},
        {Bytes({0xEF, 0xBB, 0xBF}), L"X", L"UTF-8", 3},
        {Bytes({0xFF, 0xFE, 0x41, 0x00}), L"", L"UTF-16", 2},
        {Bytes({0xFE, 0xFF, 0x00, 0x41}), L"", L"UTF-16BE", 2},
        {Bytes({0x41, 0x00, 0x42, 0x00}), L"", L"UTF-16", 0},
        {Bytes({0x00, 0x41, 0x00, 0x42}), L"", L"UTF-16BE", 0},
        {Bytes({0x00}), L"", system, 0},
        {Bytes("\xE4\xB8\xAD\xE6\x96\x87"), L"", L"UTF-8", 0},
        {Bytes("plain ascii"), L"", system, 0},
        {Bytes("plain ascii"), L"BIG5", L"BIG5", 0},
        {Bytes("\xD6\xD0\xCE\xC4"), L"", system, 0},  // GBK bytes, not UTF-8
        {CByteBuffer(), L"", system, 0},
    };
    for (const Case& c : cases) {
        // Starting from 7 makes the rows that expect 0 prove that the function writes the mark
        // length itself.
        int32_t mark = 7;
        EXPECT_EQ(c.name, rg_JianCeBianMa(c.bytes, mark, c.defaultName)) << "case " << (&c - cases);
        EXPECT_EQ(c.mark, mark) << "case " << (&c - cases);
    }
}

TEST(Charset, ConvertSameNameOnlyDrops) {
    CByteBuffer b = Bytes({0xEF, 0xBB, 0xBF, 'h', 'i'});
    // Names that differ only in letter case count as the same set, so the three mark bytes are cut
    // off, nothing is converted and the source name keeps its spelling.
    std::wstring source = L"utf-8", target = L"UTF-8";
    rg_ZhuanHuanBianMa(b, source, target, 3, L"");
    EXPECT_EQ(Vec(Bytes("hi")), Vec(b));
    EXPECT_EQ(L"utf-8", source);

    CByteBuffer all = Bytes("abc");
    // Dropping 10 of 3 bytes must leave an empty buffer and not run past its end.
    rg_ZhuanHuanBianMa(all, source, target, 10, L"");
    EXPECT_TRUE(all.Empty());
}

TEST(Charset, ConvertNamesRewrittenInPlace) {
    CByteBuffer b = Bytes("AB");
    // Both names are loose spellings that the call replaces: "ansi" by the system page's name and
    // "utf8" by "UTF-8".
    std::wstring source = L"ansi", target = L"utf8";
    rg_ZhuanHuanBianMa(b, source, target, 0, L"");
    EXPECT_EQ(SystemCodePageName(), source);
    EXPECT_EQ(L"UTF-8", target);
    // Without a name for the system page the source becomes empty, so the bytes are compared only
    // when there is one.
    if (!SystemCodePageName().empty()) {
        EXPECT_EQ(Vec(Bytes("AB")), Vec(b));
    }

    // With a default name given, "Ansi" turns into that name, in its own spelling, instead of the
    // system page.
    std::wstring given = L"Ansi", utf16 = L"UTF-16";
    CByteBuffer c = Bytes("x");
    rg_ZhuanHuanBianMa(c, given, utf16, 0, L"windows-1251");
    EXPECT_EQ(L"windows-1251", given);
}

TEST(Charset, NativeConversionTable) {
    const std::wstring p = SystemCodePageName();
    const std::wstring text = L"Az\u00E9";  // representable in 1252 and in UTF-8
    struct Case {
        std::wstring source;
        CByteBuffer in;
        std::wstring target;
        CByteBuffer out;
    };
    // The big-endian form is made with the swap function, which has its own test above.
    CByteBuffer be = Units(text);
    rg_JiaoHuanZiJieXu(be);
    // UTF-16 and UTF-16LE stand for the same bytes here, so converting between them must change
    // nothing.
    std::vector<Case> cases = {
        {L"UTF-8", Bytes("Az\xC3\xA9"), L"UTF-16", Units(text)},
        {L"UTF-8", Bytes("Az\xC3\xA9"), L"UTF-16LE", Units(text)},
        {L"UTF-8", Bytes("Az\xC3\xA9"), L"UTF-16BE", be},
        {L"UTF-16BE", be, L"UTF-16", Units(text)},
        {L"UTF-16BE", be, L"UTF-8", Bytes("Az\xC3\xA9")},
        {L"UTF-16", Units(text), L"UTF-8", Bytes("Az\xC3\xA9")},
        {L"UTF-16LE", Units(text), L"UTF-16BE", be},
        {L"UTF-16", Units(text), L"UTF-16LE", Units(text)},
        {L"UTF-16LE", Units(text), L"UTF-16", Units(text)},
    };
    // The ANSI rows hold only if the system page has a name and can represent the accented letter;
    // elsewhere they are left out.
    if (!p.empty() && SystemRoundTrips(text)) {
        cases.push_back({L"ANSI", SystemBytes(text), L"UTF-16", Units(text)});
        cases.push_back({L"UTF-16", Units(text), L"ANSI", SystemBytes(text)});
        cases.push_back({L"UTF-8", Bytes("Az\xC3\xA9"), L"ANSI", SystemBytes(text)});
        cases.push_back({L"ANSI", SystemBytes(text), L"UTF-16BE", be});
        cases.push_back({L"UTF-16BE", be, L"ANSI", SystemBytes(text)});
    }
    // The reference is not const because the converter may rewrite both names, while the input
    // bytes are copied first.
    for (Case& c : cases) {
        CByteBuffer bytes = c.in;
        rg_ZhuanHuanBianMa(bytes, c.source, c.target, 0, L"");
        EXPECT_EQ(Vec(c.out), Vec(bytes)) << testing::PrintToString(c.source) << " -> "
                                          << testing::PrintToString(c.target);
    }
}

// Sets beyond the native ones go through the code-page table.
TEST(Charset, NamedConversionsThroughCodePages) {
    CByteBuffer gbk = Bytes("\xD6\xD0\xCE\xC4");  // 中文
    std::wstring source = L"gbk", target = L"UTF-16";
    // On a GBK system this name is the native set and would not exercise the table, so the case
    // runs only elsewhere.
    if (UpperAscii(SystemCodePageName()) != L"GBK") {
        rg_ZhuanHuanBianMa(gbk, source, target, 0, L"");
        EXPECT_EQ(Vec(Units(L"\u4E2D\u6587")), Vec(gbk));
    }

    CByteBuffer utf8 = Bytes("\xEF\xBB\xBF\xD0\x96");  // mark, then Ж
    std::wstring from = L"UTF-8", to = L"windows-1251";
    // The 3 removes the mark, leaving D0 96: 0x10 << 6 plus 0x16 is U+0416, which is C6 in
    // windows-1251.
    rg_ZhuanHuanBianMa(utf8, from, to, 3, L"");
    EXPECT_EQ(Vec(Bytes("\xC6")), Vec(utf8));

    CByteBuffer cyrillic = Bytes("\xC6");
    std::wstring from1251 = L"WINDOWS-1251", toBe = L"UTF-16BE";
    rg_ZhuanHuanBianMa(cyrillic, from1251, toBe, 0, L"");
    EXPECT_EQ((std::vector<uint8_t>{0x04, 0x16}), Vec(cyrillic));

    CByteBuffer big5 = Units(L"\u4E2D");
    std::wstring utf16 = L"UTF-16", toBig5 = L"big5";
    rg_ZhuanHuanBianMa(big5, utf16, toBig5, 0, L"");
    EXPECT_EQ(Vec(Bytes("\xA4\xA4")), Vec(big5));
}

TEST(Charset, UnknownSetGivesNothing) {
    CByteBuffer b = Units(L"abc");
    // Without its hyphen this name is unknown as a source: the bytes are emptied, yet the name is
    // left as it was.
    std::wstring source = L"UTF16", target = L"UTF-16";
    rg_ZhuanHuanBianMa(b, source, target, 0, L"");
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(L"UTF16", source);

    CByteBuffer c = Bytes("abc");
    // A readable source does not help when the target is unknown; the buffer must not keep
    // unconverted bytes.
    std::wstring from = L"UTF-8", to = L"UTF-32";
    rg_ZhuanHuanBianMa(c, from, to, 0, L"");
    EXPECT_TRUE(c.Empty());
}

// Names the code-page table does not hold come through the system's
// character-set database. The bytes are those of the published tables of
// each set (GB 2312, Windows-1252, ASCII, RFC 2152, KS X 1001, ISO 8859-15,
// ISO 8859-1, TIS-620, UTF-16).
TEST(Charset, NamesOutsideTheTableConvertBothWays) {
    struct Case {
        const wchar_t* name;
        std::wstring text;
        CByteBuffer bytes;
    };
    // The sample characters tell similar sets apart: the euro sign is 80 in windows-1252 but A4 in
    // iso-8859-15, and the two "unicode" names differ only in byte order. Two names appear in both
    // letter cases.
    const Case cases[] = {
        {L"gb2312", L"\u4E2D\u6587", Bytes("\xD6\xD0\xCE\xC4")},
        {L"GB2312", L"\u4E2D\u6587", Bytes("\xD6\xD0\xCE\xC4")},
        {L"windows-1252", L"\u20AC\u00E9\u0160", Bytes("\x80\xE9\x8A")},
        {L"us-ascii", L"Az 09~", Bytes("Az 09~")},
        // RFC 2152's example, with the optional "-" that ends the base64 run.
        {L"utf-7", L"A\u2262\u0391.", Bytes("A+ImIDkQ-.")},
        {L"euc-kr", L"\uD55C\uAD6D", Bytes("\xC7\xD1\xB1\xB9")},
        {L"EUC-KR", L"\uD55C\uAD6D", Bytes("\xC7\xD1\xB1\xB9")},
        {L"iso-8859-15", L"\u20AC\u0160\u00E9", Bytes("\xA4\xA6\xE9")},
        {L"latin1", L"\u00E9\u00FF", Bytes("\xE9\xFF")},
        {L"windows-874", L"\u0E01\u0E02", Bytes("\xA1\xA2")},
        {L"unicode", L"A\u4E2D", Bytes({0x41, 0x00, 0x2D, 0x4E})},
        {L"unicodeFFFE", L"A\u4E2D", Bytes({0x00, 0x41, 0x4E, 0x2D})},
    };
    for (const Case& c : cases) {
        // Adds the set's name to failure messages, as the assertions below are shared by all rows.
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        CByteBuffer decoded = c.bytes;
        std::wstring source = c.name, utf16 = L"UTF-16";
        rg_ZhuanHuanBianMa(decoded, source, utf16, 0, L"");
        EXPECT_EQ(Vec(Units(c.text)), Vec(decoded));
        EXPECT_EQ(c.name, source) << "the name is handed on unchanged";

        // The way back starts from UTF-16LE where the first half ended in UTF-16, so both
        // spellings are covered for every set.
        CByteBuffer encoded = Units(c.text);
        std::wstring from = L"UTF-16LE", target = c.name;
        rg_ZhuanHuanBianMa(encoded, from, target, 0, L"");
        EXPECT_EQ(Vec(c.bytes), Vec(encoded));
    }
}

TEST(Charset, NamesOutsideTheTableConvertToEachOtherAndToUtf8) {
    // Neither side is Unicode, so the byte has to pass through U+20AC: 80 becomes A4, and a plain
    // copy would be noticed.
    CByteBuffer euro = Bytes("\x80");
    std::wstring from1252 = L"windows-1252", to885915 = L"iso-8859-15";
    rg_ZhuanHuanBianMa(euro, from1252, to885915, 0, L"");
    EXPECT_EQ(Vec(Bytes("\xA4")), Vec(euro));

    CByteBuffer chinese = Bytes("\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87");  // mark, then 中文 in UTF-8
    std::wstring utf8 = L"utf-8", gb2312 = L"gb2312";
    // The mark must be dropped before converting; otherwise it would be treated as a character of
    // the text.
    rg_ZhuanHuanBianMa(chinese, utf8, gb2312, 3, L"");
    EXPECT_EQ(Vec(Bytes("\xD6\xD0\xCE\xC4")), Vec(chinese));

    CByteBuffer korean = Bytes("\xC7\xD1");
    std::wstring eucKr = L"euc-kr", toUtf8 = L"UTF-8";
    rg_ZhuanHuanBianMa(korean, eucKr, toUtf8, 0, L"");
    // C7 D1 is U+D55C, whose UTF-8 form is ED 95 9C.
    EXPECT_EQ(Vec(Bytes("\xED\x95\x9C")), Vec(korean));
}

// A name the system does not know, or one that could reach another registry
// key, gives nothing, whichever side it is on.
TEST(Charset, NamesTheSystemDoesNotKnowGiveNothing) {
    // Several entries are a known name with something added, such as a trailing blank or a
    // backslash, so they show that a name is neither trimmed nor cut back to its known part.
    const wchar_t* names[] = {
        L"x-no-such-charset", L"UTF16", L"gb2312 ", L"euc-kr\\", L"..\\Charset\\gb2312", L"gb2312\\x",
    };
    for (const wchar_t* name : names) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        CByteBuffer in = Bytes("abc");
        std::wstring source = name, target = L"UTF-16";
        rg_ZhuanHuanBianMa(in, source, target, 0, L"");
        EXPECT_TRUE(in.Empty());

        // The same name is now the target, where the unconverted UTF-16 bytes must not be left
        // behind either.
        CByteBuffer out = Units(L"abc");
        std::wstring from = L"UTF-16", to = name;
        rg_ZhuanHuanBianMa(out, from, to, 0, L"");
        EXPECT_TRUE(out.Empty());
    }
    CByteBuffer embedded = Bytes("abc");
    // The count of 8 keeps the zero and the "x" in the name. Code that read it only up to the zero
    // would see "gb2312", a known set, and convert.
    std::wstring withZero(L"gb2312\0x", 8), target = L"UTF-16";
    rg_ZhuanHuanBianMa(embedded, withZero, target, 0, L"");
    EXPECT_TRUE(embedded.Empty());
}
