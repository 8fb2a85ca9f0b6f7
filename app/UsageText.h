// The usage text that the banner's help link shows.
#pragma once

#include <string>

// The maker's web host named in the usage text's first paragraph.
inline constexpr wchar_t kMakerWebHost[] = L"www.orvane.com";

// Seven paragraphs joined by "\r\n\r\n", no line end after the last.
std::wstring BuildUsageText();
