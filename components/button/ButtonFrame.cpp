// One frame of the button: colours of the state, picture or glyph, caption,
// drawn on the hidden surface and copied to the visible one in one go.
#include "components/button/Button.h"

#include "components/TextMeasure.h"
#include "components/button/ButtonColours.h"
#include "components/button/ButtonLayout.h"
#include "components/button/HotPicture.h"
#include "components/button/RadioGlyphs.h"
#include "services/window/DpiScaling.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using rg_Orvane_MingLingJi::rg_DPISuoFang;

// Returns a reference to one of the button's own members, never null but possibly an empty
// picture, so rg_ZhongHua tests IsEmpty before drawing. A state without a picture of its own falls
// back to the normal one; only the hot state first tries to derive one.
const CPicture& rg_OrvaneAnNiu1::StatePicture(int32_t s) {
    if (s == kHot && rg_ReDianTuPian.IsEmpty() && !rg_PuTongTuPian.IsEmpty()) {
        // Derived once; it stays until the owner sets a hot picture.
        CPicture derived = DeriveHotPicture(rg_PuTongTuPian, rg_XuanTingLiangDu, rg_ReDianXiaoGuo);
        // With brightening and effect both 0 the derivation comes back empty. The hot slot then
        // stays empty, the normal picture is drawn, and the next hot frame tries again.
        if (!derived.IsEmpty()) rg_ReDianTuPian = derived;
    }
    const CPicture* chosen = s == kNormal    ? &rg_PuTongTuPian
                             : s == kHot     ? &rg_ReDianTuPian
                             : s == kPressed ? &rg_AnXiaTuPian
                             : s == kDisabled ? &rg_JinYongTuPian
                                              : nullptr;
    if (!chosen || chosen->IsEmpty()) chosen = &rg_PuTongTuPian;
    return *chosen;
}

// Relies on the metrics rg_ZhongHua has just measured; (x, y) is the top left of the whole caption
// block. A single-line caption ignores the three lists, which are empty then.
void rg_OrvaneAnNiu1::DrawCaption(int32_t x, int32_t y, int32_t captionWidth, const CTextArray& lines,
                                  const CIntArray& widths, const CIntArray& heights) {
    if (!rg_DuoHang) {
        rg_HuiTuBan.DrawText(x, y, Caption());
        return;
    }
    for (size_t i = 0; i < lines.size() && i < widths.size() && i < heights.size(); ++i) {
        const int32_t dx = rg_HangJuZhong ? (captionWidth - widths[i]) / 2 : 0;
        rg_HuiTuBan.DrawText(x + dx, y, lines[i]);
        // The same scaled gap of 1 goes into the multi-line measure in rg_ZhongHua. If the two
        // differed, the lines would no longer match the height that the layout centred.
        y += rg_DPISuoFang(1) + heights[i];
    }
}

void rg_OrvaneAnNiu1::rg_ZhongHua() {
    // Nothing is drawn before the first shown event or while redraw is off, so changes made in
    // that time become visible only with a later call.
    if (rg_YiXianShi != 1 || rg_YunXuChongHui == 0 || !HasWindow()) return;
    int32_t s = rg_ZhuangTai;
    // A checked box borrows the pressed look while at rest or under the mouse; a disabled one
    // keeps its disabled look. The glyph's hot flag below reads rg_ZhuangTai instead, because s
    // may no longer say hot.
    if (rg_XuanZeKuangFengGe && rg_XuanZhong && (s == kNormal || s == kHot)) s = kPressed;
    const bool glyphHot = rg_ZhuangTai == kHot;
    const bool glyph = rg_XuanZeKuangFengGe && rg_TuBiaoMoShi != kNoGlyph;
    const int32_t width = rg_HuiTuBan.Surface().Width();
    const int32_t height = rg_HuiTuBan.Surface().Height();
    rg_HuiTuBan.Clear();

    // Each row keeps the order normal, hot, pressed, disabled, matching the state numbers 0 to 3
    // by which the colours are resolved.
    const ButtonColourSet set{
        {rg_PuTongWenBenSe, rg_ReDianWenBenSe, rg_AnXiaWenBenSe, rg_JinYongWenBenSe},
        {rg_PuTongBeiJingSe, rg_ReDianBeiJingSe, rg_AnXiaBeiJingSe, rg_JinYongBeiJingSe},
        {rg_PuTongBianKuangSe, rg_ReDianBianKuangSe, rg_AnXiaBianKuangSe, rg_JinYongBianKuangSe},
        rg_TiDaiSe};
    const ButtonStateColours colours = ResolveButtonColours(set, s, GetSysColor(COLOR_BTNFACE));
    rg_HuiTuBan.SetBackgroundColor(colours.background);  // fills the surface
    rg_HuiTuBan.SetTextColor(colours.text);
    rg_HuiTuBan.SetTextBackground(kColorTransparent);

    const CPicture* picture = glyph ? nullptr : &StatePicture(s);
    const int32_t pictureWidth = rg_TuPianHuiZhiKuanDu != 0 ? rg_TuPianHuiZhiKuanDu : picture ? picture->Width() : 0;
    const int transparent = rg_TouMingSe != 0 ? rg_TouMingSe : kNoTransparentColor;
    // Fill mode stretches the picture over the whole surface and stops here, without border or
    // caption. With an empty picture only the background remains.
    if (picture && rg_TianChongMoShi) {
        if (!picture->IsEmpty()) rg_HuiTuBan.DrawBitmap(picture->Handle(), 0, 0, width, height, transparent);
        rg_HuiTuBan.CopyTo(rg_XianShiBan);
        return;
    }

    rg_HuiTuBan.SetPenStyle(PenStyle::Solid);
    rg_HuiTuBan.SetPenColor(colours.border);
    rg_HuiTuBan.SetBrushStyle(BrushStyle::Hollow);
    rg_HuiTuBan.Rectangle(0, 0, width, height);

    const std::wstring caption = Caption();
    int32_t captionWidth = 0, captionHeight = 0;
    CTextArray lines;
    CIntArray widths, heights;
    if (!caption.empty()) {
        if (!rg_DuoHang) {
            // The width is asked for first because that call replaces an empty rg_ZiTi by the
            // default description. The height call then looks up its value under the same key; in
            // the other order it would use the empty one.
            captionWidth = rg_Orvane_MingLingJi::rg_QuWenBenKuanDu(rg_HuiTuBan, caption, rg_ZiTi);
            captionHeight = rg_Orvane_MingLingJi::rg_QuWenBenGaoDu(rg_HuiTuBan, caption, rg_ZiTi);
        } else {
            captionWidth = rg_Orvane_MingLingJi::rg_QuDuoHangWenBenChiCun(rg_HuiTuBan, rg_ZiTi, lines, widths,
                                                                          heights, captionHeight, rg_DPISuoFang(1),
                                                                          caption);
        }
    }

    int32_t mark = pictureWidth;
    if (glyph) {
        // A glyph is square. In surface-high mode a surface 30 high with a scaled gap of 5 gives a
        // side of 25; in line-high mode an empty caption makes rg_HangGao the side.
        mark = rg_TuBiaoMoShi == kGlyphSurfaceHigh ? height - rg_DPISuoFang(rg_JianJu)
               : rg_TuBiaoMoShi == kGlyphLineHigh  ? (captionHeight != 0 ? captionHeight : rg_HangGao)
                                                    : pictureWidth;
    }
    ButtonLayoutInput in;
    in.width = width;
    in.height = height;
    in.captionWidth = captionWidth;
    in.captionHeight = captionHeight;
    in.markWidth = mark;
    in.markHeight = glyph ? mark
                    : rg_TuPianHuiZhiGaoDu != 0 ? rg_TuPianHuiZhiGaoDu
                    : picture               ? picture->Height()
                                            : 0;
    in.gap = rg_DPISuoFang(rg_JianJu);
    in.margin = rg_DPISuoFang(rg_BianJu);
    in.centred = rg_JuZhong != 0;
    const ButtonLayout layout = LayOutButton(in);

    if (mark != 0) {
        if (glyph)
            rg_HuiZhiXuanZeTuBiao(layout.markX, layout.markY, mark, rg_XuanZhong ? 1 : 0, glyphHot);
        else if (picture && !picture->IsEmpty())
            rg_HuiTuBan.DrawBitmap(picture->Handle(), layout.markX, layout.markY, rg_TuPianHuiZhiKuanDu,
                                   rg_TuPianHuiZhiGaoDu, transparent);
    }
    if (captionWidth != 0) DrawCaption(layout.captionX, layout.captionY, captionWidth, lines, widths, heights);
    rg_HuiTuBan.CopyTo(rg_XianShiBan);
}

// Leaves its own pen and brush set on the drawing surface, so the border has to be drawn before
// it, as rg_ZhongHua does.
bool rg_OrvaneAnNiu1::rg_HuiZhiXuanZeTuBiao(int32_t x, int32_t y, int32_t size, int32_t checked, bool hot) {
    const int32_t inset = rg_DPISuoFang(2);
    rg_HuiTuBan.SetBrushStyle(BrushStyle::Solid);
    rg_HuiTuBan.SetBrushColor(0xFFFFFF);
    rg_HuiTuBan.SetPenColor(hot ? 0x6666FF : 0xAD9EB1);
    if (rg_DanXuanFengGe) {
        // A glyph mode 1 surface lower than the gap, or one of 1000 pixels
        // and more, has no place in the glyph table: no glyph.
        const CPicture* radio = RadioGlyph(size, checked != 0, hot);
        if (!radio) return false;
        if (!radio->IsEmpty()) rg_HuiTuBan.DrawBitmap(radio->Handle(), x, y);
        return true;
    }
    if (size < 0) return false;
    rg_HuiTuBan.Rectangle(x, y, x + size, y + size);
    if (checked) {
        // The outline of the inner square takes the background colour, which sets the mark off
        // from the white box. With an inset of 2, a box of 16 has its mark from 2 to 14 on both
        // axes.
        rg_HuiTuBan.SetPenColor(rg_HuiTuBan.BackgroundColor());
        rg_HuiTuBan.SetBrushColor(0x6666FF);
        rg_HuiTuBan.Rectangle(x + inset, y + inset, x + size - inset, y + size - inset);
    }
    return true;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
