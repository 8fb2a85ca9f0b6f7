/*
 * Supplies the edit menu as definition text; its ids must match the class constants, by which the
 * edit box enables items and runs commands.
 */
#include "components/edit/EditBoxMenu.h"

namespace rg_OrvaneMingLingJi_ChangYongJiChengLei {

std::wstring rg_ChaoJiBianJiKuangYouJianCaiChanLei::rg_QuCaiDanDingYi() const {
    return L"9000|顶级菜单|顶级菜单\n"
           L"\t9001|撤销(&U)|撤销\n"
           L"\t-\n"
           L"\t9002|剪切(&C)|剪切\n"
           L"\t9003|复制(&O)|复制\n"
           L"\t9004|粘贴(&P)|粘贴\n"
           L"\t9005|删除(&D)|删除\n"
           L"\t-\n"
           L"\t9006|全选(&A)|全选";
}

}  // namespace rg_OrvaneMingLingJi_ChangYongJiChengLei
