// The scroll bar's frame: drawn on the hidden surface, copied to the visible
// one, then the position reported when it changed.
#include "components/scroll/ScrollBar.h"

#include "components/scroll/ScrollBarGeometry.h"
#include "services/window/DpiScaling.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

constexpr uint32_t kBackground = 0xECECEC;
constexpr uint32_t kFill = 0xEEF5FF;
constexpr uint32_t kPressedPen = 0x8050FF;
constexpr uint32_t kPen = 0xB99D7F;
constexpr int kThumbCorner = 5;  // not scaled

}  // namespace

void rg_OrvaneGunDongTiao1::BarRectangle(int32_t alongStart, int32_t acrossStart, int32_t alongEnd,
                                         int32_t acrossEnd) {
    if (rg_ShuXiang)
        rg_HuiTuBan.Rectangle(acrossStart, alongStart, acrossEnd, alongEnd);
    else
        rg_HuiTuBan.Rectangle(alongStart, acrossStart, alongEnd, acrossEnd);
}

void rg_OrvaneGunDongTiao1::BarLine(int32_t along, int32_t acrossStart, int32_t acrossEnd) {
    if (rg_ShuXiang)
        rg_HuiTuBan.Line(acrossStart, along, acrossEnd, along);
    else
        rg_HuiTuBan.Line(along, acrossStart, along, acrossEnd);
}

// Needs rg_HouDu and rg_ChangDu from rg_GengXinChiCun. Besides drawing, it stores the thumb's
// length, start and pixels per position, which the next press and drag tick rely on.
void rg_OrvaneGunDongTiao1::DrawFrame(int32_t pressedPart, int32_t pressedFlag) {
    const int32_t thickness = rg_HouDu;
    const int32_t length = rg_ChangDu;
    rg_HuiTuBan.SetBrushStyle(BrushStyle::Solid);
    rg_HuiTuBan.SetPenStyle(PenStyle::Solid);
    rg_HuiTuBan.SetBrushColor(kFill);
    rg_HuiTuBan.SetBackgroundColor(kBackground);  // clears the surface

    for (int32_t box : {kPartFirstBox, kPartSecondBox}) {
        const int32_t start = box == kPartFirstBox ? 0 : length - thickness;
        const bool pressed = pressedPart == box;
        rg_HuiTuBan.SetPenColor(pressed ? kPressedPen : kPen);
        BarRectangle(start, 0, start + thickness, thickness);
        auto inset = [&](int32_t by) { BarRectangle(start + by, by, start + thickness - by, thickness - by); };
        // A pressed part with flag 0 gets the pressed outline but the ordinary inner square. At
        // thickness 16 the pressed insets are 2, 4 and 6, the ordinary one 3.
        if (pressed && pressedFlag) {
            inset(thickness / 8);
            inset(thickness / 4);
            inset(static_cast<int32_t>(thickness / 2.66));
        } else {
            inset(static_cast<int32_t>(thickness / 5.33));
        }
    }

    // With length 200, thickness 20, maximum 100, no content size and a scaled unit of 5, the
    // track is 158. 158 - 500 is negative, so the thumb takes the thickness 20 and a position
    // takes 138 / 99, about 1.39 pixels.
    const ScrollBarGeometry geometry =
        MeasureScrollBar(length, thickness, rg_ZuiDaZhi, rg_NeiRongChiCun, rg_Orvane_MingLingJi::rg_DPISuoFang(rg_DanWeiChangDu));
    rg_HuaKuaiChangDu = geometry.thumbLength;
    rg_MeiWeiZhiXiangSu = geometry.pixelsPerPosition;
    // Owners, the wheel and the end boxes store unclamped values, so this has to come before the
    // thumb start is worked out: 104 under a maximum of 100 is drawn at 100.
    rg_WeiZhi = ClampScrollPosition(rg_WeiZhi, rg_ZuiDaZhi);
    rg_HuaKuaiQiShi = ScrollThumbStart(thickness, rg_WeiZhi, rg_MeiWeiZhiXiangSu);

    rg_HuiTuBan.SetPenColor(pressedPart == kPartThumb ? kPressedPen : kPen);
    const int32_t thumbEnd = SaturatedAdd(rg_HuaKuaiQiShi, rg_HuaKuaiChangDu);
    if (rg_ShuXiang)
        rg_HuiTuBan.RoundRectangle(0, rg_HuaKuaiQiShi, thickness, thumbEnd, kThumbCorner, kThumbCorner);
    else
        rg_HuiTuBan.RoundRectangle(rg_HuaKuaiQiShi, 0, thumbEnd, thickness, kThumbCorner, kThumbCorner);
    const int32_t centre = SaturatedAdd(rg_HuaKuaiQiShi, rg_HuaKuaiChangDu / 2);
    // The five grip lines span 9 pixels, so a thumb of 10 or less gets two lines instead.
    if (rg_HuaKuaiChangDu > 10) {
        for (int32_t offset : {-4, -2, 0, 2, 4}) BarLine(centre + offset, 0, thickness);
    } else {
        BarLine(centre - 1, 0, thickness);
        BarLine(centre, 0, thickness);
    }

    // Copied before the report, so handlers run with the new frame already on the visible surface.
    rg_HuiTuBan.CopyTo(rg_XianShiBan);
    if (rg_WeiZhi != rg_YiBaoGaoWeiZhi) {
        // Stored before the event, so a handler that causes another frame does not get the same
        // position again. It starts at 0, so with a maximum of at least 1 the first frame reports.
        rg_YiBaoGaoWeiZhi = rg_WeiZhi;
        rg_WeiZhiBeiGaiBian.Raise(this, ScrollPositionChangedArgs{rg_WeiZhi});
    }
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
