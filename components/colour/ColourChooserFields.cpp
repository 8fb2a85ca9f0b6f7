// The colour chooser's boxes and labels: the current colour shown in every
// box, typed values applied, pinning, the caption, and the paste and copy
// texts of the labels and boxes through the clipboard.
#include "components/colour/ColourChooser.h"

#include "components/colour/ColourTexts.h"
#include "platform/paint/PainterSurface.h"
#include "platform/system/Seams.h"
#include "text/Colours.h"
#include "text/TextCommands.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using rg_Orvane_MingLingJi::rg_HSLZhuanRGB;
using rg_Orvane_MingLingJi::rg_RGBZhuanHSL;
using rg_Orvane_MingLingJi::rg_ShiLiuJinZhiZhuanYanSe;
using rg_Orvane_MingLingJi::rg_YanSeZhuanShiLiuJinZhi;

namespace {

// Renders a component or web-order number as plain signed digits, the form in which every box of
// the chooser holds its decimal values.
std::wstring Decimal(int32_t value) { return std::to_wstring(value); }

// Reads a missing entry as 0, so a list that is empty or too short still gives three usable
// components.
int32_t Component(const CIntArray& components, size_t index) {
    return index < components.size() ? components[index] : 0;
}

// A text colour that stands out from the colour behind it.
int32_t ContrastColour(int32_t web) {
    // Each component moves by a fixed step and wraps, so inputs from 0 to 240 stay in that range.
    // For example, (200, 240, 50) becomes (20, 40, 200): 200 + 60 passes 240, so 180 is taken off;
    // 240 + 40 passes it too, so 200 is taken off; 50 is below 90, so 150 is added.
    const CIntArray hsl = rg_RGBZhuanHSL(web);
    const int32_t h = Component(hsl, 0), s = Component(hsl, 1), l = Component(hsl, 2);
    return rg_HSLZhuanRGB(h + 60 <= 240 ? h + 60 : h - 180, s + 40 <= 240 ? s + 40 : s - 200,
                          l >= 90 ? l - 90 : l + 150);
}

}  // namespace

// Shows one colour everywhere. With kColourFromComponents the colour is worked out from
// components; with any other value components is an output, overwritten from the colour. The
// source names the boxes the value came from.
void rg_OrvaneYanSeXuanZeChuangKouLei::rg_ZhiDangQianYanSe(CIntArray& components, int32_t colour, int32_t source) {
    // Writing the boxes below can raise their change events, which come back here through
    // rg_YingYongShuRu. This flag ends such a nested call at once; PasteComponents sets it too, to
    // hold back half-pasted values.
    if (rg_ZhengZaiSheZhi) return;
    rg_ZhengZaiSheZhi = 1;
    if (colour == kColourFromComponents) {
        colour = rg_HSLZhuanRGB(Component(components, 0), Component(components, 1), Component(components, 2));
    } else {
        // A value of -1 is shown as white.
        if (colour == -1) colour = 0xFFFFFF;
        // The button face constant stands for a system colour, so it is resolved to a real one
        // before its bytes are split up for the boxes.
        if (static_cast<uint32_t>(colour) == kColorButtonFace) colour = static_cast<int32_t>(ResolveColor(kColorButtonFace));
        components = rg_RGBZhuanHSL(colour);
    }
    // In colour red is the lowest byte; the decimal box shows the order with red on top. Pure red
    // is 0x0000FF here and 0xFF0000 in web, shown as 16711680.
    const int32_t web = ExchangeRedAndBlue(colour);
    // The boxes named by source are skipped here and below, so the text being typed is not
    // rewritten under the user's caret.
    if (source != kFromDecimalBox) rg_ShiJinZhiKuang.SetText(Decimal(web));
    if (source != kFromHexBox) rg_ShiLiuJinZhiKuang.SetText(rg_YanSeZhuanShiLiuJinZhi(colour));
    if (source != kFromRgbBoxes) {
        const uint32_t bits = static_cast<uint32_t>(colour);
        rg_HongKuang.SetText(Decimal(static_cast<int32_t>(bits & 0xFF)));
        rg_LvKuang.SetText(Decimal(static_cast<int32_t>((bits >> 8) & 0xFF)));
        rg_LanKuang.SetText(Decimal(static_cast<int32_t>((bits >> 16) & 0xFF)));
    }
    if (source != kFromEslBoxes) {
        rg_SeDiaoKuang.SetText(Decimal(Component(components, 0)));
        rg_BaoHeDuKuang.SetText(Decimal(Component(components, 1)));
        rg_LiangDuKuang.SetText(Decimal(Component(components, 2)));
    }
    rg_DangQianYanSeBiaoQian.SetBackgroundColor(static_cast<uint32_t>(colour));
    rg_DangQianYanSeBiaoQian.SetTextColor(static_cast<uint32_t>(ContrastColour(web)));
    rg_DangQianYanSeBiaoQian.Redraw();
    // An exit added between setting the flag and this line would leave it set, and each later call
    // would return at the top.
    rg_ZhengZaiSheZhi = 0;
}

// The sender decides which boxes are read: a component box makes its whole group count, a single
// box only itself. Outside the ESL group components goes in empty and the filled list is dropped,
// so rg_DangQianESL keeps its value.
int rg_OrvaneYanSeXuanZeChuangKouLei::rg_YingYongShuRu(CBaseObject* sender, int, TextChangedArgs&) {
    auto number = [](const CEditBox& box) { return ReadDecimalNumber(box.Text()); };
    CIntArray components;
    if (sender == &rg_SeDiaoKuang || sender == &rg_BaoHeDuKuang || sender == &rg_LiangDuKuang) {
        components = {number(rg_SeDiaoKuang), number(rg_BaoHeDuKuang), number(rg_LiangDuKuang)};
        rg_ZhiDangQianYanSe(components, kColourFromComponents, kFromEslBoxes);
    } else if (sender == &rg_HongKuang || sender == &rg_LvKuang || sender == &rg_LanKuang) {
        // Only the low byte of each number counts: 300 typed for red acts as 44, and -1 as 255.
        // The mask also keeps one component from spilling into its neighbour's bits.
        const int32_t colour = ((number(rg_LanKuang) & 0xFF) << 16) | ((number(rg_LvKuang) & 0xFF) << 8) |
                               (number(rg_HongKuang) & 0xFF);
        rg_ZhiDangQianYanSe(components, colour, kFromRgbBoxes);
    } else if (sender == &rg_ShiJinZhiKuang) {
        // The box holds the web order, so 16711680 is exchanged to 255, which is red in the order
        // rg_ZhiDangQianYanSe expects.
        rg_ZhiDangQianYanSe(components, ExchangeRedAndBlue(number(rg_ShiJinZhiKuang)), kFromDecimalBox);
    } else if (sender == &rg_ShiLiuJinZhiKuang) {
        rg_ZhiDangQianYanSe(components, rg_ShiLiuJinZhiZhuanYanSe(rg_ShiLiuJinZhiKuang.Text()), kFromHexBox);
    }
    return 0;
}

// Works only while a swatch is highlighted. A right click on a swatch that differs from the pinned
// components moves the pin, and the caption stays as it is because the pinned state does not
// change; otherwise the click switches the pin on or off.
int rg_OrvaneYanSeXuanZeChuangKouLei::rg_DingZhuSeGe(CBaseObject* sender, int, RightButtonUpArgs& args) {
    if (sender != &rg_SeGeHuaBan || rg_ShangCiHang == -1 || rg_ShangCiLie == -1) return 0;
    if (rg_YiDingZhu && rg_SeGeESL != rg_DangQianESL) {
        // Pinned elsewhere: the pin moves to this swatch.
        rg_DangQianESL = rg_SeGeESL;
        rg_ZhiDangQianYanSe(rg_DangQianESL, kColourFromComponents, kFromGrid);
        return 0;
    }
    rg_YiDingZhu = rg_YiDingZhu ? 0 : 1;
    rg_GengXinDangQianBiaoTi();
    // Forgetting the last row gets rg_HuiZhiSeGe past its test for an unchanged swatch. With the
    // pin already off, that call also takes over the swatch under the pointer as the current
    // colour.
    if (!rg_YiDingZhu) {
        // Highlighted and shown again, as if the pointer had just come.
        rg_ShangCiHang = -1;
        rg_HuiZhiSeGe(args.x, args.y);
    }
    return 0;
}

void rg_OrvaneYanSeXuanZeChuangKouLei::rg_GengXinDangQianBiaoTi() {
    std::wstring caption = L"当前颜色 ";
    caption += rg_YiDingZhu ? L"(已钉.同色右击解钉.不同色右击再钉)" : L"(右击下面色格可钉住数值不动)";
    // Saturation is named only when it differs from 240, so callers that change rg_BaoHeDu or the
    // pin must call this afterwards.
    if (rg_BaoHeDu != 240) caption += L" 饱和度" + Decimal(rg_BaoHeDu);
    SetCaption(caption);
}

// Needs exactly three pieces and otherwise returns false before touching a box. "RGB (255, 0, 0)"
// fills 255, 0 and 0; a piece without leading digits counts as 0.
bool rg_OrvaneYanSeXuanZeChuangKouLei::PasteComponents(const std::wstring& text, CEditBox& first, CEditBox& second,
                                                       CEditBox& third) {
    const CTextArray pieces = PastedComponentPieces(text);
    if (pieces.size() != 3) return false;
    // The first two boxes are filled with the flag set, so a mix of old and new components is
    // never applied. It must be cleared before the third, whose change then applies all three
    // together.
    rg_ZhengZaiSheZhi = 1;
    first.SetText(Decimal(ReadDecimalNumber(pieces[0])));
    second.SetText(Decimal(ReadDecimalNumber(pieces[1])));
    rg_ZhengZaiSheZhi = 0;
    third.SetText(Decimal(ReadDecimalNumber(pieces[2])));
    return true;
}

int rg_OrvaneYanSeXuanZeChuangKouLei::rg_ZhanTieYanSe(CBaseObject* sender, int, LeftButtonDownArgs&) {
    if (sender == &rg_RGBBiaoQian) {
        if (!PasteComponents(Seams().GetClipboardText(), rg_HongKuang, rg_LvKuang, rg_LanKuang))
            rg_XianShiTiShi(L"你粘贴的RGB不合规，格式为 RGB (128,128,128)");
    } else if (sender == &rg_ESLBiaoQian) {
        if (!PasteComponents(Seams().GetClipboardText(), rg_SeDiaoKuang, rg_BaoHeDuKuang, rg_LiangDuKuang))
            rg_XianShiTiShi(L"你粘贴的ESL不合规，格式为 ESL (128,240,120)");
    } else if (sender == &rg_ShiJinZhiBiaoQian) {
        // The two single boxes take the clipboard text unchecked; turning it into a colour is left
        // to rg_YingYongShuRu.
        rg_ShiJinZhiKuang.SetText(Seams().GetClipboardText());
    } else if (sender == &rg_ShiLiuJinZhiBiaoQian) {
        rg_ShiLiuJinZhiKuang.SetText(Seams().GetClipboardText());
    }
    return 0;
}

// Copies the box texts as they stand, without reading them as numbers. The three-part form, such
// as "RGB (255,0,0)", is one that PasteComponents accepts back. Any other sender leaves the
// clipboard untouched.
int rg_OrvaneYanSeXuanZeChuangKouLei::rg_FuZhiYanSe(CBaseObject* sender, int, RightButtonUpArgs&) {
    std::wstring text;
    if (sender == &rg_RGBBiaoQian)
        text = ComponentCopyText(L"RGB", rg_HongKuang.Text(), rg_LvKuang.Text(), rg_LanKuang.Text());
    else if (sender == &rg_ESLBiaoQian)
        text = ComponentCopyText(L"ESL", rg_SeDiaoKuang.Text(), rg_BaoHeDuKuang.Text(), rg_LiangDuKuang.Text());
    else if (sender == &rg_ShiLiuJinZhiBiaoQian)
        text = rg_ShiLiuJinZhiKuang.Text();
    else if (sender == &rg_ShiJinZhiBiaoQian)
        text = rg_ShiJinZhiKuang.Text();
    else
        return 0;
    Seams().SetClipboardText(text);
    rg_XianShiTiShi(L"已复制");
    return 0;
}

// Copies the box's colour with red and blue exchanged while the box keeps its text: 16711680 in
// the decimal box is copied as 255.
int rg_OrvaneYanSeXuanZeChuangKouLei::rg_FuZhiPingTaiYanSe(CBaseObject* sender, int, LeftDoubleClickArgs&) {
    std::wstring text;
    if (sender == &rg_ShiJinZhiKuang) {
        text = Decimal(ExchangeRedAndBlue(ReadDecimalNumber(rg_ShiJinZhiKuang.Text())));
    } else if (sender == &rg_ShiLiuJinZhiKuang) {
        const int32_t colour = rg_ShiLiuJinZhiZhuanYanSe(rg_ShiLiuJinZhiKuang.Text());
        text = rg_Orvane_MingLingJi::rg_ZiWenBenTiHuan(rg_YanSeZhuanShiLiuJinZhi(ExchangeRedAndBlue(colour)), L"#",
                                                        L"0x", 0, -1);
    } else {
        return 0;
    }
    Seams().SetClipboardText(text);
    // The message reads the clipboard back, so it shows what is there now and not merely what was
    // sent.
    rg_XianShiTiShi(L"已复制Pellar颜色:" + Seams().GetClipboardText());
    return 0;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
