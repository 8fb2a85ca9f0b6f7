// The buttons' commands other than start/stop, the picker of running
// programs, and the list's selection, double-click, right-click, header
// click and edit start.
#include "app/MainWindow.h"

#include <algorithm>
#include <vector>

#include "platform/win/WinReparent.h"
#include "services/files/FileDialog.h"
#include "services/files/PathExists.h"
#include "services/processes/Launcher.h"
#include "services/processes/LogonEntry.h"
#include "services/processes/ProcessList.h"
#include "services/window/InformationBox.h"
#include "services/window/MessageWait.h"
#include "text/PathParts.h"
#include "text/TextCommands.h"

using namespace rg_Orvane_MingLingJi;
using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

constexpr wchar_t kPickerIdle[] = L"已运行..";

// Tells the user and answers false when the path box is empty or names
// nothing that exists.
bool PathBoxNamesAProgram(const std::wstring& path) {
    if (path.empty()) {
        ShowInformation(L"请先输入一个程序路径！");
        return false;
    }
    if (!PathExists(path)) {
        ShowInformation(L"该程序路径不存在：" + path);
        return false;
    }
    return true;
}

// Shell sort with gaps n/2, halved down to 1.
void SortAscending(CIntArray& values) {
    // With no value or one, the first gap is 0 and nothing runs. {7, 2, 5} starts at gap 1: 2
    // moves before 7, then 5 before 7, giving {2, 5, 7}.
    const size_t count = values.size();
    for (size_t gap = count / 2; gap > 0; gap /= 2)
        for (size_t i = gap; i < count; ++i)
            for (size_t j = i; j >= gap && values[j - gap] > values[j]; j -= gap) std::swap(values[j], values[j - gap]);
}

// Where each row of `before` stands in `after`, the same rows in another
// order: a row goes to the first row of equal content not yet taken. Rows
// of equal content are one program to the user, so which of them a
// selection follows makes no difference.
CIntArray NewPositions(const CObjectArray<CByteBuffer>& before, const CObjectArray<CByteBuffer>& after) {
    CIntArray moved(static_cast<size_t>(before.Count()), -1);
    std::vector<bool> taken(static_cast<size_t>(after.Count()), false);
    for (int old = 0; old < before.Count(); ++old)
        for (int row = 0; row < after.Count(); ++row)
            if (!taken[row] && after[row].rg_XiangDeng(before[old])) {
                taken[row] = true;
                moved[old] = row;
                break;
            }
    return moved;
}

}  // namespace

// Picks the command by the sender's address; an unknown sender does nothing. rg_ShouCiJiHuo also
// calls this directly with the start/stop button as sender, to begin monitoring after a "jk"
// start.
int rg_ZhuChuangKouLei::rg_AnNiuBeiDanJi(CBaseObject* sender, int, ButtonClickedArgs&) {
    if (sender == &rg_TianJiaQiDongXiangAnNiu) SwitchLogonEntry();
    else if (sender == &rg_JianKongAnNiu) StartOrStopMonitoring();
    else if (sender == &rg_ShanChuAnNiu) DeleteSelectedRows();
    else if (sender == &rg_XiuGaiAnNiu) ModifySelectedRow();
    else if (sender == &rg_TianJiaAnNiu) AddProgram();
    else if (sender == &rg_YiYunXingAnNiu) ShowRunningPrograms();
    else if (sender == &rg_XuanZeAnNiu) ChooseProgramFile();
    return 0;
}

void rg_ZhuChuangKouLei::SwitchLogonEntry() {
    std::wstring path = rg_LuJingKuang.rg_QuWenBen();
    // A path ending in a backslash (or a file named only ".exe") gives the
    // entry no name: it would land on the Run key's default value.
    if (path.empty() || !PathExists(path) || rg_QuWenJianZhuMing(path).empty()) {
        ShowInformation(L"先选择一个exe文件，或者拖入exe文件到程序路径框才能设置到系统启动项，实现开机运行");
        return;
    }
    const std::wstring arguments = rg_MingLingHangKuang.rg_QuWenBen();
    const std::wstring name = rg_QuWenJianZhuMing(path);
    std::wstring entryName;
    if (rg_CaoZuoXiTongQiDongXiang(2, arguments, path, entryName)) {
        entryName.clear();
        const bool ok = rg_CaoZuoXiTongQiDongXiang(0, arguments, path, entryName);
        ShowInformation(L"删除《" + name + L"》的系统启动项" + (ok ? L"成功" : L"失败"), name);
    } else {
        entryName.clear();
        const bool ok = rg_CaoZuoXiTongQiDongXiang(1, arguments, path, entryName);
        ShowInformation(L"添加《" + name + L"》的系统启动项（也就是开机运行）" + (ok ? L"成功" : L"失败"), name);
    }
}

void rg_ZhuChuangKouLei::DeleteSelectedRows() {
    ListBox& list = rg_ChengXuLieBiao;
    if (list.rg_QuXianXingXuanZhongXiang() == -1) {
        ShowInformation(L"请先选择一个列表中的程序项目");
        return;
    }
    list.rg_ZiDongZhongHua = 0;
    CIntArray rows = list.rg_XuanZhongLieBiao;
    SortAscending(rows);
    for (size_t i = rows.size(); i-- > 0;) {
        const std::wstring path = list.rg_QuBiaoXiangWenBen(rows[i], 3);
        // Another row with the same path keeps it listed.
        if (!PathListedElsewhere(path, rows[i])) rg_ChengXuLuJingJi.erase(path);
        list.rg_ShanChuBiaoXiang(rows[i]);
    }
    list.rg_XuanZhongLieBiao.clear();
    list.rg_ZiDongZhongHua = 1;
    list.rg_ZhongHuaBiaoXiang(-1, -1);
}

void rg_ZhuChuangKouLei::AddProgram() {
    const std::wstring path = rg_LuJingKuang.rg_QuWenBen();
    if (!PathBoxNamesAProgram(path)) return;
    ListBox& list = rg_ChengXuLieBiao;
    // A listed path gets no second row: its row is selected instead, and the button shows a notice
    // for the length of the wait.
    if (rg_ChengXuLuJingJi.count(path)) {
        const int32_t row = RowOfPath(path);
        // RowOfPath gives -1 when no row shows the path; the selection is then left alone.
        if (row >= 0) list.rg_ZhiXianXingXuanZhongXiang(row);
        rg_TianJiaAnNiu.rg_ZhiBiaoTi(L"已存在");
        rg_YanShi(500);
        rg_TianJiaAnNiu.rg_ZhiBiaoTi(L"添加");
        return;
    }
    const CByteBuffer picture = ProgramPicture(path);
    const int32_t image = list.rg_JiaRuTuPian(&picture);
    // In column order, with the run state blank.
    const CTextArray cells{rg_QuWenJianMing(path, false), rg_MingLingHangKuang.rg_QuWenBen(), L"", path};
    const int32_t row = list.rg_ChaRuBiaoXiang(-1, L"", image, 1, cells);
    list.rg_ZhiXianXingXuanZhongXiang(row);
    // The set must follow the list, since the duplicate tests here and in the drop handler ask
    // only the set.
    rg_ChengXuLuJingJi.insert(path);
}

void rg_ZhuChuangKouLei::ModifySelectedRow() {
    ListBox& list = rg_ChengXuLieBiao;
    const int32_t selected = list.rg_QuXianXingXuanZhongXiang();
    if (selected == -1) {
        ShowInformation(L"请先选择一个列表中的程序项目");
        return;
    }
    const std::wstring path = rg_LuJingKuang.rg_QuWenBen();
    if (!PathBoxNamesAProgram(path)) return;
    int32_t other = -1;
    if (rg_ChengXuLuJingJi.count(path)) {
        const int32_t row = RowOfPath(path);
        if (row != selected) other = row;
    }
    const std::wstring oldPath = list.rg_QuBiaoXiangWenBen(selected, 3);
    if (!PathListedElsewhere(oldPath, selected)) rg_ChengXuLuJingJi.erase(oldPath);
    const CByteBuffer picture = ProgramPicture(path);
    const int32_t image = list.rg_JiaRuTuPian(&picture);
    list.rg_ZhiBiaoXiangWenBen(selected, 0, rg_QuWenJianMing(path, false));
    list.rg_ZhiBiaoXiangWenBen(selected, 1, rg_MingLingHangKuang.rg_QuWenBen());
    list.rg_ZhiBiaoXiangWenBen(selected, 3, path);
    list.rg_ZhiBiaoXiangTuPian(selected, image);
    if (list.rg_ZiDongZhongHua) list.rg_ZhongHuaBiaoXiang(selected, 0);
    rg_ChengXuLuJingJi.insert(path);
    if (other != -1) {
        // The modified row takes the other row's place in the list.
        const int32_t reselect = other < selected ? selected - 1 : -1;
        list.rg_ShanChuBiaoXiang(other);
        if (reselect != -1) list.rg_ZhiXianXingXuanZhongXiang(reselect);
    }
}

void rg_ZhuChuangKouLei::ShowRunningPrograms() {
    Button& button = rg_YiYunXingAnNiu;
    // While a listing is under way the caption differs, so a click handled in that time returns
    // here and does not clear the paths the loop is reading.
    if (button.Caption() != kPickerIdle) return;
    button.rg_ZhiBiaoTi(L"正在读取..");
    rg_YiYunXingLuJing.clear();
    rg_QuJinChengLuJingLieBiao(rg_YiYunXingLuJing);
    // Duplicates are dropped and the order is settled before any node is made, because the nodes
    // keep indexes into this array. It must then stay unchanged while the picker is in use.
    rg_WenBenShuZuQuChong(rg_YiYunXingLuJing, L"", L"");
    rg_WenBenShuZuPaiXu(rg_YiYunXingLuJing, L"\\");
    button.rg_ZhiBiaoTi(L"正在列出..");

    TreeBox& picker = rg_YiYunXingXuanZeKuang;
    picker.m_autoRedraw = 0;
    picker.EmptyPictures();
    picker.EmptyNodes();
    for (size_t i = 0; i < rg_YiYunXingLuJing.size(); ++i) {
        const std::wstring& path = rg_YiYunXingLuJing[i];
        const CByteBuffer picture = ProgramPicture(path);
        picker.rg_JiaRuTuPian(&picture);
        // The pictures were emptied and one is added per path in the same order, so i serves both
        // as picture number and as the item data that leads back to the path.
        picker.rg_JiaRuGenJieDian(rg_QuWenJianMing(path, false), static_cast<int32_t>(i), static_cast<int64_t>(i));
    }
    picker.m_autoRedraw = 1;
    picker.rg_ZhongHuaJieDian(-1);
    BringAboveSiblings(picker);
    picker.SetVisible(true);
    // The picker hides when it loses the focus, so it has to be given the focus first; without it,
    // clicking elsewhere would not close it.
    picker.m_surface.SetFocus();
    // Needed for the next click: with any other caption the button would stop responding.
    button.rg_ZhiBiaoTi(kPickerIdle);
}

void rg_ZhuChuangKouLei::ChooseProgramFile() {
    std::wstring chosen;
    // The filter is pairs of label and pattern parted by bars. When the call returns false the
    // path box keeps its text.
    if (rg_XuanZeWenJian(this, chosen, L"exe程序|*.exe|全部文件|*.*", L"选择要保持运行的exe文件"))
        rg_LuJingKuang.rg_XuanZhongWenBenXiang(rg_ShangCiXuanZeLuJing());
}

int rg_ZhuChuangKouLei::rg_XuanZeYiYunXingChengXu(CBaseObject* sender, int, TreeNodeSelectedArgs& args) {
    if (sender != &rg_YiYunXingXuanZeKuang || args.node == -1) return 0;
    TreeBox& picker = rg_YiYunXingXuanZeKuang;
    int64_t index = 0;
    if (args.node >= 0 && args.node < picker.NodeCount()) index = picker.ItemData(args.node);
    // The range is checked before the cast, so a negative or outdated index leaves the path box as
    // it is.
    if (index >= 0 && index < static_cast<int64_t>(rg_YiYunXingLuJing.size()))
        rg_LuJingKuang.rg_XuanZhongWenBenXiang(rg_YiYunXingLuJing[static_cast<size_t>(index)]);
    // Only a selection with how equal to 1 closes the picker; another one fills the path box and
    // leaves it open.
    if (args.how == 1) picker.SetVisible(false);
    return 0;
}

int rg_ZhuChuangKouLei::rg_XuanZeKuangShiQuJiaoDian(CBaseObject* sender, int, TreeFocusLostArgs&) {
    if (sender == &rg_YiYunXingXuanZeKuang) rg_YiYunXingXuanZeKuang.SetVisible(false);
    return 0;
}

int rg_ZhuChuangKouLei::rg_DangQianHangBeiGaiBian(CBaseObject* sender, int, SelectionChangedArgs& args) {
    // With no row selected, the boxes keep what was typed. Otherwise they take the row's path and
    // arguments, which AddProgram and ModifySelectedRow read back from there.
    if (sender != &rg_ChengXuLieBiao || args.row == -1) return 0;
    rg_LuJingKuang.rg_XuanZhongWenBenXiang(rg_ChengXuLieBiao.rg_QuBiaoXiangWenBen(args.row, 3));
    rg_MingLingHangKuang.rg_XuanZhongWenBenXiang(rg_ChengXuLieBiao.rg_QuBiaoXiangWenBen(args.row, 1));
    return 0;
}

int rg_ZhuChuangKouLei::rg_LieBiaoXiangBeiShuangJi(CBaseObject* sender, int, RowDoubleClickedArgs& args) {
    if (sender != &rg_ChengXuLieBiao || args.row == -1) return 0;
    // Path and arguments come from the row's cells, so edits in the boxes that were not applied to
    // the row have no effect.
    rg_DaKaiDiZhi(rg_ChengXuLieBiao.rg_QuBiaoXiangWenBen(args.row, 3), rg_ChengXuLieBiao.rg_QuBiaoXiangWenBen(args.row, 1));
    return 0;
}

int rg_ZhuChuangKouLei::rg_LieBiaoXiangYouJianDanJi(CBaseObject* sender, int, RowRightClickedArgs& args) {
    if (sender != &rg_ChengXuLieBiao || args.row == -1) return 0;
    rg_DingWeiWenJian(rg_ChengXuLieBiao.rg_QuBiaoXiangWenBen(args.row, 3));
    return 0;
}

int rg_ZhuChuangKouLei::rg_LieBiaoBiaoTouBeiDanJi(CBaseObject* sender, int, HeaderClickedArgs& args) {
    if (sender != &rg_ChengXuLieBiao) return 0;
    ListBox& list = rg_ChengXuLieBiao;
    list.m_spare = list.m_spare == 0 ? 1 : 0;
    // The list box keeps its selection as positions through a sort, which
    // would leave "修改" and "删除" on rows the user did not pick while the
    // boxes still show the picked one: here the selection follows the rows it
    // named.
    const CObjectArray<CByteBuffer> before = list.rg_BiaoXiangShuZu;
    list.rg_AnLiePaiXu(args.column, static_cast<int32_t>(list.m_spare));
    const CIntArray moved = NewPositions(before, list.rg_BiaoXiangShuZu);
    auto follow = [&](int32_t& row) {
        if (row >= 0 && row < static_cast<int32_t>(moved.size()) && moved[row] != -1) row = moved[row];
    };
    for (int32_t& row : list.rg_XuanZhongLieBiao) follow(row);
    follow(list.rg_DangQianHang);
    list.rg_ZhongHuaBiaoXiang(-1, -1);
    return 0;
}

// A row is changed through the path and argument boxes and "修改", which keep
// the name, the path and the path set in step; an edit in the list would
// change one cell alone.
int rg_ZhuChuangKouLei::RefuseListEdit(CBaseObject* sender, int, EditStartingArgs&) {
    return sender == &rg_ChengXuLieBiao ? 1 : 0;
}
