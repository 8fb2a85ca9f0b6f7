// What the list box window tests share: a form holding one list box set up
// as the main window sets up its program list, the main window's four
// columns, rows with pictures, a recorder of the box's events and seams for
// the DPI scale.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "lists/listbox/ListBox.h"
#include "lists/tests/ListTestPictures.h"
#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"
#include "tests/support/ScaleSeams.h"
#include "tests/support/TestSupport.h"

namespace listtest {

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

// The box at a design rectangle inside a form of its own.
class ListTestForm : public Generated<ListTestForm, CWinForm> {
public:
    static constexpr char kClassName[] = "ListTestForm";

    rg_OrvaneChaoLieKuang list;
    int designX = 10, designY = 10, designWidth = 1000, designHeight = 480;
    bool mainWindowSetup = true;

    int rg_QuSheJiKuanDu() override { return ScaleDesignLength(designX * 2 + designWidth); }
    int rg_QuSheJiGaoDu() override { return ScaleDesignLength(designY * 2 + designHeight); }
    void rg_ChuangJianZiZuJian() override {
        if (mainWindowSetup) list.rg_KongBaiDanJiQingXuanZe = 1;
        CreateChild(list, 105, designX, designY, designWidth, designHeight);
        if (!mainWindowSetup) return;
        list.rg_XianShiXuanZeKuang = 1;
        list.rg_ZhongHuaBiaoTou(0, 0);
        list.rg_BiaoTouXuanZeKuang = 1;
        list.rg_ZhongHuaBiaoTou(1, 0);
        list.rg_ZiTiDaXiao = 15;
        list.rg_YingYongZiTi();
        list.rg_ZhongHuaBiaoXiang(-1, -1, 0, 0, 0, 0);
        list.rg_ZiTiMingCheng = L"微软雅黑";
        list.rg_YingYongZiTi();
        list.rg_ZhongHuaBiaoXiang(-1, -1, 0, 0, 0, 0);
        list.rg_DuoXuan = 1;
        list.rg_ZhongHuaBiaoXiang(-1, -1, 0, 0, 0, 0);
    }
};

inline void AddMainWindowColumns(rg_OrvaneChaoLieKuang& list) {
    list.rg_JiaRuLie(L"程序名称 (勾选者监控)", 400);
    list.rg_JiaRuLie(L"附加命令行", 300);
    list.rg_JiaRuLie(L"运行状态", 150);
    list.rg_JiaRuLie(L"程序路径", 1000);
}

// One record of an event: its name and integer arguments, texts apart.
struct Event {
    std::string name;
    std::vector<int> args;
    std::vector<std::wstring> texts;
};

class ListRecorder : public Generated<ListRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "ListRecorder";

    std::vector<Event> events;
    int rightClickResult = 0;
    int editStartResult = 0;
    int editFinishResult = 0;
    rg_OrvaneChaoLieKuang* list = nullptr;  // not owned
    // The selection list as the selection-changed event found it.
    std::vector<CIntArray> selectionsSeen;

    void BindAll(rg_OrvaneChaoLieKuang& box) {
        list = &box;
        box.rg_BiaoXiangBeiYouJi.Bind<&ListRecorder::OnRowRight>(this);
        box.rg_BianJiJieShu.Bind<&ListRecorder::OnEditFinished>(this);
        box.rg_JiangKaiShiBianJi.Bind<&ListRecorder::OnEditStarting>(this);
        box.rg_XuanZeBeiGaiBian.Bind<&ListRecorder::OnSelection>(this);
        box.rg_ReDianXiangGaiBian.Bind<&ListRecorder::OnHotCell>(this);
        box.rg_BiaoTouBeiDanJi.Bind<&ListRecorder::OnHeader>(this);
        box.rg_XuanZeKuangBeiDanJi.Bind<&ListRecorder::OnCheckBox>(this);
        box.rg_AnJianBeiAnXia.Bind<&ListRecorder::OnKey>(this);
        box.rg_BiaoTouBeiYouJi.Bind<&ListRecorder::OnHeaderRight>(this);
        box.rg_BiaoXiangBeiShuangJi.Bind<&ListRecorder::OnDoubleClick>(this);
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const Event& e : events) n += e.name == name;
        return n;
    }
    const Event* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // Names of the events recorded, hover events left out.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : events)
            if (e.name != "hot") names.push_back(e.name);
        return names;
    }
    bool WaitFor(const std::string& name, int count = 1, DWORD timeoutMs = 3000) const {
        return testsupport::PumpUntil([&] { return Count(name) >= count; }, timeoutMs);
    }

    int OnRowRight(CBaseObject*, int, RowRightClickedArgs& a) {
        events.push_back({"rowRight", {a.row, a.column}, {}});
        return rightClickResult;
    }
    int OnEditFinished(CBaseObject*, int, EditFinishedArgs& a) {
        events.push_back({"editFinished", {a.row, a.column}, {a.oldText, a.newText}});
        return editFinishResult;
    }
    int OnEditStarting(CBaseObject*, int, EditStartingArgs& a) {
        events.push_back({"editStarting", {a.row, a.column, a.how}, {}});
        return editStartResult;
    }
    int OnSelection(CBaseObject*, int, SelectionChangedArgs& a) {
        events.push_back({"selection", {a.row, a.how}, {}});
        if (list) selectionsSeen.push_back(list->rg_XuanZhongLieBiao);
        return 0;
    }
    int OnHotCell(CBaseObject*, int, HotCellChangedArgs& a) {
        events.push_back({"hot", {a.row, a.column}, {}});
        return 0;
    }
    int OnHeader(CBaseObject*, int, HeaderClickedArgs& a) {
        events.push_back({"header", {a.column}, {}});
        return 0;
    }
    int OnCheckBox(CBaseObject*, int, CheckBoxClickedArgs& a) {
        events.push_back({"checkBox", {a.row, a.state}, {}});
        return 0;
    }
    int OnKey(CBaseObject*, int, ListKeyPressedArgs& a) {
        events.push_back({"key", {a.key, a.modifiers}, {}});
        return 0;
    }
    int OnHeaderRight(CBaseObject*, int, HeaderRightClickedArgs& a) {
        events.push_back({"headerRight", {a.column}, {}});
        return 0;
    }
    int OnDoubleClick(CBaseObject*, int, RowDoubleClickedArgs& a) {
        events.push_back({"doubleClick", {a.row, a.column}, {}});
        return 0;
    }
};

// The form shown at a known place on the screen, with the box in it.
class ListWindowTest : public testing::Test {
protected:
    void Open(double scale = 1.0) {
        seams = std::make_unique<testsupport::ScaleSeams>(scale);
        scoped = std::make_unique<ScopedSeams>(*seams);
        form = std::make_unique<ListTestForm>();
        Configure(*form);
        form->SetText(L"列表框 list box test");
        ASSERT_TRUE(form->ShowForm());
        SetWindowPos(form->Hwnd(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE);
        SetForegroundWindow(form->Hwnd());
        ASSERT_TRUE(testsupport::PumpUntil([&] { return GetForegroundWindow() == form->Hwnd(); }, 3000));
        testsupport::PumpPending();
    }
    virtual void Configure(ListTestForm&) {}
    void TearDown() override {
        if (form) form->DestroyNativeWindow();
        form.reset();
        scoped.reset();
        testsupport::PumpPending();
    }
    rg_OrvaneChaoLieKuang& List() { return form->list; }

    // A point of the surface (canvas coordinates) on the screen.
    POINT OnSurface(int x, int y) { return testsupport::ScreenPointOf(List().Surface().Hwnd(), x, y); }
    POINT OnHeader(int x, int y) { return testsupport::ScreenPointOf(List().HeaderPainter().Hwnd(), x, y); }
    // The middle of line `line`, at x.
    POINT OnLine(int line, int x) { return OnSurface(x, line * List().Pitch() + List().Pitch() / 2); }

    // Inserts rows "程序 i" with a picture and check state 1.
    void AddRows(int count, int picture = 0) {
        for (int i = 0; i < count; ++i)
            List().rg_ChaRuBiaoXiang(-1, L"", picture, 1,
                                     {L"程序 " + std::to_wstring(i), L"-arg " + std::to_wstring(i), L"未运行",
                                      L"C:\\Programs\\Tool" + std::to_wstring(i) + L"\\tool.exe"});
    }

    // Opens the box as the main window's program list: its four columns,
    // one picture, `rows` rows, and every event going to `recorder`.
    void OpenProgramList(int rows, ListRecorder& recorder, double scale = 1.0) {
        Open(scale);
        AddMainWindowColumns(List());
        const CByteBuffer bmp = TestBmpBytes(24, 24, 0x3366CC);
        ASSERT_EQ(List().rg_JiaRuTuPian(&bmp), 0);
        AddRows(rows);
        recorder.BindAll(List());
        testsupport::PumpPending();
    }

    std::unique_ptr<testsupport::ScaleSeams> seams;
    std::unique_ptr<ScopedSeams> scoped;
    std::unique_ptr<ListTestForm> form;
};

}  // namespace listtest
