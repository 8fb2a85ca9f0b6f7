// The button's children, its event wiring and its mouse and key handling.
#include "components/button/Button.h"

#include "platform/system/Seams.h"
#include "platform/win/CtlTooltip.h"
#include "components/TextMeasure.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

// COLORREF holds blue, green and red from the high byte down, so this is a dark green.
constexpr COLORREF kTooltipTextColour = 0x008000;
constexpr int kLeaveCheckMs = 50;
constexpr DWORD kReplayedPressMs = 500;

// Widening the 32-bit tick keeps it at zero or above, which leaves -1 free as the "not armed" mark
// of rg_XuanTingKaiShi.
int64_t Now() { return static_cast<int64_t>(Seams().GetTickCount()); }

// Milliseconds from a stored 32-bit tick to now, right across the wrap.
DWORD Since(int64_t tick) { return Seams().GetTickCount() - static_cast<DWORD>(tick); }

}  // namespace

int rg_OrvaneAnNiu1::rg_QuSheJiKuanDu() { return CWinContainer::rg_QuSheJiKuanDu(); }

int rg_OrvaneAnNiu1::rg_QuSheJiGaoDu() { return CWinContainer::rg_QuSheJiGaoDu(); }

// Handlers are bound before the child windows are created, so events raised during creation
// already reach them. The rectangles given here are only starting values: OnSizeChanged stretches
// both surfaces over the whole button.
void rg_OrvaneAnNiu1::rg_ChuangJianZiZuJian() {
    SetTooltipTextColor(*this, kTooltipTextColour);
    rg_ZuJianBuJuQi::rg_ChuangJianZiZuJian();
    rg_BangDingShiJian();
    rg_HuiTuBan.SetKeepDrawing(true);
    rg_HuiTuBan.SetVisible(false);
    rg_HuiTuBan.SetFontText(rg_Orvane_MingLingJi::kDefaultFontText);
    CreateChild(rg_HuiTuBan, 101, 58, 13, 256, 134);
    CreateChild(rg_LiKaiShiZhong, 102, 344, 304, 26, 26);
    rg_XianShiBan.SetKeepDrawing(true);
    CreateChild(rg_XianShiBan, 103, 173, 198, 298, 115);
}

// Both surfaces share one set of handlers. Those for focus and keys therefore compare the sender
// and act for the visible surface alone.
void rg_OrvaneAnNiu1::rg_BangDingShiJian() {
    Shown.Bind<&rg_OrvaneAnNiu1::OnShown>(this);
    SizeChanged.Bind<&rg_OrvaneAnNiu1::OnSizeChanged>(this);
    Created.Bind<&rg_OrvaneAnNiu1::OnCreated>(this);
    for (CPainter* surface : {&rg_HuiTuBan, &rg_XianShiBan}) {
        surface->LeftDoubleClick.Bind<&rg_OrvaneAnNiu1::OnLeftDoubleClick>(this);
        surface->RightButtonDown.Bind<&rg_OrvaneAnNiu1::OnRightButtonDown>(this);
        surface->RightButtonUp.Bind<&rg_OrvaneAnNiu1::OnRightButtonUp>(this);
        surface->LeftButtonDown.Bind<&rg_OrvaneAnNiu1::OnLeftButtonDown>(this);
        surface->LeftButtonUp.Bind<&rg_OrvaneAnNiu1::OnLeftButtonUp>(this);
        surface->MouseMoved.Bind<&rg_OrvaneAnNiu1::OnMouseMoved>(this);
        surface->FocusGained.Bind<&rg_OrvaneAnNiu1::OnFocusGained>(this);
        surface->FocusLost.Bind<&rg_OrvaneAnNiu1::OnFocusLost>(this);
        surface->KeyDown.Bind<&rg_OrvaneAnNiu1::OnKeyDown>(this);
    }
    rg_LiKaiShiZhong.Tick.Bind<&rg_OrvaneAnNiu1::OnLeaveTick>(this);
}

int rg_OrvaneAnNiu1::OnShown(CBaseObject*, int, ShownArgs&) {
    if (rg_YiXianShi) return 0;
    // Set before drawing, because rg_ZhongHua draws nothing until this flag is 1.
    rg_YiXianShi = 1;
    rg_ZhongHua();
    return 0;
}

int rg_OrvaneAnNiu1::OnSizeChanged(CBaseObject*, int, SizeChangedArgs& args) {
    // An empty size leaves both surfaces as they were. Otherwise they get the same rectangle,
    // since a frame is laid out on one and copied to the other.
    if (args.width == 0 || args.height == 0) return 0;
    rg_HuiTuBan.Move(0, 0, args.width, args.height);
    rg_XianShiBan.Move(0, 0, args.width, args.height);
    rg_ZhongHua();
    return 0;
}

int rg_OrvaneAnNiu1::OnCreated(CBaseObject*, int, CreatedArgs&) {
    // Before the window existed only the font description could be stored, so it is applied again
    // here. No redraw is asked for, as the first frame comes with the shown event.
    rg_ZhiZiTi(rg_ZiTi, true, true);
    if (rg_WuTiaoGeTingDian == 0) rg_XianShiBan.SetTabStop(true);
    return 0;
}

// Does not record a press: rg_YiAnXia stays 0, and that is how the following release recognises a
// double-click.
int rg_OrvaneAnNiu1::OnLeftDoubleClick(CBaseObject*, int, LeftDoubleClickArgs&) {
    if (!Disabled()) rg_BeiShuangJi.Raise(this);
    return 0;
}

// Time and flag are kept for a disabled button too, but its state is left alone, so input cannot
// enable it.
void rg_OrvaneAnNiu1::RecordPress() {
    rg_ShangCiAnXiaShiJian = Now();
    rg_YiAnXia = 1;
    if (!Disabled()) rg_ZhuangTai = kPressed;
}

bool rg_OrvaneAnNiu1::PressedRecently() const { return Since(rg_ShangCiAnXiaShiJian) < kReplayedPressMs; }

int rg_OrvaneAnNiu1::OnRightButtonDown(CBaseObject*, int, RightButtonDownArgs&) {
    RecordPress();
    rg_ZhongHua();
    return 0;
}

// The second press of a double-click comes as a double-click message; its
// release replays the press when the button has the focus.
int rg_OrvaneAnNiu1::OnRightButtonUp(CBaseObject*, int, RightButtonUpArgs&) {
    if (!rg_YiAnXia && PressedRecently() && rg_YouJiaoDian) {
        RecordPress();
        rg_ZhongHua();
    }
    rg_YiAnXia = 0;
    // The state goes to hot rather than normal, and the frame is drawn before the event so that
    // its handlers run with the released look on screen.
    if (!Disabled()) rg_ZhuangTai = kHot;
    rg_ZhongHua();
    if (!Disabled()) rg_BeiYouJi.Raise(this);
    return 0;
}

int rg_OrvaneAnNiu1::OnLeftButtonDown(CBaseObject*, int, LeftButtonDownArgs&) {
    rg_ZuoJianAnXia();
    return 0;
}

int rg_OrvaneAnNiu1::OnLeftButtonUp(CBaseObject*, int, LeftButtonUpArgs&) {
    rg_ZuoJianFangKai();
    return 0;
}

int rg_OrvaneAnNiu1::OnMouseMoved(CBaseObject*, int, MouseMovedArgs& args) {
    rg_ShuBiaoYiDongChuLi(args.x, args.y, args.modifiers);
    return 0;
}

int rg_OrvaneAnNiu1::OnFocusGained(CBaseObject* sender, int, FocusGainedArgs&) {
    if (sender == &rg_XianShiBan) rg_YouJiaoDian = 1;
    return 0;
}

int rg_OrvaneAnNiu1::OnFocusLost(CBaseObject* sender, int, FocusLostArgs&) {
    if (sender == &rg_XianShiBan) rg_YouJiaoDian = 0;
    return 0;
}

int rg_OrvaneAnNiu1::OnKeyDown(CBaseObject* sender, int, KeyDownArgs& args) {
    if (sender == &rg_XianShiBan) rg_AnJianBeiAnXia.Raise(this, ButtonKeyDownArgs{args.key, args.modifiers});
    return 0;
}

void rg_OrvaneAnNiu1::rg_ZuoJianAnXia() {
    RecordPress();
    if (!Disabled()) {
        // Flipped before asking, so handlers of rg_XuanZhongJiangGaiBian read the new value. A
        // result of 1 flips it back and ends the press without a click; rg_YiAnXia stays 1, so the
        // release does not replay it.
        rg_XuanZhong = !rg_XuanZhong;
        if (rg_XuanZhongJiangGaiBian.Raise(this) == 1) {
            rg_XuanZhong = !rg_XuanZhong;
            rg_ZhuangTai = kNormal;
            rg_ZhongHua();
            return;
        }
    }
    rg_ZhongHua();
    // Read again, because the handler just called may have disabled the button. The flip then
    // stays but no click is reported.
    if (Disabled()) return;
    // The group is settled before the click event, so click handlers see the final checks. It also
    // corrects the flip: pressing a radio button that is already checked turns 1 into 0 above, and
    // the group sets it to 1 again.
    if (rg_DanXuanFengGe && rg_DanXuanZu) rg_ZhiDanXuanZu(*rg_DanXuanZu, *this);
    rg_BeiDanJi.Raise(this);
}

void rg_OrvaneAnNiu1::rg_ZuoJianFangKai() {
    // Example: press at tick 1000, release at 1100, double-click message at 1200, release at 1300.
    // The flag is 0 and the last press is 300 ms old, so the whole press runs again: a second flip
    // and a second click.
    if (!rg_YiAnXia && PressedRecently() && rg_YouJiaoDian) rg_ZuoJianAnXia();
    rg_YiAnXia = 0;
    if (!Disabled()) rg_ZhuangTai = kHot;
    rg_ZhongHua();
}

void rg_OrvaneAnNiu1::rg_ShuBiaoYiDongChuLi(int32_t x, int32_t y, int32_t modifiers) {
    if (Disabled()) return;
    // A running timer means tracking is under way and its start points must stay. Otherwise the
    // same mouse position is stored in client and in screen coordinates, and OnLeaveTick works out
    // later positions from the difference.
    if (!rg_LiKaiShiZhong.Running()) {
        const POINT cursor = Seams().GetCursorPos();
        rg_GenZongKeHuX = x;
        rg_GenZongKeHuY = y;
        rg_GenZongPingMuX = cursor.x;
        rg_GenZongPingMuY = cursor.y;
        rg_LiKaiShiZhong.SetInterval(kLeaveCheckMs);
    }
    rg_ShuBiaoZaiNei = 1;
    if (rg_ZhuangTai == kNormal) {
        rg_ZhuangTai = kHot;
        rg_ZhongHua();
        // Without a delay the hover is reported on entering. With one it is only armed, and the
        // next move event starts the wait.
        if (rg_XuanTingYanShi < 1)
            rg_ShuBiaoXuanTing.Raise(this);
        else
            rg_XuanTingKaiShi = 0;
    } else if (rg_XuanTingYanShi > 0 && rg_XuanTingKaiShi >= 0) {
        // Only the low 16 bits of each coordinate are kept, and y is made unsigned before the
        // shift so that a large value cannot overflow. Example: x 20, y 10 gives 10 * 65536 + 20 =
        // 655380.
        const int32_t point = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16 |
                                                   static_cast<uint16_t>(x));
        // Any change of position restarts the wait, so the delay counts from the last movement. It
        // is checked only when a move event arrives.
        if (rg_XuanTingKaiShi == 0 || point != rg_XuanTingDian) {
            rg_XuanTingDian = point;
            rg_XuanTingKaiShi = Now();
        }
        if (rg_XuanTingKaiShi > 0 && Since(rg_XuanTingKaiShi) > static_cast<DWORD>(rg_XuanTingYanShi)) {
            // -1 blocks further hover events until the mouse has left and entered again.
            rg_XuanTingKaiShi = -1;
            rg_ShuBiaoXuanTing.Raise(this);
        }
    }
    rg_ShuBiaoYiDong.Raise(this, ButtonMouseMovedArgs{x, y, modifiers});
}

int rg_OrvaneAnNiu1::OnLeaveTick(CBaseObject*, int, TimerTickArgs&) {
    const POINT cursor = Seams().GetCursorPos();
    // Example: tracking began at client x 10, screen x 210. A cursor now at screen x 260 gives
    // client x 60, which is outside a button 50 wide. Both edges count as inside.
    const int x = rg_GenZongKeHuX + (cursor.x - rg_GenZongPingMuX);
    const int y = rg_GenZongKeHuY + (cursor.y - rg_GenZongPingMuY);
    if (x >= 0 && x <= ClientWidth() && y >= 0 && y <= ClientHeight()) return 0;
    // Stopped before the disabled check, so the next move on an enabled button starts tracking
    // with fresh points.
    rg_LiKaiShiZhong.SetInterval(0);
    if (Disabled()) return 0;
    rg_ShuBiaoZaiNei = 0;
    rg_ZhuangTai = kNormal;
    rg_ZhongHua();
    rg_XuanTingKaiShi = -1;
    rg_ShuBiaoLiKai.Raise(this);
    return 0;
}

// Sets the checks directly, without rg_XuanZhongJiangGaiBian, and redraws only the buttons that
// change. Empty entries are skipped but still count for the index: in a list of A, null, B,
// pressing B reports 2.
void rg_OrvaneAnNiu1::rg_ZhiDanXuanZu(RadioGroup& group, rg_OrvaneAnNiu1& pressed) {
    int32_t index = -1;
    for (size_t i = 0; i < group.m_buttons.size(); ++i) {
        rg_OrvaneAnNiu1* button = group.m_buttons[i];
        if (!button) continue;
        const int32_t checked = button == &pressed ? 1 : 0;
        if (button == &pressed && index < 0) index = static_cast<int32_t>(i);
        if (button->rg_XuanZhong == checked) continue;
        button->rg_XuanZhong = checked;
        button->rg_ZhongHua();
    }
    group.Pressed.Raise(this, RadioGroupPressedArgs{&pressed, index});
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
