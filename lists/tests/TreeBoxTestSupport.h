// What the tree box window tests share: a shown host with a tree box in it,
// made hidden and then shown as the main window does, the person's seams
// (a DPI scale of 1), BMP bytes of plain pictures and a recorder of the box's events.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "lists/tree/TreeBox.h"
#include "platform/system/Seams.h"
#include "platform/win/WinComponent.h"
#include "tests/support/InputSeams.h"
#include "tests/support/ShownHost.h"
#include "tests/support/TestSupport.h"

namespace treetest {

using testsupport::ScreenPointOf;
using rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneShuXingKuang;
using rg_OrvaneMingLingJi_ChuangKouZuJian::rg_ShuXingJieDianJiLu;

// The bytes of a 32-bit BMP file of one colour (0x00RRGGBB).
inline CByteBuffer PlainBmp(int width, int height, uint32_t rgb) {
    const uint32_t pixels = static_cast<uint32_t>(width * height * 4);
    std::vector<uint8_t> bytes(54 + pixels, 0);
    auto put32 = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54 + pixels);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    bytes[26] = 1;
    bytes[28] = 32;
    put32(34, pixels);
    for (uint32_t i = 0; i < pixels; i += 4) put32(54 + i, 0xFF000000u | rgb);
    return CByteBuffer(bytes.data(), bytes.size());
}

// Every event of the box, in the order raised, as "name(arguments)".
class TreeEvents : public Generated<TreeEvents, CBaseObject> {
public:
    static constexpr char kClassName[] = "treetest::TreeEvents";

    std::vector<std::string> events;
    int expandAnswer = 0;
    int checkAnswer = 0;
    int editStartAnswer = 0;
    int editFinishAnswer = 0;
    rg_OrvaneShuXingKuang* box = nullptr;

    void Attach(rg_OrvaneShuXingKuang& tree) {
        box = &tree;
        tree.rg_ShiQuJiaoDian.Bind<&TreeEvents::OnFocusLost>(this);
        tree.rg_JieDianBeiXuanZhong.Bind<&TreeEvents::OnSelected>(this);
        tree.rg_JieDianBeiDanJi.Bind<&TreeEvents::OnClicked>(this);
        tree.rg_YouJianXuanZhongJieDian.Bind<&TreeEvents::OnRightSelected>(this);
        tree.rg_ZhanKaiJiangGaiBian.Bind<&TreeEvents::OnExpandChanging>(this);
        tree.rg_ZhanKaiYiGaiBian.Bind<&TreeEvents::OnExpandChanged>(this);
        tree.rg_JianChaJiangGaiBian.Bind<&TreeEvents::OnCheckChanging>(this);
        tree.rg_JianChaYiGaiBian.Bind<&TreeEvents::OnCheckChanged>(this);
        tree.rg_ShuXingAnJian.Bind<&TreeEvents::OnKey>(this);
        tree.rg_ReDianJieDianGaiBian.Bind<&TreeEvents::OnHot>(this);
        tree.rg_JiangKaiShiBianJi.Bind<&TreeEvents::OnEditStarting>(this);
        tree.rg_JieDianBianJiJieShu.Bind<&TreeEvents::OnEditFinished>(this);
        tree.rg_ShuXingKuangBeiYinCang.Bind<&TreeEvents::OnHidden>(this);
    }
    void Clear() { events.clear(); }
    bool Has(const std::string& event) const {
        for (const auto& e : events)
            if (e == event) return true;
        return false;
    }
    // Events whose name starts with prefix.
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& e : events)
            if (e.rfind(prefix, 0) == 0) found.push_back(e);
        return found;
    }

    int OnFocusLost(CBaseObject*, int, TreeFocusLostArgs&) { return Note("focus-lost()"); }
    int OnSelected(CBaseObject*, int, TreeNodeSelectedArgs& a) {
        return Note("selected(" + std::to_string(a.node) + "," + std::to_string(a.how) + "," +
                    std::to_string(a.same) + ")");
    }
    int OnClicked(CBaseObject*, int, TreeNodeClickedArgs& a) { return Note("clicked(" + std::to_string(a.node) + ")"); }
    int OnRightSelected(CBaseObject*, int, TreeRightSelectedArgs&) { return Note("right-selected()"); }
    int OnExpandChanging(CBaseObject*, int, TreeExpandChangingArgs& a) {
        Note("expand-changing(" + std::to_string(a.node) + ")");
        return expandAnswer;
    }
    int OnExpandChanged(CBaseObject*, int, TreeExpandChangedArgs& a) {
        return Note("expand-changed(" + std::to_string(a.node) + ")");
    }
    int OnCheckChanging(CBaseObject*, int, TreeCheckChangingArgs& a) {
        Note("check-changing(" + std::to_string(a.node) + ")");
        return checkAnswer;
    }
    int OnCheckChanged(CBaseObject*, int, TreeCheckChangedArgs& a) {
        return Note("check-changed(" + std::to_string(a.node) + ")");
    }
    int OnKey(CBaseObject*, int, TreeKeyArgs& a) {
        return Note("key(" + std::to_string(a.key) + "," + std::to_string(a.modifiers) + ")");
    }
    int OnHot(CBaseObject*, int, TreeHotNodeArgs& a) { return Note("hot(" + std::to_string(a.node) + ")"); }
    int OnEditStarting(CBaseObject*, int, TreeEditStartingArgs& a) {
        Note("edit-starting(" + std::to_string(a.node) + ")");
        return editStartAnswer;
    }
    int OnEditFinished(CBaseObject*, int, TreeEditFinishedArgs& a) {
        Note("edit-finished(" + std::to_string(a.node) + "," + testsupport::Utf8(a.oldText) + "," +
             testsupport::Utf8(a.newText) + ")");
        return editFinishAnswer;
    }
    int OnHidden(CBaseObject*, int, TreeBoxHiddenArgs&) { return Note("hidden()"); }

private:
    int Note(const std::string& event) {
        events.push_back(event);
        return 0;
    }
};

// A host with a tree box at (10, 10), width x height, created hidden and
// then shown.
class TreeBoxTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Open(60, 60, 520, 420)); }
    void TearDown() override { box.DestroyNativeWindow(); }

    void Create(int width = 300, int height = 200, bool show = true) {
        box.SetVisible(false);
        ASSERT_TRUE(box.rg_ChuangJianChuangKou(host.Hwnd(), &host, 10, 10, width, height, 102));
        events.Attach(box);
        if (show) Show();
    }
    void Show() {
        ShowWindow(box.Hwnd(), SW_SHOW);
        testsupport::PumpPending();
    }
    // Appends records by level, named "n<i>", item data i.
    void AddLevels(std::initializer_list<int> levels) {
        int i = box.NodeCount();
        for (int level : levels) {
            rg_ShuXingJieDianJiLu record;
            record.text = L"n" + std::to_wstring(i);
            record.level = level;
            record.itemData = i;
            box.AppendNodeRecord(record);
            ++i;
        }
    }
    // A client point of the visible surface on the screen.
    POINT OnScreen(int x, int y) { return ScreenPointOf(box.m_surface.Hwnd(), x, y); }
    // The middle of line i's text, in surface coordinates.
    POINT LineText(int line) {
        return POINT{(box.m_lineAreaLeft[line] + box.m_lineAreaRight[line]) / 2,
                     line * (box.m_lineSpacing + box.m_rowHeight) + box.m_margin + box.m_rowHeight / 2};
    }
    int32_t LineY(int line) const { return line * (box.m_lineSpacing + box.m_rowHeight) + box.m_margin; }
    COLORREF CanvasPixel(int x, int y) const { return box.m_canvas.Surface().PixelAt(x, y); }

    testsupport::InputSeams seams;
    ScopedSeams scoped{seams};
    testsupport::ShownHost host;
    rg_OrvaneShuXingKuang box;
    TreeEvents events;
};

}  // namespace treetest
