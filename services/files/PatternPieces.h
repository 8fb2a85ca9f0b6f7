// Splitting a "|"-separated list (patterns, dialog filters) into its pieces.
#pragma once

#include <string>

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

// The pieces between separators, each trimmed of code units up to U+0020
// and of U+3000 (not U+00A0); empty pieces are dropped.
CTextArray SplitTrimmedPieces(const std::wstring& text, wchar_t separator);

}  // namespace rg_Orvane_MingLingJi
