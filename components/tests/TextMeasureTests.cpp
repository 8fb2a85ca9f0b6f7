#include <gtest/gtest.h>

#include <string>

#include "components/TextFit.h"
#include "components/TextMeasure.h"
#include "components/TextSizeCache.h"
#include "components/tests/FixedTextExtent.h"
#include "platform/system/Seams.h"
#include "platform/win/WinControl.h"
#include "services/window/PositionRecord.h"
#include "tests/support/ScaleSeams.h"

using namespace rg_Orvane_MingLingJi;

namespace {

// The cache lives as long as the process: every test keys its own
// descriptions or texts so that no test sees another's entries.

TEST(TextMeasureCache, AnEmptyDescriptionBecomesTheDefaultForTheWidthOnly) {
    FixedTextExtent extent;
    CWinControl control;
    std::wstring font;
    EXPECT_EQ(rg_QuWenBenKuanDu(control, L"width key", font), 90);
    EXPECT_EQ(font, L"微软雅黑, 11, 0, 0, 0, 0, 0");

    ASSERT_FALSE(rg_ZiTiChiCunHuanCun.HasFont(L""));
    const std::wstring empty;
    EXPECT_EQ(rg_QuWenBenGaoDu(control, L"height key", empty), 16);
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(rg_ZiTiChiCunHuanCun.HasFont(L""));
}

TEST(TextMeasureCache, MeasuresATextOnceAndStoresWidthAndHeightTogether) {
    FixedTextExtent extent;
    CWinControl control;
    std::wstring font = L"Cache test, 9, 0, 0, 0, 0, 0";
    EXPECT_EQ(rg_QuWenBenKuanDu(control, L"abcW", font), 50);
    EXPECT_EQ(FixedTextExtent::Calls(), 1);
    EXPECT_EQ(rg_QuWenBenKuanDu(control, L"abcW", font), 50);
    // The width's miss stored the height as well.
    EXPECT_EQ(rg_QuWenBenGaoDu(control, L"abcW", font), 16);
    EXPECT_EQ(FixedTextExtent::Calls(), 1);
    // Another description is another key.
    std::wstring other = L"Cache test, 10, 0, 0, 0, 0, 0";
    EXPECT_EQ(rg_QuWenBenGaoDu(control, L"abcW", other), 16);
    EXPECT_EQ(FixedTextExtent::Calls(), 2);
}

TEST(TextMeasureLines, SplitsAtCrLfAndMeasuresAnEmptyLineAsTheIdeograph) {
    FixedTextExtent extent;
    CWinControl control;
    std::wstring font = L"Lines test, 9, 0, 0, 0, 0, 0";
    CTextArray lines{L"left over"};
    CIntArray widths{99};
    CIntArray heights{98};
    int32_t total = -1;
    const int32_t greatest =
        rg_QuDuoHangWenBenChiCun(control, font, lines, widths, heights, total, 4, L"ab\r\n\r\nWWW");
    EXPECT_EQ(greatest, 60);
    EXPECT_EQ(lines, (CTextArray{L"ab", L"", L"WWW"}));
    // Appended to what the caller had; the empty line is '国': 14 by 18.
    EXPECT_EQ(widths, (CIntArray{99, 20, 14, 60}));
    EXPECT_EQ(heights, (CIntArray{98, 16, 18, 16}));
    EXPECT_EQ(total, 16 + 4 + 18 + 4 + 16);
}

TEST(TextMeasureLines, AFinalCrLfAddsNoLine) {
    FixedTextExtent extent;
    CWinControl control;
    std::wstring font = L"Lines test, 9, 0, 0, 0, 0, 0";
    CTextArray lines;
    CIntArray widths, heights;
    int32_t total = 0;
    EXPECT_EQ(rg_QuDuoHangWenBenChiCun(control, font, lines, widths, heights, total, 2, L"abc\r\nd\r\n"), 30);
    EXPECT_EQ(lines, (CTextArray{L"abc", L"d"}));
    EXPECT_EQ(total, 16 + 2 + 16);
}

TEST(TextMeasureLines, AnEmptyTextMeasuresTheCallersLines) {
    FixedTextExtent extent;
    CWinControl control;
    std::wstring font = L"Lines test, 9, 0, 0, 0, 0, 0";
    CTextArray lines{L"W", L"abcd"};
    CIntArray widths, heights;
    int32_t total = 0;
    EXPECT_EQ(rg_QuDuoHangWenBenChiCun(control, font, lines, widths, heights, total, 3, L""), 40);
    EXPECT_EQ(lines, (CTextArray{L"W", L"abcd"}));
    EXPECT_EQ(widths, (CIntArray{20, 40}));
    EXPECT_EQ(total, 16 + 3 + 16);

    CTextArray none;
    widths.clear();
    total = 7;
    EXPECT_EQ(rg_QuDuoHangWenBenChiCun(control, font, none, widths, heights, total, 3, L""), 0);
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(widths.empty());
}

TEST(TextMeasureLines, AnEmptyDescriptionMeasuresEveryLineUnderTheDefault) {
    FixedTextExtent extent;
    CWinControl control;
    std::wstring defaultFont = kDefaultFontText;
    rg_QuWenBenKuanDu(control, L"default one", defaultFont);
    rg_QuWenBenKuanDu(control, L"default two", defaultFont);
    FixedTextExtent::Calls() = 0;

    std::wstring font;
    CTextArray lines;
    CIntArray widths, heights;
    int32_t total = 0;
    rg_QuDuoHangWenBenChiCun(control, font, lines, widths, heights, total, 0, L"default one\r\ndefault two");
    EXPECT_EQ(font, kDefaultFontText);
    // Widths and heights all came from the default description's entries.
    EXPECT_EQ(FixedTextExtent::Calls(), 0);
    EXPECT_EQ(heights, (CIntArray{16, 16}));
}

// The process DPI scale is read again from newly installed seams.
class ScopedDpiScale {
public:
    explicit ScopedDpiScale(double scale) : m_seams(scale), m_scope(m_seams) {}

private:
    testsupport::ScaleSeams m_seams;
    ScopedSeams m_scope;
};

TEST(TextEstimate, MeasuresUpTo5000CodeUnitsAndEstimatesBeyond) {
    FixedTextExtent extent;
    CWinControl control;
    ScopedDpiScale scale(1.0);
    EXPECT_EQ(rg_GuJiWenBenKuanDu(control, std::wstring(5000, L'a'), 9), 50000);
    EXPECT_EQ(FixedTextExtent::Calls(), 1);
    // 5001 bytes at size 9, k = 0.6: 45009 * 0.6 + 2.1 * 5001 = 37507.5.
    EXPECT_EQ(rg_GuJiWenBenKuanDu(control, std::wstring(5001, L'a'), 9), 37507);
    EXPECT_EQ(FixedTextExtent::Calls(), 1) << "a long text was measured";
}

TEST(TextEstimate, TheEstimateFollowsTheDpiScale) {
    FixedTextExtent extent;
    CWinControl control;
    ScopedDpiScale scale(1.5);
    // k = 0.9: 45009 * 0.9 + 3.15 * 5001 = 56261.25.
    EXPECT_EQ(rg_GuJiWenBenKuanDu(control, std::wstring(5001, L'a'), 9), 56261);
    // 6001 bytes at size 11: 66011 * 0.9 + 3.15 * 6001 = 78313.05.
    EXPECT_EQ(rg_GuJiWenBenKuanDu(control, std::wstring(6001, L'b'), 11), 78313);
}

struct FitCase {
    const wchar_t* text;
    int32_t room;
    int32_t dots;  // 0: measured (6 pixels)
    const wchar_t* expected;
    bool shortened;
};

// Worked by hand with the fixed extent (10 a character, 'W' 20, '.' 3).
TEST(TextFit, ShortensToTheRoomWithDots) {
    const FitCase cases[] = {
        // Fits already.
        {L"abc", 30, 0, L"abc", false},
        // Room 55 - 6 = 49: halves to "abcde" (50), "ab" (20) is narrower;
        // growth 2, 3, 4 of 5 code units; "abcd" (40) is the last one.
        {L"abcdefghij", 55, 0, L"abcd..", true},
        // A room narrower than "..".
        {L"abcdef", 5, 0, L"", false},
        {L"abcdef", 5, 6, L"", false},
        // Room 120 - 8 = 112: half (100) is narrower; 2/3 = 12 units (120)
        // reaches it; one step back to 11 units (110).
        {L"abcdefghijklmnopqrst", 120, 8, L"abcdefghijk..", true},
        // The half is exactly the room left: 80 wide, room 46 - 6 = 40.
        {L"abcdefgh", 46, 0, L"abcd..", true},
        // Room 96 - 6 = 90: 2/3 (80) falls short, 3/4 (90) reaches it.
        {L"abcdefghiWWW", 96, 0, L"abcdefghi..", true},
        // Room 100 - 6 = 94: 2/3 is "abcdefWW" (100); back to "abcdefW" (80).
        {L"abcdefWWWWWW", 100, 0, L"abcdefW..", true},
        // One too-wide character: no growth candidate, the empty half stays.
        {L"W", 10, 0, L"..", true},
        // A negative width of "..": room 50 + 20 holds the 60-wide text.
        {L"abcdef", 50, -20, L"abcdef", false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.text)) << " in " << c.room);
        FixedTextExtent extent;
        CWinControl control;
        std::wstring text = c.text;
        EXPECT_EQ(rg_WenBenShiYingKuanDu(control, text, c.room, c.dots, 9), c.shortened);
        EXPECT_EQ(text, c.expected);
    }
}

struct HeightCase {
    const wchar_t* text;
    int32_t wrap;
    int32_t characterWidth;  // -1: no record
    int32_t lineHeight;
    int32_t expected;
};

TEST(TextEstimate, WrappedHeightCountsRowsOfBytes) {
    const HeightCase cases[] = {
        // q = 12 / 6 = 2, n = 4 bytes: 2 rows of 12.
        {L"abc", 12, -1, 0, 24},
        // The final CR LF adds a line of 3 bytes: 2 + 2 rows.
        {L"abc\r\n", 12, -1, 0, 48},
        // q = 4: n / q = 1 exactly, one row.
        {L"abc", 24, -1, 0, 12},
        {L"", 12, -1, 0, 0},
        // Lines of 2, 1 and 2 bytes at q = 2: a row each.
        {L"a\r\n\r\nb", 12, -1, 0, 36},
        // From the record: q = 30 / 5 = 6, 11 bytes: 2 rows of 20.
        {L"abcdefghij", 30, 5, 20, 40},
        // A character width or line height of 0 takes the default.
        {L"abc", 12, 0, 20, 40},
        {L"abc", 10, 5, 0, 24},
        // A wrap narrower than a character holds one byte a row.
        {L"abc", 3, -1, 0, 48},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.text)) << " at " << c.wrap);
        if (c.characterWidth < 0) {
            EXPECT_EQ(rg_GuSuanWenBenGaoDu(c.text, c.wrap), c.expected);
            EXPECT_EQ(rg_GuSuanWenBenGaoDu(c.text, c.wrap, nullptr), c.expected);
        } else {
            rg_OrvaneWeiZhiLei metrics;
            metrics.rg_ZhengShu10 = c.characterWidth;
            metrics.rg_ZhengShu11 = c.lineHeight;
            EXPECT_EQ(rg_GuSuanWenBenGaoDu(c.text, c.wrap, &metrics), c.expected);
        }
    }
}

TEST(TextEstimate, ANullRecordCountsAsOmitted) {
    rg_OrvaneWeiZhiLei metrics = NullObject<rg_OrvaneWeiZhiLei>();
    metrics.rg_ZhengShu10 = 1;
    metrics.rg_ZhengShu11 = 100;
    EXPECT_EQ(rg_GuSuanWenBenGaoDu(L"abc", 12, &metrics), 24);
}

}  // namespace
