// The combo box's items, list text, selection and current text.
#include "components/combo/ComboBox.h"

#include "components/combo/ComboListText.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

void rg_OrvaneZuGeKuang1::rg_ZhiLieBiaoWenBen(const std::wstring& listText) {
    // The wanted index is held here while the items are replaced, and is compared with the
    // selection afterwards.
    rg_ZanCunXuanZhong = rg_QiWangXuanZhongXiang;
    // Text is paired first when it has bare line feeds and no CR LF at all: "a\nb" goes through
    // the conversion, while "a\r\nb\nc" is parsed as it stands.
    if (listText.find(L"\r\n") == std::wstring::npos && listText.find(L'\n') != std::wstring::npos)
        rg_JieXiLieBiaoWenBen(rg_ZhuanHuanChengDuiWenBen(listText));
    else
        rg_JieXiLieBiaoWenBen(listText);
    // A selection the new list no longer reaches counts as none: index 5 in a list of 3 items
    // becomes -1 here.
    const int32_t current = IsItemIndex(rg_XiangMuShuZu, rg_XianXingXuanZhongXiang) ? rg_XianXingXuanZhongXiang : -1;
    // An index asked for before the items came takes effect now; an editable
    // box that already exists keeps what was typed into it.
    if (current != rg_ZanCunXuanZhong && (!HasWindow() || rg_BianJiMoShi != 1))
        rg_ZhiXianXingXuanZhongXiang(rg_ZanCunXuanZhong);
}

void rg_OrvaneZuGeKuang1::rg_JieXiLieBiaoWenBen(const std::wstring& listText) {
    // The extra texts that rg_ChaRuXiangMu passes along with the items go out with the old list.
    rg_FuJiaWenBenBiao.clear();
    ParseListLines(listText, rg_FenGeFu, rg_KongTuPianWeiLing != 0, rg_XiangMuShuZu);
}

std::wstring rg_OrvaneZuGeKuang1::rg_ZhuanHuanChengDuiWenBen(const std::wstring& text) {
    return PairListText(text, rg_FenGeFu);
}

void rg_OrvaneZuGeKuang1::SetEditText(const std::wstring& text) {
    // The edit box raises its changed event for text set by code too, so
    // an editable box reports this change as it reports typing.
    rg_BianJiKuang.SetText(text);
}

// The index is remembered even when it is out of range, so that rg_ZhiLieBiaoWenBen can apply it
// once a longer list arrives. Until then the selection is -1 and the edit box is empty.
void rg_OrvaneZuGeKuang1::rg_ZhiXianXingXuanZhongXiang(int32_t index) {
    rg_QiWangXuanZhongXiang = index;
    if (!IsItemIndex(rg_XiangMuShuZu, index)) {
        rg_XianXingXuanZhongXiang = -1;
        SetEditText(L"");
    } else {
        rg_XianXingXuanZhongXiang = index;
        // A copy, because the handler below may change the items and a reference could then
        // dangle.
        const std::wstring text = rg_XiangMuShuZu[index].rg_WenBen;
        // The event is raised when the text differs from the edit box's. A non-zero answer keeps
        // the old edit text, but the index set above stands.
        if (text != rg_BianJiKuang.Text() && rg_XuanZhongJiangGaiBian.Raise(this, ComboSelectionChangingArgs{text}) == 0)
            SetEditText(text);
    }
    rg_ZhongHua();
}

void rg_OrvaneZuGeKuang1::rg_XuanZhongWenBenXiang(const std::wstring& text) {
    // The order matters: when no item matches, the selection call empties the edit box, and the
    // second call then puts the text in. Swapped, an unlisted text would be lost.
    rg_ZhiXianXingXuanZhongXiang(FindItemByText(rg_XiangMuShuZu, text));
    SetEditText(text);
}

std::wstring rg_OrvaneZuGeKuang1::rg_QuWenBen() {
    // A pick-only box answers from the selected item, as its hidden edit box may hold a different
    // text.
    if (rg_BianJiMoShi == 2) return ItemTextAt(rg_XiangMuShuZu, rg_XianXingXuanZhongXiang);
    return rg_BianJiKuang.Text();
}

void rg_OrvaneZuGeKuang1::rg_ChaRuXiangMu(const std::wstring& text, int32_t pictureIndex, const std::wstring& dataText) {
    InsertItemInFront(rg_XiangMuShuZu, rg_FuJiaWenBenBiao, text, pictureIndex, dataText);
    rg_ZhongHua();
}

void rg_OrvaneZuGeKuang1::rg_ShanChuXiangMu(int32_t index) {
    if (RemoveItemAt(rg_XiangMuShuZu, index)) rg_ZhongHua();
}

std::wstring rg_OrvaneZuGeKuang1::rg_QuXiangMuWenBen(int32_t index) const { return ItemTextAt(rg_XiangMuShuZu, index); }

int32_t rg_OrvaneZuGeKuang1::rg_QuXiangMuZhi(int32_t index) const { return ItemValueAt(rg_XiangMuShuZu, index); }

int32_t rg_OrvaneZuGeKuang1::rg_QuFenGeXiangWeiZhi() const { return FirstSeparatorRow(rg_XiangMuShuZu); }

int32_t rg_OrvaneZuGeKuang1::rg_QuYanSeZhi() const {
    if (!IsItemIndex(rg_XiangMuShuZu, rg_XianXingXuanZhongXiang)) return 0;
    // Item 0 stands for a colour of the user's own, so its answer is the remembered colour and not
    // the item's value.
    if (rg_XianXingXuanZhongXiang == 0) return rg_ShangCiYanSe;
    return rg_XiangMuShuZu[rg_XianXingXuanZhongXiang].rg_ShuZhi;
}

void rg_OrvaneZuGeKuang1::rg_ZhiYanSeZhi(int32_t colour) {
    rg_ShangCiYanSe = colour;
    if (rg_YanSeMoShi <= 0) return;
    // 0 means both "not found" and item 0, which is why the search starts at 1. A colour stored in
    // item 3 selects 3; one in no item selects 0, where rg_QuYanSeZhi gives it back from
    // rg_ShangCiYanSe. The index is set directly, so no changing event is raised.
    int32_t found = 0;
    for (int32_t i = 1; i < rg_XiangMuShuZu.Count() && found == 0; ++i)
        if (rg_XiangMuShuZu[i].rg_ShuZhi == colour) found = i;
    rg_XianXingXuanZhongXiang = found;
    rg_ZhongHua();
}

int32_t rg_OrvaneZuGeKuang1::rg_ChuFaXuanQuShiJian() { return rg_XiangMuBeiXuanQuJianDan.Raise(this); }

int32_t rg_OrvaneZuGeKuang1::rg_ChuFaXuanZhongGaiBian() { return rg_XuanZhongXiangBeiGaiBian.Raise(this); }

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
