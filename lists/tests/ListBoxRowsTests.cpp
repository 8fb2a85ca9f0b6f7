/*
 * Tests the list's store of rows, columns and pictures without opening a window. A subclass
 * overrides the hooks through which the store asks for painting and notes each call, so a test can
 * check both the data and the exact requests a change makes. The fixtures add columns before rows,
 * because a list that has rows takes no more columns, and then clear the noted requests so that a
 * test sees just its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/listbox/ListBoxRows.h"
#include "lists/tests/ListTestPictures.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

// Holds the arguments of one painting request in the order of the hook. The defaulted comparison
// lets whole lists of requests be compared at once.
struct RowRequest {
    int32_t row, column, updateBars, changedOnly, onlyThisRow;
    bool operator==(const RowRequest&) const = default;
};

// gtest finds this through the argument's namespace and uses it in failure messages. Without it a
// mismatch would show as raw bytes.
void PrintTo(const RowRequest& r, std::ostream* os) {
    *os << "(" << r.row << ", " << r.column << ", " << r.updateBars << ", " << r.changedOnly << ", " << r.onlyThisRow
        << ")";
}

// Records the painting the rows ask for.
class RecordingRows : public ListBoxRows {
public:
    std::vector<RowRequest> requests;
    int columnChanges = 0;
    int pictureChanges = 0;

protected:
    // The base method is not called, so a request is noted and has no other effect.
    void RequestRowPainting(int32_t row, int32_t column, int32_t updateBars, int32_t changedOnly,
                            int32_t onlyThisRow) override {
        requests.push_back({row, column, updateBars, changedOnly, onlyThisRow});
    }
    // These two hooks carry no arguments, so counting the calls is enough.
    void ColumnsChanged() override { ++columnChanges; }
    void PicturesChanged() override { ++pictureChanges; }
};

// Column 0 of each row from top to bottom, which makes the row order easy to compare in one step.
std::vector<std::wstring> FirstCells(const ListBoxRows& rows) {
    std::vector<std::wstring> cells;
    for (int32_t i = 0; i < rows.rg_QuBiaoXiangShu(); ++i) cells.push_back(rows.rg_QuBiaoXiangWenBen(i, 0));
    return cells;
}

class Rows : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(rows.rg_JiaRuLie(L"name", 400), 0);
        ASSERT_EQ(rows.rg_JiaRuLie(L"state", 150), 1);
        // The second argument becomes the text of cell 0 when the list of cells is empty.
        for (const wchar_t* text : {L"r0", L"r1", L"r2"}) rows.rg_ChaRuBiaoXiang(-1, text, -1, 0, {});
        rows.requests.clear();
    }
    RecordingRows rows;
};

TEST_F(Rows, InsertPositions) {
    struct Case {
        int32_t position;
        int32_t index;
        std::vector<std::wstring> order;
    };
    // Each case gives the position asked for, the index returned and the order afterwards.
    // Negative positions, the row count 3 and anything beyond it append; 0 to 2 insert before that
    // row.
    const Case cases[] = {
        {-1, 3, {L"r0", L"r1", L"r2", L"new"}},
        {3, 3, {L"r0", L"r1", L"r2", L"new"}},
        {1000, 3, {L"r0", L"r1", L"r2", L"new"}},
        {-7, 3, {L"r0", L"r1", L"r2", L"new"}},
        {0, 0, {L"new", L"r0", L"r1", L"r2"}},
        {2, 2, {L"r0", L"r1", L"new", L"r2"}},
    };
    for (const Case& c : cases) {
        // A new list for each case, so that no case sees the row inserted by the one before.
        RecordingRows fresh;
        ASSERT_EQ(fresh.rg_JiaRuLie(L"name", 10), 0);
        for (const wchar_t* text : {L"r0", L"r1", L"r2"}) fresh.rg_ChaRuBiaoXiang(-1, text, -1, 0, {});
        EXPECT_EQ(fresh.rg_ChaRuBiaoXiang(c.position, L"new", -1, 0, {}), c.index) << c.position;
        EXPECT_EQ(FirstCells(fresh), c.order) << c.position;
    }
}

TEST_F(Rows, AnInsertAsksForItsOwnLineOnly) {
    EXPECT_EQ(rows.rg_ChaRuBiaoXiang(0, L"new", -1, 0, {}), 0);
    ASSERT_EQ(rows.requests.size(), 1u);
    // Row 0, no single column, with the bars updated and the last flag limiting the request to
    // this row.
    EXPECT_EQ(rows.requests[0], (RowRequest{0, -1, 1, 0, 1}));
}

TEST_F(Rows, ChangesAskForTheirRowOrCell) {
    rows.rg_ZhiBiaoXiangWenBen(1, 1, L"运行中");
    rows.rg_ZhiJianChaZhuangTai(2, 255, 0);
    // A third argument of 1 stores the state without a request, so four calls give three requests.
    rows.rg_ZhiJianChaZhuangTai(2, 255, 1);  // no redraw
    rows.rg_ZhiBiaoXiangTuPian(0, 3);
    // The check state and the picture both ask for column 0, the cell in which they are drawn.
    const std::vector<RowRequest> expected = {{1, 1, 0, 0, 0}, {2, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    EXPECT_EQ(rows.requests, expected);
}

TEST_F(Rows, ADeletionBelowTheTopAsksForItsLineAndTheBars) {
    // With row 1 at the top, deleting row 2 changes the view from its line on and asks for that
    // line and the bars. Deleting row 0, above the top, moves what every visible line shows, so
    // the request names no row.
    rows.rg_DingHang = 1;
    ASSERT_EQ(rows.rg_ShanChuBiaoXiang(2), 1);
    ASSERT_EQ(rows.rg_ShanChuBiaoXiang(0), 1);
    const std::vector<RowRequest> expected = {{2, -1, 1, 0, 0}, {-1, -1, 0, 0, 0}};
    EXPECT_EQ(rows.requests, expected);
    // The second deletion takes index 0 of what is left, r0 and r1, so r1 remains.
    EXPECT_EQ(FirstCells(rows), (std::vector<std::wstring>{L"r1"}));
}

TEST_F(Rows, NothingIsAskedWhileAutoRedrawIsOff) {
    // An insert, a text change and a deletion each ask for painting by default, so the flag alone
    // keeps the list of requests empty.
    rows.rg_ZiDongZhongHua = 0;
    rows.rg_ChaRuBiaoXiang(-1, L"x", -1, 0, {});
    rows.rg_ZhiBiaoXiangWenBen(0, 0, L"y");
    rows.rg_ShanChuBiaoXiang(0);
    EXPECT_TRUE(rows.requests.empty());
}

TEST_F(Rows, ColumnsAreAddedToAnEmptyBoxOnly) {
    // SetUp has already added two columns; from 0 the counter shows that a refused column calls no
    // hook.
    rows.columnChanges = 0;
    EXPECT_EQ(rows.rg_JiaRuLie(L"late", 100), -1);
    EXPECT_EQ(rows.ColumnCount(), 2);
    EXPECT_EQ(rows.columnChanges, 0);

    RecordingRows numbered;
    // With 1 the title gets its position counted from 1 in front: index 2 becomes "3.c". The value
    // 2, tried further down, adds no number.
    numbered.rg_LieBianHao = 1;
    for (const wchar_t* title : {L"a", L"b", L"c"}) numbered.rg_JiaRuLie(title, 50);
    EXPECT_EQ(numbered.rg_QuLieBiaoTi(2), L"3.c");
    EXPECT_EQ(numbered.rg_QuLieBiaoTi(0), L"1.a");
    // An index past the last column gives an empty title instead of failing.
    EXPECT_EQ(numbered.rg_QuLieBiaoTi(3), L"");
    EXPECT_EQ(numbered.rg_LieShuZu[1].rg_KuanDu, 50);
    EXPECT_EQ(numbered.rg_LieShuZu[1].rg_BiaoTouTuPian, -1);
    EXPECT_EQ(numbered.columnChanges, 3);

    RecordingRows plain;
    plain.rg_LieBianHao = 2;
    plain.rg_JiaRuLie(L"a", 50);
    EXPECT_EQ(plain.rg_QuLieBiaoTi(0), L"a");
}

TEST_F(Rows, FirstRecordIsACopyOfRowZero) {
    CByteBuffer first = rows.rg_QuShouXiangJiLu();
    // Compared by content with the live record. A list without rows hands back an empty buffer.
    EXPECT_TRUE(first.rg_XiangDeng(*rows.Record(0)));
    ListBoxRows empty;
    EXPECT_TRUE(empty.rg_QuShouXiangJiLu().Empty());
}

class Sorting : public testing::Test {
protected:
    void Fill(std::initializer_list<const wchar_t*> firstCells) {
        ASSERT_EQ(rows.rg_JiaRuLie(L"name", 100), 0);
        ASSERT_EQ(rows.rg_JiaRuLie(L"state", 100), 1);
        int32_t n = 0;
        for (const wchar_t* text : firstCells) {
            // Picture index and cell 1 both hold the row's original number, so after a sort they
            // tell which record went where.
            rows.rg_ChaRuBiaoXiang(-1, L"", n, 0, {text, std::to_wstring(n)});
            ++n;
        }
        rows.requests.clear();
    }
    RecordingRows rows;
};

TEST_F(Sorting, TheParentRowStaysFirst) {
    Fill({L"..", L"b", L"a"});
    // The second argument picks the direction: 1 is ascending, 0 descending. The first row ".."
    // keeps its place in both.
    ASSERT_EQ(rows.rg_AnLiePaiXu(0, 1), 1);
    EXPECT_EQ(FirstCells(rows), (std::vector<std::wstring>{L"..", L"a", L"b"}));
    ASSERT_EQ(rows.rg_AnLiePaiXu(0, 0), 1);
    EXPECT_EQ(FirstCells(rows), (std::vector<std::wstring>{L"..", L"b", L"a"}));
    // Records move whole: the picture and the other cells go with the name.
    EXPECT_EQ(rows.rg_QuBiaoXiangTuPian(0), 0);
    // After the descending sort row 1 is "b", inserted as number 1, and row 2 is "a", inserted as
    // number 2.
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(1, 1), L"1");
    EXPECT_EQ(rows.rg_QuBiaoXiangTuPian(2), 2);
    // One request for each sort, naming no single row, since any line may have changed.
    ASSERT_EQ(rows.requests.size(), 2u);
    EXPECT_EQ(rows.requests[1], (RowRequest{-1, -1, 0, 0, 0}));
}

TEST_F(Sorting, ALongerFirstTextIsSortedWithTheOthers) {
    // Only the exact text ".." is held in place. "..x" takes part in the sort: the full stop comes
    // before the letters, so it is first ascending and last descending.
    Fill({L"..x", L"b", L"a"});
    ASSERT_EQ(rows.rg_AnLiePaiXu(0, 1), 1);
    EXPECT_EQ(FirstCells(rows), (std::vector<std::wstring>{L"..x", L"a", L"b"}));
    ASSERT_EQ(rows.rg_AnLiePaiXu(0, 0), 1);
    EXPECT_EQ(FirstCells(rows), (std::vector<std::wstring>{L"b", L"a", L"..x"}));
}

TEST_F(Sorting, ByAnotherColumnAndByCodeUnits) {
    // Keys by code unit: "10" before "9"; 未 (U+672A) before 运 (U+8FD0).
    Fill({L"p", L"q", L"r", L"s"});
    rows.rg_ZhiBiaoXiangWenBen(0, 1, L"9");
    rows.rg_ZhiBiaoXiangWenBen(1, 1, L"10");
    rows.rg_ZhiBiaoXiangWenBen(2, 1, L"运行中");
    rows.rg_ZhiBiaoXiangWenBen(3, 1, L"未运行");
    ASSERT_EQ(rows.rg_AnLiePaiXu(1, 1), 1);
    // Row q holds "10" and p holds "9": as text, "1" comes before "9", so numbers do not sort by
    // value.
    EXPECT_EQ(FirstCells(rows), (std::vector<std::wstring>{L"q", L"p", L"s", L"r"}));
    ASSERT_EQ(rows.rg_AnLiePaiXu(1, 0), 1);
    EXPECT_EQ(FirstCells(rows), (std::vector<std::wstring>{L"r", L"s", L"p", L"q"}));
}

TEST_F(Sorting, AMissingCellSortsAsEmpty) {
    Fill({L"b", L"a"});
    rows.rg_ChaRuBiaoXiang(-1, L"c", -1, 0, {});  // no cell 1
    ASSERT_EQ(rows.rg_AnLiePaiXu(1, 1), 1);
    // The other rows hold "0" and "1" in that column, and an empty key comes before both.
    EXPECT_EQ(FirstCells(rows)[0], L"c");
}

TEST_F(Sorting, LeavesAutoRedrawOnAndRefusesBadColumns) {
    Fill({L"b", L"a"});
    rows.rg_ZiDongZhongHua = 0;
    // There are two columns, so 2 is just past the end. A refused sort leaves the redraw flag as
    // it was; a completed one sets it to 1 even if the caller had turned it off.
    EXPECT_EQ(rows.rg_AnLiePaiXu(2, 1), 0);
    EXPECT_EQ(rows.rg_AnLiePaiXu(-1, 1), 0);
    EXPECT_EQ(rows.rg_ZiDongZhongHua, 0);
    EXPECT_EQ(rows.rg_AnLiePaiXu(0, 1), 1);
    EXPECT_EQ(rows.rg_ZiDongZhongHua, 1);
    RecordingRows empty;
    empty.rg_JiaRuLie(L"a", 10);
    // With no rows there is nothing to sort, and the result is 0 as for a bad column.
    EXPECT_EQ(empty.rg_AnLiePaiXu(0, 1), 0);
}

TEST(ListBoxPictures, APictureSetsTheSizeAndOneWithoutABitmapEmptiesTheLists) {
    RecordingRows rows;
    const CByteBuffer bmp = TestBmpBytes(3, 5, 0x00336699);
    EXPECT_EQ(rows.rg_JiaRuTuPian(&bmp), 0);
    // The size is the larger side of the picture: 5 for 3 by 5, and then 7 for 7 by 2.
    EXPECT_EQ(rows.rg_TuPianLieBiao.size, 5);
    const CByteBuffer wide = TestBmpBytes(7, 2, 0x00336699);
    EXPECT_EQ(rows.rg_JiaRuTuPian(&wide), 1);
    EXPECT_EQ(rows.rg_TuPianLieBiao.size, 7);
    // One entry for each picture, so this array must grow and be emptied together with the
    // pictures.
    EXPECT_EQ(rows.rg_TuPianLieBiao.integers, (CIntArray{0xFFFFFF, 0xFFFFFF}));
    EXPECT_EQ(rows.pictureChanges, 2);

    const CPicture empty;
    // A failed add does more than return -1: both pictures added before are gone, and the size is
    // back to 0.
    EXPECT_EQ(rows.rg_JiaRuTuPian(nullptr, &empty), -1);
    EXPECT_EQ(rows.rg_TuPianLieBiao.Count(), 0);
    EXPECT_TRUE(rows.rg_TuPianLieBiao.integers.empty());
    EXPECT_EQ(rows.rg_TuPianLieBiao.size, 0);
}

TEST(ListBoxPictures, GivenBytesThatDoNotDecodeMakeNoPicture) {
    RecordingRows rows;
    const CByteBuffer bmp = TestBmpBytes(4, 4, 0);
    ASSERT_EQ(rows.rg_JiaRuTuPian(&bmp), 0);
    const CByteBuffer junk(std::string("not a picture").data(), 13);
    EXPECT_EQ(rows.rg_JiaRuTuPian(&junk), -1);
    // The picture that was there before is lost as well, so a caller cannot keep using index 0
    // after a failure.
    EXPECT_EQ(rows.rg_TuPianLieBiao.Count(), 0);
}

TEST(ListBoxPictures, APictureObjectIsAddedAsACopy) {
    RecordingRows rows;
    const CByteBuffer bmp = TestBmpBytes(6, 6, 0x00FF0000);
    const CPicture picture = CPicture::FromBytes(bmp.Data(), bmp.Size());
    ASSERT_FALSE(picture.IsEmpty());
    // The picture object is used when no bytes are given.
    EXPECT_EQ(rows.rg_JiaRuTuPian(nullptr, &picture), 0);
    ASSERT_NE(rows.rg_TuPianLieBiao.At(0), nullptr);
    // The stored copy has the same bitmap handle as the original, so copying a picture does not
    // duplicate the bitmap.
    EXPECT_EQ(rows.rg_TuPianLieBiao.At(0)->Handle(), picture.Handle());
}

TEST(ListBoxRowsCopy, ACopySharesTheLockAndOwnsItsArrays) {
    ListBoxRows rows;
    rows.rg_JiaRuLie(L"a", 10);
    rows.rg_ChaRuBiaoXiang(-1, L"x", -1, 0, {});
    ListBoxRows copy = rows;
    // The lock is the one thing both lists have in common. Rows are separate: a new text or row in
    // the copy does not reach the original.
    EXPECT_TRUE(copy.rg_Suo.SameLockAs(rows.rg_Suo));
    copy.rg_ZhiBiaoXiangWenBen(0, 0, L"changed");
    copy.rg_ChaRuBiaoXiang(-1, L"y", -1, 0, {});
    EXPECT_EQ(rows.rg_QuBiaoXiangWenBen(0, 0), L"x");
    EXPECT_EQ(rows.rg_QuBiaoXiangShu(), 1);
}

}  // namespace
