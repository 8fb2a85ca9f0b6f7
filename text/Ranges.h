// Range lists: parallel arrays of starts and lengths (and optionally a third
// array carried along). A start of -1 marks an entry for the next compaction.
#pragma once

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

// Sorts by start, keeps the longest of ranges with one start, and merges
// ranges that overlap or touch. `third` may be null.
void rg_GuiZhengQuJian(CIntArray& starts, CIntArray& lengths, CIntArray* third = nullptr);

// The commands rg_GuiZhengQuJian is made of.
void rg_QuJianPaiXu(CIntArray& starts, CIntArray& lengths, CIntArray* third);
void rg_YiChuWuXiaoQuJian(CIntArray& starts, CIntArray& lengths, CIntArray* third);
void rg_HeBingChongDieQuJian(CIntArray& starts, CIntArray& lengths, CIntArray* third);

}  // namespace rg_Orvane_MingLingJi
