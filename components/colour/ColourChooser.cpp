/*
 * Runs a borderless colour chooser as a modal popup: rg_TanChuXuanZe creates the window hidden,
 * places and fills it, shows it, and pumps messages until the window is gone, then returns
 * rg_XuanDingYanSe. A choice goes through Finish, which stores the colour before it destroys the
 * window; losing activation destroys it without storing one. m_closing is raised before each of
 * these destructions, so the deactivation they cause does not start a second one. The status
 * messages share the current-colour label with its caption, which waits in the timer's text
 * meanwhile.
 */
#include "components/colour/ColourChooser.h"

#include "components/colour/ColourGridCache.h"
#include "components/colour/ColourTexts.h"
#include "platform/app/WinWait.h"
#include "platform/win/CtlTooltip.h"
#include "services/window/WindowRect.h"
#include "text/Colours.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

constexpr wchar_t kFieldFont[] = L"微软雅黑, 11, 0, 0, 0, 0, 0";
constexpr wchar_t kCaptionFont[] = L"微软雅黑, 9, 0, 0, 0, 0, 0";
// A COLORREF holds blue, green and red from the high byte down, so this is a mid green.
constexpr COLORREF kTooltipTextColour = 0x008000;
constexpr int kStatusMilliseconds = 1000;

// SS_CENTERIMAGE centres the single caption line vertically, in line with the edit box beside it.
// The hand pointer marks the labels whose click pastes a colour.
void PrepareLabel(CLabel& label, const wchar_t* caption, bool pastes) {
    label.SetText(caption);
    label.SetFontText(kFieldFont);
    label.AddStyle(SS_CENTERIMAGE);
    if (pastes) label.SetPointer(IDC_HAND);
}

void PrepareComponentBox(CSpinEditBox& box) {
    box.SetFontText(kFieldFont);
    box.SetUpDownRange(0, 255);
}

}  // namespace

rg_OrvaneYanSeXuanZeChuangKouLei::rg_OrvaneYanSeXuanZeChuangKouLei() {
    m_properties.borderStyle = kBorderNone;
    // Starting hidden lets rg_TanChuXuanZe move the window and fill in the initial colour before
    // anything appears on screen.
    SetVisible(false);
}

int rg_OrvaneYanSeXuanZeChuangKouLei::rg_QuSheJiKuanDu() { return ScaleDesignLength(kDesignWidth); }

int rg_OrvaneYanSeXuanZeChuangKouLei::rg_QuSheJiGaoDu() { return ScaleDesignLength(kDesignHeight); }

bool rg_OrvaneYanSeXuanZeChuangKouLei::rg_XiangDeng(const rg_OrvaneYanSeXuanZeChuangKouLei& other) const {
    // Each chooser has a window and an event receiver of its own, so the
    // base parts of two choosers never match.
    return &other == this && CWinForm::rg_XiangDeng(other) && rg_XuanDingYanSe == other.rg_XuanDingYanSe &&
           rg_DangQianHang == other.rg_DangQianHang && rg_DangQianLie == other.rg_DangQianLie &&
           rg_ShangCiHang == other.rg_ShangCiHang && rg_ShangCiLie == other.rg_ShangCiLie &&
           rg_SeGeJianJu == other.rg_SeGeJianJu && rg_ZhengZaiSheZhi == other.rg_ZhengZaiSheZhi &&
           rg_YiDingZhu == other.rg_YiDingZhu && rg_BaoHeDu == other.rg_BaoHeDu;
}

void rg_OrvaneYanSeXuanZeChuangKouLei::rg_BangDingShiJian() {
    Created.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnCreated>(this);
    Destroying.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnDestroying>(this);
    SizeChanged.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnSizeChanged>(this);
    Activated.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnActivated>(this);
    Deactivated.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnDeactivated>(this);
    CEditBox* edits[] = {&rg_HongKuang,    &rg_ShiLiuJinZhiKuang, &rg_ShiJinZhiKuang, &rg_LanKuang,
                         &rg_LvKuang,      &rg_SeDiaoKuang,       &rg_LiangDuKuang,   &rg_BaoHeDuKuang};
    // The eight boxes share their handlers, so Return in one of them ends the dialog just as in
    // another.
    for (CEditBox* edit : edits) {
        edit->Changed.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::rg_YingYongShuRu>(this);
        edit->KeyDown.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnEditKeyDown>(this);
        edit->LeftDoubleClick.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::rg_FuZhiPingTaiYanSe>(this);
    }
    CLabel* labels[] = {&rg_ShiJinZhiBiaoQian, &rg_RGBBiaoQian, &rg_DangQianYanSeBiaoQian, &rg_ESLBiaoQian,
                        &rg_ShiLiuJinZhiBiaoQian};
    // A left click on a label runs two handlers: the press goes to rg_ZhanTieYanSe and the release
    // to OnLabelLeftUp, which acts for the current-colour label only.
    for (CLabel* label : labels) {
        label->LeftButtonDown.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::rg_ZhanTieYanSe>(this);
        label->RightButtonUp.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::rg_FuZhiYanSe>(this);
        label->LeftButtonUp.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnLabelLeftUp>(this);
    }
    CPainter* painters[] = {&rg_HouTaiHuaBan, &rg_SeGeHuaBan, &rg_FuGaiHuaBan};
    // The handlers for moving and left release are bound to all three surfaces but react only when
    // the sender is rg_SeGeHuaBan.
    for (CPainter* painter : painters) {
        painter->MouseMoved.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnPainterMouseMoved>(this);
        painter->LeftButtonUp.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnPainterLeftUp>(this);
        painter->RightButtonUp.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::rg_DingZhuSeGe>(this);
    }
    rg_BaoHeDuTiao.rg_WeiZhiBeiGaiBian.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnSaturationBar>(this);
    rg_ShiZhong.Tick.Bind<&rg_OrvaneYanSeXuanZeChuangKouLei::OnTimerTick>(this);
}

void rg_OrvaneYanSeXuanZeChuangKouLei::rg_ChuangJianZiZuJian() {
    SetTooltipTextColor(*this, kTooltipTextColour);
    // Binding comes before the first CreateChild, so an event raised while the children are being
    // created already finds its handler.
    rg_BangDingShiJian();

    PrepareComponentBox(rg_HongKuang);
    CreateChild(rg_HongKuang, 101, 234, 5, 32, 26);
    SetControlTooltip(rg_HongKuang, L"R，红色分量，值范围 0-255。手动输入后回车即可完成设置");
    rg_HouTaiHuaBan.SetKeepDrawing(true);
    rg_HouTaiHuaBan.SetVisible(false);
    // The sizes given here for the two grid surfaces, the current-colour label, the saturation bar
    // and the overlay are provisional; rg_BuJu replaces them with sizes taken from the client
    // area.
    CreateChild(rg_HouTaiHuaBan, 102, 205, 147, 557, 358);
    rg_ShiLiuJinZhiKuang.SetFontText(kFieldFont);
    CreateChild(rg_ShiLiuJinZhiKuang, 103, 73, 5, 90, 26);
    SetControlTooltip(rg_ShiLiuJinZhiKuang, L"颜色的十六进制。手动输入后回车即可完成设置");
    rg_ShiJinZhiKuang.SetFontText(kFieldFont);
    CreateChild(rg_ShiJinZhiKuang, 104, 73, 37, 90, 26);
    SetControlTooltip(rg_ShiJinZhiKuang, L"颜色的十进制。手动输入后回车即可完成设置");
    PrepareLabel(rg_ShiJinZhiBiaoQian, L"10进制：", true);
    rg_ShiJinZhiBiaoQian.SetTooltip(L"点击粘贴10进制颜色值，右击则复制。");
    CreateChild(rg_ShiJinZhiBiaoQian, 105, 6, 37, 70, 26);
    PrepareLabel(rg_RGBBiaoQian, L"RGB：", true);
    rg_RGBBiaoQian.SetTooltip(L"点击粘贴 RGB(128,128,128)，右击则复制。");
    CreateChild(rg_RGBBiaoQian, 106, 186, 5, 51, 26);
    PrepareComponentBox(rg_LanKuang);
    CreateChild(rg_LanKuang, 107, 337, 5, 32, 26);
    SetControlTooltip(rg_LanKuang, L"B，蓝色分量，值范围 0-255。手动输入后回车即可完成设置");
    PrepareComponentBox(rg_LvKuang);
    CreateChild(rg_LvKuang, 108, 286, 5, 32, 26);
    SetControlTooltip(rg_LvKuang, L"G，绿色分量，值范围 0-255。手动输入后回车即可完成设置");
    rg_SeGeHuaBan.SetKeepDrawing(true);
    CreateChild(rg_SeGeHuaBan, 109, 6, 68, 570, 358);
    PrepareComponentBox(rg_SeDiaoKuang);
    CreateChild(rg_SeDiaoKuang, 110, 234, 37, 32, 26);
    SetControlTooltip(rg_SeDiaoKuang, L"E，色调，值范围 0-240。手动输入后回车即可完成设置");
    PrepareComponentBox(rg_LiangDuKuang);
    CreateChild(rg_LiangDuKuang, 111, 337, 37, 32, 26);
    SetControlTooltip(rg_LiangDuKuang, L"L，亮度，值范围 0-240。手动输入后回车即可完成设置");
    PrepareComponentBox(rg_BaoHeDuKuang);
    CreateChild(rg_BaoHeDuKuang, 112, 286, 37, 32, 26);
    SetControlTooltip(rg_BaoHeDuKuang, L"S，饱和度，值范围 0-240。手动输入后回车即可完成设置");
    PrepareLabel(rg_DangQianYanSeBiaoQian, L"当前颜色", false);
    // Has to follow PrepareLabel, which has just given the label the larger field font.
    rg_DangQianYanSeBiaoQian.SetFontText(kCaptionFont);
    // A plain one-pixel frame, no sunken or raised edge.
    rg_DangQianYanSeBiaoQian.AddStyle(WS_BORDER);
    rg_DangQianYanSeBiaoQian.SetTooltip(L"点击完成设置");
    CreateChild(rg_DangQianYanSeBiaoQian, 113, 407, 37, 382, 26);
    PrepareLabel(rg_ESLBiaoQian, L"ESL：", true);
    rg_ESLBiaoQian.SetTooltip(L"点击粘贴ESL (128,240,120)，右击则复制。");
    CreateChild(rg_ESLBiaoQian, 114, 186, 37, 51, 26);
    PrepareLabel(rg_ShiLiuJinZhiBiaoQian, L"16进制：", true);
    rg_ShiLiuJinZhiBiaoQian.SetTooltip(L"点击粘贴16进制颜色值，右击则复制。");
    CreateChild(rg_ShiLiuJinZhiBiaoQian, 115, 6, 5, 70, 26);
    // Position 1 belongs to the full saturation of 240, the pair that ResetToDefaults restores.
    // Positions 1 to 241 are as many as the values 0 to 240.
    rg_BaoHeDuTiao.rg_BuChang = 10;
    rg_BaoHeDuTiao.rg_WeiZhi = 1;
    rg_BaoHeDuTiao.rg_ZuiDaZhi = 241;
    CreateChild(rg_BaoHeDuTiao, 116, 407, 8, 382, 19);
    CreateChild(rg_ShiZhong, 117, 672, 218, 21, 21);
    rg_FuGaiHuaBan.SetVisible(false);
    rg_FuGaiHuaBan.SetPenColor(0xFF8800);
    CreateChild(rg_FuGaiHuaBan, 118, 237, 122, 557, 358);
}

// Gives both lists the three elements that indexed access needs; ResetToDefaults empties them, and
// creating the window again passes through here. rg_TanChuXuanZe sets the current colour after
// creation, so these zeros do not overwrite it.
int rg_OrvaneYanSeXuanZeChuangKouLei::OnCreated(CBaseObject*, int, CreatedArgs&) {
    rg_DangQianESL = CIntArray{0, 0, 0};
    rg_SeGeESL = CIntArray{0, 0, 0};
    return 0;
}

int rg_OrvaneYanSeXuanZeChuangKouLei::OnDestroying(CBaseObject*, int, DestroyingArgs&) {
    m_closing = true;
    // Later choosers find only grids of full saturation.
    if (rg_BaoHeDu != 240) rg_SeGeWeiTuHuanCun.erase(OuterSizeKey());
    return 0;
}

int rg_OrvaneYanSeXuanZeChuangKouLei::OnSizeChanged(CBaseObject*, int, SizeChangedArgs&) {
    rg_BuJu();
    return 0;
}

int rg_OrvaneYanSeXuanZeChuangKouLei::OnActivated(CBaseObject*, int, ActivatedArgs&) { return 0; }

// Losing activation (a click on any other window) closes the chooser without
// a choice.
int rg_OrvaneYanSeXuanZeChuangKouLei::OnDeactivated(CBaseObject*, int, DeactivatedArgs&) {
    // Destroying an active window deactivates it as well. The flag, set before the call, keeps
    // that nested event from destroying the window again.
    if (!m_closing) {
        m_closing = true;
        DestroyNativeWindow();
    }
    return 0;
}

int32_t rg_OrvaneYanSeXuanZeChuangKouLei::OuterSizeKey() const { return GridCacheKey(Width(), Height()); }

// Brings a chooser whose window has just been destroyed back to its starting values. Row and
// column -1 mean that no cell is current. Stopping the timer also drops a message still waiting to
// be replaced by its caption.
void rg_OrvaneYanSeXuanZeChuangKouLei::ResetToDefaults() {
    rg_XuanDingYanSe = -1;
    rg_DangQianHang = rg_DangQianLie = rg_ShangCiHang = rg_ShangCiLie = -1;
    rg_DangQianESL.clear();
    rg_SeGeESL.clear();
    rg_SeGeJianJu = 0;
    rg_ZhengZaiSheZhi = 0;
    rg_YiDingZhu = 0;
    rg_BaoHeDu = 240;
    rg_BaoHeDuTiao.rg_WeiZhi = 1;
    rg_BaoHeDuTiao.rg_YiBaoGaoWeiZhi = 0;
    rg_DangQianYanSeBiaoQian.SetText(L"当前颜色");
    rg_ShiZhong.SetText(L"");
    rg_ShiZhong.SetInterval(0);
}

int32_t rg_OrvaneYanSeXuanZeChuangKouLei::rg_TanChuXuanZe(HWND owner, int32_t initialColour) {
    // A call while the window is still up discards that window and its state, then opens a new
    // one.
    if (HasWindow()) {
        m_closing = true;
        DestroyNativeWindow();
        ResetToDefaults();
    }
    // OnDestroying leaves the flag set, so each opening has to clear it; otherwise OnDeactivated
    // would ignore a click elsewhere and the chooser would stay open.
    m_closing = false;
    // The owner may be a control inside a window, in which case its top-level window is used. A
    // null or dead handle gives a chooser without an owner.
    HWND ownerRoot = owner && IsWindow(owner) ? GetAncestor(owner, GA_ROOT) : nullptr;
    if (!rg_ChuangJianChuangKou(ownerRoot, nullptr, 0, 0, rg_QuSheJiKuanDu(), rg_QuSheJiGaoDu(), 0))
        return rg_XuanDingYanSe;

    const rg_Orvane_MingLingJi::rg_JuXingLei around = rg_Orvane_MingLingJi::rg_QuChuangKouJuXing(owner, 1, 0);
    const int width = Width();
    const int height = Height();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The side with more room: left of the owner's right edge or right of
    // its left edge, above it or below it.
    int x = around.right > screenWidth - around.left ? around.right - width : around.left;
    int y = around.top > screenHeight - around.bottom ? around.top - height : around.bottom;
    if (x < 0) x = 0;
    // The far edge is checked after the near one and wins: a chooser wider than the screen ends
    // flush right with a negative x. The vertical checks work alike.
    if (x + width > screenWidth) x = screenWidth - width;
    if (y < 0) y = 0;
    if (y + height > screenHeight) y = screenHeight - height;

    rg_DangQianESL = rg_Orvane_MingLingJi::rg_RGBZhuanHSL(initialColour);
    SetPosition(x, y);
    CIntArray components;
    rg_ZhiDangQianYanSe(components, initialColour, kFromGrid);
    rg_GengXinDangQianBiaoTi();

    ShowWindow(Hwnd(), SW_SHOW);
    // This nested message loop keeps the caller waiting while events go on being handled. The
    // object has to stay alive until the window is destroyed, since the condition and the return
    // below use its members.
    PumpWhile([this] { return HasWindow(); }, kWaitStepMs, false);
    return rg_XuanDingYanSe;
}

// Fits the children to the client area, using the left offset of the grid as its right and bottom
// margin too. A client area of 800 x 432 with the grid at (6, 68) gives a grid of 788 x 358.
void rg_OrvaneYanSeXuanZeChuangKouLei::rg_BuJu() {
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    if (clientWidth == 0 || clientHeight == 0) return;
    // The spacing grows with the width but never falls below 2: a width of 800 gives 4, while 300
    // gives 1, raised to 2.
    rg_SeGeJianJu = clientWidth / 200;
    if (rg_SeGeJianJu < 2) rg_SeGeJianJu = 2;
    const int gridLeft = rg_SeGeHuaBan.Left();
    const int gridWidth = clientWidth - 2 * gridLeft;
    const int gridHeight = clientHeight - rg_SeGeHuaBan.Top() - gridLeft;
    rg_HouTaiHuaBan.SetSize(gridWidth, gridHeight);
    rg_SeGeHuaBan.SetSize(gridWidth, gridHeight);
    // Ends the label half a spacing short of the grid's right edge: 6 + 788 - 2 - 407 = 385 for a
    // client width of 800. The bar gets the same width because both start at the same left
    // position.
    const int labelWidth = gridLeft + gridWidth - rg_SeGeJianJu / 2 - rg_DangQianYanSeBiaoQian.Left();
    rg_DangQianYanSeBiaoQian.SetSize(labelWidth, rg_DangQianYanSeBiaoQian.Height());
    rg_BaoHeDuTiao.SetSize(labelWidth, rg_BaoHeDuTiao.Height());
    // Redrawing is held back during the move, so the overlay is repainted once, at its final place
    // and size.
    rg_FuGaiHuaBan.SuspendRedraw();
    rg_FuGaiHuaBan.Move(0, 0, clientWidth, clientHeight);
    rg_FuGaiHuaBan.ResumeRedraw();
    rg_FuGaiHuaBan.Redraw();
    // The grid is drawn anew for its new size, with a point outside it in place of a mouse
    // position.
    rg_HuiZhiSeGe(-1, -1);
}

// The colour is stored first because destroying the window ends the loop in rg_TanChuXuanZe, which
// then returns this member.
void rg_OrvaneYanSeXuanZeChuangKouLei::Finish(int32_t colour) {
    rg_XuanDingYanSe = colour;
    m_closing = true;
    DestroyNativeWindow();
}

void rg_OrvaneYanSeXuanZeChuangKouLei::FinishWithDecimalBox() {
    // The box holds red in the high byte, the result in the low one: 16711680 (0xFF0000) in the
    // box yields 255. Return in another box and a click on the current-colour label also end here,
    // so the decimal box has to hold the colour by then.
    Finish(ExchangeRedAndBlue(ReadDecimalNumber(rg_ShiJinZhiKuang.Text())));
}

int rg_OrvaneYanSeXuanZeChuangKouLei::OnEditKeyDown(CBaseObject*, int, KeyDownArgs& args) {
    if (args.key == VK_RETURN) FinishWithDecimalBox();
    return 0;
}

int rg_OrvaneYanSeXuanZeChuangKouLei::OnLabelLeftUp(CBaseObject* sender, int, LeftButtonUpArgs&) {
    if (sender == &rg_DangQianYanSeBiaoQian) FinishWithDecimalBox();
    return 0;
}

int rg_OrvaneYanSeXuanZeChuangKouLei::OnPainterMouseMoved(CBaseObject* sender, int, MouseMovedArgs& args) {
    if (sender == &rg_SeGeHuaBan) rg_HuiZhiSeGe(args.x, args.y);
    return 0;
}

int rg_OrvaneYanSeXuanZeChuangKouLei::OnPainterLeftUp(CBaseObject* sender, int, LeftButtonUpArgs&) {
    // Without a current cell there is nothing to choose. The size test protects the three index
    // accesses below, since the list is empty after a reset.
    if (sender != &rg_SeGeHuaBan || rg_DangQianHang == -1 || rg_DangQianLie == -1 || rg_SeGeESL.size() != 3)
        return 0;
    Finish(rg_Orvane_MingLingJi::rg_HSLZhuanRGB(rg_SeGeESL[0], rg_SeGeESL[1], rg_SeGeESL[2]));
    return 0;
}

// While a message is showing, the caption waits in the timer's text, so a
// second message or a caption change meanwhile is not lost when the first
// message ends.
void rg_OrvaneYanSeXuanZeChuangKouLei::rg_XianShiTiShi(const std::wstring& text) {
    // Only the first message saves the caption. With a second one the label already shows message
    // text, and saving that would lose the caption. The test has to come before SetInterval starts
    // the timer.
    if (!rg_ShiZhong.Running()) rg_ShiZhong.SetText(rg_DangQianYanSeBiaoQian.Text());
    rg_DangQianYanSeBiaoQian.SetText(text);
    rg_ShiZhong.SetInterval(kStatusMilliseconds);
}

// During a message the new caption replaces the waiting one and appears when the message ends;
// otherwise it is shown at once.
void rg_OrvaneYanSeXuanZeChuangKouLei::SetCaption(const std::wstring& caption) {
    if (rg_ShiZhong.Running())
        rg_ShiZhong.SetText(caption);
    else
        rg_DangQianYanSeBiaoQian.SetText(caption);
}

int rg_OrvaneYanSeXuanZeChuangKouLei::OnSaturationBar(CBaseObject*, int, ScrollPositionChangedArgs& args) {
    SaturationBarMoved(args.position);
    return 0;
}

int rg_OrvaneYanSeXuanZeChuangKouLei::OnTimerTick(CBaseObject*, int, TimerTickArgs&) {
    // Stopping the timer makes each message end once. Running is then false, so the next message
    // saves the restored caption afresh.
    rg_ShiZhong.SetInterval(0);
    if (HasWindow()) rg_DangQianYanSeBiaoQian.SetText(rg_ShiZhong.Text());
    return 0;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
