// Percent-decoding of address parts (the web access class decodes the file
// name it takes from a download address).
#pragma once

#include <string>

namespace rg_Orvane_MingLingJi {

// Replaces the text by its decoded form: escapes become bytes, unescaped
// characters their UTF-8 bytes, and the whole byte run is read as UTF-8 up to
// the first zero byte. "+" stays "+"; malformed escapes stay as they are.
void rg_URLJieMa(std::wstring& text);

}  // namespace rg_Orvane_MingLingJi
