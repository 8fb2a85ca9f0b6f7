// The plain one-line form of a caption that may hold several lines and markup
// (the section label shows it once its window exists).
#pragma once

#include <string>

namespace rg_Orvane_MingLingJi {

// The first line that is not empty after trimming, tag removal and trimming
// again; empty when there is none. The caption is not changed.
std::wstring rg_QuBiaoQianChunWenBen(const std::wstring& caption);

}  // namespace rg_Orvane_MingLingJi
