// The button commands (add, delete, modify, logon entry, picker, choose
// file) and the list's selection, double-click, right-click and header
// click, on a shown main window.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/tests/HandlerTestHost.h"
#include "services/processes/LogonEntry.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestProcess.h"

using namespace handlertest;
using testsupport::PumpUntil;

namespace {

// The caption ExpectOneMessage assumes when a test passes none. The logon entry button's add and
// remove reports carry the entry's name as caption instead, so those calls pass it.
constexpr wchar_t kInformation[] = L"信息:";
constexpr wchar_t kChooseFirst[] = L"先选择一个exe文件，或者拖入exe文件到程序路径框才能设置到系统启动项，实现开机运行";

// A Run-key value of this test's own: read, and removed when the test ends.
class ScratchRunValue {
public:
    // Removing at construction as well means a value left under the same name by an earlier run
    // cannot colour the first Read. Deleting a value that does not exist fails, and that failure
    // is ignored.
    explicit ScratchRunValue(std::wstring name) : name_(std::move(name)) { Remove(); }
    ~ScratchRunValue() { Remove(); }
    // A copy would delete the registry value when it goes out of scope, while the original still
    // relies on it.
    ScratchRunValue(const ScratchRunValue&) = delete;
    ScratchRunValue& operator=(const ScratchRunValue&) = delete;

    // The stored text; "<none>" when there is no such value.
    std::wstring Read() const { return ReadRunValue(name_.c_str()); }
    // Static, so a test can look at a value without owning it and without having it removed. An
    // empty name reads the key's default value.
    static std::wstring ReadRunValue(const wchar_t* name) {
        wchar_t data[2048] = {};
        DWORD bytes = sizeof(data) - sizeof(wchar_t);
        DWORD type = 0;
        if (RegGetValueW(HKEY_CURRENT_USER, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", name,
                         RRF_RT_REG_SZ, &type, data, &bytes) != ERROR_SUCCESS)
            return L"<none>";
        return data;
    }
    // Opens the key with the one right that deleting a value needs. If the key cannot be opened,
    // nothing happens, since neither the constructor nor the destructor has a way to report it.
    void Remove() const {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", 0, KEY_SET_VALUE,
                          &key) == ERROR_SUCCESS) {
            RegDeleteValueW(key, name_.c_str());
            RegCloseKey(key);
        }
    }

private:
    // Must not be empty: the delete in Remove would then hit the Run key's default value.
    std::wstring name_;
};

class Commands : public MainWindowHost {
protected:
    void Select(const std::vector<int32_t>& rows) {
        List().rg_XuanZhongLieBiao.assign(rows.begin(), rows.end());
    }
    void ExpectOneMessage(const std::wstring& text, const std::wstring& caption = kInformation) {
        ASSERT_EQ(seams_.boxes, 1) << "one message";
        EXPECT_EQ(seams_.text, text);
        EXPECT_EQ(seams_.caption, caption);
        EXPECT_EQ(seams_.owner, nullptr);
        EXPECT_EQ(seams_.type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
        seams_.boxes = 0;
    }
};

}  // namespace

// The row's columns are file name, arguments, state and full path, in that order. A new row has an
// empty state.
TEST_F(Commands, AddListsATickedRowSelectsItAndRemembersThePath) {
    const std::wstring helper = Helper(L"add-me.exe");
    Open();
    // The new row's picture is appended, so its index equals the count taken here: with 5 pictures
    // before, the row gets index 5 and the count becomes 6.
    const int32_t pictures = List().rg_TuPianLieBiao.Count();
    SetBoxes(helper, L"--flag 1");
    Click(W().rg_TianJiaAnNiu);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 0), L"add-me.exe");
    EXPECT_EQ(Cell(0, 1), L"--flag 1");
    EXPECT_EQ(Cell(0, 2), L"");
    EXPECT_EQ(Cell(0, 3), helper);
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(0), 1);
    EXPECT_EQ(List().rg_QuXianXingXuanZhongXiang(), 0);
    EXPECT_EQ(List().rg_TuPianLieBiao.Count(), pictures + 1);
    EXPECT_EQ(List().rg_QuBiaoXiangTuPian(0), pictures);
    EXPECT_TRUE(Listed(helper));
    EXPECT_EQ(seams_.boxes, 0);
    EXPECT_TRUE(SettingsText().empty()) << "adding saves nothing";

    // A folder exists, so it is accepted as well.
    SetBoxes(dir_.Path(), L"");
    Click(W().rg_TianJiaAnNiu);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(1, 3), dir_.Path());
}

TEST_F(Commands, AddAndModifyRefuseAnEmptyOrMissingPathWithTheirMessages) {
    const std::wstring helper = Helper(L"kept.exe");
    Open({{helper, L"", true}});
    const std::wstring missing = dir_.File(L"not-there.exe");
    // Both buttons check the path in the same way and with the same texts, so one loop body serves
    // for both.
    for (rg_ZhuChuangKouLei::Button* button : {&W().rg_TianJiaAnNiu, &W().rg_XiuGaiAnNiu}) {
        // Comes before SetBoxes because selecting a row fills the boxes with that row's values.
        // Modify also needs the selection, or it could refuse for that reason instead of the path.
        List().rg_ZhiXianXingXuanZhongXiang(0);
        SetBoxes(L"", L"x");
        Click(*button);
        ExpectOneMessage(L"请先输入一个程序路径！");
        SetBoxes(missing, L"x");
        Click(*button);
        ExpectOneMessage(L"该程序路径不存在：" + missing);
        EXPECT_EQ(Rows(), 1);
        EXPECT_EQ(Cell(0, 3), helper);
        EXPECT_EQ(Cell(0, 1), L"");
    }
    // Modify and delete need a selected row.
    List().rg_XuanZhongLieBiao.clear();
    // The path exists this time, so the missing selection is the one thing modify can object to.
    SetBoxes(helper, L"");
    Click(W().rg_XiuGaiAnNiu);
    ExpectOneMessage(L"请先选择一个列表中的程序项目");
    Click(W().rg_ShanChuAnNiu);
    ExpectOneMessage(L"请先选择一个列表中的程序项目");
    EXPECT_EQ(Rows(), 1);
}

TEST_F(Commands, AddOfAListedPathSelectsItsRowAndShowsItExistsForHalfASecond) {
    const std::wstring first = Helper(L"first.exe");
    const std::wstring second = Helper(L"second.exe");
    Open({{first, L"", true}, {second, L"-s", false}});
    SetBoxes(second, L"other arguments");
    const DWORD began = GetTickCount();
    EXPECT_EQ(ClickAddReadingItsCaption(), L"已存在");
    const DWORD took = GetTickCount() - began;
    EXPECT_EQ(W().rg_TianJiaAnNiu.Caption(), L"添加");
    EXPECT_GE(took, 450u);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(List().rg_QuXianXingXuanZhongXiang(), 1);
    EXPECT_EQ(PathBox(), second);
    EXPECT_EQ(ArgumentBox(), L"-s") << "the row's values fill the boxes";
    EXPECT_EQ(seams_.boxes, 0);
}

TEST_F(Commands, DeleteRemovesEverySelectedRowAndTheirPaths) {
    const std::wstring a = Helper(L"a.exe"), b = Helper(L"b.exe"), c = Helper(L"c.exe"), d = Helper(L"d.exe");
    Open({{a}, {b}, {c}, {d}});
    // Given out of order on purpose of the check: taking out row 1 first moves d.exe from row 3 to
    // row 2, so a delete that then used the old number 3 would miss it. Rows a, b, c, d must
    // become a, c.
    Select({3, 1});
    Click(W().rg_ShanChuAnNiu);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a.exe", L"c.exe"}));
    EXPECT_FALSE(Listed(b));
    EXPECT_FALSE(Listed(d));
    EXPECT_TRUE(Listed(a));
    EXPECT_TRUE(Listed(c));
    EXPECT_TRUE(List().rg_XuanZhongLieBiao.empty());
    EXPECT_EQ(List().rg_ZiDongZhongHua, 1);
    EXPECT_EQ(seams_.boxes, 0) << "no confirmation";
}

// The set holds a path once however many rows carry it. A delete may therefore drop the path just
// when no remaining row has it, and these steps go through both outcomes.
TEST_F(Commands, DeletingOneOfTwoRowsWithOnePathKeepsThePathListed) {
    const std::wstring twice = Helper(L"twice.exe"), once = Helper(L"once.exe");
    // Add would not list a path twice, but rows loaded at opening may repeat one.
    Open({{twice}, {once}, {twice}});
    Select({2});
    Click(W().rg_ShanChuAnNiu);
    ASSERT_EQ(Rows(), 2);
    EXPECT_TRUE(Listed(twice)) << "row 0 still holds it";

    // So adding it again finds the row instead of listing it a third time.
    SetBoxes(twice, L"");
    Click(W().rg_TianJiaAnNiu);
    EXPECT_EQ(Rows(), 2);

    // Row 0 is now the last row with this path, so deleting it has to take the path out of the set
    // too.
    Select({0});
    Click(W().rg_ShanChuAnNiu);
    EXPECT_FALSE(Listed(twice));
    // Both selected at once: gone from the list and from the set.
    Open();
    SetBoxes(twice, L"");
    Click(W().rg_TianJiaAnNiu);
    // Inserted straight into the list, because the add button would select the existing row
    // instead of making a second one. The set still has its single entry from the add above.
    List().rg_ChaRuBiaoXiang(-1, L"", -1, 1, CTextArray{L"twice.exe", L"", L"", twice});
    Select({0, 1});
    Click(W().rg_ShanChuAnNiu);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(Listed(twice));
}

TEST_F(Commands, ModifyRewritesTheSelectedRowInPlace) {
    const std::wstring before = Helper(L"before.exe"), after = Helper(L"after.exe"), other = Helper(L"other.exe");
    Open({{before, L"-old", true}, {other, L"", true}});
    // The state text and the cleared check are given values a fresh row would not have, so a
    // modify that rebuilt the row from scratch would show up below.
    List().rg_ZhiBiaoXiangWenBen(0, 2, L"运行中");
    List().rg_ZhiJianChaZhuangTai(0, 0, 0);
    // Modify appends a picture for the new path and points the row at it, so the row's index
    // becomes this count. The old picture is not overwritten.
    const int32_t pictures = List().rg_TuPianLieBiao.Count();
    List().rg_ZhiXianXingXuanZhongXiang(0);
    SetBoxes(after, L"-new");
    Click(W().rg_XiuGaiAnNiu);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, 0), L"after.exe");
    EXPECT_EQ(Cell(0, 1), L"-new");
    EXPECT_EQ(Cell(0, 2), L"运行中") << "the state is left as it was";
    EXPECT_EQ(Cell(0, 3), after);
    EXPECT_EQ(List().rg_QuJianChaZhuangTai(0), 0) << "so is the check state";
    EXPECT_EQ(List().rg_QuBiaoXiangTuPian(0), pictures);
    EXPECT_FALSE(Listed(before));
    EXPECT_TRUE(Listed(after));
    EXPECT_TRUE(Listed(other));

    // Without a change of path the row is rewritten all the same.
    SetBoxes(after, L"-newer");
    // The path is already in the set, but the selected row itself carries it. It must not be taken
    // for another row's path, which would remove the row.
    Click(W().rg_XiuGaiAnNiu);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, 1), L"-newer");
    EXPECT_TRUE(Listed(after));
}

TEST_F(Commands, ModifyToAPathAnotherRowCarriesAbsorbsThatRow) {
    const std::wstring p = Helper(L"p.exe"), q = Helper(L"q.exe"), r = Helper(L"r.exe");
    // The other row above the modified one: the selection moves up with it.
    Open({{p, L"-p"}, {q}, {r}});
    // Row 2 takes over the path of row 0. Row 0 is removed, so the modified row ends at 2 - 1 = 1,
    // and the selection must follow it there.
    List().rg_ZhiXianXingXuanZhongXiang(2);
    SetBoxes(p, L"-from-r");
    Click(W().rg_XiuGaiAnNiu);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"q.exe", L"p.exe"}));
    // The arguments come from the box; the absorbed row's "-p" is lost.
    EXPECT_EQ(Cell(1, 1), L"-from-r");
    EXPECT_EQ(List().rg_QuXianXingXuanZhongXiang(), 1);
    EXPECT_FALSE(Listed(r));
    EXPECT_TRUE(Listed(p));

    // The other row below: it goes, the selection stays where it is.
    Open({{r}, {q}, {p}});
    // Here the absorbed row is number 2, below the selected row 0, so no index shifts.
    List().rg_ZhiXianXingXuanZhongXiang(0);
    SetBoxes(p, L"");
    Click(W().rg_XiuGaiAnNiu);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"p.exe", L"q.exe"}));
    EXPECT_EQ(List().rg_QuXianXingXuanZhongXiang(), 0);
}

TEST_F(Commands, ModifyingOneOfTwoRowsWithOnePathKeepsThePathListed) {
    const std::wstring twice = Helper(L"twice.exe"), fresh = Helper(L"fresh.exe");
    // Modify swaps the old path for the new one in the set, yet the old one has to stay while row
    // 1 carries it.
    Open({{twice}, {twice}});
    List().rg_ZhiXianXingXuanZhongXiang(0);
    SetBoxes(fresh, L"");
    Click(W().rg_XiuGaiAnNiu);
    EXPECT_TRUE(Listed(twice)) << "row 1 still holds it";
    EXPECT_TRUE(Listed(fresh));
    EXPECT_EQ(Cell(1, 3), twice);
}

TEST_F(Commands, LogonEntryButtonWritesRemovesAndRewritesTheProgramsEntry) {
    // The process id keeps test runs going on at the same time from sharing one registry value.
    // The entry's name is the program's file name without extension, so the helper is named to
    // match.
    const std::wstring name = L"KestrumLogonProbe" + std::to_wstring(GetCurrentProcessId());
    ScratchRunValue value(name);
    const std::wstring program = Helper(name + L".exe");
    Open();
    SetBoxes(program, L"-a 1");
    Click(W().rg_TianJiaQiDongXiangAnNiu);
    ExpectOneMessage(L"添加《" + name + L"》的系统启动项（也就是开机运行）成功", name);
    // The path is stored in quotes, with a blank and the arguments after it.
    EXPECT_EQ(value.Read(), L"\"" + program + L"\" -a 1");

    // Nothing in the boxes has changed, so the stored text equals what would be written, and the
    // same button now removes the entry.
    Click(W().rg_TianJiaQiDongXiangAnNiu);
    ExpectOneMessage(L"删除《" + name + L"》的系统启动项成功", name);
    EXPECT_EQ(value.Read(), L"<none>");

    // An entry under the name with other arguments counts as absent.
    SetBoxes(program, L"");
    Click(W().rg_TianJiaQiDongXiangAnNiu);
    ExpectOneMessage(L"添加《" + name + L"》的系统启动项（也就是开机运行）成功", name);
    // Without arguments the text ends at the closing quote, with no trailing blank. The comparison
    // that chooses between adding and removing covers the whole text.
    EXPECT_EQ(value.Read(), L"\"" + program + L"\"");
    // The value now holds just the quoted path, which differs from the text with "-b". The click
    // overwrites it under the same name instead of removing it.
    SetBoxes(program, L"-b");
    Click(W().rg_TianJiaQiDongXiangAnNiu);
    ExpectOneMessage(L"添加《" + name + L"》的系统启动项（也就是开机运行）成功", name);
    EXPECT_EQ(value.Read(), L"\"" + program + L"\" -b");
}

TEST_F(Commands, LogonEntryButtonRefusesAPathThatNamesNoProgram) {
    // An empty entry name would address the Run key's default value, so its content before the
    // clicks is the baseline for each case.
    const std::wstring before = ScratchRunValue::ReadRunValue(L"");
    Open();
    const std::wstring cases[] = {
        L"",                                 // empty
        dir_.File(L"missing.exe"),           // names nothing
        dir_.Path() + L"\\",                 // a folder with its backslash: no entry name
        dir_.File(L".exe"),                  // nothing before the extension: no entry name
    };
    // The last one exists, so only its name can refuse it.
    HANDLE file = CreateFileW(cases[3].c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // The file was opened without sharing, so the handle is closed before the button looks at the
    // path.
    CloseHandle(file);
    for (const std::wstring& path : cases) {
        SetBoxes(path, L"");
        Click(W().rg_TianJiaQiDongXiangAnNiu);
        ExpectOneMessage(kChooseFirst);
        EXPECT_EQ(ScratchRunValue::ReadRunValue(L""), before) << "the Run key's default value is left alone";
    }
}

TEST_F(Commands, PickerListsEachRunningProgramOnceAndFillsThePathBox) {
    const std::wstring picked = Helper(L"zzzz-picked.exe");
    // Two processes of one file, to show that the picker lists programs and not processes.
    testsupport::TestProcess one, two;
    ASSERT_TRUE(one.Start(picked));
    ASSERT_TRUE(two.Start(picked));
    // Both must be visible in the process list before the picker is filled, or the check for a
    // single node would prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return Running(picked).size() == 2; }, 10000));
    Open();
    rg_ZhuChuangKouLei::TreeBox& picker = W().rg_YiYunXingXuanZeKuang;
    ASSERT_FALSE(IsWindowVisible(picker.Hwnd()));

    // While a fill is under way the button does nothing.
    W().rg_YiYunXingAnNiu.rg_ZhiBiaoTi(L"正在列出..");
    // The button's caption doubles as the busy flag: with the "listing" text on it, a click
    // neither fills nor shows the picker.
    Click(W().rg_YiYunXingAnNiu);
    EXPECT_EQ(picker.NodeCount(), 0);
    EXPECT_FALSE(IsWindowVisible(picker.Hwnd()));
    // Put back by hand, since no fill ran that would have restored it, and the next click would be
    // ignored too.
    W().rg_YiYunXingAnNiu.rg_ZhiBiaoTi(L"已运行..");

    Click(W().rg_YiYunXingAnNiu);
    EXPECT_EQ(W().rg_YiYunXingAnNiu.Caption(), L"已运行..");
    EXPECT_TRUE(IsWindowVisible(picker.Hwnd()));
    // The picker closes on losing the focus, so it has to receive it when shown.
    EXPECT_EQ(GetFocus(), picker.m_surface.Hwnd());
    const CTextArray& paths = W().rg_YiYunXingLuJing;
    // Node i and path i belong together. The selection handler relies on this to turn a node
    // number into a path.
    ASSERT_EQ(picker.NodeCount(), static_cast<int>(paths.size()));
    int shown = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        CIntArray location;
        const std::wstring text = picker.rg_QuJieDianWenBen(static_cast<int32_t>(i), location);
        // The text is what follows the last backslash. A path without one gives npos, and npos + 1
        // wraps to 0, so the whole text is compared.
        EXPECT_EQ(text, paths[i].substr(paths[i].rfind(L'\\') + 1)) << i;
        EXPECT_EQ(picker.ItemData(static_cast<int32_t>(i)), static_cast<int64_t>(i));
        EXPECT_EQ(picker.rg_QuJieDianTuPian(static_cast<int32_t>(i), location), static_cast<int32_t>(i));
        for (size_t j = 0; j < i; ++j) EXPECT_NE(paths[j], paths[i]) << "listed once";
        shown += paths[i] == picked;
    }
    EXPECT_EQ(shown, 1) << "two processes of one program give one node";
    // The largest file name first.
    ASSERT_FALSE(paths.empty());
    // The nodes run from the largest name down. The helper's "zzzz" puts it first as long as no
    // other running program has a name that sorts after it.
    EXPECT_EQ(paths[0], picked);

    // A right click or the program fills the box and leaves the picker open.
    TreeNodeSelectedArgs args;
    args.node = 0;
    args.how = 3;
    W().rg_XuanZeYiYunXingChengXu(&picker, 0, args);
    EXPECT_EQ(W().rg_LuJingKuang.rg_QuWenBen(), picked);
    EXPECT_TRUE(IsWindowVisible(picker.Hwnd()));
    // A node of -1 is no node.
    W().rg_LuJingKuang.rg_XuanZhongWenBenXiang(L"");
    args.node = -1;
    // This is the left click's value, which would close the picker on a real node. With node -1
    // neither the box nor the picker may change.
    args.how = 1;
    W().rg_XuanZeYiYunXingChengXu(&picker, 0, args);
    EXPECT_EQ(W().rg_LuJingKuang.rg_QuWenBen(), L"");
    EXPECT_TRUE(IsWindowVisible(picker.Hwnd()));
    // A left click fills it and closes the picker.
    args.node = static_cast<int32_t>(paths.size()) - 1;
    W().rg_XuanZeYiYunXingChengXu(&picker, 0, args);
    EXPECT_EQ(W().rg_LuJingKuang.rg_QuWenBen(), paths.back());
    EXPECT_FALSE(IsWindowVisible(picker.Hwnd()));

    // Shown again, it closes when its surface loses the focus.
    Click(W().rg_YiYunXingAnNiu);
    ASSERT_TRUE(IsWindowVisible(picker.Hwnd()));
    // Moving the focus to the list stands for a click elsewhere. The closing may arrive with a
    // later message, hence the pumping.
    SetFocus(W().rg_ChengXuLieBiao.Surface().Hwnd());
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(picker.Hwnd()); }, 2000));
}

TEST_F(Commands, ChooseFileAsksForAnExeAndPutsTheChoiceIntoThePathBox) {
    const std::wstring chosen = Helper(L"chosen.exe");
    Open();
    // The recorded dialog returns this path at once, so no real dialog opens and the test does not
    // block.
    seams_.dialogChoice = chosen;
    Click(W().rg_XuanZeAnNiu);
    EXPECT_EQ(seams_.dialogs, 1);
    EXPECT_EQ(seams_.dialogOwner, W().Hwnd());
    EXPECT_EQ(seams_.dialogTitle, L"选择要保持运行的exe文件");
    EXPECT_EQ(seams_.dialogFilter, L"exe程序|*.exe|全部文件|*.*");
    EXPECT_EQ(W().rg_LuJingKuang.rg_QuWenBen(), chosen);

    seams_.dialogChoice.clear();  // cancelled
    Click(W().rg_XuanZeAnNiu);
    EXPECT_EQ(seams_.dialogs, 2);
    EXPECT_EQ(W().rg_LuJingKuang.rg_QuWenBen(), chosen);
}

TEST_F(Commands, SelectionFillsTheBoxesDoubleClickStartsAndRightClickShowsTheFile) {
    const std::wstring a = Helper(L"row-a.exe"), b = Helper(L"row-b.exe");
    Open({{a, L"-first"}, {b, L"-second"}});
    List().rg_ZhiXianXingXuanZhongXiang(1);
    EXPECT_EQ(W().rg_LuJingKuang.rg_QuWenBen(), b);
    EXPECT_EQ(W().rg_MingLingHangKuang.rg_QuWenBen(), L"-second");
    // Its row keeps the default of -1, meaning no row: the boxes must hold on to the last row's
    // values.
    rg_OrvaneMingLingJi_ChuangKouZuJian::SelectionChangedArgs none;
    W().rg_DangQianHangBeiGaiBian(&List(), 0, none);  // row -1
    EXPECT_EQ(W().rg_LuJingKuang.rg_QuWenBen(), b);

    rg_OrvaneMingLingJi_ChuangKouZuJian::RowDoubleClickedArgs twice;
    // The selection and the boxes still belong to row 1. That a.exe starts shows that the event's
    // own row decides.
    twice.row = 0;
    W().rg_LieBiaoXiangBeiShuangJi(&List(), 0, twice);
    EXPECT_EQ(Running(a).size(), 1u);
    EXPECT_TRUE(Running(b).empty());
    twice.row = -1;
    W().rg_LieBiaoXiangBeiShuangJi(&List(), 0, twice);
    EXPECT_TRUE(Running(b).empty());

    rg_OrvaneMingLingJi_ChuangKouZuJian::RowRightClickedArgs right;
    right.row = 1;
    EXPECT_EQ(W().rg_LieBiaoXiangYouJianDanJi(&List(), 0, right), 0) << "left unhandled";
    ASSERT_EQ(seams_.explorerCalls.size(), 1u);
    // The path is quoted, so one with blanks stays a single argument.
    EXPECT_EQ(seams_.explorerCalls[0], L"/n,/select,\"" + b + L"\"");
    // From another sender, nothing.
    W().rg_LieBiaoXiangYouJianDanJi(&W().rg_YiYunXingXuanZeKuang, 0, right);
    EXPECT_EQ(seams_.explorerCalls.size(), 1u);
}

TEST_F(Commands, HeaderClicksAlternateAscendingAndDescendingWhateverTheColumn) {
    const std::wstring b = Helper(L"b.exe"), a = Helper(L"a.exe"), c = Helper(L"c.exe");
    Open({{b, L"2"}, {a, L"3"}, {c, L"1"}});
    // The list has one direction flag for all columns: 0 means the next header click sorts
    // ascending, and each click flips it.
    EXPECT_EQ(List().m_spare, 0);
    rg_OrvaneMingLingJi_ChuangKouZuJian::HeaderClickedArgs header;
    header.column = 0;
    W().rg_LieBiaoBiaoTouBeiDanJi(&List(), 0, header);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a.exe", L"b.exe", L"c.exe"}));
    // A different column does not restart at ascending. The arguments 3, 2, 1 belong to a, b and
    // c, so descending leaves the order a, b, c.
    header.column = 1;
    W().rg_LieBiaoBiaoTouBeiDanJi(&List(), 0, header);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a.exe", L"b.exe", L"c.exe"})) << "by arguments, descending";
    W().rg_LieBiaoBiaoTouBeiDanJi(&List(), 0, header);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"c.exe", L"b.exe", L"a.exe"})) << "by arguments, ascending";
    header.column = 0;
    W().rg_LieBiaoBiaoTouBeiDanJi(&List(), 0, header);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"c.exe", L"b.exe", L"a.exe"})) << "by name, descending";
    // Four clicks flip the flag four times, which brings it back to 0.
    EXPECT_EQ(List().m_spare, 0);
}
