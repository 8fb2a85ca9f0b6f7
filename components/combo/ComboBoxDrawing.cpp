// Drawing the combo box: the face, the open list's rows, the caption, the
// pictures and the drop button, all on the hidden painter, then one copy to
// the visible one.
#include "components/combo/ComboBox.h"

#include "components/TextMeasure.h"
#include "components/combo/ComboGeometry.h"
#include "components/combo/ComboRows.h"
#include "services/window/DpiScaling.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using namespace rg_Orvane_MingLingJi;

namespace {
// Colours here are 0x00BBGGRR, so 0x1981F4 further down is red F4, green 81, blue 19, an orange.
constexpr uint32_t kListBorderColor = 0xC0C0C0;
constexpr uint32_t kListFillColor = 0xFFFFFF;
constexpr uint32_t kDropBorderColor = 0xAD9EB1;
constexpr uint32_t kDropFillColor = 0xFFF2FA;
constexpr uint32_t kDropHotBorderColor = 0xF9B7B7;
constexpr uint32_t kDropHotFillColor = 0x1981F4;
constexpr int32_t kCaptionLineGap = 2;
}  // namespace

// The margin field is kept unscaled and passes through the DPI scaling on each call, so layout
// code takes the margin from here and not from rg_BianJu.
int32_t rg_OrvaneZuGeKuang1::Margin() const { return rg_DPISuoFang(rg_BianJu); }

int32_t rg_OrvaneZuGeKuang1::rg_XiaLaAnNiuWeiZhi() {
    return DropButtonX(ClientWidth(), rg_MianBanGaoDu, rg_WuXiaLaAnNiu == 0);
}

// The three tests follow the bar's life: it may not be made yet, may have no window, or may be
// hidden because the rows fit.
bool rg_OrvaneZuGeKuang1::ScrollBarShown() const {
    rg_OrvaneGunDongTiao1* bar = rg_LieBiaoGunDongTiao.Get();
    return bar && bar->HasWindow() && bar->Visible();
}

// Gives 0 while the bar is hidden, so callers can subtract it without a test of their own.
int32_t rg_OrvaneZuGeKuang1::ScrollBarWidth() const {
    return ScrollBarShown() ? rg_LieBiaoGunDongTiao.Get()->Width() : 0;
}

// The flag is cleared afterwards, not put back to an earlier value, so PlaceSelf and SizeSelf must
// not be nested in one another.
void rg_OrvaneZuGeKuang1::PlaceSelf(int x, int y, int width, int height) {
    rg_ZiDongYiDong = 1;
    Move(x, y, width, height);
    rg_ZiDongYiDong = 0;
}

void rg_OrvaneZuGeKuang1::SizeSelf(int width, int height) {
    rg_ZiDongYiDong = 1;
    SetSize(width, height);
    rg_ZiDongYiDong = 0;
}

// Callers may ask for a redraw at any time: before the first shown event, with drawing switched
// off or without a window, the request is dropped here.
void rg_OrvaneZuGeKuang1::rg_ZhongHua(int32_t) {
    if (!rg_YiXianShi || !rg_YunXuZhongHua || !HasWindow()) return;
    if (m_drawing) {
        m_redrawAgain = true;
        return;
    }
    m_drawing = true;
    do {
        // Cleared before the frame and not after it, so a request raised during DrawFrame survives
        // to the loop test. Several requests in one pass cost one more pass; a handler that asks
        // again on every pass would keep the loop running.
        m_redrawAgain = false;
        DrawFrame();
    } while (m_redrawAgain && HasWindow());
    m_drawing = false;
}

void rg_OrvaneZuGeKuang1::DrawFrame() {
    // Must come first: it settles the list's direction and height and the window's place, which
    // the rest of the frame reads.
    rg_DingWeiLieBiao();
    const int32_t M = Margin();
    const int32_t F = rg_MianBanGaoDu;
    const bool upwardOpen = rg_LieBiaoYiDaKai && Upward();
    // With the list open upward the face sits at the bottom of the window, so the edit box moves
    // down by the list height: a list 120 high puts the face's top at y 120.
    const EditBoxPlace edit =
        PlaceEditBox(LargestPictureWidth(), rg_BiaoTiKuanDu, M, rg_XiaLaAnNiuWeiZhi(), upwardOpen ? rg_LieBiaoGaoDu : 0, F);
    if (rg_BianJiMoShi == 2) {
        rg_BianJiKuang.SetVisible(false);
    } else {
        CEditBox& box = rg_BianJiKuang;
        if (box.Left() != edit.x || box.Top() != edit.y || box.Width() != edit.width || box.Height() != edit.height)
            box.Move(edit.x, edit.y, edit.width, edit.height);
        if (!box.Visible()) box.SetVisible(true);
    }
    if (rg_LieBiaoYiDaKai) {
        // The window holds face and list together: a face of 24 and a list of 120 need a client
        // height of 144.
        if (ClientHeight() != F + rg_LieBiaoGaoDu) SizeSelf(Width(), F + rg_LieBiaoGaoDu);
        DrawList();
    } else {
        // A face height of 0 means it is not set yet, and the window must not be collapsed to
        // nothing.
        if (F != 0 && F != rg_HouTaiHuaBan.Height()) SizeSelf(Width(), F);
        if (rg_OrvaneGunDongTiao1* bar = rg_LieBiaoGunDongTiao.Get()) bar->SetVisible(false);
    }
    DrawFace();
    // The copy waits until list and face are both finished, so the visible painter is not given a
    // half-drawn frame.
    rg_HouTaiHuaBan.CopyTo(rg_XianShiHuaBan);
}

void rg_OrvaneZuGeKuang1::DrawList() {
    const int32_t M = Margin();
    const int32_t F = rg_MianBanGaoDu;
    const int32_t width = ClientWidth();
    const int32_t height = ClientHeight();
    rg_HouTaiHuaBan.SetPenColor(kListBorderColor);
    rg_HouTaiHuaBan.SetBrushColor(kListFillColor);
    const int32_t visible = rg_KeJianXiangMuShu();
    const int32_t count = rg_XiangMuShuZu.Count();
    if (count > visible) {
        rg_OrvaneGunDongTiao1* bar = rg_QuGunDongTiao();
        bar->rg_ZhiNeiRongChiCun(count);
        // Bar positions count from 1 while rows count from 0. With 20 items and 8 visible the
        // maximum is 13, which OnScrollPosition turns into first row 12, leaving rows 12 to 19 on
        // show.
        bar->rg_ZhiZuiDaZhi(count - visible + 1);
        bar->Move(width - bar->Width() - 1, Upward() ? 0 : F, bar->Width(), height - F);
        // Shown before the rows are drawn, because separator lines and the tooltip test subtract
        // the width of a visible bar.
        bar->SetVisible(true);
    } else if (rg_OrvaneGunDongTiao1* bar = rg_LieBiaoGunDongTiao.Get()) {
        bar->SetVisible(false);
    }
    if (Upward())
        rg_HouTaiHuaBan.Rectangle(0, 0, width, height - F);
    else
        rg_HouTaiHuaBan.Rectangle(0, F, width, height);
    rg_HuiZhiY = M + (Upward() ? 0 : F);
    if (rg_XianShiXuHao) rg_FeiFenGeXiangShu = CountNonSeparatorRows(rg_XiangMuShuZu);
    const int32_t rowHeight = rg_XiangMuGaoDu();
    int32_t number = 0;
    // Runs one row past the visible count to fill a remainder at the bottom; the index test skips
    // it at the list's end. In an upward list, whatever spills into the face is painted over by
    // DrawFace.
    for (int32_t i = rg_ShouXiangWeiZhi; i <= rg_ShouXiangWeiZhi + visible; ++i) {
        if (!IsItemIndex(rg_XiangMuShuZu, i)) continue;
        rg_HuiZhiX = M;
        const rg_OrvaneXiangMu& item = rg_XiangMuShuZu[i];
        if (rg_XianShiXuHao && !item.IsSeparatorRow()) ++number;
        rg_HuiZhiXiangMu(item, rowHeight, i == rg_ZhiZhenXiaXiang, i == rg_XianXingXuanZhongXiang, 0, 0, 0, number);
        rg_HuiZhiY += rowHeight;
    }
}

void rg_OrvaneZuGeKuang1::DrawFace() {
    const int32_t M = Margin();
    const int32_t F = rg_MianBanGaoDu;
    const int32_t width = ClientWidth();
    const int32_t dropX = rg_XiaLaAnNiuWeiZhi();
    rg_HuiZhiY = rg_LieBiaoYiDaKai && Upward() ? rg_LieBiaoGaoDu : 0;
    rg_HouTaiHuaBan.SetPenColor(rg_XuanTing ? rg_XuanTingBianKuangYanSe : rg_BianKuangYanSe);
    rg_HouTaiHuaBan.SetBrushColor(rg_TianChongYanSe);
    rg_HouTaiHuaBan.Rectangle(0, rg_HuiZhiY, width, rg_HuiZhiY + F);
    if (rg_BianJiMoShi != 2) {
        const EditBoxPlace edit = PlaceEditBox(LargestPictureWidth(), rg_BiaoTiKuanDu, M, dropX, rg_HuiZhiY, F);
        // The divider separates the edit box from a picture or caption on its left, so with
        // neither there is no line.
        if (LargestPictureWidth() >= 1 || rg_BiaoTiKuanDu > 0)
            rg_HouTaiHuaBan.Line(edit.dividerX, rg_HuiZhiY, edit.dividerX, rg_HuiZhiY + F);
        rg_HouTaiHuaBan.Line(edit.x + edit.width, rg_HuiZhiY, edit.x + edit.width, rg_HuiZhiY + F);
    }
    rg_HuiZhiX = M;
    // In an editable box the selected item gives just its picture, as the edit box shows the text.
    // With no selection an empty item is drawn with the text step switched off, which still brings
    // out the caption.
    if (IsItemIndex(rg_XiangMuShuZu, rg_XianXingXuanZhongXiang))
        rg_HuiZhiXiangMu(rg_XiangMuShuZu[rg_XianXingXuanZhongXiang], F, 0, 0, rg_BianJiMoShi != 2, width - dropX, 1, 0);
    else
        rg_HuiZhiXiangMu(rg_OrvaneXiangMu{}, F, 0, 0, 1, width - dropX, 1, 0);
    if (rg_WuXiaLaAnNiu == 0) {
        const DropSquares squares = DropButtonSquares(dropX, rg_HuiZhiY, F);
        const bool hot = rg_XiaLaAnNiuReDian || rg_LieBiaoYiDaKai;
        rg_HouTaiHuaBan.SetPenColor(hot ? kDropHotBorderColor : kDropBorderColor);
        rg_HouTaiHuaBan.SetBrushColor(hot ? kDropHotFillColor : kDropFillColor);
        for (int i = 0; i < squares.count; ++i) {
            const RECT& s = squares.squares[i];
            rg_HouTaiHuaBan.Rectangle(s.left, s.top, s.right, s.bottom);
        }
    }
}

// The drawing position is shared state: the caller sets rg_HuiZhiX and rg_HuiZhiY, and this method
// moves X past picture and caption but leaves Y alone. DrawList therefore resets X and advances Y
// for each row.
void rg_OrvaneZuGeKuang1::rg_HuiZhiXiangMu(const rg_OrvaneXiangMu& item, int32_t rowHeight, int32_t underPointer,
                                           int32_t selected, int32_t editShown, int32_t rightReserve, int32_t face,
                                           int32_t number) {
    const int32_t M = Margin();
    const int32_t R = rowHeight;
    if (item.IsSeparatorRow()) {
        rg_HouTaiHuaBan.SetPenColor(kListBorderColor);
        const int32_t y = rg_HuiZhiY + R / 2;
        rg_HouTaiHuaBan.Line(2 * M, y, rg_HouTaiHuaBan.Width() - 2 * M - ScrollBarWidth(), y);
        return;
    }
    // The column is as wide as the largest picture, so texts line up whatever the size of a row's
    // own picture.
    const int32_t W = LargestPictureWidth();
    if (W >= 1) {
        DrawItemPicture(item.rg_TuPianXuHao, R);
        rg_HuiZhiX += M + W;
    }
    // Written both ways because the font object is shared: a selected row would otherwise leave
    // the following ones bold.
    rg_ZiTi.rg_JiaCu = selected ? 1 : 0;
    rg_HouTaiHuaBan.SetFontText(rg_ZiTi.rg_QuZiTiWenBen());
    if (face && rg_BiaoTiKuanDu > 0) {
        rg_HouTaiHuaBan.SetTextColor(rg_BiaoTiYanSe);
        // A height of 0 marks a single-line caption, which is centred by the text line height. A
        // multi-line caption 28 high counts as 30, so in a face of 40 it starts 5 down.
        const int32_t h = rg_BiaoTiGaoDu != 0 ? rg_BiaoTiGaoDu + 2 : rg_HangGao;
        rg_HouTaiHuaBan.DrawText(rg_HuiZhiX, rg_HuiZhiY + (R - h) / 2, rg_BiaoTi);
        rg_HuiZhiX += M + rg_BiaoTiKuanDu;
    }
    if (editShown) return;

    const bool disabled = rg_JinYong != 0;
    const uint32_t colour = RowTextColor(item.rg_ZhuangTai, underPointer != 0, disabled);
    if (disabled || item.rg_ZhuangTai != 0) {
        if (underPointer && !rg_BaoCunTiShi.empty()) rg_XianShiHuaBan.SetTooltip(L"");
    } else if (underPointer) {
        const int32_t room = rg_HouTaiHuaBan.Width() - ScrollBarWidth();
        // A text that would run past the free width is shown whole as the tooltip. With a painter
        // 200 wide and a bar of 17, 183 is free; a text 160 wide starting at 30 ends at 190 and
        // gets one.
        if (room < rg_HuiZhiX + rg_QuWenBenKuanDu(rg_HouTaiHuaBan, item.rg_WenBen, rg_ZiTiWenBen)) {
            rg_BaoCunTiShi = rg_TiShiWenBen;
            rg_XianShiHuaBan.SetTooltip(item.rg_WenBen);
        } else {
            rg_XianShiHuaBan.SetTooltip(L"");
        }
    } else if (!rg_BaoCunTiShi.empty() && rg_ZhiZhenXiaXiang == -1) {
        // Once the pointer is on no row the saved tooltip goes back, and clearing the copy keeps
        // later rows from setting it again.
        rg_XianShiHuaBan.SetTooltip(rg_BaoCunTiShi);
        rg_BaoCunTiShi.clear();
    }
    if (rg_YanSeMoShi > 0) {
        DrawColourSwatch(item, R, underPointer, rightReserve, face);
        return;
    }
    uint32_t textColour = colour;
    // The handler's answer is the colour used. It runs in the middle of a frame, so a redraw it
    // asks for is put off by rg_ZhongHua.
    if (face && rg_QiYongXiangMuYanSe)
        textColour = static_cast<uint32_t>(
            rg_QuXiangMuYanSe.Raise(this, ComboItemColourArgs{static_cast<int32_t>(colour)}));
    rg_HouTaiHuaBan.SetTextColor(textColour);
    const std::wstring prefix =
        rg_XianShiXuHao ? RowNumberPrefix(number, rg_FeiFenGeXiangShu, rg_XuHaoBuLing != 0) : std::wstring();
    rg_HouTaiHuaBan.DrawText(rg_HuiZhiX, rg_HuiZhiY + (R - rg_HangGao) / 2, prefix + item.rg_WenBen);
}

void rg_OrvaneZuGeKuang1::rg_BuJu() {
    if (rg_BiaoTi.empty()) {
        // A width of 0 is what switches the caption off in drawing and in placing the edit box.
        rg_BiaoTiKuanDu = 0;
        return;
    }
    if (!rg_BianJiKuang.MultiLine()) {
        rg_BiaoTiKuanDu = rg_QuWenBenKuanDu(rg_HouTaiHuaBan, rg_BiaoTi, rg_ZiTiWenBen);
        rg_BiaoTiGaoDu = 0;
        return;
    }
    CTextArray lines;
    CIntArray widths;
    CIntArray heights;
    int32_t total = 0;
    // The line arrays are needed for the call, but just the returned width and the total height
    // are kept.
    rg_BiaoTiKuanDu =
        rg_QuDuoHangWenBenChiCun(rg_HouTaiHuaBan, rg_ZiTiWenBen, lines, widths, heights, total, kCaptionLineGap, rg_BiaoTi);
    rg_BiaoTiGaoDu = total;
}

void rg_OrvaneZuGeKuang1::rg_ZhiBiaoTi(const std::wstring& caption) {
    rg_BiaoTi = caption;
    if (!HasWindow()) return;
    // Measured before the redraw, since the caption width decides where the edit box goes.
    rg_BuJu();
    rg_ZhongHua();
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
