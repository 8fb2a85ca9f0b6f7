// rg_OrvaneChaoLieKuang: the keys and the in-place editor.
#include <windows.h>

#include <algorithm>

#include "lists/listbox/ListBox.h"
#include "lists/listbox/ListBoxGeometry.h"
#include "platform/app/WinWait.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

int rg_OrvaneChaoLieKuang::OnKeyDown(CBaseObject* sender, int tag, KeyDownArgs& args) {
    if (!IsPainter(sender)) return 0;
    return rg_AnJianChuLi(sender, tag, args.key, args.modifiers);
}

int rg_OrvaneChaoLieKuang::rg_AnJianChuLi(CBaseObject*, int, int32_t key, int32_t modifiers) {
    rg_AnJianBeiAnXia.Raise(this, ListKeyPressedArgs{key, modifiers});
    const int32_t rows = rg_QuBiaoXiangShu();
    switch (key) {
        case VK_UP:
        case VK_DOWN:
            StepSelection(key);
            break;
        case 'A':
            if (modifiers == kModifierCtrl && rg_DuoXuan) {
                SelectAll(rows);
                rg_ZhongHuaBiaoXiang(-1, -1, 0, 1);
            }
            break;
        case VK_F2:
            if (rg_QuXianXingXuanZhongXiang() != -1) rg_KaiShiBianJi(m_lastClickedRow, m_lastClickedColumn, kEditByF2);
            break;
        case VK_SPACE:
            if (!rg_XianShiXuanZeKuang || !rg_KongGeQieHuan) break;
            if (rg_DuoXuan) {
                const CIntArray selected = rg_XuanZhongLieBiao;
                for (int32_t row : selected) rg_ZhiJianChaZhuangTai(row, kToggle, 0);
            } else if (IsRow(rg_DangQianHang)) {
                rg_ZhiJianChaZhuangTai(rg_DangQianHang, kToggle, 0);
            }
            break;
        default:
            break;
    }
    return 0;
}

void rg_OrvaneChaoLieKuang::StepSelection(int32_t key) {
    const int32_t row = Step(key == VK_DOWN ? 1 : -1, rg_QuBiaoXiangShu());
    if (row == -1) return;
    if (row >= rg_DingHang || key == VK_DOWN) {
        ScrollIntoView(row);
        SyncVerticalBar(row);
    } else {
        rg_DingHang = row;
        DispatchPendingMessages();
        if (m_verticalShown && m_verticalBar.rg_WeiZhi != rg_DingHang + 1)
            m_verticalBar.rg_ZhiWeiZhi(rg_DingHang + 1);
        else
            rg_ZhongHuaBiaoXiang(-1, -1, 0, 1);
    }
    rg_XuanZeBeiGaiBian.Raise(this, SelectionChangedArgs{row, kSelectedByKey});
}

int32_t rg_OrvaneChaoLieKuang::rg_KaiShiBianJi(int32_t row, int32_t column, int32_t how) {
    if (!IsRow(row) || !IsColumn(column)) return 0;
    if (rg_JiangKaiShiBianJi.Raise(this, EditStartingArgs{row, column, how}) != 0) return 0;
    rg_BaoZhengKeJian(row, column);
    m_font.rg_MingCheng = rg_ZiTiMingCheng;
    m_font.rg_ChiCun = rg_ZiTiDaXiao;
    m_editor.SetFontText(m_font.rg_QuZiTiWenBen());

    const int32_t p = Pitch();
    const int32_t y = m_canvas.Top() + (row - rg_DingHang) * p + 1;
    const int32_t position = column - m_firstColumn;
    const int32_t laidOut = static_cast<int32_t>(m_laidOutEdges.size());
    auto edge = [&](int32_t k) { return k >= 0 && k < laidOut ? m_laidOutEdges[k] : m_canvas.Width(); };
    int32_t x = position <= 0 ? 0 : edge(position - 1) - 1;
    if (column == 0) {
        if (rg_XianShiXuanZeKuang && rg_QuJianChaZhuangTai(row) != kNoCheckBox) x += rg_BianJu + rg_XuanZeKuangChiCun;
        if (rg_TuPianLieBiao.size != 0 && rg_QuBiaoXiangTuPian(row) != -1) x += rg_TuPianLieBiao.size + rg_BianJu;
    }
    const int32_t width = std::min(edge(position), m_canvas.Width()) - x;
    m_editor.Move(x, y, width, p);

    const std::wstring text = rg_QuBiaoXiangWenBen(row, column);
    m_editor.SetText(text);
    m_editor.m_baseText = text;  // the old text, kept as the editor's caption
    m_editRow = row;
    m_editColumn = column;
    m_editing = true;
    OpenEditor(m_editor);
    return 1;
}

int rg_OrvaneChaoLieKuang::OnEditorFocusLost(CBaseObject* sender, int, FocusLostArgs&) {
    return rg_JieShuBianJi(sender);
}

int rg_OrvaneChaoLieKuang::OnEditorKeyDown(CBaseObject* sender, int, KeyDownArgs& args) {
    if (args.key == VK_RETURN) rg_JieShuBianJi(sender);
    return 0;
}

int rg_OrvaneChaoLieKuang::rg_JieShuBianJi(CBaseObject*) {
    // Hiding the focused editor reports its focus lost, which comes back
    // here: the edit is closed, and its event raised, once.
    if (!m_editing) return 0;
    m_editing = false;
    m_editor.SetVisible(false);
    const std::wstring text = m_editor.Text();
    const std::wstring old = m_editor.m_baseText;
    // Empty or unchanged text ends the edit without an event and without a write.
    if (!text.empty() && text != old) {
        EditFinishedArgs args{m_editRow, m_editColumn, old, text};
        if (rg_BianJiJieShu.Raise(this, args) == 0) rg_ZhiBiaoXiangWenBen(m_editRow, m_editColumn, text);
    }
    // Forgets the clicked cell, so the next click on it counts as a first click and does not
    // reopen the editor.
    m_lastClickedRow = -1;
    m_lastClickedColumn = -1;
    return 0;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
