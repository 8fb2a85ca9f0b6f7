#include <gtest/gtest.h>

#include "components/tests/ComboBoxTestHost.h"

using namespace combotest;
using testsupport::PumpUntil;

namespace {

// The combo box's mouse and key events carry the toolkit's fields, yet a
// handler binds only to the event it was written for.
struct ComboEventListener : CBaseObject {
    int OnMoved(CBaseObject*, int, cz::ComboMouseMovedArgs&) { return 0; }
    int OnKeyDown(CBaseObject*, int, cz::ComboKeyDownArgs&) { return 0; }
    int OnSurfaceMoved(CBaseObject*, int, MouseMovedArgs&) { return 0; }
};
static_assert(kBindable<decltype(rg_OrvaneZuGeKuang1::rg_LieBiaoShuBiaoYiDong), &ComboEventListener::OnMoved,
                        ComboEventListener>);
static_assert(
    !kBindable<decltype(rg_OrvaneZuGeKuang1::rg_ZuoJianBeiAnXia), &ComboEventListener::OnMoved, ComboEventListener>);
static_assert(!kBindable<decltype(rg_OrvaneZuGeKuang1::rg_LieBiaoShuBiaoYiDong), &ComboEventListener::OnSurfaceMoved,
                         ComboEventListener>);
static_assert(
    kBindable<decltype(rg_OrvaneZuGeKuang1::rg_AnJianBeiAnXia), &ComboEventListener::OnKeyDown, ComboEventListener>);
static_assert(
    !kBindable<decltype(rg_OrvaneZuGeKuang1::rg_AnJianBeiFangKai), &ComboEventListener::OnKeyDown, ComboEventListener>);

TEST(ComboBoxClass, RecordDesignSizeAndDefaults) {
    rg_OrvaneZuGeKuang1 combo;
    EXPECT_STREQ(rg_OrvaneZuGeKuang1::rg_QuLeiXinXi().name,
                 "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneZuGeKuang1");
    // The record check must also accept rg_ZuJianBuJuQi, a class record other than the combo's
    // own.
    EXPECT_TRUE(combo.rg_ShiFouShuYu(rg_ZuJianBuJuQi::rg_QuLeiXinXi()));
    EXPECT_EQ(combo.rg_QuSheJiKuanDu(), 636);
    EXPECT_EQ(combo.rg_QuSheJiGaoDu(), 223);
    EXPECT_EQ(combo.rg_BianJiMoShi, 2);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    // Both index members start at -1, the value the tests below read as no selection.
    EXPECT_EQ(combo.rg_QiWangXuanZhongXiang, -1);
    EXPECT_EQ(combo.rg_FenGeFu, L"|");
    EXPECT_EQ(combo.rg_BianJu, 5);
    EXPECT_EQ(combo.rg_BianKuangYanSe, 0xAD9EB1u);
    EXPECT_EQ(combo.rg_XuanTingBianKuangYanSe, 0xFF8800u);
    EXPECT_EQ(combo.rg_TianChongYanSe, 0xECECECu);
    EXPECT_EQ(combo.rg_BiaoTiYanSe, 0xC06000u);
    EXPECT_EQ(combo.rg_YunXuZhongHua, 1);
    EXPECT_EQ(combo.rg_KongTuPianWeiLing, 1);
    EXPECT_EQ(combo.rg_XuHaoBuLing, 1);
    EXPECT_EQ(combo.rg_DaKaiShiDingWei, 1);
    EXPECT_EQ(combo.rg_ReDianXiang, -1);
    EXPECT_EQ(combo.rg_ZhiZhenXiaXiang, -1);
    EXPECT_EQ(combo.rg_ZiTi.rg_QuZiTiWenBen(), L"微软雅黑, 11, 0, 0, 0, 0, 0");
    // The font object already describes a default while the separate text member is still empty,
    // so one cannot stand in for the other.
    EXPECT_TRUE(combo.rg_ZiTiWenBen.empty());
}

TEST(ComboBoxClass, ACopyKeepsTheMembersAndEqualsOnlyItself) {
    rg_OrvaneZuGeKuang1 combo;
    SetUpDelayChooser(combo);
    // Mode 3 differs from the default 2, so the check on the copy cannot pass on a freshly
    // constructed value.
    combo.rg_BianJiMoShi = 3;
    rg_OrvaneZuGeKuang1 copy(combo);
    EXPECT_EQ(copy.rg_XiangMuShuZu.Count(), 4);
    EXPECT_EQ(copy.rg_XianXingXuanZhongXiang, 1);
    EXPECT_EQ(copy.rg_BianJiMoShi, 3);
    EXPECT_EQ(copy.rg_BiaoTi, L"检测到未运行时");
    EXPECT_EQ(copy.rg_QuXiangMuWenBen(3), L"等待10秒再检测运行");
    EXPECT_TRUE(combo.rg_ShiFouXiangDeng(combo));
    // Equality goes by identity: the copy holds the same items, caption and index and still does
    // not equal its source.
    EXPECT_FALSE(copy.rg_ShiFouXiangDeng(combo));
    // The copy's items are its own.
    copy.rg_ShanChuXiangMu(0);
    EXPECT_EQ(combo.rg_XiangMuShuZu.Count(), 4);
}

// Before the window exists every operation changes members only.
TEST(ComboBoxSelection, BeforeTheWindowTheSelectionIsStored) {
    rg_OrvaneZuGeKuang1 combo;
    ComboRecorder recorder;
    recorder.Attach(combo);
    // The list text has four lines parted by CR LF, which gives the indexes 0 to 3, so 4 is the
    // first one out of range.
    combo.rg_ZhiLieBiaoWenBen(kDelayListText);
    ASSERT_EQ(combo.rg_XiangMuShuZu.Count(), 4);
    combo.rg_ZhiXianXingXuanZhongXiang(1);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 1);
    // One member is the selection in force, the other the index asked for. They agree for a valid
    // index and part for one that has no item, as with 4 below.
    EXPECT_EQ(combo.rg_QiWangXuanZhongXiang, 1);
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"等待2秒再检测运行");
    EXPECT_EQ(combo.rg_QuWenBen(), L"等待2秒再检测运行");
    // The about-to-change event is raised even without a window, since the edit text goes from
    // empty to the item's text.
    EXPECT_EQ(recorder.selectionChanging, 1);
    EXPECT_EQ(recorder.lastChangingText, L"等待2秒再检测运行");

    // Out of range: nothing selected, the text emptied, no about-to-change.
    combo.rg_ZhiXianXingXuanZhongXiang(4);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    // The request is kept as given although item 4 does not exist, so that a later, longer list
    // text can still fulfil it.
    EXPECT_EQ(combo.rg_QiWangXuanZhongXiang, 4);
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"");
    EXPECT_EQ(combo.rg_QuWenBen(), L"");
    // A negative index ends like one past the end: no selection and no event, so the count stays
    // at the 1 from the first call.
    combo.rg_ZhiXianXingXuanZhongXiang(-3);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    EXPECT_EQ(recorder.selectionChanging, 1);
    // Without a window no changed event can come.
    EXPECT_EQ(recorder.textChanged, 0);
}

TEST(ComboBoxSelection, AnIndexAskedForBeforeTheItemsTakesEffectWhenTheyCome) {
    rg_OrvaneZuGeKuang1 combo;
    // Index 5 needs six items: the three lines below leave the request waiting, and the six lines
    // after them turn it into a selection of the last one, f.
    combo.rg_ZhiXianXingXuanZhongXiang(5);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    combo.rg_ZhiLieBiaoWenBen(L"a\r\nb\r\nc");
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    combo.rg_ZhiLieBiaoWenBen(L"a\r\nb\r\nc\r\nd\r\ne\r\nf");
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 5);
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"f");
    // A list text without the selected index any more drops the selection.
    combo.rg_ZhiLieBiaoWenBen(L"a\r\nb");
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"");
    // A new list text empties the data texts of inserted items.
    combo.rg_ChaRuXiangMu(L"x", 0, L"data");
    // Only the inserted item has an entry here; the two items that came from the list text added
    // none.
    ASSERT_EQ(combo.rg_FuJiaWenBenBiao.size(), 1u);
    combo.rg_ZhiLieBiaoWenBen(L"a");
    EXPECT_TRUE(combo.rg_FuJiaWenBenBiao.empty());
}

TEST(ComboBoxSelection, TheSeparatorOfAHeaderStaysForLaterTexts) {
    rg_OrvaneZuGeKuang1 combo;
    // The header line sets the separator and makes no item of its own, so index 1 is b with the
    // value 2.
    combo.rg_ZhiLieBiaoWenBen(std::wstring(L"{参数分隔符}#") + L"\r\na#1\r\nb#2");
    EXPECT_EQ(combo.rg_FenGeFu, L"#");
    EXPECT_EQ(combo.rg_QuXiangMuZhi(1), 2);
    // Had the separator gone back to the bar, this line would split into c#3 and x, and the value
    // could not be 3.
    combo.rg_ZhiLieBiaoWenBen(L"c#3|x\r\nd");
    EXPECT_EQ(combo.rg_QuXiangMuZhi(0), 3);
    // The LF-only form pairs with the current separator too.
    combo.rg_ZhiLieBiaoWenBen(L"n\n7\nm");
    // Lines are taken in pairs, text and then value: n gets 7, and the m left without a partner
    // makes no item.
    ASSERT_EQ(combo.rg_XiangMuShuZu.Count(), 1);
    EXPECT_EQ(combo.rg_QuXiangMuZhi(0), 7);
    // With this switch at 0 instead of its default 1, an item that names no picture gets the
    // picture index -1.
    combo.rg_KongTuPianWeiLing = 0;
    combo.rg_ZhiLieBiaoWenBen(L"p#1");
    EXPECT_EQ(combo.rg_XiangMuShuZu[0].rg_TuPianXuHao, -1);
}

TEST(ComboBoxSelection, InsertedAndRemovedItemsLeaveTheIndexAlone) {
    rg_OrvaneZuGeKuang1 combo;
    combo.rg_ZhiLieBiaoWenBen(L"a\r\nb\r\n[-]");
    combo.rg_ZhiXianXingXuanZhongXiang(1);
    // The new item lands at the front, as the checks show: a moves from 0 to 1 and the separator
    // from 2 to 3. The 2 passed here is not its place.
    combo.rg_ChaRuXiangMu(L"new", 2, L"");
    // The index is not shifted with the items, so 1 now stands for a where it stood for b. Code
    // that wants the same item kept has to set the index again.
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 1);
    EXPECT_EQ(combo.rg_QuXiangMuWenBen(1), L"a");
    EXPECT_EQ(combo.rg_QuFenGeXiangWeiZhi(), 3);
    // Index 9 is past the last item 3, so nothing is removed.
    combo.rg_ShanChuXiangMu(9);
    EXPECT_EQ(combo.rg_XiangMuShuZu.Count(), 4);
    combo.rg_ShanChuXiangMu(0);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 1);
    EXPECT_EQ(combo.rg_QuXiangMuWenBen(1), L"b");
    // Reading outside the range is allowed: the text comes back empty and the value as 0.
    EXPECT_EQ(combo.rg_QuXiangMuWenBen(5), L"");
    EXPECT_EQ(combo.rg_QuXiangMuZhi(-1), 0);
}

TEST(ComboBoxSelection, ColourValueAndColourMode) {
    rg_OrvaneZuGeKuang1 combo;
    // Two items share the value 255, so a search by colour has to choose between index 1 and index
    // 3.
    combo.rg_ZhiLieBiaoWenBen(L"choose|0\r\nred|255\r\ngreen|65280\r\nred again|255");
    EXPECT_EQ(combo.rg_QuYanSeZhi(), 0);  // nothing selected
    combo.rg_ZhiXianXingXuanZhongXiang(2);
    EXPECT_EQ(combo.rg_QuYanSeZhi(), 65280);
    // Outside colour mode only the last colour is remembered.
    combo.rg_ZhiYanSeZhi(255);
    EXPECT_EQ(combo.rg_ShangCiYanSe, 255);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 2);
    combo.rg_YanSeMoShi = 1;
    combo.rg_ZhiYanSeZhi(255);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 1);  // the first from item 1 on
    // No item has this value. The selection falls back to item 0, which then reports the
    // remembered colour instead of its own 0.
    combo.rg_ZhiYanSeZhi(0x123456);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 0);
    EXPECT_EQ(combo.rg_QuYanSeZhi(), 0x123456);  // item 0 reports the last colour
    // Set directly: the edit text stays.
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"green");
}

// Puts one combo on a real form. The host keeps a plain pointer to the combo, so both have to live
// as long as the form's window does.
class ComboBoxWindowSelection : public testing::Test {
protected:
    // The mode is set and the recorder attached before the form opens, so the combo's creation
    // already runs with both. Whatever a test wants present at creation has to be set before this
    // call.
    void Create(int mode) {
        combo.rg_BianJiMoShi = mode;
        recorder.Attach(combo);
        // The last two numbers are width and height: the combo is 376 x 26 at 10, 10 and sits
        // directly on the form, not in the container.
        host.combos.push_back({&combo, RECT{10, 10, 376, 26}, false});
        ASSERT_TRUE(host.Open());
    }
    // gtest runs this before the fixture's members are destroyed, so the windows go while the
    // combo and the recorder still exist.
    void TearDown() override { host.DestroyNativeWindow(); }

    ComboHost host;
    rg_OrvaneZuGeKuang1 combo;
    ComboRecorder recorder;
};

TEST_F(ComboBoxWindowSelection, ASelectionMadeBeforeTheWindowShowsWhenCreated) {
    SetUpDelayChooser(combo);
    Create(2);
    // The edit box gets a window in mode 2 as well and carries the item's text there, although it
    // stays hidden.
    ASSERT_TRUE(combo.rg_BianJiKuang.HasWindow());
    EXPECT_EQ(ReadWindowText(combo.rg_BianJiKuang.Hwnd()), L"等待2秒再检测运行");
    EXPECT_FALSE(combo.rg_BianJiKuang.Visible());  // pick-only: the face shows the item
    EXPECT_EQ(combo.rg_YiXianShi, 1);
    EXPECT_EQ(combo.rg_QuWenBen(), L"等待2秒再检测运行");
    // With the window: out of range empties the edit box's window text.
    combo.rg_ZhiXianXingXuanZhongXiang(9);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    EXPECT_EQ(combo.rg_QiWangXuanZhongXiang, 9);
    EXPECT_EQ(ReadWindowText(combo.rg_BianJiKuang.Hwnd()), L"");
    combo.rg_ZhiXianXingXuanZhongXiang(3);
    EXPECT_EQ(ReadWindowText(combo.rg_BianJiKuang.Hwnd()), L"等待10秒再检测运行");
}

TEST_F(ComboBoxWindowSelection, EditableBoxReportsTextSetByTheProgram) {
    combo.rg_ZhiLieBiaoWenBen(kDelayListText);
    Create(1);
    EXPECT_TRUE(combo.rg_BianJiKuang.Visible());
    // Creation may already have reported a text, so the record is emptied and the counts below
    // cover only what follows.
    recorder.textsWhenChanged.clear();
    recorder.textChanged = 0;
    combo.rg_ZhiXianXingXuanZhongXiang(2);
    EXPECT_EQ(recorder.textChanged, 1);
    // A fatal check, because back() on an empty vector is undefined.
    ASSERT_FALSE(recorder.textsWhenChanged.empty());
    EXPECT_EQ(recorder.textsWhenChanged.back(), L"等待5秒再检测运行");
    // No item has this text: the selection is dropped, but the edit box takes the text over.
    combo.rg_XuanZhongWenBenXiang(L"C:\\no such item.exe");
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    EXPECT_EQ(combo.rg_QuWenBen(), L"C:\\no such item.exe");
    // A lower bound on purpose: the test leaves open how many reports this step makes and fixes
    // only the last text.
    EXPECT_GE(recorder.textChanged, 2);
    EXPECT_EQ(recorder.textsWhenChanged.back(), L"C:\\no such item.exe");
    // Typing reports as well.
    const int before = recorder.textChanged;
    // EM_SETSEL with 0 and -1 selects the whole text, so the next message replaces it in one go
    // and one report is expected.
    SendMessageW(combo.rg_BianJiKuang.Hwnd(), EM_SETSEL, 0, -1);
    SendMessageW(combo.rg_BianJiKuang.Hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"typed"));
    EXPECT_EQ(recorder.textChanged, before + 1);
    EXPECT_EQ(combo.rg_QuWenBen(), L"typed");
    // In mode 1 the text is the edit box's even with an item selected.
    combo.rg_ZhiXianXingXuanZhongXiang(0);
    SendMessageW(combo.rg_BianJiKuang.Hwnd(), EM_SETSEL, 0, -1);
    SendMessageW(combo.rg_BianJiKuang.Hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"mine"));
    EXPECT_EQ(combo.rg_QuWenBen(), L"mine");
    // Editing does not look the text up again, so item 0 stays selected though the box no longer
    // shows its text.
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 0);
}

TEST_F(ComboBoxWindowSelection, PickOnlyBoxNeverReportsTextChanges) {
    combo.rg_ZhiLieBiaoWenBen(kDelayListText);
    Create(2);
    combo.rg_ZhiXianXingXuanZhongXiang(3);
    combo.rg_XuanZhongWenBenXiang(L"立即运行");
    combo.rg_XuanZhongWenBenXiang(L"nothing like it");
    // This message goes straight to the edit window, past the combo's methods, and must not raise
    // the event in mode 2 either.
    SendMessageW(combo.rg_BianJiKuang.Hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"by hand"));
    EXPECT_EQ(recorder.textChanged, 0);
    // Pick-only: the text is the selected item's, whatever the edit box holds.
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    // The last search matched nothing, so there is no item to take a text from, even though the
    // edit window now holds one.
    EXPECT_EQ(combo.rg_QuWenBen(), L"");
    combo.rg_ZhiXianXingXuanZhongXiang(0);
    SendMessageW(combo.rg_BianJiKuang.Hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"by hand"));
    EXPECT_EQ(combo.rg_QuWenBen(), L"立即运行");
}

TEST_F(ComboBoxWindowSelection, SelectingByTextWithAndWithoutAMatch) {
    combo.rg_ZhiLieBiaoWenBen(kDelayListText);
    Create(1);
    combo.rg_XuanZhongWenBenXiang(L"等待5秒再检测运行");
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 2);
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"等待5秒再检测运行");
    // The match is on the whole text: this is only the beginning of item 2, so nothing is selected
    // and the box takes the text as it is.
    combo.rg_XuanZhongWenBenXiang(L"等待5秒");
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"等待5秒");
}

TEST_F(ComboBoxWindowSelection, AVetoKeepsTheTextButNotTheIndex) {
    combo.rg_ZhiLieBiaoWenBen(kDelayListText);
    Create(1);
    // Leaves a text in the box that differs from item 3's; without a difference the selection
    // below would raise no event.
    combo.rg_XuanZhongWenBenXiang(L"typed by the user");
    // Any selection made while this is 1 is answered with a refusal of the new text.
    recorder.changingAnswer = 1;
    recorder.selectionChanging = 0;
    combo.rg_ZhiXianXingXuanZhongXiang(3);
    EXPECT_EQ(recorder.selectionChanging, 1);
    EXPECT_EQ(recorder.lastChangingText, L"等待10秒再检测运行");
    // The answer guards only the edit text; the index moves to 3 all the same.
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 3);
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"typed by the user");
    // No question when the text is already the item's.
    recorder.changingAnswer = 0;
    // Asking for the same index again still has work to do: the text differs, so the event comes a
    // second time, and with the answer 0 the text is replaced. The third call finds them equal,
    // which leaves the count at 2.
    combo.rg_ZhiXianXingXuanZhongXiang(3);
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"等待10秒再检测运行");
    combo.rg_ZhiXianXingXuanZhongXiang(3);
    EXPECT_EQ(recorder.selectionChanging, 2);
}

TEST_F(ComboBoxWindowSelection, AnExistingEditableBoxKeepsItsTextForANewListText) {
    Create(1);
    combo.rg_ZhiXianXingXuanZhongXiang(2);  // asked for before there are items
    SendMessageW(combo.rg_BianJiKuang.Hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"typed"));
    combo.rg_ZhiLieBiaoWenBen(kDelayListText);
    // In mode 1 with a window, the waiting index 2 is not applied, since selecting an item would
    // overwrite what was typed.
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, -1);
    EXPECT_EQ(combo.rg_BianJiKuang.Text(), L"typed");
    // A pick-only box selects the index asked for.
    combo.rg_BianJiMoShi = 2;
    // The request for 2 has outlived the previous list text, so loading the same text again in
    // mode 2 fulfils it.
    combo.rg_ZhiLieBiaoWenBen(kDelayListText);
    EXPECT_EQ(combo.rg_XianXingXuanZhongXiang, 2);
}

}  // namespace
