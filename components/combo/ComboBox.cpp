/*
 * Builds the combo box from an edit box, two painters and a timer, and turns their events into the
 * component's own. rg_ChuangJianZiZuJian binds the handlers and creates the children;
 * rg_ChuangJianWanBi then settles the font, line height and first layout. From there on, handlers
 * keep shared flags for a held button, focus and an open list, and call rg_ZhongHua when the look
 * must follow. While rg_RiQiMoShi is set, clicks, keys and wheel turns in the edit box go to
 * rg_RiQiShuRu.
 */
#include "components/combo/ComboBox.h"

#include "components/TextMeasure.h"
#include "platform/win/CtlTooltip.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using namespace rg_Orvane_MingLingJi;

namespace {
constexpr uint32_t kTooltipTextColor = 0x008000;
}

ComboScrollBarHolder::ComboScrollBarHolder() = default;
// A scroll bar belongs to one holder only, so a copied holder starts without one.
ComboScrollBarHolder::ComboScrollBarHolder(const ComboScrollBarHolder&) {}
// Assignment leaves the target with the bar it already has and takes nothing from the source.
ComboScrollBarHolder& ComboScrollBarHolder::operator=(const ComboScrollBarHolder&) { return *this; }
ComboScrollBarHolder::~ComboScrollBarHolder() { Reset(nullptr); }

// Takes ownership of the given bar, or of none for nullptr. The old bar's native window is
// destroyed while its object still exists, and only then is the object released.
void ComboScrollBarHolder::Reset(rg_OrvaneGunDongTiao1* bar) {
    if (m_bar) m_bar->DestroyNativeWindow();
    m_bar.reset(bar);
}

// Only the parts that need no window are bound here; events of the component and its children wait
// for rg_BangDingShiJian.
rg_OrvaneZuGeKuang1::rg_OrvaneZuGeKuang1() {
    BindOwnParts();
    rg_ZiTi.rg_CongWenBenJieXi(kDefaultFontText);
}

// The default constructor runs first, so the new object's parts report to itself and not to the
// source; the settings are copied after that.
rg_OrvaneZuGeKuang1::rg_OrvaneZuGeKuang1(const rg_OrvaneZuGeKuang1& other) : rg_OrvaneZuGeKuang1() {
    rg_FuZhi(other);
}

rg_OrvaneZuGeKuang1& rg_OrvaneZuGeKuang1::operator=(const rg_OrvaneZuGeKuang1& other) {
    rg_FuZhi(other);
    return *this;
}

// Cut off from every event first: the children's windows go with the
// members below and would otherwise report to a half-destroyed component.
rg_OrvaneZuGeKuang1::~rg_OrvaneZuGeKuang1() {
    BeginDestruction();
    // Released by hand while the component's other members still exist, instead of during their
    // destruction.
    rg_LieBiaoGunDongTiao.Reset(nullptr);
}

void rg_OrvaneZuGeKuang1::rg_FuZhi(const rg_OrvaneZuGeKuang1& other) {
    Generated<rg_OrvaneZuGeKuang1, rg_ZuJianBuJuQi>::rg_FuZhi(other);
}

// Equality means the same object: a copy with identical settings does not equal its source.
bool rg_OrvaneZuGeKuang1::rg_XiangDeng(const rg_OrvaneZuGeKuang1& other) const { return &other == this; }

void rg_OrvaneZuGeKuang1::BindOwnParts() {
    rg_YiRuYiChu.rg_YiChuShiJian.Bind<&rg_OrvaneZuGeKuang1::OnPointerLeft>(this);
    rg_ZhongHuaDuiLie.rg_XiangMuShiJian.Bind<&rg_OrvaneZuGeKuang1::OnRedrawRequest>(this);
}

int rg_OrvaneZuGeKuang1::rg_QuSheJiKuanDu() { return ScaleDesignLength(kDesignWidth); }

int rg_OrvaneZuGeKuang1::rg_QuSheJiGaoDu() { return ScaleDesignLength(kDesignHeight); }

// Called once the base has created its children and before this class creates its own, so events
// raised while those windows come up already find their handlers.
void rg_OrvaneZuGeKuang1::rg_BangDingShiJian() {
    RawMessage.Bind<&rg_OrvaneZuGeKuang1::OnRawMessage>(this);
    SizeChanged.Bind<&rg_OrvaneZuGeKuang1::OnSizeChanged>(this);
    Shown.Bind<&rg_OrvaneZuGeKuang1::OnShown>(this);
    Created.Bind<&rg_OrvaneZuGeKuang1::rg_ChuangJianWanBi>(this);

    rg_BianJiKuang.LeftButtonDown.Bind<&rg_OrvaneZuGeKuang1::OnEditLeftDown>(this);
    rg_BianJiKuang.LeftButtonUp.Bind<&rg_OrvaneZuGeKuang1::OnEditLeftUp>(this);
    rg_BianJiKuang.Changed.Bind<&rg_OrvaneZuGeKuang1::OnEditChanged>(this);
    rg_BianJiKuang.KeyDown.Bind<&rg_OrvaneZuGeKuang1::OnEditKeyDown>(this);
    rg_BianJiKuang.Character.Bind<&rg_OrvaneZuGeKuang1::OnEditCharacter>(this);
    rg_BianJiKuang.KeyUp.Bind<&rg_OrvaneZuGeKuang1::OnEditKeyUp>(this);
    rg_BianJiKuang.FocusLost.Bind<&rg_OrvaneZuGeKuang1::OnEditFocusLost>(this);
    rg_BianJiKuang.FocusGained.Bind<&rg_OrvaneZuGeKuang1::OnEditFocusGained>(this);
    rg_BianJiKuang.RightButtonDown.Bind<&rg_OrvaneZuGeKuang1::OnEditRightDown>(this);
    rg_BianJiKuang.WheelTurned.Bind<&rg_OrvaneZuGeKuang1::OnEditWheel>(this);
    rg_BianJiKuang.rg_GuaJieJianTingQi();

    // Both painters get the same handlers, which act for the visible one only.
    for (CPainter* painter : {&rg_HouTaiHuaBan, &rg_XianShiHuaBan}) {
        painter->MouseMoved.Bind<&rg_OrvaneZuGeKuang1::OnSurfaceMouseMoved>(this);
        painter->LeftButtonDown.Bind<&rg_OrvaneZuGeKuang1::OnSurfaceLeftDown>(this);
        painter->LeftButtonUp.Bind<&rg_OrvaneZuGeKuang1::OnSurfaceLeftUp>(this);
        painter->FocusGained.Bind<&rg_OrvaneZuGeKuang1::OnSurfaceFocusGained>(this);
        painter->FocusLost.Bind<&rg_OrvaneZuGeKuang1::OnSurfaceFocusLost>(this);
        painter->RightButtonUp.Bind<&rg_OrvaneZuGeKuang1::OnSurfaceRightUp>(this);
        painter->LeftDoubleClick.Bind<&rg_OrvaneZuGeKuang1::OnSurfaceDoubleClick>(this);
        painter->rg_GuaJieJianTingQi();
    }

    rg_ShiZhong.Tick.Bind<&rg_OrvaneZuGeKuang1::OnTimerTick>(this);
    rg_ShiZhong.rg_GuaJieJianTingQi();
}

// Fonts, visibility and borders are set on each child before CreateChild. Of the two painters only
// rg_HouTaiHuaBan is hidden, which is why the surface handlers test for rg_XianShiHuaBan as the
// sender.
void rg_OrvaneZuGeKuang1::rg_ChuangJianZiZuJian() {
    SetTooltipTextColor(*this, kTooltipTextColor);
    rg_ZuJianBuJuQi::rg_ChuangJianZiZuJian();
    rg_BangDingShiJian();

    rg_BianJiKuang.SetFontText(kDefaultFontText);
    rg_BianJiKuang.SetVisible(false);
    rg_BianJiKuang.SetKeepSelection(true);
    rg_BianJiKuang.SetBorder(false);
    CreateChild(rg_BianJiKuang, 101, 90, 173, 102, 26);
    // The border styles are taken off the window itself, so this has to follow CreateChild.
    rg_BianJiKuang.RemoveStyle(WS_BORDER, WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME);

    rg_HouTaiHuaBan.SetKeepDrawing(true);
    rg_HouTaiHuaBan.SetFontText(kDefaultFontText);
    rg_HouTaiHuaBan.SetVisible(false);
    // The position and size given to either painter are provisional; OnSizeChanged stretches both
    // over the whole client area.
    CreateChild(rg_HouTaiHuaBan, 102, 96, 77, 96, 80);

    rg_XianShiHuaBan.SetKeepDrawing(true);
    rg_XianShiHuaBan.SetFontText(kDefaultFontText);
    CreateChild(rg_XianShiHuaBan, 103, 211, 70, 96, 80);

    rg_ShiZhong.SetInterval(0);
    CreateChild(rg_ShiZhong, 104, 384, 77, 21, 21);
}

int rg_OrvaneZuGeKuang1::rg_ChuangJianWanBi(CBaseObject* sender, int, CreatedArgs&) {
    if (sender != this) return 0;
    if (rg_WuZhiBiaoTingLiu == 0) rg_XianShiHuaBan.SetTabStop(true);

    rg_YuanFuChuangKou = ParentWindow();
    HWND top = rg_YuanFuChuangKou ? GetAncestor(rg_YuanFuChuangKou, GA_ROOT) : nullptr;
    // Stays null when the direct parent is already the root window, so a value here always means a
    // second, outer window.
    rg_DingCengChuangKou = top == rg_YuanFuChuangKou ? nullptr : top;

    if (rg_YanSeMoShi > 0) rg_ZhiTiShiWenBen(L"");
    // An empty rg_ZiTiWenBen keeps the default font set at creation. Otherwise the painter, the
    // edit box and the parsed rg_ZiTi must all change together, or measured and shown text would
    // differ.
    if (!rg_ZiTiWenBen.empty()) {
        rg_HouTaiHuaBan.SetFontText(rg_ZiTiWenBen);
        rg_BianJiKuang.SetFontText(rg_ZiTiWenBen);
        rg_ZiTi.rg_CongWenBenJieXi(rg_ZiTiWenBen);
    }
    // The height is measured after the font is in place and before rg_BuJu lays out; moving it up
    // would measure with the default font.
    rg_HangGao = rg_QuWenBenGaoDu(rg_HouTaiHuaBan, rg_HangGaoCeLiangWenBen, rg_ZiTiWenBen);
    rg_BuJu();
    if (HasWindow()) RenderPictures();
    return 0;
}

int rg_OrvaneZuGeKuang1::OnSizeChanged(CBaseObject* sender, int, SizeChangedArgs&) {
    if (sender != this) return 0;
    const int width = ClientWidth();
    const int height = ClientHeight();
    // A size without area is ignored, so the painters keep their last useful size and
    // rg_ZiDongYiDong is not used up.
    if (width == 0 || height == 0) return 0;
    rg_XianShiHuaBan.Move(0, 0, width, height);
    rg_HouTaiHuaBan.Move(0, 0, width, height);
    // Recorded only while the list is closed; a size change with rg_LieBiaoYiDaKai set leaves the
    // earlier height standing.
    if (rg_LieBiaoYiDaKai == 0) rg_MianBanGaoDu = rg_HouTaiHuaBan.Height();
    // The flag excuses one size change from rg_ZhongHua and is cleared by it, so it must be set
    // again for each move that should pass quietly.
    if (rg_ZiDongYiDong)
        rg_ZiDongYiDong = 0;
    else
        rg_ZhongHua();
    return 0;
}

int rg_OrvaneZuGeKuang1::OnShown(CBaseObject* sender, int, ShownArgs&) {
    // Only the first showing gets through; later ones find rg_YiXianShi set.
    if (sender != this || rg_YiXianShi) return 0;
    rg_YiXianShi = 1;
    rg_ZhongHua();
    return 0;
}

int rg_OrvaneZuGeKuang1::OnEditLeftDown(CBaseObject* sender, int, LeftButtonDownArgs&) {
    if (sender == &rg_BianJiKuang) rg_AnXiaZhong = 1;
    return 0;
}

int rg_OrvaneZuGeKuang1::OnEditLeftUp(CBaseObject* sender, int, LeftButtonUpArgs&) {
    if (sender != &rg_BianJiKuang) return 0;
    rg_AnXiaZhong = 0;
    // The -1 stands where OnEditKeyDown passes a key code, since a click has none.
    if (rg_RiQiMoShi) rg_RiQiShuRu(-1);
    return 0;
}

int rg_OrvaneZuGeKuang1::OnEditChanged(CBaseObject* sender, int, TextChangedArgs&) {
    // Changes are reported onward only with rg_BianJiMoShi at 1 and rg_YanSeMoShi at 0 or below;
    // in other modes the text can change without an event.
    if (sender == &rg_BianJiKuang && rg_BianJiMoShi == 1 && rg_YanSeMoShi <= 0) rg_NeiRongBeiGaiBian.Raise(this);
    return 0;
}

int rg_OrvaneZuGeKuang1::OnEditKeyDown(CBaseObject* sender, int, KeyDownArgs& args) {
    if (sender != &rg_BianJiKuang) return 0;
    // Listeners hear of the key before rg_RiQiShuRu acts on it, and its result then becomes the
    // handler's answer.
    rg_AnJianBeiAnXia.Raise(this, ComboKeyDownArgs{args.key, args.modifiers});
    return rg_RiQiMoShi ? rg_RiQiShuRu(args.key) : 0;
}

int rg_OrvaneZuGeKuang1::OnEditCharacter(CBaseObject* sender, int, CharacterArgs&) {
    // While rg_RiQiMoShi is set, each character from the edit box is answered with -1, because
    // input there goes through rg_RiQiShuRu instead.
    return sender == &rg_BianJiKuang && rg_RiQiMoShi ? -1 : 0;
}

int rg_OrvaneZuGeKuang1::OnEditKeyUp(CBaseObject* sender, int, KeyUpArgs& args) {
    if (sender == &rg_BianJiKuang) rg_AnJianBeiFangKai.Raise(this, ComboKeyUpArgs{args.key, args.modifiers});
    return 0;
}

int rg_OrvaneZuGeKuang1::OnEditFocusLost(CBaseObject* sender, int, FocusLostArgs&) {
    // A disabled component stays silent about focus, here and in OnEditFocusGained.
    if (sender == &rg_BianJiKuang && !rg_JinYong)
        rg_BianJiKuangShiQuJiaoDian.Raise(this, ComboEditFocusLostArgs{&rg_BianJiKuang});
    return 0;
}

int rg_OrvaneZuGeKuang1::OnEditFocusGained(CBaseObject* sender, int, FocusGainedArgs&) {
    if (sender == &rg_BianJiKuang && !rg_JinYong)
        rg_BianJiKuangHuoDeJiaoDian.Raise(this, ComboEditFocusGainedArgs{&rg_BianJiKuang});
    return 0;
}

int rg_OrvaneZuGeKuang1::OnEditRightDown(CBaseObject* sender, int, RightButtonDownArgs&) {
    return sender == &rg_BianJiKuang && rg_RiQiMoShi ? 1 : 0;
}

// Date-time fields step once per wheel message, by the sign of its turn.
int rg_OrvaneZuGeKuang1::OnEditWheel(CBaseObject* sender, int, WheelTurnedArgs& args) {
    if (sender != &rg_BianJiKuang || !rg_RiQiMoShi || args.notches == 0) return 0;
    // A turn of 3 notches acts like one press of the up arrow, and -3 like one press of the down
    // arrow. Zero has no direction and was turned away above.
    return rg_RiQiShuRu(args.notches > 0 ? VK_UP : VK_DOWN);
}

int rg_OrvaneZuGeKuang1::OnSurfaceLeftDown(CBaseObject* sender, int, LeftButtonDownArgs& args) {
    if (sender != &rg_XianShiHuaBan || rg_JinYong) return 0;
    // Raised before the flags are set, so a listener still sees the state from before the press.
    // rg_AnXiaZhong is shared with the edit box's handlers.
    rg_ZuoJianBeiAnXia.Raise(this, ComboLeftButtonDownArgs{args.x, args.y, args.modifiers});
    rg_AnXiaZhong = 1;
    rg_DanJiZhunBei = 1;
    return 0;
}

int rg_OrvaneZuGeKuang1::OnSurfaceFocusGained(CBaseObject* sender, int, FocusGainedArgs&) {
    if (sender != &rg_XianShiHuaBan) return 0;
    rg_XianShiHuaBanYouJiaoDian = 1;
    rg_HuoDeJiaoDian.Raise(this);
    return 0;
}

int rg_OrvaneZuGeKuang1::OnSurfaceFocusLost(CBaseObject* sender, int, FocusLostArgs&) {
    if (sender != &rg_XianShiHuaBan) return 0;
    rg_XianShiHuaBanYouJiaoDian = 0;
    // The list counts as closed before rg_ZhongHua runs, and the event comes last, so both the
    // redraw and the listeners meet the final state.
    rg_LieBiaoYiDaKai = 0;
    rg_ZhongHua();
    rg_LieBiaoShiQuJiaoDian.Raise(this);
    return 0;
}

// Requests queued in rg_ZhongHuaDuiLie arrive here; the item itself is not looked at, since each
// one leads to the same call.
int rg_OrvaneZuGeKuang1::OnRedrawRequest(CBaseObject*, int, QueueItemArgs&) {
    rg_ZhongHua();
    return 0;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
