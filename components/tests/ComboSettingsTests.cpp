/*
 * Saves combo box selections into a settings store and restores them, checking both the text
 * stored and the state the combo ends in. Save and restore go through one store call, whose
 * direction is set by a flag on the store beforehand. The key comes from a given name, from the
 * caption or from the base text, and a key formed from the combo is remembered for it. Ordinary
 * combos store the index, colour mode the colour.
 */
#include <gtest/gtest.h>

#include "components/tests/ComboBoxTestHost.h"
#include "services/settings/ComponentSettings.h"

using namespace combotest;
using rg_Orvane_MingLingJi::rg_OrvaneMFCZuJianPeiZhiLei;

namespace {

// The prefix 组合框 followed by the caption, which is how the store names a combo when no key is
// passed.
constexpr wchar_t kDelayKey[] = L"组合框检测到未运行时";

class ComboSettings : public testing::Test {
protected:
    void SetUp() override {
        store.rg_DangQianJie = L"主界面";
        SetUpDelayChooser(delay);
    }
    // The flag must be set before every call, since the store keeps it from the last one: 1 writes
    // the combo's selection, 0 in Restore reads it back.
    void Save(rg_OrvaneZuGeKuang1& combo, const std::wstring& key = L"") {
        store.rg_BaoCunBiaoZhi = 1;
        store.rg_PeiZhiZuHeKuang(combo, key);
    }
    void Restore(rg_OrvaneZuGeKuang1& combo, const std::wstring& key = L"") {
        store.rg_BaoCunBiaoZhi = 0;
        store.rg_PeiZhiZuHeKuang(combo, key);
    }
    // The fallback text tells a key that was never written from one holding a real value such as
    // -1.
    std::wstring Stored(const std::wstring& key) { return store.rg_DuWenBen(key, L"(missing)"); }

    rg_OrvaneMFCZuJianPeiZhiLei store;
    rg_OrvaneZuGeKuang1 delay;
};

TEST_F(ComboSettings, NothingSelectedIsSavedAsMinusOne) {
    delay.rg_ZhiXianXingXuanZhongXiang(-1);
    Save(delay);
    EXPECT_EQ(Stored(kDelayKey), L"-1");
    // An index past the items is saved as none too.
    delay.rg_XianXingXuanZhongXiang = 4;
    Save(delay);
    EXPECT_EQ(Stored(kDelayKey), L"-1");
    // The bare prefix must not appear as a key of its own.
    EXPECT_EQ(store.rg_DuWenBen(L"组合框", L"(missing)"), L"(missing)");
}

TEST_F(ComboSettings, ASavedSelectionIsRestored) {
    delay.rg_ZhiXianXingXuanZhongXiang(3);
    Save(delay);
    EXPECT_EQ(Stored(kDelayKey), L"3");

    // A fresh combo starts at index 1, so finding 3 afterwards proves that the value came from the
    // store.
    rg_OrvaneZuGeKuang1 later;
    SetUpDelayChooser(later);
    ASSERT_EQ(later.rg_XianXingXuanZhongXiang, 1);
    Restore(later);
    EXPECT_EQ(later.rg_XianXingXuanZhongXiang, 3);
    EXPECT_EQ(later.rg_QuWenBen(), L"等待10秒再检测运行");
    EXPECT_EQ(later.rg_BianJiKuang.Text(), L"等待10秒再检测运行");
}

TEST_F(ComboSettings, RestoringNoneOrAnIndexPastTheItemsSelectsNothing) {
    // The chooser has four items, 0 to 3, so 4 is the first index past the end.
    for (const wchar_t* value : {L"-1", L"4", L"99", L"x"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(value)));
        store.rg_XieWenBen(kDelayKey, value);
        rg_OrvaneZuGeKuang1 combo;
        SetUpDelayChooser(combo);
        Restore(combo);
        if (std::wstring(value) == L"x") {
            EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 0);  // no digits read as 0
            continue;
        }
        EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
        EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"");
    }
}

TEST_F(ComboSettings, AMissingKeyKeepsTheCurrentSelection) {
    Restore(delay);
    EXPECT_EQ(delay.rg_XianXingXuanZhongXiang, 1);
    EXPECT_EQ(delay.rg_BianJiKuang.Text(), L"等待2秒再检测运行");
    // With no items and no stored value the selection stays at -1, and the restore still clears
    // text left in the edit part.
    rg_OrvaneZuGeKuang1 empty;
    empty.rg_ZhiBiaoTi(L"检测到未运行时");
    empty.rg_BianJiKuang.SetText(L"left over");
    Restore(empty);
    EXPECT_EQ(empty.rg_XianXingXuanZhongXiang, -1);
    EXPECT_EQ(empty.rg_BianJiKuang.Text(), L"");
}

TEST_F(ComboSettings, AGivenKeyWinsOverTheCaption) {
    delay.rg_ZhiXianXingXuanZhongXiang(2);
    Save(delay, L"延迟");
    EXPECT_EQ(Stored(L"组合框延迟"), L"2");
    EXPECT_EQ(Stored(kDelayKey), L"(missing)");
    // A key passed by the caller is not put in the cache of formed keys.
    EXPECT_TRUE(store.rg_ZuJianJianMingHuanCun.empty());
}

TEST_F(ComboSettings, TheFirstFormedKeyStaysForTheCombo) {
    delay.rg_ZhiXianXingXuanZhongXiang(0);
    Save(delay);
    // The new caption comes after the first save, so the second save overwrites the old key with
    // 2.
    delay.rg_ZhiBiaoTi(L"another caption");
    delay.rg_ZhiXianXingXuanZhongXiang(2);
    Save(delay);
    EXPECT_EQ(Stored(kDelayKey), L"2");
    EXPECT_EQ(Stored(L"组合框another caption"), L"(missing)");
    ASSERT_EQ(store.rg_ZuJianJianMingHuanCun.size(), 1u);
    EXPECT_EQ(store.rg_ZuJianJianMingHuanCun.begin()->second, kDelayKey);
}

TEST_F(ComboSettings, WithoutACaptionTheBaseTextNamesTheKey) {
    rg_OrvaneZuGeKuang1 combo;
    combo.m_baseText = L"base";
    combo.rg_ZhiLieBiaoWenBen(L"a\r\nb");
    combo.rg_ZhiXianXingXuanZhongXiang(1);
    Save(combo);
    EXPECT_EQ(Stored(L"组合框base"), L"1");
}

TEST_F(ComboSettings, ColourModeStoresTheColour) {
    rg_OrvaneZuGeKuang1 combo;
    combo.rg_ZhiBiaoTi(L"颜色");
    combo.rg_YanSeMoShi = 1;
    // Each line is a name, a bar and a decimal colour: index 2 is blue, 16711680 or 0xFF0000,
    // stored under the key with .颜色 added.
    combo.rg_ZhiLieBiaoWenBen(L"choose|0\r\nred|255\r\nblue|16711680");
    combo.rg_ZhiXianXingXuanZhongXiang(2);
    Save(combo);
    EXPECT_EQ(Stored(L"组合框颜色.颜色"), L"16711680");
    EXPECT_EQ(Stored(L"组合框颜色"), L"(missing)");

    rg_OrvaneZuGeKuang1 later;
    later.rg_ZhiBiaoTi(L"颜色");
    later.rg_YanSeMoShi = 1;
    later.rg_ZhiLieBiaoWenBen(L"choose|0\r\nred|255\r\nblue|16711680");
    // Red replaces the saved blue, so the restore has to look up 255 and arrive at index 1, not
    // the earlier 2.
    store.rg_XieWenBen(L"组合框颜色.颜色", L"255");
    Restore(later);
    EXPECT_EQ(later.rg_XianXingXuanZhongXiang, 1);
    EXPECT_EQ(later.rg_ShangCiYanSe, 255);
}

}  // namespace
