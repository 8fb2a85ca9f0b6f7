// The combo box's drop-down list: opening and closing, picking, the list's
// fit and place (moved into the top-level window while open), hot tracking,
// closing on a press outside, the wheel and the list scroll bar.
#include "components/combo/ComboBox.h"

#include "components/combo/ComboGeometry.h"
#include "platform/app/WinWait.h"
#include "platform/win/WinReparent.h"
#include "services/window/DpiScaling.h"
#include "services/window/KeyState.h"
#include "services/window/WindowRect.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using namespace rg_Orvane_MingLingJi;

int32_t rg_OrvaneZuGeKuang1::rg_XiangMuGaoDu() { return ListRowHeight(rg_HangGao, LargestPictureHeight(), Margin()); }

// Depends on rg_LieBiaoGaoDu, so the count is current only after rg_JiSuanLieBiaoGaoDu has run for
// this opening.
int32_t rg_OrvaneZuGeKuang1::rg_KeJianXiangMuShu() {
    return VisibleRowCount(rg_LieBiaoGaoDu, Margin(), rg_XiangMuGaoDu());
}

rg_OrvaneGunDongTiao1* rg_OrvaneZuGeKuang1::rg_QuGunDongTiao() {
    if (rg_OrvaneGunDongTiao1* bar = rg_LieBiaoGunDongTiao.Get()) return bar;
    auto* bar = new rg_OrvaneGunDongTiao1();
    // The holder owns the bar from here on, before its events are bound and its window is made.
    rg_LieBiaoGunDongTiao.Reset(bar);
    bar->rg_WeiZhiBeiGaiBian.Bind<&rg_OrvaneZuGeKuang1::OnScrollPosition>(this);
    bar->rg_ShuBiaoZuoJianAnXia.Bind<&rg_OrvaneZuGeKuang1::OnScrollLeftDown>(this);
    bar->rg_ShuBiaoZuoJianFangKai.Bind<&rg_OrvaneZuGeKuang1::OnScrollLeftUp>(this);
    bar->SetVisible(false);
    if (HasWindow() &&
        bar->rg_ChuangJianChuangKou(Hwnd(), this, rg_DPISuoFang(326), rg_DPISuoFang(32), rg_DPISuoFang(19),
                                    rg_DPISuoFang(166), kScrollBarId)) {
        bar->rg_ShuXiang = 1;
        bar->rg_GengXinChiCun();
        bar->rg_GengXin(0, 0, 0);
        // The bar shares the component's window with the visible painter and has to lie above it
        // to be seen and clicked.
        BringAboveSiblings(*bar);
    }
    return bar;
}

// Takes a row counted from 0, while the bar counts from 1: row 12 is position 13. The row is read
// back from the bar so that both agree on the position it settled on.
void rg_OrvaneZuGeKuang1::ScrollListTo(int32_t first) {
    if (first == rg_ShouXiangWeiZhi) return;
    rg_OrvaneGunDongTiao1* bar = rg_QuGunDongTiao();
    bar->rg_ZhiWeiZhi(first + 1);
    rg_ShouXiangWeiZhi = bar->rg_WeiZhi - 1;
}

void rg_OrvaneZuGeKuang1::rg_QieHuanLieBiao() {
    // On an open list the toggle means a pick of the row under the pointer; CloseWithoutPick is
    // the way to close without one.
    if (rg_LieBiaoYiDaKai) {
        PickRow();
        return;
    }
    rg_LieBiaoYiDaKai = 1;
    // A non-zero answer refuses the opening. The flag goes back and no redraw is asked for here.
    if (rg_LieBiaoJiangDaKai.Raise(this) != 0) {
        rg_LieBiaoYiDaKai = 0;
        return;
    }
    const bool colourMode = rg_YanSeMoShi > 0;
    const bool ctrl = colourMode && rg_JianShiFouAnXia(VK_CONTROL);
    // Mode 1 opens the list at the selection and mode 2 at the top; other values keep the last
    // scroll position. Colour mode ignores the setting and opens at the top unless Ctrl is held.
    if ((!colourMode && rg_DaKaiShiDingWei == 1) || ctrl) {
        if (rg_BianJiMoShi != 2) {
            // Typed text may name an item that is not selected yet, so it is looked up first and
            // the list opens there.
            const int32_t found = FindItemByText(rg_XiangMuShuZu, rg_QuWenBen());
            if (found >= 0 && found != rg_XianXingXuanZhongXiang) rg_ZhiXianXingXuanZhongXiang(found);
        }
        if (IsItemIndex(rg_XiangMuShuZu, rg_XianXingXuanZhongXiang)) {
            // Applies the opening now instead of at the redraw, since the visible row count needs
            // the new list height.
            rg_DingWeiLieBiao();
            ScrollListTo(ScrollToShow(rg_XianXingXuanZhongXiang, rg_ShouXiangWeiZhi, rg_KeJianXiangMuShu()));
        }
    } else if ((!colourMode && rg_DaKaiShiDingWei == 2) || colourMode) {
        // The bar may not exist yet, so the first row is also set directly.
        if (rg_OrvaneGunDongTiao1* bar = rg_LieBiaoGunDongTiao.Get()) bar->rg_ZhiWeiZhi(1);
        rg_ShouXiangWeiZhi = 0;
    }
    rg_ZhongHua();
}

void rg_OrvaneZuGeKuang1::PickRow() {
    // Cleared before anything else, so that whichever redraw comes first also folds the list away.
    rg_LieBiaoYiDaKai = 0;
    // Copied because handlers and pointer events may change the field before the pick is finished.
    const int32_t row = rg_ZhiZhenXiaXiang;
    // A row that cannot be picked, or a non-zero answer from the handler, still closes the list
    // but leaves the selection as it was.
    if (!CanPickItem(rg_XiangMuShuZu, row) || rg_XiangMuJiangXuanQu.Raise(this, ComboItemPickingArgs{row}) != 0) {
        rg_ZhongHua();
        return;
    }
    rg_ZhiXianXingXuanZhongXiang(row);
    if (rg_YanSeMoShi > 0) {
        ColourModePick();
    } else if (rg_BianJiMoShi == 1) {
        if (rg_RiQiMoShi) rg_RiQiShuRu(-1);
        rg_XiangMuBeiXuanQu.Raise(this);
    } else {
        // Lets waiting messages run before the handler, such as paints for the closed list. Other
        // handlers may run here too, so state read earlier can be out of date afterwards.
        DispatchPendingMessages();
        rg_XiangMuBeiXuanQuJianDan.Raise(this);
    }
    if (rg_XianShiHuaBanYouJiaoDian) SetFocus();
}

void rg_OrvaneZuGeKuang1::CloseWithoutPick() {
    rg_LieBiaoYiDaKai = 0;
    if (rg_XianShiHuaBanYouJiaoDian) SetFocus();
    rg_ZhongHua();
}

// The top is in the client coordinates of the current parent, whose height limits the list. A
// caller that changes the parent must do so before this call.
int32_t rg_OrvaneZuGeKuang1::rg_JiSuanLieBiaoGaoDu(int32_t top) {
    if (top == kCurrentTop) top = Top();
    RECT client{};
    if (HWND parent = ParentWindow()) GetClientRect(parent, &client);
    // Ten items with rows of 20 and a margin of 5 ask for 205; the fit decides how much of it is
    // given and on which side.
    const int32_t wanted = Margin() + rg_XiangMuShuZu.Count() * rg_XiangMuGaoDu();
    const ListFit fit = FitList(client.bottom, top, rg_MianBanGaoDu, wanted);
    rg_LieBiaoGaoDu = fit.height;
    rg_XiangShangDaKai = fit.upward ? 1 : 0;
    return fit.height;
}

void rg_OrvaneZuGeKuang1::rg_DingWeiLieBiao() {
    if (!HasWindow()) return;
    const int32_t F = rg_MianBanGaoDu;
    // Opening and closing are found by comparing the wanted state with the applied one, so redraws
    // in between move nothing.
    const bool opening = rg_LieBiaoYiDaKai && !rg_LieBiaoYingYongZhuangTai;
    const bool closing = !rg_LieBiaoYiDaKai && rg_LieBiaoYingYongZhuangTai;
    if (!rg_DingCengChuangKou) {
        if (opening) {
            const int32_t height = rg_JiSuanLieBiaoGaoDu(kCurrentTop);
            // Moving up by the list height keeps the face still: a top of 300 and a list of 120
            // give a window at 180 whose face starts at 300 again. A downward list needs no move,
            // as DrawFrame adds the height.
            if (Upward()) PlaceSelf(Left(), Top() - height, Width(), F + height);
        } else if (closing && Upward()) {
            PlaceSelf(Left(), Top() + rg_LieBiaoGaoDu, Width(), F);
        }
        if (rg_LieBiaoYiDaKai) BringAboveSiblings(*this);
    } else if (opening) {
        // Saved before the parent changes, because these coordinates belong to the old parent and
        // closing returns to them.
        rg_YuanJuXing = rg_JuXingLei{Left(), Top(), Left() + Width(), Top() + Height()};
        MoveIntoParent(*this, rg_DingCengChuangKou);
        const POINT own = ClientOriginOnScreen(rg_YuanFuChuangKou);
        const POINT top = ClientOriginOnScreen(rg_DingCengChuangKou);
        // The offset between the two client origins turns old coordinates into new ones. With
        // origins at x 120 and 100 it is 20, so a left edge of 10 becomes 30 and the face stays
        // put on screen.
        const int32_t dx = own.x - top.x;
        const int32_t dy = own.y - top.y;
        const int32_t height = rg_JiSuanLieBiaoGaoDu(rg_YuanJuXing.top + dy);
        PlaceSelf(rg_YuanJuXing.left + dx, rg_YuanJuXing.top + dy - (Upward() ? height : 0), Width(), F + height);
        BringAboveSiblings(*this);
    } else if (closing) {
        MoveIntoParent(*this, rg_YuanFuChuangKou);
        PlaceSelf(rg_YuanJuXing.left, rg_YuanJuXing.top, Width(), F);
        // Set before the event, so a handler that causes another pass through here does not find
        // the closing still pending and raise it again.
        rg_LieBiaoYingYongZhuangTai = rg_LieBiaoYiDaKai;
        rg_LieBiaoBeiGuanBi.Raise(this);
    }
    rg_LieBiaoYingYongZhuangTai = rg_LieBiaoYiDaKai;
}

void rg_OrvaneZuGeKuang1::rg_LieBiaoShuBiaoYiDongChuLi(CBaseObject* sender, int32_t x, int32_t y, int32_t modifiers) {
    if (sender != &rg_XianShiHuaBan || rg_JinYong) return;
    const bool first = rg_ShuBiaoZaiNei == 0;
    rg_ShuBiaoZaiNei = 1;
    bool redraw = false;
    const int32_t row = RowAtPointer(y, Margin(), rg_MianBanGaoDu, Upward(), rg_LieBiaoGaoDu, rg_XiangMuGaoDu(),
                                     rg_ShouXiangWeiZhi);
    // This field is what gets drawn as hot and picked; rg_ReDianXiang holds the last row so that a
    // change can be noticed.
    rg_ZhiZhenXiaXiang = row;
    if (row != rg_ReDianXiang) {
        rg_ReDianXiang = row;
        redraw = true;
    }
    if (rg_YiRuYiChu.rg_ChuLiShuBiaoYiDong(&rg_XianShiHuaBan, x, y, 0) == 1) {
        rg_XuanTing = 1;
        // The poll for outside presses is stopped while the pointer is inside; OnPointerLeft
        // starts it again.
        rg_ShiZhong.SetInterval(0);
        redraw = true;
    }
    const int32_t height = ClientHeight();
    // The face row is at the bottom of an upward list: with a height of 144 and a face of 24 it is
    // y above 120.
    const bool inFaceRow = Upward() ? y > height - rg_MianBanGaoDu : y < rg_MianBanGaoDu;
    const int32_t overButton = x >= rg_XiaLaAnNiuWeiZhi() && inFaceRow ? 1 : 0;
    if (overButton != rg_XiaLaAnNiuReDian) {
        rg_XiaLaAnNiuReDian = overButton;
        redraw = true;
    }
    if (redraw) rg_ZhongHua();
    // Events come after the redraw, so handlers find the row, hover and button state already up to
    // date.
    if (first) rg_ShuBiaoJinRuLieBiao.Raise(this);
    rg_LieBiaoShuBiaoYiDong.Raise(this, ComboMouseMovedArgs{x, y, modifiers});
}

int rg_OrvaneZuGeKuang1::OnSurfaceMouseMoved(CBaseObject* sender, int, MouseMovedArgs& args) {
    rg_LieBiaoShuBiaoYiDongChuLi(sender, args.x, args.y, args.modifiers);
    return 0;
}

int rg_OrvaneZuGeKuang1::OnSurfaceLeftUp(CBaseObject* sender, int, LeftButtonUpArgs& args) {
    if (sender != &rg_XianShiHuaBan || rg_JinYong) return 0;
    rg_AnXiaZhong = 0;
    // A release counts as a click only if one was prepared, and clearing the mark uses it up.
    if (!rg_DanJiZhunBei) return 0;
    rg_DanJiZhunBei = 0;
    if (rg_LieBiaoYiDaKai) {
        rg_QieHuanLieBiao();
        return 0;
    }
    // Left of the button an answer of 1 from the caption event stops the click, and an empty list
    // stays shut unless allowed to open. A click on the button skips both tests.
    if (args.x < rg_XiaLaAnNiuWeiZhi() - Margin()) {
        if (rg_BiaoTiBeiDanJi.Raise(this) == 1) return 0;
        if (rg_XiangMuShuZu.Empty() && !rg_KongLieBiaoYeDaKai) {
            if (rg_KongLieBiaoQingKong) rg_XuanZhongWenBenXiang(L"");
            return 0;
        }
    }
    rg_QieHuanLieBiao();
    return 0;
}

int rg_OrvaneZuGeKuang1::OnSurfaceDoubleClick(CBaseObject* sender, int, LeftDoubleClickArgs&) {
    if (sender != &rg_XianShiHuaBan || rg_JinYong) return 0;
    if (rg_LieBiaoYiDaKai) rg_QieHuanLieBiao();
    rg_BeiShuangJi.Raise(this);
    return 0;
}

void rg_OrvaneZuGeKuang1::rg_YouJianChuLi(CBaseObject* sender, int32_t x) {
    if (sender != &rg_XianShiHuaBan || rg_JinYong) return;
    // An open list is closed through the toggle, so the row under the pointer may be picked before
    // the address is opened or the text cleared.
    if (rg_LieBiaoYiDaKai) rg_QieHuanLieBiao();
    if (rg_BianJiMoShi == 2) {
        if (IsItemIndex(rg_XiangMuShuZu, rg_XianXingXuanZhongXiang) && rg_WangZhiMoShi) OpenSelectedAddress();
    } else {
        rg_XuanZhongWenBenXiang(L"");
    }
    rg_BeiYouJi.Raise(this, ComboRightClickedArgs{x});
}

int rg_OrvaneZuGeKuang1::OnSurfaceRightUp(CBaseObject* sender, int, RightButtonUpArgs& args) {
    rg_YouJianChuLi(sender, args.x);
    return 0;
}

int rg_OrvaneZuGeKuang1::OnPointerLeft(CBaseObject*, int, HoverLeaveArgs&) {
    rg_ShuBiaoZaiNei = 0;
    rg_XuanTing = 0;
    rg_XiaLaAnNiuReDian = 0;
    rg_ReDianXiang = -1;
    // Cleared before the redraw, because drawing restores the saved tooltip only when no row is
    // under the pointer.
    rg_ZhiZhenXiaXiang = -1;
    rg_ZhongHua();
    if (rg_LieBiaoYiDaKai) rg_ShiZhong.SetInterval(kOutsidePollMs);
    rg_ShuBiaoLiKai.Raise(this);
    return 0;
}

// A press anywhere outside the open list closes it; a press that began
// inside (on the face, the edit box or the list's scroll bar) does not.
int rg_OrvaneZuGeKuang1::OnTimerTick(CBaseObject* sender, int, TimerTickArgs&) {
    if (sender != &rg_ShiZhong) return 0;
    if (!rg_JianShiFouAnXia(VK_LBUTTON)) {
        // With the button up no press is under way, so the mark is dropped even if the release
        // went to another window.
        rg_AnXiaZhong = 0;
        return 0;
    }
    if (rg_AnXiaZhong) return 0;
    rg_ShiZhong.SetInterval(0);
    if (rg_LieBiaoYiDaKai) CloseWithoutPick();
    return 0;
}

// The wheel's direction is the sign of its delta, one step a message,
// whatever keys or buttons are held and however fine the wheel's steps.
int rg_OrvaneZuGeKuang1::OnRawMessage(CBaseObject* sender, int, RawMessageArgs& args) {
    if (sender != this || args.message != WM_MOUSEWHEEL) return 0;
    const int32_t step = WheelStep(args.wParam);
    if (step == 0) return 0;
    if (ScrollBarShown()) {
        rg_OrvaneGunDongTiao1* bar = rg_LieBiaoGunDongTiao.Get();
        bar->rg_ZhiWeiZhi(bar->rg_WeiZhi - step);
    } else if (rg_XuanTing && !rg_XiangMuShuZu.Empty()) {
        rg_ZhiXianXingXuanZhongXiang(WheelSelection(rg_XianXingXuanZhongXiang, step, rg_XiangMuShuZu.Count()));
        rg_XiangMuBeiXuanQuJianDan.Raise(this);
    }
    return 0;
}

int rg_OrvaneZuGeKuang1::OnScrollPosition(CBaseObject*, int, ScrollPositionChangedArgs& args) {
    rg_ShouXiangWeiZhi = args.position - 1;
    // While the bar is still hidden, as when an opening sets its position, no redraw is made here;
    // rg_QieHuanLieBiao draws once at its end.
    if (ScrollBarShown()) rg_ZhongHua();
    return 0;
}

int rg_OrvaneZuGeKuang1::OnScrollLeftDown(CBaseObject*, int, ScrollLeftButtonDownArgs&) {
    // The bar lies outside the visible painter's own events, so this mark is what keeps
    // OnTimerTick from taking a drag on it for a press outside.
    rg_AnXiaZhong = 1;
    return 0;
}

int rg_OrvaneZuGeKuang1::OnScrollLeftUp(CBaseObject*, int, ScrollLeftButtonUpArgs&) {
    rg_AnXiaZhong = 0;
    return 0;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
