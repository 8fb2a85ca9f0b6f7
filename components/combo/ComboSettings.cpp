// The settings store's operation on a combo box, defined here because the
// combo box lives in this folder.
#include "components/combo/ComboBox.h"
#include "services/settings/ComponentSettings.h"

namespace rg_Orvane_MingLingJi {

namespace {
constexpr wchar_t kComboKeyPrefix[] = L"组合框";
constexpr wchar_t kColourKeySuffix[] = L".颜色";
}  // namespace

// rg_BaoCunBiaoZhi sets the direction: when set, the combo's current value is written under the
// key, otherwise the combo is set from what is read there.
void rg_OrvaneMFCZuJianPeiZhiLei::rg_PeiZhiZuHeKuang(rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneZuGeKuang1& combo,
                                                     const std::wstring& key) {
    std::wstring fullKey;
    if (!key.empty()) {
        fullKey = kComboKeyPrefix + key;
    } else {
        // The derived name is kept per combo address. The prefix makes it non-empty, so it is
        // built once and a later change of rg_BiaoTi does not move the setting to another key.
        std::wstring& cached = rg_ZuJianJianMingHuanCun[reinterpret_cast<intptr_t>(&combo)];
        if (cached.empty()) cached = kComboKeyPrefix + (combo.rg_BiaoTi.empty() ? combo.m_baseText : combo.rg_BiaoTi);
        fullKey = cached;
    }
    if (combo.rg_YanSeMoShi < 1) {
        const int32_t selected = combo.rg_XianXingXuanZhongXiang;
        // A selection outside the items is treated as -1, both when written and as the value
        // passed to the read.
        const int32_t index = selected < 0 || selected >= combo.rg_XiangMuShuZu.Count() ? -1 : selected;
        if (rg_BaoCunBiaoZhi)
            rg_XieZhengShu(fullKey, index);
        else
            combo.rg_ZhiXianXingXuanZhongXiang(rg_DuZhengShu(fullKey, index));
        return;
    }
    fullKey += kColourKeySuffix;
    if (rg_BaoCunBiaoZhi)
        rg_XieZhengShu(fullKey, combo.rg_QuYanSeZhi());
    else
        combo.rg_ZhiYanSeZhi(rg_DuZhengShu(fullKey, combo.rg_QuYanSeZhi()));
}

}  // namespace rg_Orvane_MingLingJi
