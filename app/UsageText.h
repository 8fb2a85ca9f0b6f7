// The usage text that the banner's help link shows.
#pragma once

#include <string>

#include "banner/web/MakerSettings.h"

// The maker's web host named in the usage text's first paragraph.
inline constexpr const wchar_t* kMakerWebHost = rg_Orvane_GongNengChuangKou::kMakerSiteHost;

// Seven paragraphs joined by "\r\n\r\n", no line end after the last.
std::wstring BuildUsageText();
