// The input box's instruction list: filling it from a list text and the
// user's own instructions stored under "自定义" in a scratch section, adding,
// deleting and changing own instructions, the refusals, and picking one.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "banner/tests/InputBoxFixture.h"
#include "services/settings/ProgramSettings.h"
#include "tests/support/TextBytes.h"

using namespace rg_Orvane_MingLingJi;
using namespace inputboxtest;

namespace {

// The list's rows as (text, picture) pairs.
struct Row {
    std::wstring text;
    // In the rows these tests expect, 1 marks one of the user's own instructions, 0 a ready-made
    // one and -1 the separator "[-]".
    int32_t picture;
    bool operator==(const Row&) const = default;
};
// Copies the rows into plain values, so a snapshot taken before a button press stays as it was
// while the list changes. RefusalMessages compares against such a snapshot.
std::vector<Row> Rows(const rg_OrvaneZuGeKuang1& list) {
    std::vector<Row> rows;
    for (int i = 0; i < list.rg_XiangMuShuZu.Count(); ++i)
        rows.push_back({list.rg_XiangMuShuZu[i].rg_WenBen, list.rg_XiangMuShuZu[i].rg_TuPianXuHao});
    return rows;
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << "{" << testsupport::Utf8(row.text) << ", " << row.picture << "}";
}

// The list without a window: everything it does for the box works on its items.
class InstructionList : public InputBoxTest {
protected:
    // An empty stored text writes nothing, so the key is left as it was instead of being set to an
    // empty value. A test that fills more than once has to clear the section itself.
    void Fill(const std::wstring& stored, const std::wstring& listText = L"现成的") {
        if (!stored.empty()) rg_QuanJuPeiZhi.rg_ZhiPeiZhiXiang(kSection, L"自定义", stored);
        box.FillInstructionList(listText, L"", kSection);
    }
    // Calls the click handler directly, so no window or message loop is needed. One handler serves
    // several buttons and is given the sender's address, so pass the box's own member, not a copy.
    void Press(rg_OrvaneAnNiu1& button) {
        ButtonClickedArgs click;
        box.rg_AnNiuBeiDanJi(&button, 0, click);
    }
    // The default tells a missing key, "(none)", from a key that is present with an empty value.
    std::wstring Stored() { return rg_QuanJuPeiZhi.rg_QuPeiZhiXiang(kSection, L"自定义", L"(none)"); }

    rg_OrvaneShuRuKuangLei box;
};

TEST_F(InstructionList, OwnInstructionsComeFirstInStoredOrderAboveTheSeparator) {
    // Another section and a non-zero pick mode are set beforehand, so the checks below show that
    // filling changes both.
    rg_QuanJuPeiZhi.rg_DangQianJie = L"elsewhere";
    box.rg_XuanQuMoShi = 2;
    Fill(L"第一条\x1E第二条");
    EXPECT_EQ(Rows(box.rg_ZhiLingLieBiao),
              (std::vector<Row>{{L"【自定义】第一条", 1}, {L"【自定义】第二条", 1}, {L"[-]", -1}, {L"现成的", 0}}));
    EXPECT_EQ(box.rg_ZhiLingLieBiao.rg_XianShiXuHao, 1);
    EXPECT_EQ(box.rg_ZhiLingLieBiao.rg_XianXingXuanZhongXiang, -1);
    EXPECT_TRUE(box.rg_ZhiLingLieBiao.Visible());
    EXPECT_TRUE(box.rg_TianJiaZhiLingAnNiu.Visible());
    EXPECT_TRUE(box.rg_XiuGaiZhiLingAnNiu.Visible());
    EXPECT_TRUE(box.rg_ShanChuZhiLingAnNiu.Visible());
    // The box holds its own instructions separated by CR LF, while the store separates them by
    // U+001E.
    EXPECT_EQ(box.rg_ZiDingYiZhiLing, L"第一条\r\n第二条");
    EXPECT_EQ(box.rg_ZhiLingJieMing, kSection);
    EXPECT_EQ(box.rg_XuanQuMoShi, 0);
    // The store stays on the box's section.
    EXPECT_EQ(rg_QuanJuPeiZhi.rg_DangQianJie, kSection);
}

TEST_F(InstructionList, WithoutStoredOnesThereIsNoSeparatorAndACaptionIsKept) {
    box.FillInstructionList(L"甲\r\n乙", L"常用", kSection);
    EXPECT_EQ(Rows(box.rg_ZhiLingLieBiao), (std::vector<Row>{{L"甲", 0}, {L"乙", 0}}));
    EXPECT_EQ(box.rg_ZhiLingLieBiao.rg_BiaoTi, L"常用");
    // A second fill replaces the rows instead of adding to them. Only the empty caption is passed
    // over, which leaves the earlier one standing.
    box.FillInstructionList(L"丙", L"", L"");
    EXPECT_EQ(Rows(box.rg_ZhiLingLieBiao), (std::vector<Row>{{L"丙", 0}}));
    EXPECT_EQ(box.rg_ZhiLingLieBiao.rg_BiaoTi, L"常用");
}

TEST_F(InstructionList, NoInstructionsEmptyAndHideTheListButKeepItsCaption) {
    box.FillInstructionList(L"甲", L"常用", kSection);
    // A fill with instructions resets the pick mode to 0. Setting 1 here shows that a fill without
    // them leaves it alone.
    box.rg_XuanQuMoShi = 1;
    box.FillInstructionList(L"", L"", L"");
    EXPECT_TRUE(Rows(box.rg_ZhiLingLieBiao).empty());
    EXPECT_EQ(box.rg_ZhiLingLieBiao.rg_XianShiXuHao, 0);
    EXPECT_FALSE(box.rg_ZhiLingLieBiao.Visible());
    EXPECT_FALSE(box.rg_TianJiaZhiLingAnNiu.Visible());
    EXPECT_FALSE(box.rg_ShanChuZhiLingAnNiu.Visible());
    EXPECT_FALSE(box.rg_XiuGaiZhiLingAnNiu.Visible());
    EXPECT_EQ(box.rg_ZhiLingLieBiao.rg_BiaoTi, L"常用");
    EXPECT_EQ(box.rg_XuanQuMoShi, 1);
}

TEST_F(InstructionList, AddPutsEachNonBlankLineOnTopInItsOrderAndStoresThem) {
    Fill(L"旧的");
    // Four cases in one text: blanks around a line, an empty line, an ideographic space in front
    // with a tab behind, and a closing line break. Only 新一 and 新二 are left after trimming.
    box.rg_WenBenKuang.SetText(L"  新一 \r\n\r\n\u3000新二\t\r\n");
    Press(box.rg_TianJiaZhiLingAnNiu);
    EXPECT_EQ(Rows(box.rg_ZhiLingLieBiao), (std::vector<Row>{{L"【自定义】新一", 1},
                                                             {L"【自定义】新二", 1},
                                                             {L"【自定义】旧的", 1},
                                                             {L"[-]", -1},
                                                             {L"现成的", 0}}));
    EXPECT_EQ(Stored(), L"新一\x1E新二\x1E旧的");
    EXPECT_EQ(box.rg_ZiDingYiZhiLing, L"新一\r\n新二\r\n旧的");
    // The first new row ends up selected, and the ignore flag is back at 0, so the next real pick
    // is not swallowed.
    EXPECT_EQ(box.rg_ZhiLingLieBiao.rg_XianXingXuanZhongXiang, 0);
    EXPECT_EQ(box.rg_HuLueXuanQu, 0);
    EXPECT_EQ(person.boxes, 0);
}

TEST_F(InstructionList, TheFirstOwnInstructionBringsTheSeparator) {
    // Nothing is stored, so the list starts with the ready-made row alone and without a separator.
    Fill(L"");
    box.rg_WenBenKuang.SetText(L"第一个");
    Press(box.rg_TianJiaZhiLingAnNiu);
    EXPECT_EQ(Rows(box.rg_ZhiLingLieBiao),
              (std::vector<Row>{{L"【自定义】第一个", 1}, {L"[-]", -1}, {L"现成的", 0}}));
    EXPECT_EQ(Stored(), L"第一个");
}

TEST_F(InstructionList, DeletingTheLastOwnInstructionRemovesTheSeparatorAndStoresEmpty) {
    Fill(L"一\x1E二");
    box.rg_ZhiLingLieBiao.rg_ZhiXianXingXuanZhongXiang(1);
    Press(box.rg_ShanChuZhiLingAnNiu);
    EXPECT_EQ(Rows(box.rg_ZhiLingLieBiao), (std::vector<Row>{{L"【自定义】一", 1}, {L"[-]", -1}, {L"现成的", 0}}));
    EXPECT_EQ(Stored(), L"一");
    // The remaining own instruction is row 0. Deleting it has to take out two rows, since the
    // separator below it would have nothing left to separate.
    box.rg_ZhiLingLieBiao.rg_ZhiXianXingXuanZhongXiang(0);
    Press(box.rg_ShanChuZhiLingAnNiu);
    EXPECT_EQ(Rows(box.rg_ZhiLingLieBiao), (std::vector<Row>{{L"现成的", 0}}));
    // An empty value, not "(none)": the key stays in the section after the last own instruction is
    // gone.
    EXPECT_EQ(Stored(), L"");
    EXPECT_EQ(person.boxes, 0);
}

TEST_F(InstructionList, ModifyTakesTheFirstLineOnly) {
    Fill(L"一\x1E二");
    box.rg_ZhiLingLieBiao.rg_ZhiXianXingXuanZhongXiang(1);
    // The first line is empty and is skipped, so the first line with text, trimmed to 改过, replaces
    // row 1. The two lines after it are dropped.
    box.rg_WenBenKuang.SetText(L"\r\n 改过 \r\n第二行\r\n第三行");
    Press(box.rg_XiuGaiZhiLingAnNiu);
    EXPECT_EQ(Rows(box.rg_ZhiLingLieBiao),
              (std::vector<Row>{{L"【自定义】一", 1}, {L"【自定义】改过", 1}, {L"[-]", -1}, {L"现成的", 0}}));
    EXPECT_EQ(Stored(), L"一\x1E改过");
    EXPECT_EQ(person.boxes, 0);
}

struct Refusal {
    const char* what;
    const wchar_t* stored;
    // A row index that counts the separator too. With 一 stored, row 0 is the own instruction, 1
    // the separator and 2 the ready-made one; -1 selects nothing and 7 lies past the end.
    int32_t selected;
    const wchar_t* text;
    // Used as an index into the buttons array in the test below, so the two orders must stay in
    // step.
    int button;  // 0 add, 1 delete, 2 modify
    const wchar_t* message;
};

TEST_F(InstructionList, RefusalMessages) {
    const Refusal cases[] = {
        {"add blanks", L"一", 0, L" \r\n\u3000\t", 0, L"指令为空，不能添加！"},
        {"modify blanks", L"一", 0, L"  ", 2, L"指令为空，不能修改！"},
        {"delete nothing selected", L"一", -1, L"x", 1, L"请先选择一个你自己的添加的指令才能删除！"},
        {"delete the separator", L"一", 1, L"x", 1, L"请先选择一个你自己的添加的指令才能删除！"},
        {"delete a ready-made one", L"一", 2, L"x", 1, L"请先选择一个你自己的添加的指令才能删除！"},
        {"delete with no own ones", L"", 0, L"x", 1, L"请先选择一个你自己的添加的指令才能删除！"},
        {"modify nothing selected", L"一", -1, L"x", 2, L"请先选择一个你自己的添加的指令才能修改！"},
        {"modify a ready-made one", L"一", 2, L"x", 2, L"请先选择一个你自己的添加的指令才能修改！"},
        {"modify past the end", L"一", 7, L"x", 2, L"请先选择一个你自己的添加的指令才能修改！"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the case before stored. Fill writes nothing for an empty text, so "delete
        // with no own ones" would otherwise still find 一.
        rg_QuanJuPeiZhi.rg_ShanChuPeiZhiXiang(kSection, L"");
        Fill(c.stored);
        const std::vector<Row> before = Rows(box.rg_ZhiLingLieBiao);
        box.rg_ZhiLingLieBiao.rg_ZhiXianXingXuanZhongXiang(c.selected);
        box.rg_WenBenKuang.SetText(c.text);
        // The count runs on through all cases, so each one checks for exactly one more message.
        const int boxes = person.boxes;
        rg_OrvaneAnNiu1* buttons[] = {&box.rg_TianJiaZhiLingAnNiu, &box.rg_ShanChuZhiLingAnNiu,
                                      &box.rg_XiuGaiZhiLingAnNiu};
        Press(*buttons[c.button]);
        ASSERT_EQ(person.boxes, boxes + 1);
        EXPECT_EQ(person.text, c.message);
        EXPECT_EQ(person.caption, L"信息:");
        EXPECT_EQ(person.type, 64u);
        EXPECT_EQ(Rows(box.rg_ZhiLingLieBiao), before);
        // A refusal must not write either: where nothing was stored, the key has to be still
        // missing, not present and empty.
        EXPECT_EQ(Stored(), c.stored[0] ? c.stored : L"(none)");
    }
}

TEST_F(InstructionList, EnterConfirmsOnlyASingleLineTextArea) {
    box.rg_WenBenKuang.SetText(L"单行");
    KeyDownArgs enter{VK_RETURN, 0};
    box.rg_WenBenKuang.SetMultiLine(true);
    box.rg_HuiCheQueRen(&box.rg_WenBenKuang, 0, enter);
    EXPECT_EQ(box.rg_YiQueDing, 0);
    box.rg_WenBenKuang.SetMultiLine(false);
    KeyDownArgs other{'A', 0};
    box.rg_HuiCheQueRen(&box.rg_WenBenKuang, 0, other);
    EXPECT_EQ(box.rg_YiQueDing, 0);
    box.rg_HuiCheQueRen(&box.rg_WenBenKuang, 0, enter);
    EXPECT_EQ(box.rg_YiQueDing, 1);
    EXPECT_EQ(box.rg_JieGuoWenBen, L"单行");
}

TEST_F(InstructionList, ACopyTakesTheMembersAndEqualsOnlyItself) {
    box.rg_JieGuoWenBen = L"结果";
    box.rg_ZiDingYiZhiLing = L"自己的";
    box.rg_HuLueXuanQu = 1;
    // The clone comes back as a base pointer that the caller owns; rg_ShanChu at the end of the
    // test releases it.
    CBaseObject* copy = box.rg_KeLong();
    ASSERT_NE(copy, nullptr);
    auto* same = dynamic_cast<rg_OrvaneShuRuKuangLei*>(copy);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->rg_JieGuoWenBen, L"结果");
    EXPECT_EQ(same->rg_ZiDingYiZhiLing, L"自己的");
    EXPECT_EQ(same->rg_HuLueXuanQu, 1);
    // Equality goes by identity: the copy holds the same member values and still does not equal
    // the box.
    EXPECT_FALSE(copy->rg_ShiFouXiangDeng(box));
    EXPECT_TRUE(box.rg_ShiFouXiangDeng(box));
    EXPECT_STREQ(box.rg_QuBenLeiXinXi().name, "rg_Orvane_MingLingJi::rg_OrvaneShuRuKuangLei");
    CBaseObject::rg_ShanChu(copy);
}

TEST_F(InstructionList, RemovingTheMarkerGoesThroughTheBox) {
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_QuChuZiDingYiBiaoJi(L"【自定义】打开"), L"打开");
    // The opening bracket begins at index 4 here, one past the last place where a marker counts,
    // so the text stays whole.
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_QuChuZiDingYiBiaoJi(L"abcd【x】y"), L"abcd【x】y");
}

// Picking from the shown list.
TEST_F(InputBoxTest, PickingAnInstructionPutsItsTextInTheWayThePickModeSays) {
    rg_OrvaneShuRuKuangLei& box = Box();
    rg_QuanJuPeiZhi.rg_ZhiPeiZhiXiang(kSection, L"自定义", L"自己的");
    std::wstring result;
    rg_OrvaneZuGeKuang1& list = box.rg_ZhiLingLieBiao;
    // The script has to exist before rg_XianShi is called, because that call returns only once the
    // box has closed. The script's timer runs the steps meanwhile.
    ShowScript script({
        [&] { return ShownOnScreen(box.Hwnd()); },
        Do([&] {
            // A failed ASSERT leaves just this action and skips the click on 确定 at its end. The
            // box then stays open until the script's time limit destroys it.
            ASSERT_EQ(list.rg_XiangMuShuZu.Count(), 3);
            EXPECT_EQ(list.rg_BiaoTi, L"指令");
            box.rg_WenBenKuang.SetText(L"旧文字");
            // Takes the focus off the text area, so the check below shows that picking brings it
            // back.
            SetFocus(box.Hwnd());
            list.rg_ZhiXianXingXuanZhongXiang(0);
            list.rg_ChuFaXuanQuShiJian();
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"自己的");
            EXPECT_EQ(GetFocus(), box.rg_WenBenKuang.Hwnd());

            // Mode 1 appends the picked text and a line break, where mode 0 above replaced the
            // whole text.
            box.rg_XuanQuMoShi = 1;
            list.rg_ZhiXianXingXuanZhongXiang(2);
            list.rg_ChuFaXuanQuShiJian();
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"自己的现成的\r\n");

            box.rg_XuanQuMoShi = 2;
            // Mode 2 replaces the selection. The first three characters already read 自己的, so the
            // text comes out unchanged.
            box.rg_WenBenKuang.SetSelection(0, 3);
            list.rg_ZhiXianXingXuanZhongXiang(0);
            list.rg_ChuFaXuanQuShiJian();
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"自己的现成的\r\n");
            // The second argument acts as a length, not an end: start 3 and length 3 cover 现成的,
            // which the pick replaces. An empty selection at 3 would have kept 现成的 in the text.
            box.rg_WenBenKuang.SetSelection(3, 3);
            list.rg_ChuFaXuanQuShiJian();
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"自己的自己的\r\n");

            // Messages are owned by the box.
            list.rg_ZhiXianXingXuanZhongXiang(-1);
            Click(box.rg_ShanChuZhiLingAnNiu);
            EXPECT_EQ(person.owner, box.Hwnd());
            EXPECT_EQ(person.text, L"请先选择一个你自己的添加的指令才能删除！");
            list.rg_ZhiXianXingXuanZhongXiang(0);

            // A pick while the box says to ignore one changes nothing.
            box.rg_HuLueXuanQu = 1;
            // The flag swallows one pick and is cleared by it, so it has to be set again for each
            // pick to be ignored.
            list.rg_ChuFaXuanQuShiJian();
            EXPECT_EQ(box.rg_HuLueXuanQu, 0);
            EXPECT_EQ(box.rg_WenBenKuang.Text(), L"自己的自己的\r\n");
            Click(box.rg_QueDingAnNiu);
        }),
    });
    EXPECT_EQ(rg_OrvaneShuRuKuangLei::rg_XianShi(L"", L"", L"", &result, L"现成的", L"指令", kSection), 1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(result, L"自己的自己的\r\n");
}

}  // namespace
