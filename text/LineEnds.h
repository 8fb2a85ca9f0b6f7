// Line-end normalising.
#pragma once

#include <string>

namespace rg_Orvane_MingLingJi {

// Replaces every CR not followed by LF and every LF not preceded by CR with
// `lineEnd`; CR LF pairs stay. Matches are found in the text as it was, so
// CR CR LF gives lineEnd CR LF and LF CR gives lineEnd twice.
void rg_GuiFanHuanHangFu(std::wstring& text, const std::wstring& lineEnd);

}  // namespace rg_Orvane_MingLingJi
