// The colour chooser's swatch grid: whole redraws (or the kept picture of a
// grid of the same size), the highlight that follows the pointer and the
// saturation bar.
#include "components/colour/ColourChooser.h"

#include "components/colour/ColourGrid.h"
#include "components/colour/ColourGridCache.h"
#include "platform/paint/SurfaceSnapshot.h"
#include "services/window/KeyState.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {
constexpr uint32_t kSwatchFrame = 0x999999;
}  // namespace

// The geometry is rebuilt from the back surface's present size on each call, so a resize leaves no
// stale positions. The colour uses rg_BaoHeDu, the grid's own saturation.
void rg_OrvaneYanSeXuanZeChuangKouLei::DrawSwatch(int row, int column, int grow) {
    const ColourGridGeometry grid(rg_HouTaiHuaBan.Surface().Width(), rg_HouTaiHuaBan.Surface().Height(),
                                  rg_SeGeJianJu);
    const RECT rect = grid.Swatch(row, column, grow);
    rg_HouTaiHuaBan.SetPenColor(kSwatchFrame);
    rg_HouTaiHuaBan.SetBrushColor(static_cast<uint32_t>(ColourGridGeometry::Colour(row, column, rg_BaoHeDu)));
    rg_HouTaiHuaBan.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

// Wipes a swatch and its enlarged rim with the background colour. Pass the grow it was drawn with,
// or part of the old frame stays visible.
void rg_OrvaneYanSeXuanZeChuangKouLei::CoverSwatch(int row, int column, int grow) {
    const ColourGridGeometry grid(rg_HouTaiHuaBan.Surface().Width(), rg_HouTaiHuaBan.Surface().Height(),
                                  rg_SeGeJianJu);
    const RECT rect = grid.Swatch(row, column, grow);
    rg_HouTaiHuaBan.SetPenColor(kColorButtonFace);
    rg_HouTaiHuaBan.SetBrushColor(kColorButtonFace);
    rg_HouTaiHuaBan.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

void rg_OrvaneYanSeXuanZeChuangKouLei::ShowDrawnGrid() {
    rg_HouTaiHuaBan.CopyTo(rg_SeGeHuaBan);
    const int32_t key = OuterSizeKey();
    // A picture already kept for this size is not replaced. Whoever changes the grid's colours
    // must erase the entry first, as SaturationBarMoved does.
    if (rg_SeGeWeiTuHuanCun.count(key)) return;
    CPicture picture = SnapshotOfSurface(rg_HouTaiHuaBan.Surface());
    // An empty snapshot is not stored, so the next draw at this size tries again.
    if (!picture.IsEmpty()) rg_SeGeWeiTuHuanCun[key] = picture;
}

// An x of -1 asks for the whole grid, from the kept picture if there is one; any other point moves
// the highlight. Nothing happens while rg_XuanDingYanSe is set to something other than -1 or the
// back painter has no window.
void rg_OrvaneYanSeXuanZeChuangKouLei::rg_HuiZhiSeGe(int32_t x, int32_t y) {
    if (rg_XuanDingYanSe != -1 || !rg_HouTaiHuaBan.HasWindow()) return;
    // Half the gap on each side lets a highlighted swatch fill its surroundings without reaching
    // into the next swatch: a gap of 4 gives 2 pixels.
    const int grow = rg_SeGeJianJu / 2;
    if (x == -1) {
        auto kept = rg_SeGeWeiTuHuanCun.find(OuterSizeKey());
        if (kept != rg_SeGeWeiTuHuanCun.end()) {
            rg_HouTaiHuaBan.CopyBitmap(kept->second.Handle(), 0, 0);
            rg_HouTaiHuaBan.CopyTo(rg_SeGeHuaBan);
            return;
        }
        rg_DangQianHang = rg_DangQianLie = -1;
        rg_HouTaiHuaBan.Clear();
        for (int row = 0; row < ColourGridGeometry::kCells; ++row)
            for (int column = 0; column < ColourGridGeometry::kCells; ++column) DrawSwatch(row, column, 0);
        ShowDrawnGrid();
        return;
    }

    rg_DangQianHang = rg_DangQianLie = -1;
    const ColourGridGeometry grid(rg_HouTaiHuaBan.Surface().Width(), rg_HouTaiHuaBan.Surface().Height(),
                                  rg_SeGeJianJu);
    for (int row = 0; row < ColourGridGeometry::kCells; ++row) {
        // Ctrl held: the grid stands still, so the pointer can leave it for
        // the boxes without changing them.
        if (rg_Orvane_MingLingJi::rg_JianShiFouAnXia(VK_CONTROL)) return;
        for (int column = 0; column < ColourGridGeometry::kCells; ++column) {
            if (!grid.Contains(row, column, x, y)) continue;
            rg_DangQianHang = row;
            rg_DangQianLie = column;
        }
    }
    // Moves within one swatch, or from one empty spot to another, end here without drawing.
    if (rg_DangQianHang == rg_ShangCiHang && rg_DangQianLie == rg_ShangCiLie) return;
    const int oldRow = rg_ShangCiHang;
    const int oldColumn = rg_ShangCiLie;
    rg_ShangCiHang = rg_DangQianHang;
    rg_ShangCiLie = rg_DangQianLie;
    // The old swatch is wiped and redrawn at normal size before the new one is enlarged, so the
    // wipe cannot cut into the new highlight.
    if (oldRow != -1 && oldColumn != -1) {
        CoverSwatch(oldRow, oldColumn, grow);
        DrawSwatch(oldRow, oldColumn, 0);
    }
    if (rg_DangQianHang != -1 && rg_DangQianLie != -1) {
        DrawSwatch(rg_DangQianHang, rg_DangQianLie, grow);
        // rg_SeGeESL follows the pointer even while pinned; rg_DangQianESL does not.
        // rg_DingZhuSeGe compares the two to tell whether the pin should move.
        rg_SeGeESL = ColourGridGeometry::Components(rg_DangQianHang, rg_DangQianLie, rg_BaoHeDu);
        if (!rg_YiDingZhu) {
            rg_DangQianESL = rg_SeGeESL;
            rg_ZhiDangQianYanSe(rg_DangQianESL, kColourFromComponents, kFromGrid);
        }
    }
    ShowDrawnGrid();
}

void rg_OrvaneYanSeXuanZeChuangKouLei::SaturationBarMoved(int32_t position) {
    // Without three components there is no current colour to change, and writing index 1 below
    // could run past the end.
    if (rg_DangQianESL.size() != 3) return;
    // The bar runs against the saturation: position 1 gives 240 and position 241 gives 0.
    const int32_t saturation = 241 - position;
    rg_BaoHeDu = saturation;
    rg_DangQianESL[1] = saturation;
    rg_ZhiDangQianYanSe(rg_DangQianESL, kColourFromComponents, kFromGrid);
    rg_GengXinDangQianBiaoTi();
    // Erased before the redraw, because rg_HuiZhiSeGe would otherwise find the picture in the old
    // saturation and show that.
    rg_SeGeWeiTuHuanCun.erase(OuterSizeKey());
    rg_HuiZhiSeGe(-1, -1);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
