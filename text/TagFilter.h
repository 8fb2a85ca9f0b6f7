// The markup tag filter: removes block elements (an opening tag through the
// first matching closing tag) and single tags from a text.
#pragma once

#include <string>

namespace rg_Orvane_MingLingJi {

// Lists are texts of items separated by ","; items are matched exactly
// against the text lower-cased in A-Z only. A remove list of exactly "-1"
// skips the tag pass; an empty block list skips the block pass. Each merged
// removed stretch is replaced by `replacement` once.
void rg_GuoLvBiaoQian(std::wstring& text, const std::wstring& removeList, const std::wstring& keepList,
                      const std::wstring& blockList, const std::wstring& replacement);

// Turns the text of one tag ('<a href=x>', '</b>', '<br/>') into its name.
void rg_QuBiaoQianMing(std::wstring& tag);

}  // namespace rg_Orvane_MingLingJi
