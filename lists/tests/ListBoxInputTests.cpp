#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "lists/tests/ListTestHost.h"

using namespace listtest;
using testsupport::PumpPending;
using testsupport::PumpUntil;
using testsupport::XdoButtonDown;
using testsupport::XdoButtonUp;
using testsupport::XdoClick;
using testsupport::XdoDoubleClick;
using testsupport::XdoKey;
using testsupport::XdoKeyDown;
using testsupport::XdoKeyUp;
using testsupport::XdoMove;
using testsupport::XdoType;
using testsupport::XdoWheel;

namespace {

// Real pointer and key input through xdotool on a box set up as the main
// window's program list.
class ListInput : public ListWindowTest {
protected:
    void SetUp() override { OpenProgramList(30, recorder); }
    void TearDown() override {
        XdoKeyUp(L"ctrl shift");
        XdoButtonUp();
        ListWindowTest::TearDown();
    }
    // A plain left click in the middle of a line's text, with the pointer
    // moved there first so the hover test has seen the cell.
    void ClickLine(int line, int x = 200) {
        const POINT p = OnLine(line, x);
        const int selections = recorder.Count("selection");
        // Two moves: the first after a press only ends the drag it armed.
        ASSERT_TRUE(XdoMove(p.x + 3, p.y));
        ASSERT_TRUE(XdoMove(p.x, p.y));
        ASSERT_TRUE(PumpUntil([&] { return List().HotRow() == List().rg_DingHang + line; }, 3000));
        ASSERT_TRUE(XdoClick(p.x, p.y));
        ASSERT_TRUE(recorder.WaitFor("selection", selections + 1));
    }
    // Holds a modifier while clicking: the box asks the key state itself.
    void ClickLineHolding(const wchar_t* key, int line) {
        const int vk = std::wstring(key) == L"ctrl" ? VK_CONTROL : VK_SHIFT;
        ASSERT_TRUE(XdoKeyDown(key));
        ASSERT_TRUE(PumpUntil([&] { return (GetAsyncKeyState(vk) & 0x8000) != 0; }, 3000));
        const int selections = recorder.Count("selection");
        const POINT p = OnLine(line, 200);
        ASSERT_TRUE(XdoMove(p.x, p.y));
        ASSERT_TRUE(XdoClick(p.x, p.y));
        ASSERT_TRUE(recorder.WaitFor("selection", selections + 1));
        ASSERT_TRUE(XdoKeyUp(key));
        ASSERT_TRUE(PumpUntil([&] { return (GetAsyncKeyState(vk) & 0x8000) == 0; }, 3000));
    }
    ListRecorder recorder;
};

TEST_F(ListInput, ClicksWithCtrlAndShiftSelect) {
    ClickLine(3);
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{3}));
    ASSERT_NE(recorder.Last("selection"), nullptr);
    EXPECT_EQ(recorder.Last("selection")->args, (std::vector<int>{3, kSelectedByLeftButton}));
    // Shift extends from the row clicked last: 3 to 6 gives 3, 4, 5, 6. Ctrl on row 4 then takes
    // out just that row, and the plain click on row 1 drops all the others.
    ClickLineHolding(L"shift", 6);
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{3, 4, 5, 6}));
    ClickLineHolding(L"ctrl", 4);
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{3, 5, 6}));
    ClickLine(1);
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{1}));
    EXPECT_EQ(List().rg_QuXianXingXuanZhongXiang(), 1);
    // The event comes after the selection changed.
    ASSERT_FALSE(recorder.selectionsSeen.empty());
    EXPECT_EQ(recorder.selectionsSeen.back(), (CIntArray{1}));
}

TEST_F(ListInput, AnEmptyClickClearsTheSelection) {
    // Rows go from the end, so each index is valid at the moment of its deletion. Rows 0 and 1 are
    // left.
    List().rg_ShanChuBiaoXiang(29);
    while (List().rg_QuBiaoXiangShu() > 2) List().rg_ShanChuBiaoXiang(List().rg_QuBiaoXiangShu() - 1);
    ClickLine(1);
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{1}));
    const POINT below = OnLine(5, 200);
    const int selections = recorder.Count("selection");
    ASSERT_TRUE(XdoClick(below.x, below.y));
    ASSERT_TRUE(recorder.WaitFor("selection", selections + 1));
    EXPECT_TRUE(List().rg_XuanZhongLieBiao.empty());
    EXPECT_EQ(recorder.Last("selection")->args, (std::vector<int>{-1, kSelectedByLeftButton}));
}

TEST_F(ListInput, ARowsCheckBoxTogglesWithoutSelecting) {
    ClickLine(2);
    // Row 4's box: 5 is the margin and 7 about half of the 15 pixel box; vertically the point is
    // the middle of the row's pitch.
    const POINT box = OnSurface(5 + 7, 4 * List().Pitch() + List().Pitch() / 2);
    ASSERT_TRUE(XdoMove(box.x, box.y));
    ASSERT_TRUE(XdoClick(box.x, box.y));
    ASSERT_TRUE(recorder.WaitFor("checkBox"));
    // The arguments are the row and its new state. Row 4 started ticked, so one press leaves 0,
    // and row 2 staying selected shows that the press went to the box alone.
    EXPECT_EQ(recorder.Last("checkBox")->args, (std::vector<int>{4, 0}));
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(4), 0);
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{2}));
    // A right press on the same place selects the row.
    const int selections = recorder.Count("selection");
    // Button 3 is the right button. It ignores the box, so the row is selected and its tick stays
    // 0.
    ASSERT_TRUE(XdoClick(box.x, box.y, 3));
    ASSERT_TRUE(recorder.WaitFor("selection", selections + 1));
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{4}));
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(4), 0);
}

TEST_F(ListInput, TheHeaderCheckBoxTicksEveryRowAndCtrlFlipsEach) {
    List().rg_ZhiJianChaZhuangTai(1, 0, 0);
    const int h = List().HeaderHeight();
    const POINT box = OnHeader(5 + 7, (h - 15) / 2 + 1 + 7);
    ASSERT_TRUE(XdoMove(box.x, box.y));
    ASSERT_TRUE(XdoClick(box.x, box.y));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_BiaoTouJianChaZhuangTai == 1; }, 3000));
    for (int row = 0; row < 30; ++row) ASSERT_EQ(List().rg_QuJianChaZhuangTai(row), 1) << row;
    // A second press nearby would be a double-click, which is no press.
    ASSERT_TRUE(XdoClick(box.x + 6, box.y));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_BiaoTouJianChaZhuangTai == 0; }, 3000));
    for (int row = 0; row < 30; ++row) ASSERT_EQ(List().rg_QuJianChaZhuangTai(row), 0) << row;

    List().rg_ZhiJianChaZhuangTai(2, 1, 0);
    ASSERT_TRUE(XdoKeyDown(L"ctrl"));
    ASSERT_TRUE(PumpUntil([&] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }, 3000));
    ASSERT_TRUE(XdoClick(box.x - 5, box.y));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_QuJianChaZhuangTai(0) == 1; }, 3000));
    ASSERT_TRUE(XdoKeyUp(L"ctrl"));
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(2), 0);
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(29), 1);
    EXPECT_EQ(List().rg_BiaoTouJianChaZhuangTai, 0);
    // No header click is reported for the box.
    EXPECT_EQ(recorder.Count("header"), 0);
}

TEST_F(ListInput, AHeaderClickNamesTheColumn) {
    // Column 0 ends at x 400 and column 1 is 300 wide, so 550 falls in column 1 and 200, checked
    // below, in column 0.
    const POINT cell = OnHeader(550, 10);
    ASSERT_TRUE(XdoMove(cell.x, cell.y));
    ASSERT_TRUE(XdoMove(cell.x + 1, cell.y));
    // The cell under the pointer turns the hot colour; the others stay.
    const PainterSurface& header = List().HeaderPainter().Surface();
    // A COLORREF holds blue, green, red from the high byte down, so this is red FF, green F5, blue
    // EE.
    ASSERT_TRUE(PumpUntil([&] { return header.PixelAt(550, 3) == COLORREF{0xEEF5FF}; }, 3000));
    EXPECT_EQ(header.PixelAt(200, 3), COLORREF{0xDBEAEB});
    ASSERT_TRUE(XdoClick(cell.x + 1, cell.y));
    ASSERT_TRUE(recorder.WaitFor("header"));
    EXPECT_EQ(recorder.Last("header")->args, (std::vector<int>{1}));
    ASSERT_TRUE(XdoClick(cell.x + 1, cell.y, 3));
    ASSERT_TRUE(recorder.WaitFor("headerRight"));
    EXPECT_EQ(recorder.Last("headerRight")->args, (std::vector<int>{1}));
}

TEST_F(ListInput, ARightPressSelectsThenReportsTheCell) {
    recorder.rightClickResult = 1;
    const POINT p = OnLine(5, 550);
    ASSERT_TRUE(XdoMove(p.x, p.y));
    ASSERT_TRUE(PumpUntil([&] { return List().HotRow() == 5; }, 3000));
    ASSERT_TRUE(XdoClick(p.x, p.y, 3));
    ASSERT_TRUE(recorder.WaitFor("rowRight"));
    EXPECT_EQ(recorder.Last("rowRight")->args, (std::vector<int>{5, 1}));
    EXPECT_EQ(recorder.Last("selection")->args, (std::vector<int>{5, kSelectedByRightButton}));
    const std::vector<std::string> expected = {"selection", "rowRight"};
    // Comparing the full list of names proves the order, selection first, and that nothing else
    // was reported.
    EXPECT_EQ(recorder.Names(), expected);
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{5}));
}

TEST_F(ListInput, ADoubleClickReportsTheCell) {
    const POINT p = OnLine(2, 750);
    ASSERT_TRUE(XdoMove(p.x, p.y));
    ASSERT_TRUE(PumpUntil([&] { return List().HotRow() == 2; }, 3000));
    ASSERT_TRUE(XdoDoubleClick(p.x, p.y, 50));
    ASSERT_TRUE(recorder.WaitFor("doubleClick"));
    EXPECT_EQ(recorder.Last("doubleClick")->args, (std::vector<int>{2, 2}));
}

TEST_F(ListInput, F2TypingAndEnterFinishTheEditOnce) {
    ClickLine(3, 550);
    ASSERT_TRUE(PumpUntil([&] { return List().Surface().HasFocus(); }, 3000));
    ASSERT_TRUE(XdoKey(L"F2"));
    ASSERT_TRUE(PumpUntil([&] { return List().Editing() && List().Editor().HasFocus(); }, 3000));
    ASSERT_NE(recorder.Last("editStarting"), nullptr);
    EXPECT_EQ(recorder.Last("editStarting")->args, (std::vector<int>{3, 1, kEditByF2}));
    EXPECT_EQ(List().Editor().Text(), L"-arg 3");
    ASSERT_TRUE(XdoType(L"new"));
    ASSERT_TRUE(PumpUntil([&] { return List().Editor().Text() == L"new"; }, 3000));
    ASSERT_TRUE(XdoKey(L"Return"));
    ASSERT_TRUE(recorder.WaitFor("editFinished"));
    // Moving the focus on cannot close it a second time.
    List().Surface().SetFocus();
    PumpPending();
    EXPECT_EQ(recorder.Count("editFinished"), 1);
    EXPECT_EQ(recorder.Last("editFinished")->args, (std::vector<int>{3, 1}));
    EXPECT_EQ(recorder.Last("editFinished")->texts, (std::vector<std::wstring>{L"-arg 3", L"new"}));
    EXPECT_EQ(List().rg_QuBiaoXiangWenBen(3, 1), L"new");
    EXPECT_FALSE(List().Editing());
    EXPECT_FALSE(IsWindowVisible(List().Editor().Hwnd()));
}

TEST_F(ListInput, TheWheelScrollsOneLineANotch) {
    const POINT p = OnLine(2, 200);
    ASSERT_TRUE(XdoWheel(p.x, p.y, false, 1));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_DingHang == 1; }, 3000));
    ASSERT_TRUE(XdoWheel(p.x, p.y, false, 2));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_DingHang == 3; }, 3000));
    // Five notches up from row 3 would pass the start; the top row stops at 0.
    ASSERT_TRUE(XdoWheel(p.x, p.y, true, 5));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_DingHang == 0; }, 3000));
    // The bar counts from 1 while rows count from 0, so top row 0 is position 1.
    EXPECT_EQ(List().VerticalBar().rg_WeiZhi, 1);
}

TEST_F(ListInput, DraggingAColumnEdgeResizesIt) {
    // The edge between columns 0 and 1 lies at x 400 of the header.
    const POINT edge = OnHeader(398, 10);
    ASSERT_TRUE(XdoMove(edge.x - 30, edge.y));
    ASSERT_TRUE(XdoMove(edge.x, edge.y));
    ASSERT_TRUE(PumpUntil([&] { return List().ResizeColumn() == 0; }, 3000));
    ASSERT_TRUE(XdoButtonDown());
    ASSERT_TRUE(XdoMove(edge.x + 60, edge.y));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_LieShuZu[0].rg_KuanDu == 460; }, 3000));
    ASSERT_TRUE(XdoButtonUp());
    ASSERT_TRUE(PumpUntil([&] { return List().LaidOutRightEdges()[0] == 460; }, 3000));
    // Dragging left past its start hides it.
    ASSERT_TRUE(XdoMove(edge.x + 60, edge.y + 1));
    ASSERT_TRUE(XdoMove(edge.x + 58, edge.y + 1));
    ASSERT_TRUE(PumpUntil([&] { return List().ResizeColumn() == 0; }, 3000));
    ASSERT_TRUE(XdoButtonDown());
    // The screen's left edge lies well left of the column's start.
    ASSERT_LT(edge.x - 398, 460);
    ASSERT_TRUE(XdoMove(1, edge.y + 1));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_LieShuZu[0].rg_KuanDu == 0; }, 3000));
    ASSERT_TRUE(XdoButtonUp());
}

TEST_F(ListInput, DraggingOverRowsSelectsTheRange) {
    const POINT from = OnLine(2, 200);
    const POINT to = OnLine(5, 200);
    ASSERT_TRUE(XdoMove(from.x, from.y));
    ASSERT_TRUE(XdoButtonDown());
    ASSERT_TRUE(recorder.WaitFor("selection"));
    ASSERT_TRUE(XdoMove(from.x, from.y + 5));
    ASSERT_TRUE(XdoMove(to.x, to.y));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_XuanZhongLieBiao == CIntArray{2, 3, 4, 5}; }, 3000));
    ASSERT_TRUE(XdoButtonUp());
}

TEST_F(ListInput, KeysMoveTheSelectionAndCtrlASelectsAll) {
    ClickLine(0);
    ASSERT_TRUE(PumpUntil([&] { return List().Surface().HasFocus(); }, 3000));
    // Row 0 has nothing above it: the key is still reported, but the selection stays.
    ASSERT_TRUE(XdoKey(L"Up"));
    ASSERT_TRUE(recorder.WaitFor("key"));
    EXPECT_EQ(recorder.Last("key")->args, (std::vector<int>{VK_UP, 0}));
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{0}));
    const int selections = recorder.Count("selection");
    // Two presses in one command, each with its own selection event, so row 0 goes to 1 and then
    // to 2.
    ASSERT_TRUE(XdoKey(L"Down Down"));
    ASSERT_TRUE(recorder.WaitFor("selection", selections + 2));
    EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{2}));
    EXPECT_EQ(recorder.Last("selection")->args, (std::vector<int>{2, kSelectedByKey}));
    ASSERT_TRUE(XdoKey(L"ctrl+a"));
    ASSERT_TRUE(PumpUntil([&] { return List().rg_XuanZhongLieBiao.size() == 30; }, 3000));
    EXPECT_EQ(recorder.Last("key")->args, (std::vector<int>{'A', kModifierCtrl}));
    // Selecting everything with ctrl+A is reported as a key only; the selection count has not
    // moved since the two Down presses.
    EXPECT_EQ(recorder.Count("selection"), selections + 2);
}

// The program list with a column hidden (width 0) before, between or after
// the shown ones, at a DPI scale of 1 and of 1.5. Where the editor goes is
// pinned for each scale as (left, width), worked out by hand from the
// columns' scaled right edges: it starts one pixel left of its column's
// left edge and ends at the column's right edge or the canvas's, 1000
// pixels at 1 and 1500 at 1.5.
class HiddenColumnInput : public ListInput, public testing::WithParamInterface<double> {
protected:
    using Span = std::pair<int, int>;
    using Widths = std::array<int32_t, 4>;

    void SetUp() override {
        OpenProgramList(30, recorder, GetParam());
        ASSERT_EQ(List().Canvas().Width(), AtScale(1000, 1500));
        ASSERT_EQ(List().HeaderPainter().Width(), AtScale(1000, 1500));
    }
    template <typename T>
    T AtScale(T one, T oneAndAHalf) const {
        return GetParam() == 1.0 ? one : oneAndAHalf;
    }
    // A place on the box, given in 96-dpi pixels.
    int Scaled(int x) const { return static_cast<int>(x * GetParam()); }

    void SetWidths(const Widths& widths) {
        for (size_t i = 0; i < widths.size(); ++i) List().rg_LieShuZu[i].rg_KuanDu = widths[i];
        List().rg_ZhongHuaBiaoTou(0, 0);
        PumpPending();
    }
    Span EditorSpan() { return {List().Editor().Left(), List().Editor().Width()}; }
    void CloseEditor() {
        SendMessageW(List().Editor().Hwnd(), WM_KEYDOWN, VK_RETURN, 1);
        ASSERT_FALSE(List().Editing());
    }
    // F2 on the focused rows; true when the editor opened.
    bool PressF2() {
        const int keys = recorder.Count("key");
        if (!PumpUntil([&] { return List().Surface().HasFocus(); }, 3000) || !XdoKey(L"F2")) return false;
        // The key event comes first in the same handler as the edit.
        return recorder.WaitFor("key", keys + 1) && List().Editing();
    }
    // The pointer on a header cell until it shows the hot colour.
    void HoverHeader(int x) {
        const POINT p = OnHeader(x, 10);
        ASSERT_TRUE(XdoMove(p.x + 1, p.y));
        ASSERT_TRUE(XdoMove(p.x, p.y));
        const PainterSurface& header = List().HeaderPainter().Surface();
        ASSERT_TRUE(PumpUntil([&] { return header.PixelAt(x, 3) == COLORREF{0xEEF5FF}; }, 3000));
    }
};

TEST_P(HiddenColumnInput, TheEditorCoversTheCellItEdits) {
    struct Case {
        const char* hidden;
        Widths widths;
        int column;
        Span one, oneAndAHalf;
    };
    const Case cases[] = {
        {"before", {0, 300, 150, 400}, 2, {299, 151}, {449, 226}},
        {"before", {0, 300, 150, 400}, 3, {449, 401}, {674, 601}},
        {"between", {400, 0, 150, 1000}, 2, {399, 151}, {599, 226}},
        {"between", {400, 0, 150, 1000}, 3, {549, 451}, {824, 676}},
        {"after", {400, 300, 150, 0}, 1, {399, 301}, {599, 451}},
        {"after", {400, 300, 150, 0}, 2, {699, 151}, {1049, 226}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hidden) + ", column " + std::to_string(c.column));
        SetWidths(c.widths);
        ASSERT_EQ(List().rg_KaiShiBianJi(3, c.column, kEditByF2), 1);
        EXPECT_EQ(EditorSpan(), AtScale(c.one, c.oneAndAHalf));
        EXPECT_EQ(List().FirstShownColumn(), 0);
        CloseEditor();
    }
}

TEST_P(HiddenColumnInput, AClickSelectsAndEditsTheCellUnderThePointer) {
    struct Case {
        const char* hidden;
        Widths widths;
        int line, x;  // where the click goes, x at 96 dpi
        int column;   // the hot column it finds
        Span one, oneAndAHalf;  // the editor that F2 then opens; (0, 0) for none
    };
    // Too long for column 2 in every layout below: the cell under the
    // pointer shows it whole as a tooltip, any other cell none.
    const std::wstring longState(200, L's');
    for (int row = 0; row < List().rg_QuBiaoXiangShu(); ++row) List().rg_ZhiBiaoXiangWenBen(row, 2, longState);
    const Case cases[] = {
        // Where column 0's check box would be: column 1 lies there.
        {"before", {0, 300, 150, 400}, 3, 10, 1, {-1, 301}, {-1, 451}},
        {"between", {400, 0, 150, 1000}, 4, 470, 2, {399, 151}, {599, 226}},
        {"between", {400, 0, 150, 1000}, 5, 700, 3, {549, 451}, {824, 676}},
        {"after", {400, 300, 150, 0}, 6, 800, 2, {699, 151}, {1049, 226}},
        // Right of the shown columns: no cell, so nothing to edit.
        {"after", {400, 300, 150, 0}, 7, 900, -1, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hidden) + ", line " + std::to_string(c.line));
        SetWidths(c.widths);
        ClickLine(c.line, Scaled(c.x));
        EXPECT_EQ(List().HotColumn(), c.column);
        EXPECT_EQ(List().Surface().Tooltip(), c.column == 2 ? longState : L"");
        EXPECT_EQ(List().rg_XuanZhongLieBiao, (CIntArray{c.line}));
        ASSERT_NE(recorder.Last("selection"), nullptr);
        EXPECT_EQ(recorder.Last("selection")->args, (std::vector<int>{c.line, kSelectedByLeftButton}));
        EXPECT_EQ(List().rg_QuJianChaZhuangTai(c.line), 1);
        const Span expected = AtScale(c.one, c.oneAndAHalf);
        const bool edits = expected != Span{0, 0};
        EXPECT_EQ(PressF2(), edits);
        if (!List().Editing()) continue;
        EXPECT_EQ(recorder.Last("editStarting")->args, (std::vector<int>{c.line, c.column, kEditByF2}));
        EXPECT_EQ(EditorSpan(), expected);
        CloseEditor();
    }
    EXPECT_EQ(recorder.Count("checkBox"), 0);
}

TEST_P(HiddenColumnInput, AHeaderClickNamesTheColumnUnderThePointer) {
    // A hidden column 0 draws no header check box: a press where it would
    // be is a click on column 1, and no row changes.
    SetWidths({0, 300, 150, 400});
    List().rg_ZhiJianChaZhuangTai(2, 0, 0);
    const int boxMiddle = List().rg_BianJu + List().rg_XuanZeKuangChiCun / 2;
    HoverHeader(boxMiddle);
    const POINT box = OnHeader(boxMiddle, (List().HeaderHeight() - List().rg_XuanZeKuangChiCun) / 2 + 1 +
                                              List().rg_XuanZeKuangChiCun / 2);
    ASSERT_TRUE(XdoMove(box.x, box.y));
    ASSERT_TRUE(XdoClick(box.x, box.y));
    ASSERT_TRUE(recorder.WaitFor("header"));
    EXPECT_EQ(recorder.Last("header")->args, (std::vector<int>{1}));
    EXPECT_EQ(List().rg_BiaoTouJianChaZhuangTai, 0);
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(2), 0);
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(3), 1);
    // Between shown columns a header click names the column under the pointer.
    SetWidths({400, 0, 150, 1000});
    HoverHeader(Scaled(470));
    const POINT cell = OnHeader(Scaled(470), 10);
    ASSERT_TRUE(XdoClick(cell.x, cell.y));
    ASSERT_TRUE(recorder.WaitFor("header", 2));
    EXPECT_EQ(recorder.Last("header")->args, (std::vector<int>{2}));
}

TEST_P(HiddenColumnInput, DraggingAnEdgeBesideAHiddenColumn) {
    struct Case {
        const char* what;
        Widths widths;
        int grabOne, grabOneAndAHalf;  // header x of the press
        int column;                    // the column that the drag resizes
        int drag;                      // pixels to the right
        int widthOne, widthOneAndAHalf;
        int edited;  // the column edited afterwards
        Span one, oneAndAHalf;
    };
    const Case cases[] = {
        {"the edge after a hidden column 0", {0, 300, 150, 400}, 298, 448, 1, 60, 360, 340, 2, {359, 151}, {509, 226}},
        {"the edge after a hidden column 1", {400, 0, 150, 1000}, 548, 823, 2, 60, 210, 190, 3, {609, 391}, {884, 616}},
        // Just right of an edge lies the left edge of the next column: the
        // column before that one, hidden there, is dragged open again.
        {"right of the edge hiding column 1", {400, 0, 150, 1000}, 402, 602, 1, 50, 50, 33, 1, {399, 51}, {599, 50}},
        {"right of the last edge, hiding column 3", {400, 300, 150, 0}, 852, 1277, 3, 100, 100, 66, 3, {849, 101},
         {1274, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWidths(c.widths);
        // Off every edge first, so the edge found below is this case's own.
        const POINT away = OnHeader(Scaled(200), 10);
        ASSERT_TRUE(XdoMove(away.x + 1, away.y));
        ASSERT_TRUE(XdoMove(away.x, away.y));
        ASSERT_TRUE(PumpUntil([&] { return List().ResizeColumn() == -1; }, 3000));
        const POINT edge = OnHeader(AtScale(c.grabOne, c.grabOneAndAHalf), 10);
        ASSERT_TRUE(XdoMove(edge.x, edge.y));
        ASSERT_TRUE(PumpUntil([&] { return List().ResizeColumn() == c.column; }, 3000));
        ASSERT_TRUE(XdoButtonDown());
        ASSERT_TRUE(XdoMove(edge.x + c.drag, edge.y));
        const int width = AtScale(c.widthOne, c.widthOneAndAHalf);
        EXPECT_TRUE(PumpUntil([&] { return List().rg_LieShuZu[c.column].rg_KuanDu == width; }, 3000))
            << List().rg_LieShuZu[c.column].rg_KuanDu;
        ASSERT_TRUE(XdoButtonUp());
        ASSERT_EQ(List().rg_KaiShiBianJi(3, c.edited, kEditByF2), 1);
        EXPECT_EQ(EditorSpan(), AtScale(c.one, c.oneAndAHalf));
        CloseEditor();
    }
}

INSTANTIATE_TEST_SUITE_P(AtScales, HiddenColumnInput, testing::Values(1.0, 1.5),
                         [](const testing::TestParamInfo<double>& info) {
                             return info.param == 1.0 ? std::string("OneToOne") : std::string("OneAndAHalf");
                         });

}  // namespace
