// The address a combo box in URL mode opens for an item text.
#pragma once

#include <cstdint>
#include <string>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// Mode 1 puts "http://" in front of an address that has no scheme; mode 2
// also puts "www." in front of one without "www.". The item text is cut at
// blanks: two pieces give the second as the address, one piece that piece;
// any other count gives no address (empty). Only "http://" and "https://"
// (any letter case) count as a scheme already there, so a local name that
// merely starts with "http" ("httpd.exe") is not taken for an address.
std::wstring UrlModeAddress(const std::wstring& itemText, int32_t mode);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
