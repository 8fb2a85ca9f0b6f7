// The program list and the delay choice kept in the settings store's
// section "主界面", and the closing handler's final save.
#include "app/MainWindow.h"

#include <algorithm>
#include <vector>

#include "components/IconCache.h"
#include "services/settings/ProgramSettings.h"
#include "text/PathParts.h"

using rg_Orvane_MingLingJi::rg_QuanJuPeiZhi;
using rg_Orvane_MingLingJi::rg_QuWenJianMing;

namespace {

constexpr wchar_t kSection[] = L"主界面";
constexpr wchar_t kCountKey[] = L"程序数";
// Stale row keys are looked for at most this many indexes past the count.
constexpr int32_t kCleanupReach = 10000;

constexpr wchar_t kPathSuffix[] = L"_程序路径";

std::wstring RowKey(int32_t row, const wchar_t* suffix) { return std::to_wstring(row) + suffix; }

// The row indexes below `count` whose path key the section holds, ascending.
// Walking the section's keys instead of every index below the count gives
// the same rows, and a damaged count (2147483647) does not stall the start
// for minutes.
std::vector<int32_t> StoredRowIndexes(const rg_Orvane_MingLingJi::rg_OrvaneNeiCunPeiZhiJiLei& store, int32_t count) {
    std::vector<int32_t> rows;
    const auto section = store.rg_JieSuoYin.find(kSection);
    if (count <= 0 || section == store.rg_JieSuoYin.end()) return rows;
    const std::wstring suffix = kPathSuffix;
    for (const auto& entry : store.rg_PeiZhiJie[static_cast<size_t>(section->second)]) {
        const std::wstring& key = entry.first;
        if (key.size() <= suffix.size() || key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // Only the form a save writes: decimal digits without a leading zero.
        const size_t digits = key.size() - suffix.size();
        if (digits > 10 || (digits > 1 && key[0] == L'0')) continue;
        int64_t index = 0;
        size_t i = 0;
        for (; i < digits && key[i] >= L'0' && key[i] <= L'9'; ++i) index = index * 10 + (key[i] - L'0');
        if (i == digits && index < count) rows.push_back(static_cast<int32_t>(index));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

void rg_ZhuChuangKouLei::rg_ZaiRuBaoCunPeiZhi(int32_t mode, int32_t skipCleanup) {
    auto& store = rg_QuanJuPeiZhi;
    store.rg_BaoCunBiaoZhi = mode;
    store.rg_DangQianJie = kSection;
    store.rg_PeiZhiZuHeKuang(rg_YanChiZuHeKuang, L"");
    ListBox& list = rg_ChengXuLieBiao;

    if (mode == 1) {
        const int32_t count = list.rg_QuBiaoXiangShu();
        store.rg_XieZhengShu(kCountKey, count);
        for (int32_t row = 0; row < count; ++row) {
            store.rg_XieWenBen(RowKey(row, kPathSuffix), list.rg_QuBiaoXiangWenBen(row, 3));
            store.rg_XieWenBen(RowKey(row, L"_附加命令行"), list.rg_QuBiaoXiangWenBen(row, 1));
            store.rg_XieLuoJiZhi(RowKey(row, L"_启用"), list.rg_QuJianChaZhuangTai(row) == 1 ? 1 : 0);
        }
        if (!skipCleanup) {
            for (int32_t stale = count; stale < count + kCleanupReach; ++stale) {
                if (!store.rg_PeiZhiXiangCunZai(kSection, RowKey(stale, kPathSuffix))) break;
                store.rg_ShanChuPeiZhiXiang(kSection, RowKey(stale, kPathSuffix));
                store.rg_ShanChuPeiZhiXiang(kSection, RowKey(stale, L"_附加命令行"));
                store.rg_ShanChuPeiZhiXiang(kSection, RowKey(stale, L"_启用"));
            }
        }
        store.rg_BaoCunDaoWenJian(L"");
        return;
    }

    const int32_t count = store.rg_DuZhengShu(kCountKey, 0);
    list.rg_ZiDongZhongHua = 0;
    for (int32_t row : StoredRowIndexes(store, count)) {
        const std::wstring path = store.rg_DuWenBen(RowKey(row, kPathSuffix), L"");
        const std::wstring arguments = store.rg_DuWenBen(RowKey(row, L"_附加命令行"), L"");
        // A row whose program is missing now (a drive not yet there at a
        // logon start) is kept, so the next save does not erase it; the
        // monitoring leaves it alone while its path is missing.
        if (path.empty()) continue;
        const CByteBuffer picture = ProgramPicture(path);
        const int32_t image = list.rg_JiaRuTuPian(&picture);
        const bool enabled = store.rg_DuLuoJiZhi(RowKey(row, L"_启用"));
        const CTextArray cells{rg_QuWenJianMing(path, false), arguments, L"", path};
        list.rg_ChaRuBiaoXiang(-1, L"", image, enabled ? 1 : 0, cells);
        rg_ChengXuLuJingJi.insert(path);
    }
    list.rg_ZiDongZhongHua = 1;
    list.rg_ZhongHuaBiaoXiang(-1, -1);
}

int rg_ZhuChuangKouLei::rg_JiangBeiGuanBi(CBaseObject*, int, ClosingArgs&) {
    // The save dispatches pending messages: a second close request arriving
    // meanwhile is refused, and the close already under way closes the window.
    if (m_closing) return 1;
    m_closing = true;
    rg_ZaiRuBaoCunPeiZhi(1, 0);
    rg_Orvane_MingLingJi::rg_BaoCunTuBiaoHuanCun();
    m_closing = false;
    return 0;
}
