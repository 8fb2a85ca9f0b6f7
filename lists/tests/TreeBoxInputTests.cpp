// The tree box under real input: xdotool's clicks, double-clicks, wheel
// turns and keys on its surface under Xvfb, and the picker of running
// programs the main window makes of it.
#include <gtest/gtest.h>

#include "lists/tests/TreeBoxTestSupport.h"
#include "platform/controls/CtlEdit.h"
#include "tests/support/TimerSentinel.h"

using namespace treetest;
using testsupport::PumpUntil;
using testsupport::XdoClick;
using testsupport::XdoKey;
using testsupport::XdoWheel;

namespace {

// Upper limit on a wait for real input to take effect; a wait ends as soon as its condition holds,
// so only a failing test spends the whole time.
constexpr DWORD kInputMs = 5000;

// The tree box's key event carries the toolkit's fields, yet a handler of a
// control's key-down event does not bind to it.
struct TreeKeyListener : CBaseObject {
    // Both handlers exist for their signatures alone: the static assertions below look at the
    // types, and neither body runs in these tests.
    int OnTreeKey(CBaseObject*, int, TreeKeyArgs&) { return 0; }
    int OnControlKey(CBaseObject*, int, KeyDownArgs&) { return 0; }
};
static_assert(
    kBindable<decltype(rg_OrvaneShuXingKuang::rg_ShuXingAnJian), &TreeKeyListener::OnTreeKey, TreeKeyListener>);
static_assert(
    !kBindable<decltype(rg_OrvaneShuXingKuang::rg_ShuXingAnJian), &TreeKeyListener::OnControlKey, TreeKeyListener>);

// Drives the box with real mouse and keyboard input and compares the text log in `events` with
// what is expected. Each step clears the log, sends the input, waits for the last event it should
// cause, then checks the whole sequence.
class TreeInputTest : public TreeBoxTest {
protected:
    // Builds the tree from nesting levels: {0, 1, 1, 0} gives node 0 with children 1 and 2, then
    // node 3, with node 0 collapsed. Nodes go in with redraw off and one refresh follows. The log
    // is cleared last, so nothing caused by the setup shows up in a test's expected events.
    void Open(std::initializer_list<int> levels, int width = 300, int height = 200) {
        box.rg_ZiTiMingCheng = L"Tahoma";
        box.rg_ZiTiDaXiao = 10;
        other.SetVisible(true);
        ASSERT_TRUE(other.rg_ChuangJianChuangKou(host.Hwnd(), &host, 330, 10, 150, 24, 200));
        Create(width, height);
        box.m_autoRedraw = 0;
        AddLevels(levels);
        box.m_autoRedraw = 1;
        box.rg_ZhongHuaJieDian(-1);
        SetForegroundWindow(host.Hwnd());
        testsupport::PumpPending();
        events.Clear();
    }
    // Buttons are numbered as X11 does, 1 for left and 3 for right.
    void Click(int line, int button = 1) {
        const POINT text = LineText(line);
        ClickAt(text.x, text.y, button);
    }
    void ClickAt(int x, int y, int button = 1) {
        const POINT screen = OnScreen(x, y);
        ASSERT_TRUE(XdoClick(screen.x, screen.y, button));
    }
    // Waits for an event, then for everything the input caused (a posted
    // sentinel comes after the input's own messages).
    bool WaitFor(const std::string& event) {
        // Looks at everything logged since the last Clear, so an older event of the same text
        // would end the wait at once; clear the log before repeating an input. The result is
        // returned rather than asserted, which lets the caller's ASSERT_TRUE stop the test itself.
        if (!PumpUntil([&] { return events.Has(event); }, kInputMs)) return false;
        testsupport::PumpPending();
        return true;
    }
    // The events without hover reports.
    std::vector<std::string> Reported() const {
        std::vector<std::string> kept;
        // Hover reports depend on the path of the pointer, so exact comparisons must leave them
        // out. With a start position of 0, rfind can match only at the beginning of the string,
        // which makes this a prefix test.
        for (const auto& e : events.events)
            if (e.rfind("hot(", 0) != 0) kept.push_back(e);
        return kept;
    }
    // Another press at the same spot before the double-click time is over
    // would be a double-click.
    void PastDoubleClickTime() { ASSERT_TRUE(testsupport::PumpUntilTimerSentinel(GetDoubleClickTime() + 100)); }
    // A second control in the same host, there to take the focus away from the tree.
    CEditBox other;
};

// Three clicks on the same node: the first changes the selection, the second finds it already
// selected and reports only the click, and the third reports a selection again because
// m_reportReselection is on, with the last field 1 instead of 0.
TEST_F(TreeInputTest, AClickSelectsThenReportsTheClick) {
    Open({0, 0, 0});
    Click(1);
    ASSERT_TRUE(WaitFor("clicked(1)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"selected(1,1,0)", "clicked(1)"}));
    EXPECT_EQ(box.rg_QuXuanZhongJieDian(), 1);
    EXPECT_TRUE(box.m_surface.HasFocus());

    PastDoubleClickTime();
    // Cleared after the wait, not before it, so that anything arriving meanwhile is dropped as
    // well.
    events.Clear();
    Click(1);
    ASSERT_TRUE(WaitFor("clicked(1)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"clicked(1)"}));

    box.m_reportReselection = 1;
    PastDoubleClickTime();
    events.Clear();
    Click(1);
    ASSERT_TRUE(WaitFor("clicked(1)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"selected(1,1,1)", "clicked(1)"}));
}

TEST_F(TreeInputTest, ARightClickSelectsAndReportsTheRightSelection) {
    Open({0, 0, 0});
    Click(2, 3);
    ASSERT_TRUE(WaitFor("right-selected()"));
    // The middle field is 3 for a right press where a left press gives 1, and no clicked event
    // accompanies it.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"selected(2,3,0)", "right-selected()"}));
}

TEST_F(TreeInputTest, TheExpandBoxTogglesWithoutSelecting) {
    Open({0, 1, 1, 0});
    ASSERT_EQ(box.m_lineNodes, (CIntArray{0, 3}));
    ClickAt(box.m_lineExpandX[0] + 7, LineY(0) + 7);
    ASSERT_TRUE(WaitFor("expand-changed(0)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"expand-changing(0)", "expand-changed(0)"}));
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1, 2, 3}));
    EXPECT_EQ(box.rg_QuXuanZhongJieDian(), -1);

    // The handler's answer of 1 refuses the toggle: expand-changing still arrives, expand-changed
    // does not, and the children stay on view.
    events.expandAnswer = 1;
    PastDoubleClickTime();
    events.Clear();
    ClickAt(box.m_lineExpandX[0] + 7, LineY(0) + 7);
    ASSERT_TRUE(WaitFor("expand-changing(0)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"expand-changing(0)"}));
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1, 2, 3}));
}

TEST_F(TreeInputTest, APressInTheIndentationKeepsTheSelection) {
    Open({0, 1});
    CIntArray location;
    box.rg_QieHuanZhanKai(0, 1, 0, location);
    box.rg_ZhiXuanZhongJieDian(1);
    events.Clear();
    ClickAt(3, LineY(1) + 7);
    // A node of -1 means the press hit no node.
    ASSERT_TRUE(WaitFor("clicked(-1)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"clicked(-1)"}));
    EXPECT_EQ(box.rg_QuXuanZhongJieDian(), 1);
    // A right press on the expand box lies outside the click area.
    events.Clear();
    // This press can follow the left one without a pause, since presses of different buttons do
    // not pair up as a double-click.
    ClickAt(box.m_lineExpandX[0] + 7, LineY(0) + 7, 3);
    ASSERT_TRUE(WaitFor("clicked(-1)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"clicked(-1)"}));
    box.m_clearSelectionOnEmptyClick = 1;
    PastDoubleClickTime();
    events.Clear();
    ClickAt(3, LineY(1) + 7);
    // Here the click is reported before the selection, the reverse of a click on a node, so the
    // wait is for the selection event. Node 1 is still selected at this point, which gives the
    // click something to clear.
    ASSERT_TRUE(WaitFor("selected(-1,1,0)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"clicked(-1)", "selected(-1,1,0)"}));
}

TEST_F(TreeInputTest, ADoubleClickOnAParentsTextTogglesIt) {
    Open({0, 1, 0});
    const POINT text = OnScreen(LineText(0).x, LineText(0).y);
    ASSERT_TRUE(testsupport::XdoDoubleClick(text.x, text.y, 80));
    ASSERT_TRUE(WaitFor("expand-changing(0)"));
    // The second press comes as the double-click alone.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"selected(0,1,0)", "clicked(0)", "expand-changing(0)"}));
    // No expand-changed event comes on this route, unlike the expand box, so the toggle is
    // confirmed from the lines: node 1 now stands between nodes 0 and 2.
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1, 2}));
}

TEST_F(TreeInputTest, TheWheelScrollsOneLineANotch) {
    box.m_autoRedraw = 0;
    Open({});
    // Open leaves redraw on, so these insertions need no refresh call before the scroll bar is
    // checked.
    for (int i = 0; i < 40; ++i) box.rg_JiaRuGenJieDian(L"line " + std::to_wstring(i), 0, i);
    ASSERT_EQ(box.m_verticalBarShown, 1);
    const POINT point = OnScreen(100, 60);
    ASSERT_TRUE(XdoWheel(point.x, point.y, false, 3));
    // Scrolling is awaited by its final state: three notches down move the top from node 0 to node
    // 3, and one notch up brings it back to node 2.
    ASSERT_TRUE(PumpUntil([&] { return box.m_topNode == 3; }, kInputMs));
    EXPECT_EQ(box.m_lineNodes.front(), 3);
    ASSERT_TRUE(XdoWheel(point.x, point.y, true, 1));
    ASSERT_TRUE(PumpUntil([&] { return box.m_topNode == 2; }, kInputMs));
    // Five notches up from node 2 stop at node 0. The bar's position is then 1, so it counts from
    // 1 while nodes count from 0.
    ASSERT_TRUE(XdoWheel(point.x, point.y, true, 5));
    ASSERT_TRUE(PumpUntil([&] { return box.m_topNode == 0 && box.m_verticalBar.rg_WeiZhi == 1; }, kInputMs));
}

TEST_F(TreeInputTest, UpAndDownWrapLeftAndRightCollapseAndExpand) {
    Open({0, 1, 1, 0});
    Click(0);
    ASSERT_TRUE(WaitFor("clicked(0)"));
    events.Clear();
    ASSERT_TRUE(XdoKey(L"Down"));
    ASSERT_TRUE(WaitFor("key(40,0)"));
    // Down goes from node 0 straight to node 3 because the collapsed children have no lines. The
    // selection is reported with 2 for the keyboard, ahead of the key event, so waiting for the
    // key event covers both.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"selected(3,2,0)", "key(40,0)"}));
    events.Clear();
    ASSERT_TRUE(XdoKey(L"Down"));
    ASSERT_TRUE(WaitFor("key(40,0)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"selected(0,2,0)", "key(40,0)"}));  // wrapped
    events.Clear();
    ASSERT_TRUE(XdoKey(L"Up"));
    ASSERT_TRUE(WaitFor("key(38,0)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"selected(3,2,0)", "key(38,0)"}));

    box.rg_ZhiXuanZhongJieDian(0);
    events.Clear();
    ASSERT_TRUE(XdoKey(L"Right"));
    ASSERT_TRUE(WaitFor("key(39,0)"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"expand-changing(0)", "key(39,0)"}));
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1, 2, 3}));
    EXPECT_EQ(box.Nodes().Lines().Count(), 4);
    events.Clear();
    ASSERT_TRUE(XdoKey(L"Left"));
    ASSERT_TRUE(WaitFor("key(37,0)"));
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 3}));
    events.Clear();
    // Node 0 is selected and collapsed again, so a plain Right would expand it; with Alt held only
    // the key reports arrive.
    ASSERT_TRUE(XdoKey(L"alt+Right"));
    ASSERT_TRUE(WaitFor("key(39,16384)"));
    // The Alt key itself is a key the box reports too.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"key(18,16384)", "key(39,16384)"}));
}

TEST_F(TreeInputTest, LosingTheFocusIsReported) {
    Open({0, 0});
    Click(0);
    ASSERT_TRUE(WaitFor("clicked(0)"));
    ASSERT_TRUE(box.m_surface.HasFocus());
    const POINT elsewhere = ScreenPointOf(other.Hwnd(), 20, 10);
    ASSERT_TRUE(XdoClick(elsewhere.x, elsewhere.y, 1));
    ASSERT_TRUE(WaitFor("focus-lost()"));
    EXPECT_TRUE(other.HasFocus());
}

TEST_F(TreeInputTest, ASecondClickOnTheSelectedTextOpensTheEditorAndEnterStoresIt) {
    Open({0, 0});
    box.m_editOnSecondClick = 1;
    Click(1);
    ASSERT_TRUE(WaitFor("clicked(1)"));
    // The click that selects the node must not also arm the editor; only a later click on the
    // already selected text opens it.
    EXPECT_EQ(box.m_editArmed, 0);
    PastDoubleClickTime();
    Click(1);
    ASSERT_TRUE(PumpUntil([&] { return box.m_editor.Visible(); }, kInputMs));
    EXPECT_TRUE(events.Has("edit-starting(1)"));
    EXPECT_EQ(box.m_editing, 1);
    EXPECT_EQ(box.m_editor.Text(), L"n1");
    EXPECT_TRUE(box.m_editor.HasFocus());
    ASSERT_TRUE(XdoKey(L"x y z Return"));
    // The typed text replaces "n1" instead of being added to it, and the event carries the old
    // text before the new.
    ASSERT_TRUE(WaitFor("edit-finished(1,n1,xyz)"));
    EXPECT_FALSE(box.m_editor.Visible());
    EXPECT_EQ(box.m_editing, 0);
    CIntArray location;
    EXPECT_EQ(box.rg_QuJieDianWenBen(1, location), L"xyz");
}

TEST_F(TreeInputTest, ScrollingWhileEditingCommitsTheEditFirst) {
    box.m_autoRedraw = 0;
    Open({});
    for (int i = 0; i < 40; ++i) box.rg_JiaRuGenJieDian(L"line" + std::to_wstring(i), 0, i);
    box.rg_ZhiXuanZhongJieDian(0);
    ASSERT_TRUE(box.rg_KaiShiBianJi(0, -1));
    ASSERT_TRUE(PumpUntil([&] { return box.m_editor.HasFocus(); }, kInputMs));
    events.Clear();
    const POINT point = OnScreen(150, 100);
    ASSERT_TRUE(XdoWheel(point.x, point.y, false, 2));
    ASSERT_TRUE(PumpUntil([&] { return box.m_topNode == 2; }, kInputMs));
    // The edit is reported as finished even though nothing was typed, with the old and new texts
    // equal.
    EXPECT_TRUE(events.Has("edit-finished(0,line0,line0)"));
    EXPECT_FALSE(box.m_editor.Visible());
}

// A drag of the border refreshes once the button is up, not while it is held.
TEST_F(TreeInputTest, ResizingWhileTheButtonIsHeldRefreshesAfterTheRelease) {
    Open({0, 0, 0});
    // Key states now come from the seam, so the test can hold the left button down without real
    // input.
    seams.fakeKeys = true;
    seams.SetHeld(VK_LBUTTON, true);
    const int32_t capacity = box.m_lineCapacity;
    box.SetSize(300, 400);
    EXPECT_TRUE(box.m_resizeTimer.Running());
    // The unchanged capacity shows that the refresh is still pending while the timer runs; after
    // the release the timer stops and the capacity and canvas match the new size.
    EXPECT_EQ(box.m_lineCapacity, capacity);
    seams.SetHeld(VK_LBUTTON, false);
    ASSERT_TRUE(PumpUntil([&] { return !box.m_resizeTimer.Running(); }, kInputMs));
    EXPECT_GT(box.m_lineCapacity, capacity);
    EXPECT_EQ(box.m_canvas.Height(), box.ClientHeight());
}

// The main window's picker of running programs: emptied and filled with one
// top-level node per program (the icon's BMP bytes, the file name, the
// path's index as item data), shown and focused; a left click puts the
// program's path in the path box and hides the picker, losing the focus
// hides it too.
class Picker : public Generated<Picker, CBaseObject> {
public:
    static constexpr char kClassName[] = "treetest::Picker";
    // Not owned; must be set before Fill is called.
    rg_OrvaneShuXingKuang* box = nullptr;
    CTextArray paths;
    std::wstring pathBox;

    // Emptying both pictures and nodes restarts their numbering at 0, so `i` serves as picture
    // index, node index and item data alike. `paths` is replaced first because the selection
    // handler looks the item data up in it.
    void Fill(const CTextArray& running) {
        paths = running;
        box->m_autoRedraw = 0;
        box->EmptyPictures();
        box->EmptyNodes();
        for (size_t i = 0; i < paths.size(); ++i) {
            const CByteBuffer icon = PlainBmp(32, 32, 0x203040 * static_cast<uint32_t>(i + 1));
            box->rg_JiaRuTuPian(&icon);
            // For "C:\windows\explorer.exe" the last backslash is at 10, so the name starts at 11.
            // Without a backslash rfind gives npos, which wraps to 0 when 1 is added, and the
            // whole path is the name.
            const std::wstring name = paths[i].substr(paths[i].rfind(L'\\') + 1);
            box->rg_JiaRuGenJieDian(name, static_cast<int32_t>(i), static_cast<int64_t>(i));
        }
        box->m_autoRedraw = 1;
        box->rg_ZhongHuaJieDian(-1);
        SetWindowPos(box->Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ShowWindow(box->Hwnd(), SW_SHOW);
        // The surface needs the focus, as the picker is hidden when it loses it.
        box->m_surface.SetFocus();
    }
    // What the main window reads: the node's item data, at its record.
    int OnSelected(CBaseObject*, int, TreeNodeSelectedArgs& args) {
        if (args.node == -1) return 0;
        int64_t index = 0;
        CIntArray location;
        if (args.node < box->NodeCount() && box->rg_QuJieDianWeiZhi(args.node, location, -2)) {
            // Steps back from location[1] by one block length, counting inclusively, then reads
            // the item data at its field offset from there.
            const int64_t block = location[1] - box->Nodes().Buffer().BlockLength() + 1;
            index = box->Nodes().Buffer().ReadInt64(block + rg_ShuXingJieDianJiLu::kItemDataField);
        }
        pathBox = paths[static_cast<size_t>(index)];
        // Only a left click closes the picker; a selection made by keyboard or by the program
        // fills in the path and leaves it open.
        if (args.how == 1) ShowWindow(box->Hwnd(), SW_HIDE);
        return 0;
    }
    int OnFocusLost(CBaseObject*, int, TreeFocusLostArgs&) {
        ShowWindow(box->Hwnd(), SW_HIDE);
        return 0;
    }
};

TEST_F(TreeInputTest, ThePickerOfRunningPrograms) {
    box.rg_WenBenPianYi = -10;
    box.rg_JinYongHengXiangGunDongTiao = 1;
    box.rg_ZiTiMingCheng = L"微软雅黑";
    box.rg_ZiTiDaXiao = 15;
    other.SetVisible(true);
    ASSERT_TRUE(other.rg_ChuangJianChuangKou(host.Hwnd(), &host, 330, 10, 150, 24, 200));
    Create(326, 300, false);
    SetForegroundWindow(host.Hwnd());
    Picker picker;
    picker.box = &box;
    box.rg_JieDianBeiXuanZhong.Bind<&Picker::OnSelected>(&picker);
    box.rg_ShiQuJiaoDian.Bind<&Picker::OnFocusLost>(&picker);
    // A name whose UTF-16 bytes hold the separator 01 02 03 04.
    const CTextArray running = {L"C:\\windows\\system32\\winedevice.exe", L"Z:\\opt\\\u0201\u0403tool.exe",
                                L"C:\\windows\\explorer.exe", L"Z:\\tmp\\kestrum\\Kestrum.exe"};
    picker.Fill(running);
    ASSERT_TRUE(IsWindowVisible(box.Hwnd()));
    EXPECT_TRUE(box.m_surface.HasFocus());
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1, 2, 3}));
    EXPECT_EQ(box.m_pictures.Count(), 4);
    EXPECT_EQ(box.m_pictures.size, 32);
    // The -10 is the rg_WenBenPianYi set before creation.
    EXPECT_EQ(box.m_lineAreaLeft[0], 6 - 10 + 15 + 4);
    EXPECT_EQ(box.m_horizontalBarShown, 0);
    CIntArray location;
    EXPECT_EQ(box.rg_QuJieDianWenBen(1, location), L"\u0201\u0403tool.exe");

    Click(1);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(box.Hwnd()); }, kInputMs));
    EXPECT_EQ(picker.pathBox, running[1]);

    // Filled again, the picker starts from node 0 and picture 0.
    picker.Fill({running[3], running[2]});
    EXPECT_EQ(box.NodeCount(), 2);
    EXPECT_EQ(box.rg_QuXuanZhongJieDian(), -1);
    EXPECT_EQ(box.m_pictures.Count(), 2);
    box.rg_ZhiXuanZhongJieDian(1);  // by the program: the path, the picker stays
    EXPECT_EQ(picker.pathBox, running[2]);
    EXPECT_TRUE(IsWindowVisible(box.Hwnd()));
    const POINT elsewhere = ScreenPointOf(other.Hwnd(), 20, 10);
    // Moves the focus to the edit box, which hides the picker through OnFocusLost without any node
    // being clicked.
    ASSERT_TRUE(XdoClick(elsewhere.x, elsewhere.y, 1));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(box.Hwnd()); }, kInputMs));
}

}  // namespace
