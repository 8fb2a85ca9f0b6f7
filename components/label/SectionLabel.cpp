/*
 * Draws a section title on one surface and copies the finished frame to another. Size, caption and
 * font changes and the first showing all end in rg_ZhongHua, which does nothing until the label
 * has been shown and has a window. Its proportions derive from rg_HangGao, measured when the
 * window is created and again when the font changes. Mouse events of the surfaces are raised again
 * as the label's own.
 */
#include "components/label/SectionLabel.h"

#include "components/TextMeasure.h"
#include "platform/win/CtlTooltip.h"
#include "text/CaptionText.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using rg_Orvane_MingLingJi::kDefaultFontText;
using rg_Orvane_MingLingJi::rg_HangGaoCeLiangWenBen;

namespace {

constexpr int kDesignWidth = 468;
constexpr int kDesignHeight = 306;
constexpr COLORREF kTooltipTextColour = 0x008000;

// trunc(f x value) for the label's fractions of the line height.
int32_t Part(double fraction, int32_t value) { return static_cast<int32_t>(fraction * value); }

}  // namespace

int rg_OrvaneBiaoQian::rg_QuSheJiKuanDu() { return ScaleDesignLength(kDesignWidth); }

int rg_OrvaneBiaoQian::rg_QuSheJiGaoDu() { return ScaleDesignLength(kDesignHeight); }

void rg_OrvaneBiaoQian::rg_ChuangJianZiZuJian() {
    SetTooltipTextColor(*this, kTooltipTextColour);
    rg_ZuJianBuJuQi::rg_ChuangJianZiZuJian();
    rg_BangDingShiJian();
    rg_HuiTuBan.SetKeepDrawing(true);
    rg_HuiTuBan.SetVisible(false);
    // This font stays in use when rg_ZiTi is still empty at creation, as OnCreated then leaves it
    // alone.
    rg_HuiTuBan.SetFontText(kDefaultFontText);
    CreateChild(rg_HuiTuBan, 101, 0, 0, 120, 100);
    rg_XianShiBan.SetKeepDrawing(true);
    CreateChild(rg_XianShiBan, 102, 346, 197, 120, 100);
}

void rg_OrvaneBiaoQian::rg_BangDingShiJian() {
    SizeChanged.Bind<&rg_OrvaneBiaoQian::OnSizeChanged>(this);
    Shown.Bind<&rg_OrvaneBiaoQian::OnShown>(this);
    Created.Bind<&rg_OrvaneBiaoQian::OnCreated>(this);
    for (CPainter* surface : {&rg_HuiTuBan, &rg_XianShiBan}) {
        surface->LeftButtonDown.Bind<&rg_OrvaneBiaoQian::OnLeftButtonDown>(this);
        surface->MouseMoved.Bind<&rg_OrvaneBiaoQian::OnMouseMoved>(this);
    }
}

int rg_OrvaneBiaoQian::OnSizeChanged(CBaseObject*, int, SizeChangedArgs& args) {
    // A zero size is skipped, so both surfaces keep their last usable size and frame.
    if (args.width == 0 || args.height == 0) return 0;
    rg_HuiTuBan.Move(0, 0, args.width, args.height);
    rg_XianShiBan.Move(0, 0, args.width, args.height);
    rg_ZhongHua();
    return 0;
}

int rg_OrvaneBiaoQian::OnShown(CBaseObject*, int, ShownArgs&) {
    if (rg_YiXianShi) return 0;
    // Set before the drawing call, because rg_ZhongHua returns at once while the flag is not 1.
    rg_YiXianShi = 1;
    rg_ZhongHua();
    return 0;
}

int rg_OrvaneBiaoQian::OnCreated(CBaseObject*, int, CreatedArgs&) {
    if (!rg_ZiTi.empty()) rg_HuiTuBan.SetFontText(rg_ZiTi);
    // Measured after the font is applied, so that the first frame has a line height to work from.
    MeasureLineHeight();
    return 0;
}

int rg_OrvaneBiaoQian::OnLeftButtonDown(CBaseObject*, int, LeftButtonDownArgs& args) {
    // Raised with the label as sender, so a handler never sees the inner surface. Coordinates pass
    // through unchanged; both surfaces sit at 0, 0 once sized.
    rg_BeiDanJi.Raise(this, LabelClickedArgs{args.x, args.y});
    return 0;
}

int rg_OrvaneBiaoQian::OnMouseMoved(CBaseObject* sender, int, MouseMovedArgs& args) {
    // Both surfaces are bound to this handler, but only moves over the visible one are passed on.
    if (sender == &rg_XianShiBan)
        rg_ShuBiaoYiDong.Raise(this, LabelMouseMovedArgs{args.x, args.y, args.modifiers});
    return 0;
}

void rg_OrvaneBiaoQian::MeasureLineHeight() {
    rg_HangGao = rg_Orvane_MingLingJi::rg_QuWenBenGaoDu(rg_HuiTuBan, rg_HangGaoCeLiangWenBen, rg_ZiTi);
}

void rg_OrvaneBiaoQian::rg_ZhiBiaoTi(const std::wstring& text) {
    rg_BiaoTi = text;
    if (HasWindow()) rg_BiaoTi = rg_Orvane_MingLingJi::rg_QuBiaoQianChunWenBen(rg_BiaoTi);
    rg_ZhongHua();
}

void rg_OrvaneBiaoQian::rg_ZhiZiTi(const std::wstring& fontText) {
    rg_ZiTi = fontText;
    if (HasWindow()) {
        // The surface font and the line height have to change together, or the block and the
        // caption offsets would still fit the old font.
        rg_HuiTuBan.SetFontText(rg_ZiTi);
        MeasureLineHeight();
    }
    rg_ZhongHua();
}

void rg_OrvaneBiaoQian::rg_ZhongHua() {
    if (rg_YiXianShi != 1 || !HasWindow()) return;
    const int32_t h = rg_HangGao;
    // Read from the drawing surface, whose size OnSizeChanged sets just before it redraws.
    const int32_t width = rg_HuiTuBan.Surface().Width();
    const int32_t height = rg_HuiTuBan.Surface().Height();
    rg_HuiTuBan.Clear();

    // Fractions are cut, not rounded. With a line height of 21 the block is 21 + 6 = 27 high and
    // by default 4 wide, and the caption starts at x = 4 + 4 = 8, y = 4.
    const int32_t blockHeight = h + Part(0.3, h);
    const uint32_t accent = static_cast<uint32_t>(rg_ZhuTiSe);
    // Set for each frame because a dotted guide line leaves the pen on Dot at the end of the
    // previous one.
    rg_HuiTuBan.SetPenStyle(PenStyle::Solid);
    rg_HuiTuBan.SetBrushStyle(BrushStyle::Solid);
    rg_HuiTuBan.SetPenColor(accent);
    rg_HuiTuBan.SetBrushColor(accent);
    // Width -1 gives 0 here, so the caption moves left to 0.2 of the line height. Values of 0 or
    // below -1 fall to the default fraction.
    const int32_t blockWidth = rg_FangKuaiKuanDu >= 1 ? rg_FangKuaiKuanDu
                               : rg_FangKuaiKuanDu == -1 ? 0
                                                         : Part(0.2, h);
    if (rg_FangKuaiKuanDu != -1) rg_HuiTuBan.Rectangle(0, 0, blockWidth, blockHeight);
    if (rg_XianXing == kUnderline || rg_XianXing == kBothLines) rg_HuiTuBan.Line(0, blockHeight, width, blockHeight);
    const int32_t captionLeft = blockWidth + Part(0.2, h);
    if (rg_XianXing == kOverline || rg_XianXing == kBothLines) {
        // The measured caption width has no left offset in it, so captionLeft is added to get the
        // x where the caption ends.
        const int32_t end =
            rg_ShangXianDaoBiaoTi ? rg_Orvane_MingLingJi::rg_QuWenBenKuanDu(rg_HuiTuBan, rg_BiaoTi, rg_ZiTi) + captionLeft
                                  : width;
        rg_HuiTuBan.Line(0, 0, end, 0);
    }

    rg_HuiTuBan.SetTextColor(rg_WenBenYanSe == -2 ? accent : static_cast<uint32_t>(rg_WenBenYanSe));
    rg_HuiTuBan.SetTextBackground(kColorTransparent);
    rg_HuiTuBan.DrawText(captionLeft, Part(0.2, h), rg_BiaoTi);

    // Drawn last because it changes the pen colour, which the underline and overline need as the
    // accent.
    if (rg_DaoXian >= 0) {
        rg_HuiTuBan.SetPenColor(rg_DaoXianYanSe == -2 ? accent : static_cast<uint32_t>(rg_DaoXianYanSe));
        if (rg_DaoXian >= 1) {
            rg_HuiTuBan.SetPenStyle(PenStyle::Solid);
            // The last pixel column is width - 1; a line at width would fall outside the surface.
            rg_HuiTuBan.Line(width - 1, blockHeight, width - 1, height);
        } else {
            rg_HuiTuBan.SetPenStyle(PenStyle::Dot);
            // With a line height of 21 and the default block, this runs at x = 2 from y = 27 + 8 =
            // 35 down to the bottom.
            rg_HuiTuBan.Line(blockWidth / 2, blockHeight + Part(0.3, blockHeight), blockWidth / 2, height);
        }
    }
    // Until this copy the visible surface still shows the previous frame, so no half-drawn state
    // appears.
    rg_HuiTuBan.CopyTo(rg_XianShiBan);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
