// The tree box as a component: members, pictures, selection, showing and
// hiding, copies, and its index jobs living and dying with it.
#include <gtest/gtest.h>

#include "lists/tests/TreeBoxTestSupport.h"

using namespace treetest;
using testsupport::PumpUntil;

namespace {

// Upper limit in milliseconds handed to the pumped waits and to WaitAllEnded. The tests check the
// result of each wait, so running out of time fails the test.
constexpr DWORD kWaitMs = 30000;

// The box is only constructed here and never given a window, so the values below come from
// construction alone.
TEST(TreeBoxDefaults, ClassRecordAndMembers) {
    rg_OrvaneShuXingKuang box;
    EXPECT_STREQ(rg_OrvaneShuXingKuang::rg_QuLeiXinXi().name,
                 "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneShuXingKuang");
    EXPECT_TRUE(box.rg_ShiFouShuYu(rg_ZuJianBuJuQi::rg_QuLeiXinXi()));
    // -1 stands for no node, since 0 is already the number of the first node.
    EXPECT_EQ(box.m_selectedNode, -1);
    EXPECT_EQ(box.m_hotNode, -1);
    EXPECT_EQ(box.rg_ZiTiDaXiao, 11);
    EXPECT_EQ(box.m_margin, 6);
    EXPECT_EQ(box.m_lineSpacing, 3);
    EXPECT_EQ(box.m_unrelatedColour, 0x808080);
    EXPECT_EQ(box.m_relationColour, -1);
    EXPECT_EQ(box.m_fixedRowHeight, -1);
    EXPECT_EQ(box.m_autoRedraw, 1);
    EXPECT_EQ(box.m_treeLines, 1);
    EXPECT_EQ(box.m_nodes.checkStates, 2);
    EXPECT_EQ(box.m_levelWithoutCheckRoom, -1);
    EXPECT_EQ(box.m_countedLevel, -1);
    EXPECT_EQ(box.m_json.m_number3, 10240);
    EXPECT_EQ(box.NodeCount(), 0);
    // The 30 fixed bytes and the 4 separator bytes make 34 bytes for a node without text. Each
    // UTF-16 unit of text adds 2, so a two-character node takes 38. The offsets expected in the
    // index and buffer tests rest on this sum.
    EXPECT_EQ(box.Nodes().Buffer().BlockLength(), 30);
    EXPECT_EQ(box.Nodes().Buffer().Separator().Size(), 4u);
}

TEST_F(TreeBoxTest, DesignSizeAndChildrenAsTheTableSays) {
    Create();
    EXPECT_EQ(box.rg_QuSheJiKuanDu(), 500);
    EXPECT_EQ(box.rg_QuSheJiGaoDu(), 350);
    EXPECT_EQ(box.m_verticalBar.Id(), 101);
    EXPECT_EQ(box.m_horizontalBar.Id(), 102);
    EXPECT_EQ(box.m_editor.Id(), 105);
    EXPECT_EQ(box.m_canvas.Id(), 106);
    EXPECT_EQ(box.m_surface.Id(), 107);
    EXPECT_EQ(box.m_resizeTimer.Id(), 109);
    EXPECT_EQ(box.m_verticalBar.rg_ShuXiang, 1);
    EXPECT_FALSE(box.m_canvas.Visible());
    EXPECT_TRUE(box.m_surface.Visible());
    EXPECT_FALSE(box.m_editor.Visible());
    EXPECT_EQ(box.m_editor.Left(), -217);
    EXPECT_TRUE(box.m_surface.TabStop());
    // The thin frame must come from the static edge alone. A client edge or WS_BORDER beside it
    // would take more room from the client area.
    const LONG_PTR exStyle = GetWindowLongPtrW(box.Hwnd(), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_STATICEDGE);
    EXPECT_FALSE(exStyle & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(GetWindowLongPtrW(box.Hwnd(), GWL_STYLE) & WS_BORDER);
    // Asserted rather than expected, because the next step sends a message to this window.
    ASSERT_NE(box.TooltipWindow(), nullptr);
    EXPECT_EQ(SendMessageW(box.TooltipWindow(), WM_USER + 23, 0, 0), 0x008000);  // TTM_GETTIPTEXTCOLOR
}

TEST_F(TreeBoxTest, OmittedPictureEmptiesTheImageList) {
    Create();
    const CByteBuffer small = PlainBmp(16, 16, 0xFF0000);
    EXPECT_EQ(box.rg_JiaRuTuPian(&small), 0);
    EXPECT_EQ(box.rg_JiaRuTuPian(nullptr), -1);
    EXPECT_EQ(box.m_pictures.Count(), 0);
    EXPECT_TRUE(box.m_pictures.integers.empty());
    EXPECT_EQ(box.m_pictures.size, 0);
    const CByteBuffer omitted = NullObject<CByteBuffer>();
    EXPECT_EQ(box.rg_JiaRuTuPian(&small), 0);
    EXPECT_EQ(box.rg_JiaRuTuPian(&omitted), -1);
    const CByteBuffer junk("not a picture", 13);
    EXPECT_EQ(box.rg_JiaRuTuPian(&junk), -1);
    EXPECT_EQ(box.m_pictures.Count(), 0);
}

TEST_F(TreeBoxTest, TheLastPictureSetsTheColumnForAll) {
    Create();
    const CByteBuffer small = PlainBmp(16, 16, 0xFF0000);
    const CByteBuffer wide = PlainBmp(40, 20, 0x00FF00);
    EXPECT_EQ(box.rg_JiaRuTuPian(&small), 0);
    EXPECT_EQ(box.m_pictures.size, 16);
    EXPECT_EQ(box.rg_JiaRuTuPian(&wide), 1);
    EXPECT_EQ(box.m_pictures.size, 40);
    EXPECT_EQ(box.m_pictures.integers, (CIntArray{-1, -1}));
}

TEST_F(TreeBoxTest, SelectingAMissingNodeSelectsNothingAndStillReports) {
    Create();
    AddLevels({0, 0, 0});
    // The cause is left in the box before the selection. It comes out as the second value of the
    // event and is then set back to 0, so it colours one report only.
    box.m_pendingSelectionCause = 2;
    // Nodes 0 to 2 exist, so 5 is out of range and turns into -1. The event is raised all the
    // same.
    box.rg_ZhiXuanZhongJieDian(5);
    EXPECT_EQ(box.rg_QuXuanZhongJieDian(), -1);
    EXPECT_EQ(events.events, (std::vector<std::string>{"selected(-1,2,0)"}));
    EXPECT_EQ(box.m_pendingSelectionCause, 0);
    events.Clear();
    // Selecting the node that is already selected is not filtered out: two calls give two events.
    // Both carry cause 0, because the pending cause was used up above.
    box.rg_ZhiXuanZhongJieDian(1);
    box.rg_ZhiXuanZhongJieDian(1);
    EXPECT_EQ(events.events, (std::vector<std::string>{"selected(1,0,0)", "selected(1,0,0)"}));
    // The getter checks the stored number against the node count each time it is asked, so a
    // number that points past the end reads as -1.
    box.m_selectedNode = 7;  // set directly past the end
    EXPECT_EQ(box.rg_QuXuanZhongJieDian(), -1);
}

TEST_F(TreeBoxTest, ABoxNeverShownDrawsNothingUntilShown) {
    // The third argument leaves the window hidden. Adding nodes and redrawing then produce no line
    // records until Show.
    Create(300, 200, false);
    AddLevels({0, 0});
    box.rg_ZhongHuaJieDian(-1);
    box.rg_ZhongHuaJieDian(0);
    EXPECT_TRUE(box.m_lineNodes.empty());
    EXPECT_EQ(box.m_shown, 0);
    Show();
    // Becoming visible is enough to fill the line records; no redraw is called between Show and
    // the check below.
    EXPECT_EQ(box.m_shown, 1);
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1}));
    // Drops what was reported so far, so that the exact comparison below sees only what hiding
    // raises.
    events.Clear();
    ShowWindow(box.Hwnd(), SW_HIDE);
    EXPECT_EQ(box.m_shown, 0);
    EXPECT_EQ(events.events, (std::vector<std::string>{"hidden()"}));
    AddLevels({0});
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1}));  // hidden: the records stay as they were
}

// The flag holds back explicit redraws too, not just those that follow an added node. This is what
// lets a long fill run without drawing after each append.
TEST_F(TreeBoxTest, AutoRedrawOffDrawsNothingUntilTurnedBackOn) {
    Create();
    box.m_autoRedraw = 0;
    const CByteBuffer picture = PlainBmp(16, 16, 0xFF0000);
    box.rg_JiaRuTuPian(&picture);
    box.rg_JiaRuGenJieDian(L"a", 0, 0);
    box.rg_JiaRuGenJieDian(L"b", 0, 1);
    box.rg_ZhongHuaJieDian(-1);
    EXPECT_TRUE(box.m_lineNodes.empty());
    // The tests here follow the flag with a redraw of their own instead of relying on the
    // assignment to draw.
    box.m_autoRedraw = 1;
    box.rg_ZhongHuaJieDian(-1);
    EXPECT_EQ(box.m_lineNodes, (CIntArray{0, 1}));
}

TEST_F(TreeBoxTest, ACopyClonesPicturesAndSharesTheNavigationLock) {
    Create();
    const CByteBuffer picture = PlainBmp(16, 16, 0xFF0000);
    box.rg_JiaRuTuPian(&picture);
    AddLevels({0, 1});
    box.m_json.m_text1 = L"json";
    auto* copy = static_cast<rg_OrvaneShuXingKuang*>(box.rg_KeLong());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_pictures.Count(), 1);
    EXPECT_NE(copy->m_pictures.At(0), box.m_pictures.At(0));
    EXPECT_TRUE(copy->m_pictures.At(0)->rg_ShiFouXiangDeng(*box.m_pictures.At(0)));
    EXPECT_TRUE(copy->m_navigationLock.SameLockAs(box.m_navigationLock));
    EXPECT_EQ(copy->m_json.m_text1, L"json");
    EXPECT_EQ(copy->NodeCount(), 2);
    EXPECT_EQ(copy->m_surface.Hwnd(), box.m_surface.Hwnd());
    EXPECT_FALSE(copy->rg_ShiFouXiangDeng(box));
    EXPECT_TRUE(box.rg_ShiFouXiangDeng(box));
    EXPECT_FALSE(copy->rg_JieDianBeiXuanZhong.IsBound());
    copy->rg_ShanChu();
    EXPECT_TRUE(IsWindow(box.m_surface.Hwnd()));
}

// Keeps a copy of the path list of each event it receives, so the number of entries in drops is
// the number of reports and their order is the order of arrival.
struct DropCatcher : Generated<DropCatcher, CBaseObject> {
    static constexpr char kClassName[] = "DropCatcher";
    std::vector<CTextArray> drops;
    int OnDrop(CBaseObject*, int, TreeFilesDroppedArgs& args) {
        drops.push_back(args.paths);
        return 0;
    }
};

// The file drop child raises one event for each file, and the box gathers them until the last one
// of the drop has come.
TEST_F(TreeBoxTest, FilesDroppedOneByOneAreReportedOnceAfterTheLast) {
    Create();
    DropCatcher catcher;
    box.rg_WenJianBeiTuoFang.Bind<&DropCatcher::OnDrop>(&catcher);
    const std::wstring paths[] = {L"C:\\a.exe", L"C:\\b.exe", L"C:\\c.exe"};
    // The first value is the number of files in the drop and the second the zero-based place of
    // this one. With 2 files, place 0 is only stored and place 1 completes the drop, which gives
    // one report with both paths.
    for (int i = 0; i < 2; ++i) box.m_fileDrop.rg_TuoFangShiJian.Raise(&box.m_fileDrop, FileDropArgs{2, i, paths[i]});
    // A drop of one file is complete at once. Its list must hold only its own path, so the paths
    // gathered before have to be gone after their report.
    box.m_fileDrop.rg_TuoFangShiJian.Raise(&box.m_fileDrop, FileDropArgs{1, 0, paths[2]});
    ASSERT_EQ(catcher.drops.size(), 2u);
    EXPECT_EQ(catcher.drops[0], (CTextArray{paths[0], paths[1]}));
    EXPECT_EQ(catcher.drops[1], (CTextArray{paths[2]}));
}

// Appends with redraw off, since drawing after each of up to 200000 records would swamp the test.
// It turns the flag on again but does not draw; the callers redraw themselves, and that is when
// the new nodes reach the screen.
void FillBig(rg_OrvaneShuXingKuang& box, int count) {
    box.m_autoRedraw = 0;
    for (int i = 0; i < count; ++i) {
        rg_ShuXingJieDianJiLu record;
        record.text = L"process" + std::to_wstring(i) + L".exe";
        // Every tenth node is a root and the nine after it are its children, so the parent of node
        // n is n - n % 10 unless n is a root itself.
        record.level = i % 10 == 0 ? 0 : 1;
        // State 2 is expanded without bold, so the children count as visible lines as well.
        record.state = 2;
        // Item data equal to the node number lets a test see at once whether a lookup hit the
        // right record.
        record.itemData = i;
        box.AppendNodeRecord(record);
    }
    box.m_autoRedraw = 1;
}

// Job numbers run from 1 up to and including kTreeIndexJobCount. One index that is unbuilt or out
// of date makes the whole answer false.
bool Ready(const rg_OrvaneShuXingKuang& box) {
    for (int job = 1; job <= kTreeIndexJobCount; ++job)
        if (!box.Nodes().IndexReady(job)) return false;
    return true;
}

// A global, because a timer callback gets no pointer of its own to carry state. The callback runs
// on the thread that dispatches the timer message, the same one that reads the count, so a plain
// int is enough.
int g_boxTicks = 0;
void CALLBACK CountBoxTick(HWND, UINT, UINT_PTR, DWORD) { ++g_boxTicks; }

TEST_F(TreeBoxTest, HundredThousandNodesIndexInTheBackgroundWhileTheBoxsTimerTicks) {
    Create();
    FillBig(box, 100000);
    g_boxTicks = 0;
    ASSERT_NE(SetTimer(box.Hwnd(), 77, 10, &CountBoxTick), 0u);
    {
        // The sibling pass cannot publish while this is held: the box's own
        // thread must go on drawing, scrolling and ticking meanwhile.
        CMutexLock<CSharedMutex> lock(box.Nodes().SharedJobs()->Guard(kTreeSiblingJob).rg_WeiYiSuo);
        // The lock is already held when this redraw runs, so the sibling index cannot become
        // usable before the check for 0 below.
        box.rg_ZhongHuaJieDian(-1);
        EXPECT_FALSE(box.m_lineNodes.empty());
        EXPECT_TRUE(PumpUntil([] { return g_boxTicks >= 3; }, kWaitMs));
        EXPECT_EQ(box.rg_XiongDiSuoYinKeYong(), 0);
        // Bar positions count visible lines from 1. With all nodes expanded, position 5000 puts
        // node 4999 at the top.
        box.m_verticalBar.rg_ZhiWeiZhi(5000);
        EXPECT_EQ(box.m_topNode, box.Nodes().Lines().NodeAtLine(5000));
        EXPECT_EQ(box.ItemData(99999), 99999);
    }
    EXPECT_TRUE(PumpUntil([&] { return Ready(box); }, kWaitMs));
    // Ticks are counted afresh from here to show that the thread still dispatches messages once
    // the indexes are published.
    const int ticks = g_boxTicks;
    EXPECT_TRUE(PumpUntil([&] { return g_boxTicks > ticks; }, kWaitMs));
    KillTimer(box.Hwnd(), 77);
    EXPECT_EQ(box.rg_FuJieDianSuoYinKeYong(), 1);
    // 99999 is the ninth child of root 99990.
    EXPECT_EQ(box.rg_QuFuJieDianHao(99999), 99990);
    CIntArray location, sibling;
    // Starts at a value other than -2, so the check below can only pass if the call wrote it.
    int32_t separator = 0;
    EXPECT_EQ(box.rg_QuXiaYiXiongDi(99980, location, sibling, separator), 99990);
    EXPECT_EQ(separator, -2);  // answered by the index
}

// The owner's refill, over and over while the jobs of earlier fills run:
// fills of the same total size with other texts and levels must never make
// a lookup answer with a node of an earlier fill.
TEST_F(TreeBoxTest, ThousandRefillsDuringIndexingNeverGiveAWrongNode) {
    Create();
    // Mismatches are counted and asserted once at the end, so a failure reports one total instead
    // of up to 18000 separate messages.
    int wrong = 0;
    for (int fill = 0; fill < 1000; ++fill) {
        box.m_autoRedraw = 0;
        box.EmptyPictures();
        box.EmptyNodes();
        const bool shifted = fill % 2 == 1;
        const int count = 300;
        for (int i = 0; i < count; ++i) {
            rg_ShuXingJieDianJiLu record;
            // Half of the 300 texts have three characters and half have one; an odd fill swaps
            // which half. Both kinds therefore take 150 * 40 + 150 * 36 = 11400 bytes, and the
            // size alone cannot tell two fills apart.
            record.text = std::wstring((i % 2 == 0) != shifted ? 3 : 1, L'a' + fill % 26);
            // Odd fills hold groups of three, a root and two children; even fills hold roots only.
            // An index left over from the fill before would give wrong parents.
            record.level = shifted ? (i % 3 == 0 ? 0 : 1) : 0;
            // Fill and node are both readable in the number: node 12 of fill 7 has 7012. With 300
            // nodes a fill, no number occurs twice.
            record.itemData = static_cast<int64_t>(fill) * 1000 + i;
            box.AppendNodeRecord(record);
        }
        box.m_autoRedraw = 1;
        box.rg_ZhongHuaJieDian(-1);
        for (int probe = 0; probe < 6; ++probe) {
            // Spreads the probes over the list and shifts them from fill to fill. Fill 1 asks for
            // nodes 37, 90, 143, 196, 249 and 2.
            const int n = (fill * 37 + probe * 53) % count;
            // Made new for each probe, because a location that is already filled is read as it
            // stands, whatever node number goes with it.
            CIntArray location;
            if (box.rg_QuJieDianWeiZhi(n, location, -2) != 1) ++wrong;
            if (box.ItemData(n) != static_cast<int64_t>(fill) * 1000 + n) ++wrong;
            // In an odd fill node 37 gives 37 - 1 = 36, while node 90 starts a group and has no
            // parent.
            const int parent = shifted && n % 3 != 0 ? n - n % 3 : -1;
            if (box.rg_QuFuJieDianHao(n) != parent) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(TreeBoxTest, DestroyingTheBoxWhileItsThreadsIndexIsClean) {
    // Created on the heap because rg_ShanChu ends its life in the middle of the test.
    auto* tree = new rg_OrvaneShuXingKuang();
    tree->SetVisible(false);
    ASSERT_TRUE(tree->rg_ChuangJianChuangKou(host.Hwnd(), &host, 10, 10, 300, 200, 102));
    ShowWindow(tree->Hwnd(), SW_SHOW);
    FillBig(*tree, 200000);
    // A weak pointer watches the jobs without keeping them alive. It expires once the box and the
    // last thread have let go of them, which is what the final wait looks for.
    const std::weak_ptr<TreeIndexJobs> jobs = tree->Nodes().SharedJobs();
    tree->rg_ZhongHuaJieDian(-1);
    tree->rg_ShanChu();
    EXPECT_TRUE(PumpUntil([&] { return jobs.expired(); }, kWaitMs));
}

TEST_F(TreeBoxTest, WithThePoolTheJobsRunOnItsWorkersWhichEndWithTheBox) {
    auto* tree = new rg_OrvaneShuXingKuang();
    // Chosen before the first redraw, so that the first jobs already go to the pool.
    tree->m_usePool = 1;
    tree->SetVisible(false);
    ASSERT_TRUE(tree->rg_ChuangJianChuangKou(host.Hwnd(), &host, 10, 10, 300, 200, 102));
    ShowWindow(tree->Hwnd(), SW_SHOW);
    FillBig(*tree, 50000);
    tree->rg_ZhongHuaJieDian(-1);
    EXPECT_EQ(tree->m_pool.LiveWorkers(), 4);
    ASSERT_TRUE(PumpUntil([&] { return Ready(*tree); }, kWaitMs));
    // The threads are found by their start routine and remembered while the box still lives. After
    // rg_ShanChu the pool can no longer be asked, so their end has to be watched from outside.
    testsupport::ThreadSet workers =
        testsupport::ThreadsStartedAt(&rg_Orvane_MingLingJi::rg_OrvaneXianChengChiLei::rg_GongZuoXianCheng);
    EXPECT_EQ(workers.Size(), 4u);
    // Another layout while the pool runs, then the box goes.
    tree->rg_JiaRuGenJieDian(L"last", 0, 0);
    tree->rg_ShanChu();
    EXPECT_TRUE(workers.WaitAllEnded(kWaitMs));
}

TEST_F(TreeBoxTest, SwitchingThePoolOffHandsWaitingJobsToThreads) {
    Create();
    box.m_usePool = 1;
    AddLevels({0, 1, 0});
    ASSERT_TRUE(PumpUntil([&] { return Ready(box); }, kWaitMs));
    // The indexes are complete at this point. The node added below changes the layout, so they
    // must be built again, this time without the pool.
    box.m_usePool = 0;
    box.m_autoRedraw = 0;
    AddLevels({1});
    box.m_autoRedraw = 1;
    box.rg_ZhongHuaJieDian(-1);
    // Both must hold: the new indexes are there, and the workers have gone although the box lives
    // on.
    EXPECT_TRUE(PumpUntil([&] { return Ready(box) && box.m_pool.LiveWorkers() == 0; }, kWaitMs));
    // The levels are now 0, 1, 0, 1, so the node added last belongs to node 2.
    EXPECT_EQ(box.rg_QuFuJieDianHao(3), 2);
}

}  // namespace

namespace {

// The wanted first line can be the one the bar stands on already when the
// node came into the list only now, under an ancestor just expanded: the box
// redraws there instead of jumping back to the first line.
TEST_F(TreeBoxTest, BringingAHiddenNodeIntoViewKeepsTheBarWhereItShowsIt) {
    box.rg_ZiTiMingCheng = L"Tahoma";
    box.rg_ZiTiDaXiao = 10;
    Create(300, 200);
    box.m_autoRedraw = 0;
    for (int i = 0; i < 40; ++i) {
        rg_ShuXingJieDianJiLu record;
        record.text = L"n" + std::to_wstring(i);
        record.level = i == 16 ? 1 : 0;
        box.AppendNodeRecord(record);
    }
    box.m_autoRedraw = 1;
    box.rg_ZhongHuaJieDian(-1);
    const int32_t pitch = box.m_lineSpacing + box.m_rowHeight;
    // The first row needs the margin and its own height, each further row one pitch. With a client
    // height of 200, margin 6, rows of 16 and spacing 3 this is 178 / 19 + 1 = 10 rows, which end
    // at 193.
    const int32_t whole = (box.ClientHeight() - box.m_margin - box.m_rowHeight) / pitch + 1;
    ASSERT_GT(whole, 3);
    // Node 15 (line 16) on the last but one whole line.
    const int32_t position = 16 - whole + 2;
    ASSERT_GT(position, 1);
    box.m_verticalBar.rg_ZhiWeiZhi(position);
    ASSERT_EQ(box.m_topNode, position - 1);
    ASSERT_EQ(box.m_lineNodes[static_cast<size_t>(whole - 2)], 15);
    CIntArray location;
    box.rg_BaoZhengKeJian(16, location);
    EXPECT_EQ(box.m_verticalBar.rg_WeiZhi, position);
    // There may be one more record than whole lines when a cut-off row is drawn at the bottom. The
    // assertion also guards the index used next.
    ASSERT_GE(box.m_lineNodes.size(), static_cast<size_t>(whole));
    EXPECT_EQ(box.m_lineNodes[static_cast<size_t>(whole - 1)], 16);
    // A node far below scrolls it onto the last whole line.
    box.rg_ZhiXuanZhongJieDian(35);
    EXPECT_EQ(box.m_lineNodes[static_cast<size_t>(whole - 1)], 35);
    // One above the view scrolls it to the top.
    box.rg_ZhiXuanZhongJieDian(2);
    // The bar goes to the very first line, which leaves node 2 in view two lines below the top.
    EXPECT_EQ(box.m_verticalBar.rg_WeiZhi, 1);
    EXPECT_EQ(box.m_topNode, 0);
}

}  // namespace
