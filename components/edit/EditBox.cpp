/*
 * Gives a rich-text box its own edit menu. Initialisation binds two events: a right-button press
 * refreshes the items and opens the menu, and the choice comes back to the same window as
 * WM_COMMAND through OnRawMessage. rg_CaiDanXiangBeiXuanZe then turns the id into an edit message
 * for the native window.
 */
#include "components/edit/EditBox.h"

#include <richedit.h>

#include "platform/system/Seams.h"
#include "platform/win/WinDialogs.h"

namespace rg_OrvaneMingLingJi_ChangYongJiChengLei {

namespace {
constexpr wchar_t kFont[] = L"微软雅黑, 11, 0, 0, 0, 0, 0";
using Menu = rg_ChaoJiBianJiKuangYouJianCaiChanLei;
}  // namespace

rg_OrvaneChaoJiBianJiKuang1::rg_OrvaneChaoJiBianJiKuang1() { rg_ChuShiHua(); }

rg_OrvaneChaoJiBianJiKuang1::rg_OrvaneChaoJiBianJiKuang1(const rg_OrvaneChaoJiBianJiKuang1& other) : Generated(other) {
    rg_ChuShiHua();
    rg_FuZhi(other);
}

rg_OrvaneChaoJiBianJiKuang1& rg_OrvaneChaoJiBianJiKuang1::operator=(const rg_OrvaneChaoJiBianJiKuang1& other) {
    rg_FuZhi(other);
    return *this;
}

void rg_OrvaneChaoJiBianJiKuang1::rg_ChuShiHua() {
    SetFontText(kFont);
    RightButtonDown.Bind<&rg_OrvaneChaoJiBianJiKuang1::rg_CaiDanJiangXianShi>(this);
    RawMessage.Bind<&rg_OrvaneChaoJiBianJiKuang1::OnRawMessage>(this);
}

int rg_OrvaneChaoJiBianJiKuang1::OnRawMessage(CBaseObject*, int, RawMessageArgs& args) {
    // The mask keeps the notification code in the high word, so a control notification with a
    // non-zero code cannot match a menu id. Menu choices carry 0 there.
    if (args.message == WM_COMMAND) rg_CaiDanXiangBeiXuanZe(static_cast<int32_t>(args.wParam & 0xFFFFFFFF));
    return 0;
}

int rg_OrvaneChaoJiBianJiKuang1::SelectedLength() const {
    const int length = SelectionLength();
    // A negative length would pass the "length != 0" tests in UpdateMenuItems and enable cut, copy
    // and delete with nothing selected.
    return length < 0 ? 0 : length;
}

void rg_OrvaneChaoJiBianJiKuang1::UpdateMenuItems() {
    const int length = SelectedLength();
    const bool editable = !ReadOnly();
    // Undo and paste depend on what the native control reports, so without a window both are
    // greyed.
    m_menu.SetItemEnabled(Menu::kUndo, HasWindow() && SendMessageW(Hwnd(), EM_CANUNDO, 0, 0) != 0);
    m_menu.SetItemEnabled(Menu::kCut, length != 0 && editable);
    m_menu.SetItemEnabled(Menu::kCopy, length != 0);
    // Format 0 asks about any clipboard format the control can take.
    m_menu.SetItemEnabled(Menu::kPaste, HasWindow() && SendMessageW(Hwnd(), EM_CANPASTE, 0, 0) != 0);
    m_menu.SetItemEnabled(Menu::kDelete, length != 0 && editable);
    m_menu.SetItemEnabled(Menu::kSelectAll, true);
}

int rg_OrvaneChaoJiBianJiKuang1::rg_CaiDanJiangXianShi(CBaseObject*, int, RightButtonDownArgs&) {
    // Must come before the menu is shown, since nothing refreshes the items while it is open.
    UpdateMenuItems();
    if (!HasWindow()) return 0;
    SetFocus();
    POINT at = Seams().GetCursorPos();
    at.x += 3;
    at.y += 3;
    // Owned by the box's own window: the choice arrives here as WM_COMMAND.
    ShowPopupMenuAt(Hwnd(), m_menu.Submenu(0), at, false);
    return 0;
}

void rg_OrvaneChaoJiBianJiKuang1::rg_CaiDanXiangBeiXuanZe(int32_t id) {
    // Handled ahead of the window test because it goes through SetSelection; the other commands
    // are messages and need a window.
    if (id == Menu::kSelectAll) {
        SetSelection(0, -1);
        return;
    }
    if (!HasWindow()) return;
    UINT message = 0;
    switch (id) {
        case Menu::kUndo: message = EM_UNDO; break;
        case Menu::kCut: message = WM_CUT; break;
        case Menu::kCopy: message = WM_COPY; break;
        case Menu::kPaste: message = WM_PASTE; break;
        case Menu::kDelete: message = WM_CLEAR; break;
        // Returning here keeps message 0 from being sent for ids that are not edit commands, the
        // top-level 9000 included.
        default: return;
    }
    SendMessageW(Hwnd(), message, 0, 0);
}

}  // namespace rg_OrvaneMingLingJi_ChangYongJiChengLei
