// A text in other letter case, letter by letter, as a user may type a path.
#pragma once

#include <cwctype>
#include <string>

namespace testsupport {

inline std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

inline std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

} // namespace testsupport
