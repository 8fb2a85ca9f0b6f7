// The program list on a shown main window: what a header sort does to the
// selection that "修改" and "删除" act on.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/HandlerTestHost.h"

using namespace handlertest;

namespace {

class ListRows : public MainWindowHost {
protected:
    // The path cells of the selected rows, in the order of selection.
    std::vector<std::wstring> PickedPaths() {
        std::vector<std::wstring> paths;
        for (int32_t row : List().rg_XuanZhongLieBiao) paths.push_back(Cell(row, 3));
        return paths;
    }
    // The path cells of all rows, sorted.
    std::vector<std::wstring> AllPaths() {
        std::vector<std::wstring> paths;
        for (int row = 0; row < Rows(); ++row) paths.push_back(Cell(row, 3));
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    std::vector<std::wstring> PathSet() {
        return std::vector<std::wstring>(W().rg_ChengXuLuJingJi.begin(), W().rg_ChengXuLuJingJi.end());
    }
    int RowOf(const std::wstring& path) {
        for (int row = 0; row < Rows(); ++row)
            if (Cell(row, 3) == path) return row;
        return -1;
    }
    void ClickHeader(int column) {
        rg_OrvaneMingLingJi_ChuangKouZuJian::HeaderClickedArgs header;
        header.column = column;
        W().rg_LieBiaoBiaoTouBeiDanJi(&List(), 0, header);
    }
};

}  // namespace

TEST_F(ListRows, AfterAHeaderSortModifyAndDeleteActOnTheProgramsThatWerePicked) {
    const std::wstring a = Helper(L"a.exe"), b = Helper(L"b.exe"), c = Helper(L"c.exe"), d = Helper(L"d.exe");
    const std::wstring fresh = Helper(L"fresh.exe");
    // Each column orders the rows differently, and every first sort or the
    // reverse after it moves the rows picked below away from their places.
    // The paths share a long folder, so by path every row sorts as equal.
    const std::vector<Row> rows{{d, L"1"}, {b, L"4"}, {a, L"3"}, {c, L"2"}};
    const std::vector<std::wstring> states{L"b", L"d", L"a", L"c"};
    struct Picking {
        const char* name;
        std::vector<std::wstring> picked;  // the first fills the boxes
        bool newProgram;                   // the boxes are set to another program before "修改"
        std::vector<std::wstring> afterModify, afterDelete;
    };
    const Picking pickings[] = {
        // The boxes as the selection left them: the row is rewritten with its
        // own values.
        {"one row", {d}, false, {a, b, c, d}, {a, b, c}},
        // "修改" rewrites the first picked row.
        {"several rows", {d, a}, true, {a, b, c, fresh}, {b, c}},
    };
    for (int column = 0; column < 4; ++column) {
        for (const Picking& picking : pickings) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", " << picking.name);
            Open(rows);
            for (int row = 0; row < Rows(); ++row) List().rg_ZhiBiaoXiangWenBen(row, 2, states[row]);
            List().rg_ZhiXianXingXuanZhongXiang(RowOf(picking.picked[0]));
            for (size_t i = 1; i < picking.picked.size(); ++i)
                List().rg_XuanZhongLieBiao.push_back(RowOf(picking.picked[i]));
            ASSERT_EQ(PathBox(), picking.picked[0]);

            // Ascending, then descending.
            for (int click = 0; click < 2; ++click) {
                ClickHeader(column);
                EXPECT_EQ(PickedPaths(), picking.picked) << "after click " << click;
                EXPECT_EQ(Cell(List().rg_QuXianXingXuanZhongXiang(), 3), PathBox()) << "the highlight and the box agree";
            }

            if (picking.newProgram) SetBoxes(fresh, L"-fresh");
            const std::wstring arguments = ArgumentBox();
            Click(W().rg_XiuGaiAnNiu);
            EXPECT_EQ(AllPaths(), picking.afterModify) << "no row lost that was not picked";
            EXPECT_EQ(PathSet(), picking.afterModify);
            EXPECT_EQ(Cell(RowOf(PathBox()), 1), arguments);

            Click(W().rg_ShanChuAnNiu);
            EXPECT_EQ(AllPaths(), picking.afterDelete) << "only the picked rows are gone";
            EXPECT_EQ(PathSet(), picking.afterDelete);
            EXPECT_EQ(seams_.boxes, 0);
        }
    }
}
