/*
 * Exercises the right-click menu of a rich edit box: its native structure, which items are
 * enabled, what each command does to the text, and a real right click answered from the keyboard.
 * Most tests share a fixture that shows a form with one box in it and destroys it afterwards.
 * Enabled states are a snapshot taken when the menu is updated, so the tests update it before
 * reading them. The last test needs a timer, because the menu runs its own message loop while it
 * is open.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <richedit.h>

#include <string>

#include "components/edit/EditBox.h"
#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"
#include "tests/support/TestSupport.h"

using namespace rg_OrvaneMingLingJi_ChangYongJiChengLei;
using testsupport::PumpUntil;

namespace {

using Menu = rg_ChaoJiBianJiKuangYouJianCaiChanLei;

class EditHost : public Generated<EditHost, CWinForm> {
public:
    static constexpr char kClassName[] = "EditHost";
    rg_OrvaneChaoJiBianJiKuang1 box;
    int rg_QuSheJiKuanDu() override { return ScaleDesignLength(300); }
    int rg_QuSheJiGaoDu() override { return ScaleDesignLength(120); }
    // Both modes are set before the child window is created, since the multi-line style of an edit
    // control is fixed at creation.
    void rg_ChuangJianZiZuJian() override {
        box.SetPlainText(true);
        box.SetMultiLine(true);
        CreateChild(box, 101, 10, 10, 280, 100);
    }
};

class EditBoxTest : public testing::Test {
protected:
    // If the form fails to show, the assertion skips the test body but TearDown still runs.
    // SWP_NOSIZE makes the zero width and height count for nothing, and the pump lets the move
    // settle before a test begins.
    void SetUp() override {
        ASSERT_TRUE(host.ShowForm());
        SetWindowPos(host.Hwnd(), HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE);
        testsupport::PumpPending();
    }
    void TearDown() override { host.DestroyNativeWindow(); }

    // The defaulted comparison lets a test check all six items at once.
    struct States {
        bool undo, cut, copy, paste, remove, selectAll;
        bool operator==(const States&) const = default;
    };
    // Reads the flags as they were last set and does not refresh them; call UpdateMenuItems first.
    States ItemStates() {
        Menu& menu = host.box.Menu();
        return {menu.ItemEnabled(Menu::kUndo),   menu.ItemEnabled(Menu::kCut),    menu.ItemEnabled(Menu::kCopy),
                menu.ItemEnabled(Menu::kPaste),  menu.ItemEnabled(Menu::kDelete), menu.ItemEnabled(Menu::kSelectAll)};
    }

    EditHost host;
};

// A failed assertion here leaves this helper but not the calling test, which carries on with the
// old clipboard.
void PutTextOnTheClipboard(const std::wstring& text) { ASSERT_TRUE(Seams().SetClipboardText(text)); }

TEST(EditBoxMenu, HoldsTheSixCommandsUnderOneTopLevelItem) {
    Menu menu;
    HMENU bar = menu.Handle();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    HMENU items = menu.Submenu(0);
    ASSERT_NE(items, nullptr);
    // In menu order, with a null caption standing for a separator: six commands and two separators
    // make the eight positions.
    const struct {
        int id;
        const wchar_t* caption;
        const wchar_t* name;
    } expected[] = {{9001, L"撤销(&U)", L"撤销"}, {0, nullptr, nullptr},        {9002, L"剪切(&C)", L"剪切"},
                    {9003, L"复制(&O)", L"复制"}, {9004, L"粘贴(&P)", L"粘贴"}, {9005, L"删除(&D)", L"删除"},
                    {0, nullptr, nullptr},        {9006, L"全选(&A)", L"全选"}};
    ASSERT_EQ(GetMenuItemCount(items), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Built afresh on each pass, because the call overwrites cch with the caption's length and
        // the next read needs the full 64 again.
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_STATE;
        wchar_t caption[64] = {};
        info.dwTypeData = caption;
        info.cch = 64;
        ASSERT_TRUE(GetMenuItemInfoW(items, static_cast<UINT>(i), TRUE, &info));
        if (!expected[i].caption) {
            EXPECT_TRUE(info.fType & MFT_SEPARATOR);
            continue;
        }
        EXPECT_EQ(static_cast<int>(info.wID), expected[i].id);
        EXPECT_EQ(std::wstring(caption), expected[i].caption);
        // The item name is the caption without its mnemonic, so 撤销(&U) is looked up as 撤销.
        EXPECT_EQ(menu.ItemName(expected[i].id), expected[i].name);
        EXPECT_FALSE(info.fState & (MFS_GRAYED | MFS_CHECKED));
    }
    EXPECT_EQ(menu.ItemName(9000), L"顶级菜单");
    // Copies share the native menu.
    Menu copy(menu);
    EXPECT_EQ(copy.Handle(), bar);
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(menu));
    // A separately built menu has a native handle of its own and so is not equal, although its
    // items are the same.
    EXPECT_FALSE(Menu().rg_ShiFouXiangDeng(menu));
}

TEST_F(EditBoxTest, ItemsFollowTheSelectionTheReadOnlyStateAndTheClipboard) {
    rg_OrvaneChaoJiBianJiKuang1& box = host.box;
    PutTextOnTheClipboard(L"clip");
    // Empty and editable: nothing to cut, copy or delete.
    box.UpdateMenuItems();
    // Paste is on because the clipboard holds text, and select all is on even in an empty box.
    EXPECT_EQ(ItemStates(), (States{false, false, false, true, false, true}));

    // A selection in an editable box.
    box.SetText(L"some text");
    box.SetSelection(0, 4);
    box.UpdateMenuItems();
    // The undo state is asked of the control itself, so the test does not depend on whether
    // setting the text left something to undo.
    EXPECT_EQ(ItemStates(), (States{SendMessageW(box.Hwnd(), EM_CANUNDO, 0, 0) != 0, true, true, true, true, true}));

    // Read-only with a selection: copy, not cut or delete; paste is not
    // judged by the read-only state.
    box.SetReadOnly(true);
    box.UpdateMenuItems();
    const States readOnly = ItemStates();
    EXPECT_FALSE(readOnly.cut);
    EXPECT_TRUE(readOnly.copy);
    EXPECT_FALSE(readOnly.remove);
    EXPECT_TRUE(readOnly.selectAll);
    // The command is sent directly, past the menu's enabled state, to show that the box itself
    // refuses the paste.
    box.rg_CaiDanXiangBeiXuanZe(9004);
    EXPECT_EQ(box.Text(), L"some text") << "a read-only box takes no paste";

    // Without a window: undo and paste are greyed, the remembered selection counts.
    rg_OrvaneChaoJiBianJiKuang1 unmade;
    // Start 2 and length 3 are held by the object alone, which is enough to enable copy. Paste
    // stays grey although the clipboard still has text.
    unmade.SetSelection(2, 3);
    unmade.UpdateMenuItems();
    EXPECT_FALSE(unmade.Menu().ItemEnabled(Menu::kUndo));
    EXPECT_TRUE(unmade.Menu().ItemEnabled(Menu::kCopy));
    EXPECT_FALSE(unmade.Menu().ItemEnabled(Menu::kPaste));
    unmade.rg_CaiDanXiangBeiXuanZe(9006);
    // Select all without a window is remembered as length -1, not as a character count.
    EXPECT_EQ(unmade.SelectionLength(), -1);
}

TEST_F(EditBoxTest, CommandsActOnTheNativeControl) {
    rg_OrvaneChaoJiBianJiKuang1& box = host.box;
    box.SetText(L"abcdef");
    // Start 1 and length 2 pick "bc"; cutting it leaves "adef", and undo brings back "abcdef".
    box.SetSelection(1, 2);
    box.rg_CaiDanXiangBeiXuanZe(9003);  // copy
    EXPECT_EQ(Seams().GetClipboardText(), L"bc");
    box.rg_CaiDanXiangBeiXuanZe(9002);  // cut
    EXPECT_EQ(box.Text(), L"adef");
    box.rg_CaiDanXiangBeiXuanZe(9001);  // undo
    EXPECT_EQ(box.Text(), L"abcdef");
    box.SetSelection(0, 1);
    box.rg_CaiDanXiangBeiXuanZe(9005);  // delete
    EXPECT_EQ(box.Text(), L"bcdef");
    // Position 5 is the end of "bcdef", so the paste starts from a caret with nothing selected.
    box.SetSelection(5, 0);
    ASSERT_EQ(box.SelectionStart(), 5);
    ASSERT_EQ(box.SelectionLength(), 0);
    PutTextOnTheClipboard(L"QQ");
    box.rg_CaiDanXiangBeiXuanZe(9004);  // paste
    // Wine's plain-text rich edit replaces the whole text on a paste; what
    // counts here is that the clipboard's text arrived.
    const std::wstring pasted = box.Text();
    EXPECT_NE(pasted.find(L"QQ"), std::wstring::npos);
    box.rg_CaiDanXiangBeiXuanZe(9006);  // select all
    EXPECT_EQ(box.SelectionStart(), 0);
    EXPECT_GE(box.SelectionLength(), static_cast<int>(pasted.size()));
    // 8999 and 9007 lie outside the command ids 9001 to 9006 and must leave the text alone.
    box.rg_CaiDanXiangBeiXuanZe(8999);  // not a command
    box.rg_CaiDanXiangBeiXuanZe(9007);
    EXPECT_EQ(box.Text(), pasted);
    // A WM_COMMAND of another id passes through unchanged.
    SendMessageW(box.Hwnd(), WM_COMMAND, 12345, 0);
    EXPECT_EQ(box.Text(), pasted);
}

// Globals, since a timer procedure has no parameter for the test's own data.
UINT_PTR g_menuTimer = 0;
RECT g_menuRect{};

// Runs while the menu tracks: notes where it opened and what it offers, then
// picks 全选 with the keyboard (the last item).
void CALLBACK PickSelectAll(HWND, UINT, UINT_PTR id, DWORD) {
    // #32768 is the window class of native menus. Until one is open the callback returns with the
    // timer still running, so the next tick tries again.
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (!menu) return;
    // Stopped before the keys go out, so a later tick cannot send them twice.
    KillTimer(nullptr, id);
    GetWindowRect(menu, &g_menuRect);
    INPUT keys[4]{};
    const WORD codes[] = {VK_UP, VK_RETURN};
    // Each key takes two entries, press then release: Up, Up, Return, Return. Up with nothing
    // highlighted wraps to the last item.
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i / 2];
        keys[i].ki.dwFlags = (i % 2) ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(4, keys, sizeof(INPUT));
}

TEST_F(EditBoxTest, ARightPressOpensTheMenuBesideThePointerAndItsChoiceArrives) {
    rg_OrvaneChaoJiBianJiKuang1& box = host.box;
    box.SetText(L"select me");
    // An empty selection makes copy grey when the menu opens, which the last check relies on.
    box.SetSelection(0, 0);
    SetForegroundWindow(host.Hwnd());
    const POINT at = testsupport::ScreenPointOf(box.Hwnd(), 40, 30);
    // Cleared so that a position from an earlier run cannot satisfy the checks below.
    g_menuRect = RECT{};
    // Started before the click, because the menu's loop may hold this thread until an item is
    // chosen; that loop dispatches the timer.
    g_menuTimer = SetTimer(nullptr, 0, 100, PickSelectAll);
    ASSERT_TRUE(testsupport::XdoClick(at.x, at.y, 3));
    // Wine's rich edit counts its final paragraph mark into a whole selection.
    ASSERT_TRUE(PumpUntil([&] { return box.SelectionLength() >= 9; }, 5000)) << "全选 reached the box";
    EXPECT_EQ(box.SelectionStart(), 0);
    // Needed if the callback never found a menu; otherwise the timer is already gone.
    KillTimer(nullptr, g_menuTimer);
    // The menu opens three pixels right of and below the pointer.
    EXPECT_EQ(g_menuRect.left, at.x + 3);
    EXPECT_EQ(g_menuRect.top, at.y + 3);
    EXPECT_TRUE(box.HasFocus());
    EXPECT_FALSE(box.Menu().ItemEnabled(Menu::kCopy)) << "nothing was selected when it opened";
}

}  // namespace
