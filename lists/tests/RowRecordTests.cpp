/*
 * Pins down the byte layout of a list box row and the calls that read and write it. A row is one
 * buffer: a 26-byte head that ends with the first cell's colours, the first text, then for each
 * further cell a separator, its colours and its text. The tests insert rows through ListBoxRows,
 * read them back by row and column, and in places compare the raw record, so a change of layout
 * shows up here even when reading and writing still agree. The last tests cover the check state
 * byte in the head.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/listbox/ListBoxRows.h"
#include "lists/listbox/RowRecord.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

// Copies the buffer into a vector so that gtest can compare it and print the differing bytes.
std::vector<uint8_t> Bytes(const CByteBuffer& buffer) {
    return std::vector<uint8_t>(buffer.Data(), buffer.Data() + buffer.Size());
}

// The same four bytes are the UTF-16 units 0x0201 and 0x0403 stored low byte first, which is how a
// text can contain a separator.
const std::vector<uint8_t> kSeparator = {0x01, 0x02, 0x03, 0x04};
// The colour field of a cell without colours of its own; its text colour reads back as -1.
const std::vector<uint8_t> kNoColours = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Image 2, check state 1, cells "ab" and "c".
const std::vector<uint8_t> kSmallRow = Join({
    {0x02, 0x00, 0x00, 0x00},                          // image
    {0xFF, 0xFF, 0xFF, 0xFF},                          // image while selected
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // value
    {0x00, 0x01},                                      // bold, check state
    kNoColours,
    {0x61, 0x00, 0x62, 0x00},  // "ab"
    kSeparator,
    kNoColours,
    {0x63, 0x00},  // "c"
});

// Four columns are added before any row, because a cell at or past the column count can be neither
// read nor written.
class RowsWithColumns : public testing::Test {
protected:
    void SetUp() override {
        // Adding a column returns its index, so any result from 0 up means success.
        for (const wchar_t* title : {L"name", L"arguments", L"state", L"path"}) ASSERT_GE(rows.rg_JiaRuLie(title, 100), 0);
    }
    ListBoxRows rows;
};

TEST_F(RowsWithColumns, ASmallRowIsHeadThenCellsWithSeparators) {
    // With a list of cell texts given, the single text "ignored" does not reach the record.
    // Position -1 puts the row at index 0 here, as there are no others.
    ASSERT_EQ(rows.rg_ChaRuBiaoXiang(-1, L"ignored", 2, 1, {L"ab", L"c"}), 0);
    EXPECT_EQ(Bytes(*rows.Record(0)), kSmallRow);
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 0), L"ab");
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 1), L"c");
    EXPECT_EQ(rows.rg_QuBiaoXiangTuPian(0), 2);
    EXPECT_EQ(rows.rg_QuJianChaZhuangTai(0), 1);
    EXPECT_EQ(rows.rg_QuBiaoXiangJiaCu(0), 0);
    EXPECT_EQ(rows.rg_QuDanYuanGeWenBenYanSe(0, 1), -1);
}

TEST_F(RowsWithColumns, SettingACellPastTheLastAddsEmptyCellsBetween) {
    ASSERT_EQ(rows.rg_ChaRuBiaoXiang(-1, L"", 2, 1, {L"ab", L"c"}), 0);
    ASSERT_EQ(rows.rg_ZhiBiaoXiangWenBen(0, 3, L"d"), 1);
    // Cell 2 is stored as a separator and colours with no text, 4 + 8 = 12 bytes, so that cell 3
    // can be found by counting separators.
    EXPECT_EQ(Bytes(*rows.Record(0)), Join({kSmallRow, kSeparator, kNoColours, kSeparator, kNoColours, {0x64, 0x00}}));
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 2), L"");
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 3), L"d");
    EXPECT_EQ(rows.rg_QuDanYuanGeWenBenYanSe(0, 2), -1);
}

TEST_F(RowsWithColumns, SettingACellReplacesOnlyItsText) {
    ASSERT_EQ(rows.rg_ChaRuBiaoXiang(-1, L"", 2, 1, {L"ab", L"c"}), 0);
    ASSERT_EQ(rows.rg_ZhiBiaoXiangWenBen(0, 0, L"运"), 1);
    // The first text starts at byte 26, after a head of 4 + 4 + 8 + 2 + 8 bytes. "ab" fills bytes
    // 26 to 29; the single unit 0x8FD0 takes two bytes, so the rest of the row moves up by two.
    const auto expected = Join({std::vector<uint8_t>(kSmallRow.begin(), kSmallRow.begin() + 26),
                                {0xD0, 0x8F},
                                std::vector<uint8_t>(kSmallRow.begin() + 30, kSmallRow.end())});
    EXPECT_EQ(Bytes(*rows.Record(0)), expected);
    ASSERT_EQ(rows.rg_ZhiBiaoXiangWenBen(0, 1, L""), 1);
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 1), L"");
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 0), L"运");
}

TEST_F(RowsWithColumns, AOneTextRowHasOneCellUntilAFurtherOneIsWritten) {
    ASSERT_EQ(rows.rg_ChaRuBiaoXiang(-1, L"only", -1, 0, {}), 0);
    // The head plus four UTF-16 units for "only".
    EXPECT_EQ(rows.Record(0)->Size(), 26u + 8u);
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 0), L"only");
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 1), L"");
    EXPECT_EQ(rows.rg_QuDanYuanGeWenBenYanSe(0, 1), -1);
    ASSERT_EQ(rows.rg_ZhiBiaoXiangWenBen(0, 2, L"x"), 1);
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 1), L"");
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 2), L"x");
    // Writing cell 2 adds cells 1 and 2 at 12 bytes each, then two bytes for "x": 34 + 24 + 2 =
    // 60.
    EXPECT_EQ(rows.Record(0)->Size(), 26u + 8u + 2u * 12u + 2u);
}

TEST_F(RowsWithColumns, ATextHoldingTheSeparatorSplitsItsCell) {
    // The two escaped units are stored as the bytes 01 02 03 04, exactly those of the separator.
    ASSERT_EQ(rows.rg_ChaRuBiaoXiang(-1, L"", -1, 0, {L"a\x0201\x0403z", L"b"}), 0);
    // "a" ends at the hidden separator; cell 1 then starts with "z" and the
    // real separator as its colours and holds no text, and "b" moves to 2.
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 0), L"a");
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 1), L"");
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 2), L"b");
}

TEST_F(RowsWithColumns, CellsPastTheColumnCountReadEmptyAndAreNotWritten) {
    ListBoxRows two;
    ASSERT_EQ(two.rg_JiaRuLie(L"a", 10), 0);
    ASSERT_EQ(two.rg_JiaRuLie(L"b", 10), 1);
    ASSERT_EQ(two.rg_ChaRuBiaoXiang(-1, L"", -1, 0, {L"x", L"y", L"z"}), 0);
    EXPECT_EQ(two.rg_QuBiaoXiangWenBen(0, 1), L"y");
    EXPECT_EQ(two.rg_QuBiaoXiangWenBen(0, 2), L"");
    EXPECT_EQ(two.rg_QuDanYuanGeWenBenYanSe(0, 2), -1);
    // A copy, so that the three refused writes below can be shown to leave the record untouched.
    const CByteBuffer before = *two.Record(0);
    // Column 2 equals the column count, -1 lies below it and row 1 does not exist; each write
    // answers 0.
    EXPECT_EQ(two.rg_ZhiBiaoXiangWenBen(0, 2, L"w"), 0);
    EXPECT_EQ(two.rg_ZhiBiaoXiangWenBen(0, -1, L"w"), 0);
    EXPECT_EQ(two.rg_ZhiBiaoXiangWenBen(1, 0, L"w"), 0);
    EXPECT_TRUE(two.Record(0)->rg_XiangDeng(before));
}

TEST_F(RowsWithColumns, CellBytesGoToTheGivenBuffer) {
    ASSERT_EQ(rows.rg_ChaRuBiaoXiang(-1, L"", -1, 0, {L"ab", L"c"}), 0);
    // Starts with foreign content to show that the cell's bytes replace it and are not appended.
    // The text is then returned empty, and no terminating zero is stored.
    CByteBuffer bytes(std::string("old").data(), 3);
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 0, &bytes), L"");
    EXPECT_EQ(Bytes(bytes), (std::vector<uint8_t>{0x61, 0x00, 0x62, 0x00}));
}

TEST_F(RowsWithColumns, OutOfRangeRowsGiveTheirNeutralValues) {
    ASSERT_EQ(rows.rg_ChaRuBiaoXiang(-1, L"a", 4, 1, {}), 0);
    // One below the first row, one past the last, and far outside.
    for (int32_t row : {-1, 1, 100}) {
        EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(row, 0), L"");
        EXPECT_EQ(rows.rg_QuBiaoXiangTuPian(row), -1);
        EXPECT_EQ(rows.rg_QuJianChaZhuangTai(row), 0);
        EXPECT_EQ(rows.rg_QuBiaoXiangJiaCu(row), 0);
        EXPECT_EQ(rows.rg_QuDanYuanGeWenBenYanSe(row, 0), -1);
        EXPECT_EQ(rows.rg_ZhiJianChaZhuangTai(row, 1, 0), 0);
        EXPECT_EQ(rows.rg_ShanChuBiaoXiang(row), 0);
    }
    // There is no result to test, so the unchanged picture 4 of row 0 shows that the call did
    // nothing.
    rows.rg_ZhiBiaoXiangTuPian(1, 9);
    EXPECT_EQ(rows.rg_QuBiaoXiangTuPian(0), 4);
    rows.rg_ZhiBiaoXiangTuPian(0, 9);
    EXPECT_EQ(rows.rg_QuBiaoXiangTuPian(0), 9);
}

TEST(ListBoxCheckStates, TheToggleTableOfEachMode) {
    struct Case {
        int32_t mode;
        uint8_t from;
        uint8_t to;
    };
    // From 255 the count runs over the end of the byte and comes back to 0.
    const Case cases[] = {
        {2, 0, 1}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0},              // two states; no box becomes 0
        {3, 0, 1}, {3, 1, 2}, {3, 2, 0}, {3, 3, 0},              // three states
        {1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {1, 3, 4}, {1, 255, 0}, // any other mode counts up
    };
    for (const Case& c : cases) {
        ListBoxRows rows;
        rows.rg_JianChaMoShi = c.mode;
        ASSERT_EQ(rows.rg_JiaRuLie(L"a", 10), 0);
        ASSERT_EQ(rows.rg_ChaRuBiaoXiang(-1, L"r", -1, c.from, {}), 0);
        // State 255 is a request to move to the next state, not a value to store. The same number
        // as a starting state, given on insertion, is stored as it is.
        ASSERT_EQ(rows.rg_ZhiJianChaZhuangTai(0, 255, 1), 1);
        EXPECT_EQ(rows.rg_QuJianChaZhuangTai(0), c.to) << "mode " << c.mode << " from " << int(c.from);
    }
}

TEST(ListBoxCheckStates, AStateOtherThanToggleIsWrittenAsGiven) {
    ListBoxRows rows;
    ASSERT_EQ(rows.rg_ChaRuBiaoXiang(-1, L"r", -1, 0, {}), 0);
    // The 7 is beyond the states of the two- and three-state modes and is still stored; the
    // closing 0 shows that a state can be cleared again.
    for (uint8_t state : {1, 2, 3, 7, 0}) {
        ASSERT_EQ(rows.rg_ZhiJianChaZhuangTai(0, state, 0), 1);
        EXPECT_EQ(rows.rg_QuJianChaZhuangTai(0), state);
        // The check state sits at byte 17: image 4, selected image 4, value 8 and the bold byte
        // come before it.
        EXPECT_EQ(rows.Record(0)->Data()[17], state);
    }
}

}  // namespace
