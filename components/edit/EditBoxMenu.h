// The edit box's right-click menu: 撤销, 剪切, 复制, 粘贴, 删除 and 全选 under
// one top-level item.
#pragma once

#include "platform/win/WinMenu.h"

namespace rg_OrvaneMingLingJi_ChangYongJiChengLei {

class rg_ChaoJiBianJiKuangYouJianCaiChanLei
    : public Generated<rg_ChaoJiBianJiKuangYouJianCaiChanLei, CWinMenu> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_ChaoJiBianJiKuangYouJianCaiChanLei";

    static constexpr int kTopLevel = 9000;
    static constexpr int kUndo = 9001;
    static constexpr int kCut = 9002;
    static constexpr int kCopy = 9003;
    static constexpr int kPaste = 9004;
    static constexpr int kDelete = 9005;
    static constexpr int kSelectAll = 9006;

    std::wstring rg_QuCaiDanDingYi() const override;
};

}  // namespace rg_OrvaneMingLingJi_ChangYongJiChengLei
