// The program list on a shown main window: what a header sort does to the
// selection that "修改" and "删除" act on, and that its cells open no
// in-place editor.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/tests/HandlerTestHost.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/WindowPoints.h"

using namespace handlertest;
using rg_OrvaneMingLingJi_ChuangKouZuJian::ListKeyPressedArgs;
using testsupport::ClientPoint;
using testsupport::PumpUntil;

namespace {

// The list raises its key event for every key before its own handling: a
// key posted behind the input shows, once it is seen, that the input before
// it has been handled.
class KeySentinel : public Generated<KeySentinel, CBaseObject> {
public:
    static constexpr char kClassName[] = "KeySentinel";
    static constexpr int32_t kKey = VK_F9;
    int seen = 0;
    int OnKey(CBaseObject*, int, ListKeyPressedArgs& args) {
        seen += args.key == kKey;
        return 0;
    }
};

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

TEST_F(ListRows, TheCellsOpenNoInPlaceEditorAndNothingChanges) {
    const std::wstring first = Helper(L"first.exe"), second = Helper(L"second.exe"), typed = Helper(L"typed.exe");
    Open({{first, L"-one"}, {second, L"-two"}});
    List().rg_ZhiBiaoXiangWenBen(1, 2, L"未运行");
    std::vector<std::vector<std::wstring>> cells(2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column) cells[row].push_back(Cell(row, column));
    const std::set<std::wstring> paths(W().rg_ChengXuLuJingJi.begin(), W().rg_ChengXuLuJingJi.end());

    KeySentinel sentinel;
    List().rg_AnJianBeiAnXia.Bind<&KeySentinel::OnKey>(&sentinel);
    const HWND surface = List().Surface().Hwnd();
    struct Way {
        const char* name;
        int32_t secondClickEdits;  // the list's own switch
        int clicks;
        bool f2;
    };
    const Way ways[] = {
        {"F2 after a click", 0, 1, true},
        {"a second click", 0, 2, false},
        {"a second click, with the list asked to edit on it", 1, 2, false},
    };
    const CIntArray& edges = List().LaidOutRightEdges();
    ASSERT_EQ(edges.size(), 4u);
    for (const Way& way : ways) {
        List().rg_ErCiDanJiBianJi = way.secondClickEdits;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 4; ++column) {
                SCOPED_TRACE(testing::Message() << way.name << ", row " << row << ", column " << column);
                const int left = column == 0 ? 0 : edges[column - 1];
                const int x = (left + std::min(edges[column], List().Surface().Width())) / 2;
                const int y = row * List().Pitch() + List().Pitch() / 2;
                for (int click = 0; click < way.clicks; ++click) {
                    // The first move after a press only ends the drag it armed.
                    PostMessageW(surface, WM_MOUSEMOVE, 0, ClientPoint(x + 1, y));
                    PostMessageW(surface, WM_MOUSEMOVE, 0, ClientPoint(x, y));
                    PostMessageW(surface, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(x, y));
                    PostMessageW(surface, WM_LBUTTONUP, 0, ClientPoint(x, y));
                }
                if (way.f2) PostMessageW(surface, WM_KEYDOWN, VK_F2, 1);
                const int seen = sentinel.seen;
                PostMessageW(surface, WM_KEYDOWN, KeySentinel::kKey, 1);
                ASSERT_TRUE(PumpUntil([&] { return sentinel.seen > seen; }, 3000));
                ASSERT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{row})) << "the clicks reached the row";
                EXPECT_FALSE(List().Editing());
                EXPECT_FALSE(IsWindowVisible(List().Editor().Hwnd()));
                // What would reach an open editor writes nothing.
                List().Editor().SetText(typed);
                SendMessageW(List().Editor().Hwnd(), WM_KEYDOWN, VK_RETURN, 1);
                for (int r = 0; r < 2; ++r)
                    for (int c = 0; c < 4; ++c) EXPECT_EQ(Cell(r, c), cells[r][c]) << r << ", " << c;
            }
        }
    }
    EXPECT_EQ(std::set<std::wstring>(W().rg_ChengXuLuJingJi.begin(), W().rg_ChengXuLuJingJi.end()), paths);

    // "添加" finds each listed program's row, and only those.
    for (int row = 0; row < 2; ++row) {
        SetBoxes(cells[row][3], L"");
        EXPECT_EQ(ClickAddReadingItsCaption(), L"已存在") << row;
        EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{row}));
        EXPECT_EQ(ArgumentBox(), cells[row][1]);
    }
    EXPECT_EQ(Rows(), 2);
    SetBoxes(typed, L"");
    EXPECT_EQ(ClickAddReadingItsCaption(), L"");
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(seams_.boxes, 0);
}
