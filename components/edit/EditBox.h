// The maker's edit box: the toolkit's rich-text box with a right-click edit
// menu of its own, each item enabled from the box's state when it opens.
#pragma once

#include "components/edit/EditBoxMenu.h"
#include "platform/controls/CtlRichEdit.h"

namespace rg_OrvaneMingLingJi_ChangYongJiChengLei {

class rg_OrvaneChaoJiBianJiKuang1 : public Generated<rg_OrvaneChaoJiBianJiKuang1, CRichEditBox> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_OrvaneChaoJiBianJiKuang1";

    rg_OrvaneChaoJiBianJiKuang1();
    // A copy shares the native window (as every control) and the menu, and
    // binds its own two events again.
    rg_OrvaneChaoJiBianJiKuang1(const rg_OrvaneChaoJiBianJiKuang1& other);
    rg_OrvaneChaoJiBianJiKuang1& operator=(const rg_OrvaneChaoJiBianJiKuang1& other);

    // Construction step: the font and the box's own two bindings.
    void rg_ChuShiHua();
    // Right button pressed: enables the items, takes the focus and shows the
    // menu 3 pixels right of and below the pointer; the press is not consumed.
    int rg_CaiDanJiangXianShi(CBaseObject* sender, int tag, RightButtonDownArgs& args);
    // Runs edit command 9001-9006; other ids do nothing.
    void rg_CaiDanXiangBeiXuanZe(int32_t id);

    // Sets each item enabled or greyed from the box's state now.
    void UpdateMenuItems();
    rg_ChaoJiBianJiKuangYouJianCaiChanLei& Menu() { return m_menu; }

    KESTRUM_MEMBERS(m_menu)

private:
    int OnRawMessage(CBaseObject* sender, int tag, RawMessageArgs& args);
    // The selection's length: the window's, else the remembered one; never below 0.
    int SelectedLength() const;

    rg_ChaoJiBianJiKuangYouJianCaiChanLei m_menu;  // the right-click edit menu
};

}  // namespace rg_OrvaneMingLingJi_ChangYongJiChengLei
