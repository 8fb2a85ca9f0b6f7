// The combo box's optional modes: date-time entry in the edit box, URL mode's
// right click, colour mode's swatches and picks, and the tooltip with the
// modes' hints.
#include "components/combo/ComboBox.h"

#include "components/colour/ColourChooser.h"
#include "components/combo/ComboDateTime.h"
#include "components/combo/ComboUrlMode.h"
#include "platform/app/WinWait.h"
#include "services/processes/Launcher.h"
#include "services/window/DpiScaling.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using namespace rg_Orvane_MingLingJi;

namespace {

constexpr wchar_t kColourHint[] = L"如果需要定位上次颜色，按住Ctrl键再弹出列表";
constexpr wchar_t kUrlHint[] = L"右击可以打开网址";
constexpr uint32_t kSwatchBorderColor = 0x999999;
// As an item's number this stands for the colour picked last: DrawColourSwatch looks up
// rg_ShangCiYanSe for it at each drawing, so such a row follows later picks.
constexpr int32_t kLastColour = -2;
constexpr int32_t kWhiteValue = -1;

int32_t CurrentLocalYear() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wYear;
}

}  // namespace

// rg_TiShiWenBen keeps the bare text and the hints go into the tooltip alone, so a second call
// with the stored text does not pile them up. In URL mode the text "abc" shows as "abc（右击可以打开网址）".
void rg_OrvaneZuGeKuang1::rg_ZhiTiShiWenBen(const std::wstring& text) {
    rg_TiShiWenBen = text;
    std::wstring tooltip = text;
    if (rg_WangZhiMoShi) tooltip += text.empty() ? std::wstring(kUrlHint) : L"（" + std::wstring(kUrlHint) + L"）";
    // This tests the tooltip, not the text: the URL hint may already be in it, and then the full
    // stop is needed between the two hints.
    if (rg_YanSeMoShi > 0) tooltip += tooltip.empty() ? std::wstring(kColourHint) : L"。" + std::wstring(kColourHint);
    rg_XianShiHuaBan.SetTooltip(tooltip);
}

// Copies the edit box's state into a DateTimeEntry, lets DateTimeInputStep change the copy and
// writes it back. rg_RiQiShuRuJiShu carries the digit count from one key to the next, so that a
// second digit extends the first.
int32_t rg_OrvaneZuGeKuang1::rg_RiQiShuRu(int32_t key) {
    DateTimeEntry entry;
    entry.text = rg_BianJiKuang.Text();
    entry.selectionStart = rg_BianJiKuang.SelectionStart();
    entry.selectionEnd = rg_BianJiKuang.SelectionEnd();
    entry.digitCount = rg_RiQiShuRuJiShu;
    const std::wstring before = entry.text;
    const int32_t result = DateTimeInputStep(entry, key, CurrentLocalYear());
    rg_RiQiShuRuJiShu = entry.digitCount;
    if (entry.text != before) SetEditText(entry.text);
    // The positions count in the new text, so they are set after SetEditText.
    rg_BianJiKuang.SetSelection(entry.selectionStart, entry.selectionEnd);
    return result;
}

// An index outside the list reaches UrlModeAddress as an empty text, and an empty address launches
// nothing.
void rg_OrvaneZuGeKuang1::OpenSelectedAddress() {
    const std::wstring address =
        UrlModeAddress(ItemTextAt(rg_XiangMuShuZu, rg_XianXingXuanZhongXiang), rg_WangZhiMoShi);
    if (!address.empty()) rg_DaKaiDiZhi(address, L"");
}

// Row 0 opens the colour chooser; the other rows carry their colour in rg_ShuZhi. A chooser result
// of -1 applies the last colour again and returns before the event is raised.
void rg_OrvaneZuGeKuang1::ColourModePick() {
    if (rg_XianXingXuanZhongXiang == 0) {
        // A chooser of its own, gone again before the colour is applied.
        const int32_t chosen = rg_OrvaneYanSeXuanZeChuangKouLei().rg_TanChuXuanZe(Hwnd(), rg_ShangCiYanSe);
        if (chosen == -1) {
            rg_ZhiYanSeZhi(rg_ShangCiYanSe);
            return;
        }
        rg_ZhiYanSeZhi(chosen);
    } else if (IsItemIndex(rg_XiangMuShuZu, rg_XianXingXuanZhongXiang)) {
        // An item standing for the last colour leaves the last colour as it is.
        const int32_t value = rg_XiangMuShuZu[rg_XianXingXuanZhongXiang].rg_ShuZhi;
        if (value != kLastColour) rg_ShangCiYanSe = value;
    }
    DispatchPendingMessages();
    rg_XuanZhongXiangBeiGaiBian.Raise(this);
}

void rg_OrvaneZuGeKuang1::DrawColourSwatch(const rg_OrvaneXiangMu& item, int32_t rowHeight, int32_t underPointer,
                                           int32_t rightReserve, int32_t face) {
    uint32_t fill = static_cast<uint32_t>(item.rg_ShuZhi);
    if (item.rg_ShuZhi == kLastColour) fill = static_cast<uint32_t>(rg_ShangCiYanSe);
    // Taken as unsigned, -1 would be 0xFFFFFFFF, so white is put in as a plain 24-bit colour.
    if (item.rg_ShuZhi == kWhiteValue) fill = 0xFFFFFF;
    // The face keeps free what the caller asks for, a list row the width of the scroll bar if
    // there is one.
    const int32_t reserve = face ? rightReserve : (rg_LieBiaoGunDongTiao.Get() ? rg_LieBiaoGunDongTiao.Get()->Width() : 0);
    const int32_t y = rg_HuiZhiY + (rowHeight - rg_HangGao) / 2;
    int32_t left = rg_HuiZhiX;
    int32_t top = y;
    int32_t right = ClientWidth() - reserve - rg_DPISuoFang(5);
    int32_t bottom = y + rg_HangGao;
    // Only the rectangle grows; the text is placed from rg_HuiZhiX and y, so it does not jump when
    // the pointer arrives.
    if (underPointer) {
        const int32_t grow = rg_DPISuoFang(3);
        left -= grow;
        top -= grow;
        right += grow;
        bottom += grow;
    }
    rg_HouTaiHuaBan.SetPenColor(kSwatchBorderColor);
    rg_HouTaiHuaBan.SetBrushColor(fill);
    rg_HouTaiHuaBan.Rectangle(left, top, right, bottom);
    // 0.299 red + 0.587 green + 0.114 blue against 128, in thousandths, so
    // the grey 0x808080 lands on 128 exactly (in double it falls just short).
    const COLORREF shown = ResolveColor(fill);
    // Pure green gives 587 * 255 = 149685 and gets black text, pure red gives 299 * 255 = 76245
    // and gets white.
    const int luminance = 299 * GetRValue(shown) + 587 * GetGValue(shown) + 114 * GetBValue(shown);
    rg_HouTaiHuaBan.SetTextColor(luminance >= 128000 ? 0x000000 : 0xFFFFFF);
    rg_HouTaiHuaBan.DrawText(rg_HuiZhiX + rg_DPISuoFang(3), y, item.rg_WenBen);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
