// The entries of a folder that match a set of patterns.
#pragma once

#include <cstdint>
#include <string>

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

// Fills output (cleared first) with folder\name for every entry matching one
// of the "|"-separated patterns: files, or folders only with foldersOnly.
// Hidden and system entries never show; a name found by two patterns is
// listed once. Returns the number of paths.
int32_t rg_LieChuWenJian(const std::wstring& folder, const std::wstring& patterns, CTextArray& output,
                         bool foldersOnly);

}  // namespace rg_Orvane_MingLingJi
