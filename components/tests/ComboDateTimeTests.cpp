#include <gtest/gtest.h>

#include <windows.h>

#include "components/combo/ComboDateTime.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

// The current year is passed in, so the expected results do not depend on the clock. It is also
// the upper end of the range in which the year steps.
constexpr int32_t kYear = 2025;

// "2024-05-06 13:45:30": year 0-3, month 5-6, day 8-9, hour 11-12,
// minute 14-15, second 17-18.
DateTimeEntry At(const std::wstring& text, int32_t caret, int32_t digits = 0) {
    DateTimeEntry entry;
    entry.text = text;
    // Equal start and end mean a bare caret, so a later range such as 5 to 7 shows that the step
    // itself selected the field.
    entry.selectionStart = entry.selectionEnd = caret;
    entry.digitCount = digits;
    return entry;
}

const std::wstring kStamp = L"2024-05-06 13:45:30";

// One key press: the text, caret and key going in, then the text and selection expected
// afterwards. The key -1 presses nothing and only selects the field under the caret.
struct StepCase {
    const char* name;
    std::wstring text;
    int32_t caret;
    int32_t key;
    std::wstring result;
    int32_t selectionStart;
    int32_t selectionEnd;
};

class ComboDateTimeStep : public testing::TestWithParam<StepCase> {};

TEST_P(ComboDateTimeStep, ChangesTheFieldUnderTheCaret) {
    const StepCase& c = GetParam();
    // Starts with one digit already typed, so the final check for 0 proves that selecting,
    // stepping and moving to another field each end the typing.
    DateTimeEntry entry = At(c.text, c.caret, 1);
    // The result is 0 only for -1; a real key gives 1.
    EXPECT_EQ(DateTimeInputStep(entry, c.key, kYear), c.key == -1 ? 0 : 1);
    EXPECT_EQ(entry.text, c.result);
    EXPECT_EQ(entry.selectionStart, c.selectionStart);
    EXPECT_EQ(entry.selectionEnd, c.selectionEnd);
    EXPECT_EQ(entry.digitCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComboDateTimeStep,
    testing::Values(StepCase{"SelectMonth", kStamp, 6, -1, kStamp, 5, 7},
                    StepCase{"CaretBeforeTheSeparatorIsInTheYear", kStamp, 4, -1, kStamp, 0, 4},
                    StepCase{"CaretAfterTheSeparatorIsInTheMonth", kStamp, 5, -1, kStamp, 5, 7},
                    StepCase{"SelectSecond", kStamp, 19, -1, kStamp, 17, 19},
                    StepCase{"MonthUp", kStamp, 5, VK_UP, L"2024-06-06 13:45:30", 5, 7},
                    StepCase{"MonthUpWraps", L"2024-12-06 13:45:30", 5, VK_UP, L"2024-01-06 13:45:30", 5, 7},
                    StepCase{"MonthDownWraps", L"2024-01-06 13:45:30", 6, VK_DOWN, L"2024-12-06 13:45:30", 5, 7},
                    StepCase{"DayUpWraps", L"2024-05-31 13:45:30", 9, VK_UP, L"2024-05-01 13:45:30", 8, 10},
                    StepCase{"HourUpWraps", L"2024-05-06 23:45:30", 11, VK_UP, L"2024-05-06 00:45:30", 11, 13},
                    StepCase{"MinuteDownWraps", L"2024-05-06 13:00:30", 14, VK_DOWN, L"2024-05-06 13:59:30", 14, 16},
                    StepCase{"SecondUpWraps", L"2024-05-06 13:45:59", 18, VK_UP, L"2024-05-06 13:45:00", 17, 19},
                    StepCase{"YearDownFromTheBottomGivesThisYear", L"1990/05/06", 2, VK_DOWN, L"2025/05/06", 0, 4},
                    StepCase{"YearUpFromThisYearGives1990", L"2025/05/06", 2, VK_UP, L"1990/05/06", 0, 4},
                    StepCase{"ShortYearIsPadded", L"24-05", 0, VK_DOWN, L"2025-05", 0, 4},
                    StepCase{"LeftSelectsThePreviousField", kStamp, 12, VK_LEFT, kStamp, 8, 10},
                    StepCase{"RightSelectsTheNextField", kStamp, 6, VK_RIGHT, kStamp, 8, 10},
                    StepCase{"DateOnlyText", L"2024/05/06", 9, VK_LEFT, L"2024/05/06", 5, 7}));

TEST(ComboDateTime, EdgeFieldsDoNotMovePastTheEnds) {
    DateTimeEntry entry = At(kStamp, 1, 1);
    EXPECT_EQ(DateTimeInputStep(entry, VK_LEFT, kYear), 1);
    EXPECT_EQ(entry.selectionStart, 1);
    EXPECT_EQ(entry.selectionEnd, 1);
    EXPECT_EQ(entry.digitCount, 1);
    entry = At(kStamp, 18, 1);
    EXPECT_EQ(DateTimeInputStep(entry, VK_RIGHT, kYear), 1);
    EXPECT_EQ(entry.selectionStart, 18);
    EXPECT_EQ(entry.text, kStamp);
}

TEST(ComboDateTime, DigitsTypeIntoTheMonth) {
    DateTimeEntry entry = At(kStamp, 5);
    // The first digit replaces the whole field and is padded to two places, so 05 becomes 01 and
    // not 51.
    ASSERT_EQ(DateTimeInputStep(entry, L'1', kYear), 1);
    EXPECT_EQ(entry.text, L"2024-01-06 13:45:30");
    EXPECT_EQ(entry.digitCount, 1);
    EXPECT_EQ(entry.selectionStart, 5);
    EXPECT_EQ(entry.selectionEnd, 7);
    // The second digit joins the first: 1 and then 2 give 12. Two digits fill a month, so the next
    // one starts afresh.
    ASSERT_EQ(DateTimeInputStep(entry, L'2', kYear), 1);
    EXPECT_EQ(entry.text, L"2024-12-06 13:45:30");
    EXPECT_EQ(entry.digitCount, 0);  // two digits: the count starts again
    ASSERT_EQ(DateTimeInputStep(entry, L'1', kYear), 1);
    EXPECT_EQ(entry.text, L"2024-01-06 13:45:30");
    // 13 is no month: the field stays, the count restarts.
    ASSERT_EQ(DateTimeInputStep(entry, L'3', kYear), 1);
    EXPECT_EQ(entry.text, L"2024-01-06 13:45:30");
    EXPECT_EQ(entry.digitCount, 0);
    // The refused 13 has reset the count, so 5 counts as a first digit and gives 05.
    ASSERT_EQ(DateTimeInputStep(entry, L'5', kYear), 1);
    EXPECT_EQ(entry.text, L"2024-05-06 13:45:30");
    // 0 alone is no month either.
    entry.digitCount = 0;
    // The count was set back to 0 because the 5 above left it at 1; otherwise this 0 would be
    // tried as the second digit of 50.
    ASSERT_EQ(DateTimeInputStep(entry, L'0', kYear), 1);
    EXPECT_EQ(entry.text, L"2024-05-06 13:45:30");
}

TEST(ComboDateTime, DigitsTypeIntoTheYearFourAtATime) {
    DateTimeEntry entry = At(kStamp, 0);
    // Digits enter from the right: 2, 0, 2, 5 give 0002, 0020, 0202 and 2025, and the fifth key
    // starts over with 0001. Values outside the stepping range, such as 0002, are written as they
    // are, since a year could not be typed otherwise.
    const wchar_t* expected[] = {L"0002", L"0020", L"0202", L"2025", L"0001"};
    const wchar_t keys[] = {L'2', L'0', L'2', L'5', L'1'};
    const int32_t counts[] = {1, 2, 3, 0, 1};
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(DateTimeInputStep(entry, keys[i], kYear), 1);
        EXPECT_EQ(entry.text.substr(0, 4), expected[i]) << i;
        EXPECT_EQ(entry.digitCount, counts[i]) << i;
    }
}

TEST(ComboDateTime, AZeroHourIsInRange) {
    DateTimeEntry entry = At(kStamp, 11);
    // Unlike in the month, a 0 is a valid value here: it is written and counted as the first
    // digit, so the 7 after it gives 07.
    ASSERT_EQ(DateTimeInputStep(entry, L'0', kYear), 1);
    EXPECT_EQ(entry.text, L"2024-05-06 00:45:30");
    EXPECT_EQ(entry.digitCount, 1);
    ASSERT_EQ(DateTimeInputStep(entry, L'7', kYear), 1);
    EXPECT_EQ(entry.text, L"2024-05-06 07:45:30");
}

TEST(ComboDateTime, OtherKeysAreConsumedAndChangeNothing) {
    for (int32_t key : {int32_t{'A'}, VK_TAB, VK_DELETE, VK_BACK, VK_RETURN}) {
        DateTimeEntry entry = At(kStamp, 6, 1);
        EXPECT_EQ(DateTimeInputStep(entry, key, kYear), 1) << key;
        EXPECT_EQ(entry.text, kStamp) << key;
        EXPECT_EQ(entry.selectionStart, 6) << key;
        EXPECT_EQ(entry.digitCount, 1) << key;
    }
}

TEST(ComboDateTime, TextsWithoutFieldsChangeNothing) {
    struct Case {
        std::wstring text;
        int32_t caret;
    };
    for (const Case& c : {Case{L"20240506", 2}, Case{L"", 0}, Case{L"1-2-3-4-5-6-7", 12}}) {
        for (int32_t key : {-1, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, int32_t{L'4'}}) {
            DateTimeEntry entry = At(c.text, c.caret);
            EXPECT_EQ(DateTimeInputStep(entry, key, kYear), key == -1 ? 0 : 1);
            EXPECT_EQ(entry.text, c.text);
            EXPECT_EQ(entry.selectionStart, c.caret);
            EXPECT_EQ(entry.selectionEnd, c.caret);
        }
    }
}

TEST(ComboDateTime, TheSixthFieldIsTheLastThatSteps) {
    DateTimeEntry entry = At(L"1-2-3-4-5-6-7", 10);
    EXPECT_EQ(DateTimeInputStep(entry, VK_UP, kYear), 1);
    EXPECT_EQ(entry.text, L"1-2-3-4-5-07-7");
    // Right from the sixth field does not reach the seventh.
    EXPECT_EQ(DateTimeInputStep(entry, VK_RIGHT, kYear), 1);
    EXPECT_EQ(entry.selectionStart, 10);
    EXPECT_EQ(entry.selectionEnd, 12);
}

}  // namespace
