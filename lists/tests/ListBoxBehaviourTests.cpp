/*
 * Drives a real list box window holding forty rows and checks what the user would see: selection,
 * scrolling, bars, hover, editing and copies. Input is sent as window messages to the surface or
 * the editor, and a recorder logs the events the box raises with their arguments. Scrolling
 * through the bars takes effect later, so those tests pump messages until the expected state is
 * reached. A second fixture opens the box at a scale of 1.5 to check lengths and child positions.
 */
#include <gtest/gtest.h>

#include "lists/listbox/ListBoxGeometry.h"
#include "lists/tests/ListTestHost.h"
#include "tests/support/InputSeams.h"

using namespace listtest;
using testsupport::ClientPoint;
using testsupport::PumpPending;
using testsupport::PumpUntil;

namespace {

class ListBehaviour : public ListWindowTest {
protected:
    // The tests rely on this content: rows 0 to 39 and four columns, where row n reads 程序 n in
    // column 0 and -arg n in column 1.
    void SetUp() override { OpenProgramList(40, recorder); }
    HWND SurfaceWindow() { return List().Surface().Hwnd(); }
    int LineY(int line) { return line * List().Pitch() + List().Pitch() / 2; }
    void Hover(int line, int x) { SendMessageW(SurfaceWindow(), WM_MOUSEMOVE, 0, ClientPoint(x, LineY(line))); }
    // A press and release on the surface, the pointer moved there first.
    void Click(int line, int x) {
        // Two moves one pixel apart, so the last one changes the position even when the previous
        // click was at the same x.
        Hover(line, x + 1);
        Hover(line, x);
        SendMessageW(SurfaceWindow(), WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(x, LineY(line)));
        SendMessageW(SurfaceWindow(), WM_LBUTTONUP, 0, ClientPoint(x, LineY(line)));
    }
    void Key(int key) { SendMessageW(SurfaceWindow(), WM_KEYDOWN, key, 1); }
    // Goes to the editor's own window, not the surface, and so ends an edit that is open.
    void Enter() { SendMessageW(List().Editor().Hwnd(), WM_KEYDOWN, VK_RETURN, 1); }
    ListRecorder recorder;
};

TEST_F(ListBehaviour, SelectingARowAboveTheLinesPutsItOnTheLastFullLine) {
    List().rg_ZhiXianXingXuanZhongXiang(30);
    const int visible = List().VisibleRows();
    ASSERT_GT(visible, 3);
    ASSERT_TRUE(List().HorizontalBarShown());  // it takes one more line
    // With 9 visible lines the top is 30 - 9 + 3 = 24, which puts row 30 on the seventh line. The
    // two lines below it are the partly shown one and the one taken by the horizontal bar.
    EXPECT_EQ(List().rg_DingHang, 30 - visible + 3);
    // Bar positions count from 1 and rows from 0, hence the + 1 here and in the tests below.
    EXPECT_EQ(List().VerticalBar().rg_WeiZhi, List().rg_DingHang + 1);
    ASSERT_NE(recorder.Last("selection"), nullptr);
    EXPECT_EQ(recorder.Last("selection")->args, (std::vector<int>{30, kSelectedByProgram}));
    List().rg_ZhiXianXingXuanZhongXiang(2);
    // The same sum for row 2 with 9 lines would be 2 - 9 + 3 = -4; the top stops at 0.
    EXPECT_EQ(List().rg_DingHang, 0);
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{2}));
}

TEST_F(ListBehaviour, EnsuringACellIsVisibleKeepsTheVerticalBarInStep) {
    List().rg_BaoZhengKeJian(35, 1);
    ASSERT_TRUE(List().HorizontalBarShown());
    const int top = 35 - List().VisibleRows() + 3;
    EXPECT_EQ(List().rg_DingHang, top);
    // The bar must hold the new top as well, because the wheel step below moves on from it. A
    // delta of -120 is one notch down and is expected to scroll one row.
    EXPECT_EQ(List().VerticalBar().rg_WeiZhi, top + 1);
    // The next wheel notch goes on from there instead of jumping back.
    SendMessageW(SurfaceWindow(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    ASSERT_TRUE(PumpUntil([&] { return List().rg_DingHang == top + 1; }, 3000));
}

TEST_F(ListBehaviour, TheBarsFollowTheRowsAndTheColumns) {
    // Ten visible lines of pitch 50: row height 40 with the setting, a
    // canvas of 480 - 40 pixels and a header of 30 + 10.
    List().rg_HangGaoSheZhi = 40;
    List().rg_BiaoTouGaoSheZhi = 30;
    // Both heights above are plain fields, so the header drawing and rg_YingYongZiTi are called
    // after they are set; the heights asserted below follow from them.
    List().rg_ZhongHuaBiaoTou(0, 0);
    List().rg_YingYongZiTi();
    while (List().rg_QuBiaoXiangShu() > 20) List().rg_ShanChuBiaoXiang(20);
    // Deleting at index 20 until 20 rows are left keeps rows 0 to 19.
    List().rg_ZhongHuaBiaoXiang(-1, -1);
    PumpPending();
    ASSERT_EQ(List().HeaderHeight(), 40);
    ASSERT_EQ(List().Pitch(), 50);
    ASSERT_EQ(List().VisibleRows(), 9);  // ceil((440 - 2) / 50)
    EXPECT_TRUE(List().HorizontalBarShown());  // 1850 wide columns in 1000 pixels
    EXPECT_TRUE(List().VerticalBarShown());
    // 14 in all. The + 1 stands for the line the horizontal bar covers; the same sum without it,
    // 13, is expected at the end of this test.
    EXPECT_EQ(List().VerticalBar().rg_ZuiDaZhi, 20 + 1 - 9 + 2);
    EXPECT_EQ(List().VerticalBar().rg_NeiRongChiCun, 20);
    EXPECT_EQ(List().HorizontalBar().rg_ZuiDaZhi, 20);
    // The bars sit at the right and the bottom, inside the box.
    RECT box{};
    GetClientRect(List().Hwnd(), &box);
    EXPECT_EQ(List().VerticalBar().Left(), box.right - List().VerticalBar().Width() - 2);
    EXPECT_EQ(List().HorizontalBar().Top(), box.bottom - List().HorizontalBar().Height() - 3);

    // Narrow columns: no horizontal bar, one line less needed.
    for (int i = 0; i < 4; ++i) List().rg_LieShuZu[i].rg_KuanDu = 100;
    List().rg_ZhongHuaBiaoTou(0, 0);
    PumpPending();
    // Four columns of 100 need 400 of the 1000 pixels.
    EXPECT_FALSE(List().HorizontalBarShown());
    EXPECT_FALSE(IsWindowVisible(List().HorizontalBar().Hwnd()));
    EXPECT_EQ(List().VerticalBar().rg_ZuiDaZhi, 20 - 9 + 2);
}

TEST_F(ListBehaviour, ABarNoLongerNeededGoesWhileTheWindowIsHidden) {
    HWND bar = List().VerticalBar().Hwnd();
    ASSERT_TRUE(List().VerticalBarShown());
    ASSERT_TRUE(IsWindowVisible(bar));
    ShowWindow(form->Hwnd(), SW_HIDE);  // to the tray, say
    while (List().rg_QuBiaoXiangShu() > 2) List().rg_ShanChuBiaoXiang(2);
    PumpPending();
    EXPECT_FALSE(List().VerticalBarShown());
    // IsWindowVisible is false for any child of a hidden form, so it could not tell whether the
    // bar itself was hidden. The bar's own style bit can.
    EXPECT_EQ(GetWindowLongPtrW(bar, GWL_STYLE) & WS_VISIBLE, 0);
    ShowWindow(form->Hwnd(), SW_SHOW);
    PumpPending();
    // With the form shown again, only the bar's own state can keep it invisible. The surface check
    // that follows proves the form really is back.
    EXPECT_FALSE(IsWindowVisible(bar));
    EXPECT_TRUE(IsWindowVisible(List().Surface().Hwnd()));
}

TEST_F(ListBehaviour, TheHorizontalBarPicksTheFirstColumn) {
    // Position 1 stands for column 0, and 6 is far enough to make column 1 the first one shown.
    List().HorizontalBar().rg_ZhiWeiZhi(6);
    ASSERT_TRUE(PumpUntil([&] { return List().FirstShownColumn() == 1; }, 3000));
    ASSERT_FALSE(List().LaidOutColumns().empty());
    EXPECT_EQ(List().LaidOutColumns().front(), 1);
    // Column 0 is not laid out: no check box is hit.
    Click(3, 10);
    EXPECT_EQ(recorder.Count("checkBox"), 0);
    // The click still selects the row; only the check box is out of reach.
    EXPECT_EQ(recorder.Last("selection")->args, (std::vector<int>{3, kSelectedByLeftButton}));
    // Row -1 asks for the column alone, so the box scrolls sideways back to column 0.
    List().rg_BaoZhengKeJian(-1, 0);
    ASSERT_TRUE(PumpUntil([&] { return List().FirstShownColumn() == 0; }, 3000));
    EXPECT_EQ(List().HorizontalBar().rg_WeiZhi, 1);
}

TEST_F(ListBehaviour, HoverRaisesTheHotCellAndShowsTheWholeTextOfAShortenedCell) {
    const std::wstring path(200, L'p');
    List().rg_ZhiBiaoXiangWenBen(1, 1, path);
    PumpPending();
    Hover(1, 500);
    ASSERT_NE(recorder.Last("hot"), nullptr);
    EXPECT_EQ(recorder.Last("hot")->args, (std::vector<int>{1, 1}));
    // 200 letters do not fit the cell, so the tooltip carries the whole text. The short text in
    // row 2 fits, which is why the tooltip is empty there.
    EXPECT_EQ(List().Surface().Tooltip(), path);
    Hover(1, 510);  // the same cell: nothing new
    EXPECT_EQ(recorder.Count("hot"), 1);
    Hover(2, 500);
    EXPECT_EQ(recorder.Count("hot"), 2);
    EXPECT_EQ(List().Surface().Tooltip(), L"");
}

TEST_F(ListBehaviour, ADoubleClickLongAfterThePressRaisesNothing) {
    // Declared before the object that installs it, so it is destroyed after it. The time is set
    // before the click so that the press is stamped 50000.
    testsupport::InputSeams clock;
    ScopedSeams scoped(clock);
    clock.FakeTicks(50000);
    Click(2, 500);
    clock.ticks = 50000 + 999;
    SendMessageW(SurfaceWindow(), WM_LBUTTONDBLCLK, MK_LBUTTON, ClientPoint(500, LineY(2)));
    EXPECT_EQ(recorder.Count("doubleClick"), 1);
    // 999 ms after the press still counts and 1000 does not. The time runs from the press: this
    // message comes only 1 ms after the accepted double click and is still ignored.
    clock.ticks = 50000 + 1000;
    SendMessageW(SurfaceWindow(), WM_LBUTTONDBLCLK, MK_LBUTTON, ClientPoint(500, LineY(2)));
    EXPECT_EQ(recorder.Count("doubleClick"), 1);
}

TEST_F(ListBehaviour, F2EditsTheLastClickedCellNotTheSelectedRowsFirst) {
    // x 750 lies in column 2, which spans 700 to 850. Selecting row 7 by program afterwards must
    // not replace the remembered cell (4, 2).
    Click(4, 750);
    List().rg_ZhiXianXingXuanZhongXiang(7);
    Key(VK_F2);
    ASSERT_TRUE(List().Editing());
    EXPECT_EQ(recorder.Last("editStarting")->args, (std::vector<int>{4, 2, kEditByF2}));
    EXPECT_EQ(List().Editor().Text(), L"未运行");
    // Placed over the cell: column 2 starts at 700, the line below the header.
    EXPECT_EQ(List().Editor().Left(), 700 - 1);
    // 151 pixels: the column's 150 plus the one pixel the left edge was moved out.
    EXPECT_EQ(List().Editor().Width(), 850 - 699);
    EXPECT_EQ(List().Editor().Top(), List().Canvas().Top() + 4 * List().Pitch() + 1);
    EXPECT_EQ(List().Editor().Height(), List().Pitch());
    List().Editor().SetText(L"运行中");
    Enter();
    EXPECT_EQ(recorder.Count("editFinished"), 1);
    EXPECT_EQ(List().rg_QuBiaoXiangWenBen(4, 2), L"运行中");
    // The last clicked cell is forgotten: F2 now edits nothing.
    Key(VK_F2);
    EXPECT_FALSE(List().Editing());
}

TEST_F(ListBehaviour, AnUnchangedOrEmptyTextWritesAndRaisesNothing) {
    // The first text equals what the cell holds and the second is empty. Enter closes the editor
    // both times, but the cell keeps its text and no event is raised, so a cell cannot be emptied
    // this way.
    for (const wchar_t* text : {L"-arg 3", L""}) {
        ASSERT_EQ(List().rg_KaiShiBianJi(3, 1, kEditByF2), 1);
        List().Editor().SetText(text);
        Enter();
        EXPECT_FALSE(List().Editing());
    }
    EXPECT_EQ(recorder.Count("editFinished"), 0);
    EXPECT_EQ(List().rg_QuBiaoXiangWenBen(3, 1), L"-arg 3");
}

TEST_F(ListBehaviour, HandlersCanRefuseAnEditOrItsText) {
    // A result of 1 from the start handler refuses the edit, so no editor opens and the call
    // returns 0.
    recorder.editStartResult = 1;
    EXPECT_EQ(List().rg_KaiShiBianJi(3, 1, kEditByF2), 0);
    EXPECT_FALSE(List().Editing());
    recorder.editStartResult = 0;
    recorder.editFinishResult = 1;
    ASSERT_EQ(List().rg_KaiShiBianJi(3, 1, kEditByF2), 1);
    List().Editor().SetText(L"refused");
    Enter();
    // The finish event is raised before the text is written: it is counted here, yet the refused
    // text never reaches the cell.
    EXPECT_EQ(recorder.Count("editFinished"), 1);
    EXPECT_EQ(List().rg_QuBiaoXiangWenBen(3, 1), L"-arg 3");
    // Row 40 and column 4 are each one past the end. The start handler allows edits again by now,
    // so the 0 comes from the range.
    EXPECT_EQ(List().rg_KaiShiBianJi(40, 1, kEditByF2), 0);
    EXPECT_EQ(List().rg_KaiShiBianJi(3, 4, kEditByF2), 0);
}

TEST_F(ListBehaviour, ASecondClickOnTheSameCellEditsItWhenAsked) {
    List().rg_ErCiDanJiBianJi = 1;
    Click(2, 500);
    // The first click only marks the cell; the second one on the same cell opens the editor.
    EXPECT_FALSE(List().Editing());
    Click(2, 500);
    ASSERT_TRUE(List().Editing());
    EXPECT_EQ(recorder.Last("editStarting")->args, (std::vector<int>{2, 1, kEditBySecondClick}));
    Enter();
    // After the edit the cell must be clicked once more first.
    Click(2, 500);
    EXPECT_FALSE(List().Editing());
    Click(2, 500);
    EXPECT_TRUE(List().Editing());
    Enter();
    // In column 0 of a row with a picture, only a click on the text edits.
    Click(5, 30);
    Click(5, 30);
    // Clicks beside the text do not edit, but they still mark the cell, so the single click on the
    // text below is enough.
    EXPECT_FALSE(List().Editing());
    Click(5, 200);  // the same cell, on its text
    EXPECT_TRUE(List().Editing());
    Enter();
}

TEST_F(ListBehaviour, SpaceTogglesTheSelectedRowsWhenAsked) {
    List().rg_XuanZhongLieBiao = {1, 3};
    Key(VK_SPACE);
    // With the setting off, Space leaves the check state at 1. The key event is raised either way,
    // hence the count of 2 at the end.
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(1), 1);
    List().rg_KongGeQieHuan = 1;
    Key(VK_SPACE);
    // Rows 1 and 3 go from 1 to 0, as mode 2 wraps after 1. Row 2 is not selected and keeps its 1.
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(1), 0);
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(3), 0);
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(2), 1);
    EXPECT_EQ(recorder.Count("key"), 2);
}

TEST_F(ListBehaviour, UpAboveTheTopBringsTheRowToTheTopLine) {
    List().VerticalBar().rg_ZhiWeiZhi(11);
    ASSERT_TRUE(PumpUntil([&] { return List().rg_DingHang == 10; }, 3000));
    // Row 5 now lies above the top row 10. Up selects row 4, and the box must scroll up just far
    // enough to show it on the first line.
    List().rg_XuanZhongLieBiao = {5};
    Key(VK_UP);
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{4}));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_DingHang == 4; }, 3000));
    EXPECT_EQ(List().VerticalBar().rg_WeiZhi, 5);
    EXPECT_EQ(recorder.Last("selection")->args, (std::vector<int>{4, kSelectedByKey}));
}

TEST_F(ListBehaviour, SortingFromAHeaderHandlerKeepsPositionsSelected) {
    // A first row reading .. is held in place by the sort, so the comparison starts with row 1.
    List().rg_ZhiBiaoXiangWenBen(0, 0, L"..");
    List().rg_XuanZhongLieBiao = {1};
    ASSERT_EQ(List().rg_AnLiePaiXu(0, 0), 1);
    EXPECT_EQ(List().rg_QuBiaoXiangWenBen(0, 0), L"..");
    // Descending order. 程序 9 comes ahead of 程序 39, so the sort does not go by the number inside
    // the text.
    EXPECT_EQ(List().rg_QuBiaoXiangWenBen(1, 0), L"程序 9");
    // The selection names position 1, which held 程序 1 before the sort and holds 程序 9 now.
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{1}));
    EXPECT_EQ(List().rg_ZiDongZhongHua, 1);
}

TEST_F(ListBehaviour, ACopySharesTheWindowsAndTheLockButNotTheArrays) {
    rg_OrvaneChaoLieKuang copy(List());
    EXPECT_EQ(copy.Surface().Hwnd(), List().Surface().Hwnd());
    EXPECT_EQ(copy.VerticalBar().Hwnd(), List().VerticalBar().Hwnd());
    EXPECT_TRUE(copy.rg_Suo.SameLockAs(List().rg_Suo));
    EXPECT_EQ(copy.rg_QuBiaoXiangShu(), 40);
    // The copy draws on the same windows, so its redraw requests are switched off before its rows
    // are changed; otherwise the edits would ask for painting on the original's surface.
    copy.rg_ZiDongZhongHua = 0;
    copy.rg_ChaRuBiaoXiang(-1, L"only in the copy", -1, 0, {});
    copy.rg_ZhiBiaoXiangWenBen(0, 0, L"changed");
    EXPECT_EQ(List().rg_QuBiaoXiangShu(), 40);
    EXPECT_EQ(List().rg_QuBiaoXiangWenBen(0, 0), L"程序 0");
    // Event handlers are not taken over, so changes in the copy do not reach the original's
    // handlers.
    EXPECT_FALSE(copy.rg_XuanZeBeiGaiBian.IsBound());
    EXPECT_TRUE(List().rg_ShiFouXiangDeng(List()));
    // Equality here is about identity: the box equals itself but not its copy.
    EXPECT_FALSE(List().rg_ShiFouXiangDeng(copy));
    EXPECT_TRUE(List().rg_ShiFouShuYu(rg_OrvaneChaoLieKuang::rg_QuLeiXinXi()));
    EXPECT_STREQ(rg_OrvaneChaoLieKuang::rg_QuLeiXinXi().name,
                 "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneChaoLieKuang");
}

TEST_F(ListBehaviour, ACopyTakesSettingsSelectionAndLayoutButNotTheOpenEditor) {
    List().rg_XuanZhongHangYanSe = 0x123456;
    List().rg_BiaoTouZiTiMingCheng = L"SimSun";
    List().rg_KongGeQieHuan = 1;
    List().rg_DuoXuan = 1;
    List().rg_XuanZhongLieBiao = {3, 5};
    List().rg_DingHang = 2;
    // The edit is opened before copying so that the check can show that this state stays behind.
    ASSERT_EQ(List().rg_KaiShiBianJi(3, 1, kEditByF2), 1);
    ASSERT_TRUE(List().Editing());

    // Shared by both ways of copying, the copy constructor and rg_FuZhiZi on a box made empty, so
    // that they are held to the same result.
    auto check = [&](const rg_OrvaneChaoLieKuang& copy) {
        EXPECT_EQ(copy.rg_XuanZhongHangYanSe, 0x123456);
        EXPECT_EQ(copy.rg_BiaoTouZiTiMingCheng, L"SimSun");
        EXPECT_EQ(copy.rg_KongGeQieHuan, 1);
        EXPECT_EQ(copy.rg_DuoXuan, 1);
        EXPECT_EQ(copy.rg_XuanZhongLieBiao, (CIntArray{3, 5}));
        EXPECT_EQ(copy.rg_DingHang, 2);
        EXPECT_EQ(copy.rg_QuBiaoXiangWenBen(3, 1), L"-arg 3");
        EXPECT_EQ(copy.RowHeight(), List().RowHeight());
        EXPECT_EQ(copy.VisibleRows(), List().VisibleRows());
        EXPECT_EQ(copy.LaidOutRightEdges(), List().LaidOutRightEdges());
        EXPECT_TRUE(copy.IsShown());
        // The editor is open in the box copied from, not in the copy.
        EXPECT_FALSE(copy.Editing());
    };
    {
        rg_OrvaneChaoLieKuang copy(List());
        check(copy);
    }
    {
        rg_OrvaneChaoLieKuang copy;
        ASSERT_TRUE(copy.rg_FuZhiZi(List()));
        check(copy);
    }
    // Ends the edit that is still open in the original box.
    Enter();
}

// A box made at a DPI scale of 1.5, in a box of no size, so the size
// handler leaves the children where they were created.
class ListAtOneAndAHalf : public ListWindowTest {
protected:
    void Configure(ListTestForm& f) override {
        f.designWidth = 0;
        f.designHeight = 0;
        f.mainWindowSetup = false;
    }
};

TEST_F(ListAtOneAndAHalf, LengthsAndChildrenAreScaled) {
    Open(1.5);
    rg_OrvaneChaoLieKuang& list = List();
    EXPECT_EQ(list.rg_XuanZeKuangChiCun, 22);
    EXPECT_EQ(list.rg_BianJu, 7);
    EXPECT_EQ(list.rg_JianJu, 10);
    EXPECT_EQ(list.HeaderPainter().Left(), 8);
    EXPECT_EQ(list.HeaderPainter().Top(), 8);
    EXPECT_EQ(list.HeaderPainter().Width(), 744);
    // (int)(0.5 - 494 * 1.5) and (int)(0.5 - 328 * 1.5).
    EXPECT_EQ(list.Editor().Left(), -740);
    // 494 * 1.5 is 741 and 328 * 1.5 is 492, so the values before the cast are -740.5 and -491.5.
    // The cast cuts towards zero, giving -740 and -491 rather than -741 and -492.
    EXPECT_EQ(list.Editor().Top(), -491);
    EXPECT_FALSE(IsWindowVisible(list.Editor().Hwnd()));
    EXPECT_FALSE(IsWindowVisible(list.Canvas().Hwnd()));
    EXPECT_EQ(GetDlgCtrlID(list.Surface().Hwnd()), 110);
    EXPECT_EQ(list.VerticalBar().rg_ShuXiang, 1);
    EXPECT_EQ(list.HorizontalBar().rg_BuChang, 5);
}

}  // namespace
