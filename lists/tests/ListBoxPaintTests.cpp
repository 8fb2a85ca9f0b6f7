#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "lists/tests/ListTestHost.h"

using namespace listtest;
using testsupport::PumpPending;
using testsupport::PumpUntil;

namespace {

constexpr COLORREF kBoxFrame = 0xFF0000;  // the check box's pen
constexpr COLORREF kBoxTick = 0x0000FF;   // its fill when ticked
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kSelected = 0xECECEC;
constexpr COLORREF kPictureColour = 0x3366CC;
constexpr COLORREF kProgress = 0x9BFFD5;
constexpr COLORREF kGrid = 0xC7C7C7;
constexpr COLORREF kBorder = 0xB99D7F;
constexpr COLORREF kHeaderCell = 0xDBEAEB;

class ListPainting : public ListWindowTest {
protected:
    void SetUp() override {
        // Earlier input tests leave the pointer over where the box opens; a
        // header cell under it would be drawn hot.
        ASSERT_TRUE(testsupport::XdoMove(1900, 1060));
        Open();
        AddMainWindowColumns(List());
        const CByteBuffer bmp = TestBmpBytes(24, 24, kPictureColour);
        ASSERT_EQ(List().rg_JiaRuTuPian(&bmp), 0);
        PumpPending();
    }
    COLORREF CanvasPixel(int x, int y) { return List().Canvas().Surface().PixelAt(x, y); }
    COLORREF SurfacePixel(int x, int y) { return List().Surface().Surface().PixelAt(x, y); }
    // Where line j's check box, picture and text go at scale 1: margin 5,
    // inset trunc(0.3 * 5) = 1, box 15, picture 24.
    int LineTop(int j) { return j * List().Pitch(); }
    int BoxX() { return 5 + 1; }
    int BoxY(int j) { return LineTop(j) + (List().Pitch() - 15) / 2 + 1; }
    int PictureX() { return BoxX() + 15 + 5 + 1; }
    int PictureY(int j) { return LineTop(j) + (List().Pitch() - 24) / 2 + 1; }
};

TEST_F(ListPainting, CheckBoxesPicturesAndTheSelectedRow) {
    // The third argument is the picture index and the fourth the check state: 1 ticked, 0 empty, 3
    // no box at all, 2 the third state.
    List().rg_ChaRuBiaoXiang(-1, L"", 0, 1, {L"ticked", L"", L"运行中"});
    List().rg_ChaRuBiaoXiang(-1, L"", 0, 0, {L"unticked and selected"});
    List().rg_ChaRuBiaoXiang(-1, L"", 0, 3, {L"no box"});
    List().rg_ChaRuBiaoXiang(-1, L"", 0, 2, {L"third state"});
    List().rg_ZhiXianXingXuanZhongXiang(1);
    List().rg_ZhongHuaBiaoXiang(-1, -1);
    PumpPending();

    // Row 0: frame, tick, picture (drawn opaque although its alpha bytes are 0).
    EXPECT_EQ(CanvasPixel(BoxX(), BoxY(0) + 7), kBoxFrame);
    EXPECT_EQ(CanvasPixel(BoxX() + 7, BoxY(0) + 7), kBoxTick);
    EXPECT_EQ(CanvasPixel(PictureX() + 12, PictureY(0) + 12), kPictureColour);
    EXPECT_EQ(CanvasPixel(PictureX() + 23, PictureY(0) + 23), kPictureColour);
    // Row 1: an empty box on the selected colour.
    EXPECT_EQ(CanvasPixel(BoxX() + 7, BoxY(1) + 7), kWhite);
    EXPECT_EQ(CanvasPixel(BoxX(), BoxY(1) + 7), kBoxFrame);
    EXPECT_EQ(CanvasPixel(3, LineTop(1) + 3), kSelected);
    // x 390 is near the right end of the 400 wide first column, clear of the short text, so it
    // shows the bare row background.
    EXPECT_EQ(CanvasPixel(390, LineTop(1) + List().Pitch() / 2), kSelected);
    EXPECT_EQ(CanvasPixel(390, LineTop(0) + List().Pitch() / 2), kWhite);
    // Row 2 reserves no room for a box: its picture starts at the margin.
    EXPECT_EQ(CanvasPixel(5, PictureY(2) + 12), kPictureColour);
    // x 13 would be the middle of a box; here it falls inside the picture, which covers 5 to 28.
    EXPECT_EQ(CanvasPixel(BoxX() + 7, BoxY(2) + 7), kPictureColour);
    // Row 3: the third state's triangle fills the lower left, not the upper right.
    EXPECT_EQ(CanvasPixel(BoxX() + 4, BoxY(3) + 10), kBoxTick);
    EXPECT_EQ(CanvasPixel(BoxX() + 11, BoxY(3) + 4), kWhite);
    // The surface shows what the canvas drew.
    EXPECT_EQ(SurfacePixel(BoxX() + 7, BoxY(0) + 7), kBoxTick);
}

TEST_F(ListPainting, ACellsBackgroundAndProgressBarLieUnderTheBoxAndPicture) {
    // Column 0 is made the progress column because it also holds the box and the picture. "50"
    // gets a bar there; "coloured" is no number and gets none.
    List().rg_JinDuLie = 0;
    List().rg_ChaRuBiaoXiang(-1, L"", 0, 1, {L"50", L"x"});
    // Cell 0's background, written into the record (offset 22) as the
    // format allows.
    List().rg_ChaRuBiaoXiang(-1, L"", 0, 1, {L"coloured", L"x"});
    // This writes straight into the record's bytes, past the methods that ask for painting, so the
    // repaint has to be requested by hand.
    rg_ChaoLieBiaoXiangJiLu::SetInt32(List().rg_BiaoXiangShuZu[1], 22, 0x00FFFF);
    List().rg_ZhongHuaBiaoXiang(-1, -1);
    PumpPending();
    for (int line : {0, 1}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(CanvasPixel(BoxX(), BoxY(line) + 7), kBoxFrame);
        EXPECT_EQ(CanvasPixel(BoxX() + 7, BoxY(line) + 7), kBoxTick);
        EXPECT_EQ(CanvasPixel(PictureX() + 12, PictureY(line) + 12), kPictureColour);
    }
    // The bar and the background are there all the same, beside the box.
    EXPECT_EQ(CanvasPixel(2, LineTop(0) + 3), kProgress);
    EXPECT_EQ(CanvasPixel(2, LineTop(1) + 3), COLORREF{0x00FFFF});
}

TEST_F(ListPainting, TheProgressColumnDrawsABarForOneToAHundred) {
    List().rg_JinDuLie = 2;
    // No picture and no check box, so nothing but the bar can colour the pixels read below.
    for (const wchar_t* text : {L"50", L"0", L"101", L"abc", L"100"}) List().rg_ChaRuBiaoXiang(-1, L"", -1, 3, {L"p", L"", text});
    List().rg_ZhongHuaBiaoXiang(-1, -1);
    PumpPending();
    // Column 2 runs from 700 to 850: "50" fills 701 .. 701 + 148 / 2.
    const int middle = LineTop(0) + 3;
    EXPECT_EQ(CanvasPixel(710, middle), kProgress);
    // The bar for "50" is 74 pixels wide and ends near 775, so 770 is inside and 780 outside.
    EXPECT_EQ(CanvasPixel(770, middle), kProgress);
    EXPECT_EQ(CanvasPixel(780, middle), kWhite);
    // 0, 101 and text that is no number draw no bar at all.
    for (int line : {1, 2, 3}) EXPECT_EQ(CanvasPixel(710, LineTop(line) + 3), kWhite) << line;
    EXPECT_EQ(CanvasPixel(845, LineTop(4) + 3), kProgress);
}

TEST_F(ListPainting, AShortenedCellKeepsItsWholeTextForTheTooltip) {
    const std::wstring longText(1500, L'W');
    List().rg_ChaRuBiaoXiang(-1, L"", -1, 1, {L"short", longText});
    List().rg_ZhongHuaBiaoXiang(-1, -1);
    PumpPending();
    // 1500 characters cannot fit a 300 pixel column, so the cell is shortened. The text kept for
    // the tooltip is cut at 1000 characters, and a cell that fits keeps none.
    EXPECT_EQ(List().FullTextAt(0, 1), longText.substr(0, 1000));
    EXPECT_EQ(List().FullTextAt(0, 0), L"");
}

TEST_F(ListPainting, AHiddenColumnIsNeitherDrawnNorGivenAGridLine) {
    List().rg_ChaRuBiaoXiang(-1, L"", -1, 1, {L"a", L"b", L"c"});
    List().rg_LieShuZu[1].rg_KuanDu = 0;
    List().rg_ZhongHuaBiaoTou(0, 0);
    PumpPending();
    // It keeps its place in the layout, with no room.
    EXPECT_EQ(List().LaidOutColumns(), (CIntArray{0, 1, 2, 3}));
    EXPECT_EQ(List().LaidOutRightEdges(), (CIntArray{400, 400, 550, 1000}));
    // No grid line at 400 + 300 any more; one at 550.
    EXPECT_EQ(CanvasPixel(700, LineTop(2) + 10), kWhite);
    EXPECT_EQ(CanvasPixel(550, LineTop(2) + 10), kGrid);
    // In the header one outline at 400 parts columns 0 and 2.
    const PainterSurface& header = List().HeaderPainter().Surface();
    EXPECT_EQ(header.PixelAt(399, 3), kHeaderCell);
    EXPECT_EQ(header.PixelAt(400, 3), kBorder);
    EXPECT_EQ(header.PixelAt(401, 3), kHeaderCell);
    // A row whose selection changed is repainted cell by cell: the hidden
    // cell paints nothing over the grid line at 400.
    List().rg_XuanZhongLieBiao = {0};
    List().rg_ZhongHuaBiaoXiang(-1, -1, 0, 1);
    PumpPending();
    EXPECT_EQ(CanvasPixel(399, LineTop(0) + 3), kSelected);
    EXPECT_EQ(CanvasPixel(400, LineTop(0) + 3), kGrid);
    EXPECT_EQ(CanvasPixel(401, LineTop(0) + 3), kSelected);
}

TEST_F(ListPainting, RowsAddedWhileHiddenAppearWhenShown) {
    ShowWindow(List().Hwnd(), SW_HIDE);
    PumpPending();
    EXPECT_FALSE(List().IsShown());
    AddRows(30);
    PumpPending();
    EXPECT_EQ(CanvasPixel(BoxX() + 7, BoxY(0) + 7), kWhite);  // nothing painted
    EXPECT_FALSE(List().VerticalBarShown());
    ShowWindow(List().Hwnd(), SW_SHOWNA);
    // Nothing asks for a repaint here; showing the window has to bring the rows and the scroll bar
    // by itself.
    ASSERT_TRUE(PumpUntil([&] { return CanvasPixel(BoxX() + 7, BoxY(0) + 7) == kBoxTick; }, 3000));
    EXPECT_TRUE(List().VerticalBarShown());
    EXPECT_TRUE(IsWindowVisible(List().VerticalBar().Hwnd()));
}

TEST_F(ListPainting, NothingIsPaintedWhileAutoRedrawIsOff) {
    List().rg_ZiDongZhongHua = 0;
    AddRows(3);
    // Even a direct request paints nothing while the flag is 0.
    List().rg_ZhongHuaBiaoXiang(-1, -1);
    PumpPending();
    EXPECT_EQ(CanvasPixel(BoxX() + 7, BoxY(0) + 7), kWhite);
    List().rg_ZiDongZhongHua = 1;
    List().rg_ZhongHuaBiaoXiang(-1, -1);
    PumpPending();
    EXPECT_EQ(CanvasPixel(BoxX() + 7, BoxY(0) + 7), kBoxTick);
}

TEST_F(ListPainting, TwentyRowsWithTheMainWindowsColumns) {
    AddRows(20);
    List().rg_ZhiBiaoXiangWenBen(0, 2, L"运行中");
    List().rg_ZhiBiaoXiangWenBen(3, 2, L"3秒 后运行..");
    List().rg_ZhiJianChaZhuangTai(4, 0, 0);
    List().rg_ZhiXianXingXuanZhongXiang(2);
    PumpPending();
    UpdateWindow(form->Hwnd());
    const testsupport::WindowShot shot = testsupport::ShootWindow(List().Hwnd());
    EXPECT_TRUE(testsupport::SavePng(shot.image, testsupport::ArtifactPath(L"listbox-20-rows.png")));
    EXPECT_TRUE(List().VerticalBarShown());
    EXPECT_TRUE(List().HorizontalBarShown());

    // What the shot shows, read at surface points (the canvas's).
    HWND rows = List().Surface().Hwnd();
    const int p = List().Pitch();
    ASSERT_LT(5 * p, List().HorizontalBar().Top() - List().Surface().Top()) << "rows 0 to 4 are shown whole";
    auto pixel = [&](int x, int y) { return shot.At(rows, x, y); };
    // Black text pixels from x to right on line j, between its grid lines.
    auto inkOn = [&](int j, int x, int right) {
        return shot.CountNear(rows, RECT{x, j * p + 2, right, (j + 1) * p - 1}, 0x000000, testsupport::kInkTolerance);
    };
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        // Column 0 (0 to 400): "程序 j" after the box and the picture, the
        // rest of the cell empty; column 1 (400 to 700): "-arg j"; column 2
        // (700 to 850): the state; column 3: the path, cut at the right.
        EXPECT_GT(inkOn(j, PictureX() + 24 + 5, 200), 20);
        EXPECT_EQ(inkOn(j, 250, 400), 0);
        EXPECT_GT(inkOn(j, 405, 550), 20);
        EXPECT_EQ(inkOn(j, 600, 700), 0);
        EXPECT_GT(inkOn(j, 705, 850), 20);
        EXPECT_GT(inkOn(j, 855, 980), 20);
        EXPECT_EQ(pixel(PictureX() + 12, PictureY(j) + 12), kPictureColour);
        EXPECT_EQ(pixel(BoxX(), BoxY(j) + 7), kBoxFrame);
        EXPECT_EQ(pixel(BoxX() + 7, BoxY(j) + 7), j == 4 ? kWhite : kBoxTick);
        // Row 2 is the selected one, in the selected colour beside its texts.
        for (int x : {390, 690, 845}) EXPECT_EQ(pixel(x, j * p + 3), j == 2 ? kSelected : kWhite) << x;
    }
    // The header: each title in its cell of the header colour.
    HWND header = List().HeaderPainter().Hwnd();
    const int h = List().HeaderPainter().Height();
    for (const auto& [left, right] :
         {std::pair{28, 395}, std::pair{405, 695}, std::pair{705, 845}, std::pair{855, 995}}) {
        EXPECT_GT(shot.CountNear(header, RECT{left, 2, right, h - 2}, 0x000000, testsupport::kInkTolerance), 20)
            << left;
    }
    EXPECT_EQ(shot.At(header, 690, 3), COLORREF{0xDBEAEB});
    // The state cells as set: "运行中" in row 0 and "3秒 后运行.." in row 3
    // draw other pixels than the "未运行" of rows 1 and 4, which match.
    auto stateCell = [&](int j) {
        std::vector<COLORREF> cell;
        for (int y = j * p + 2; y < (j + 1) * p - 1; ++y)
            for (int x = 701; x < 850; ++x) cell.push_back(pixel(x, y));
        return cell;
    };
    EXPECT_TRUE(stateCell(1) == stateCell(4)) << "the same text on the same white";
    EXPECT_TRUE(stateCell(0) != stateCell(1)) << "row 0 shows its own state";
    EXPECT_TRUE(stateCell(3) != stateCell(1)) << "row 3 shows its own state";
    EXPECT_TRUE(stateCell(0) != stateCell(3));
}

}  // namespace
