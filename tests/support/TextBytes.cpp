/*
 * Converts between UTF-16 text and code page bytes by calling the system converter twice, first
 * for the size and then to fill a buffer of that size; the UTF-8 pair just passes CP_UTF8.
 */
#include "tests/support/TextBytes.h"

namespace testsupport {

std::string InCodePage(std::wstring_view text, UINT codePage) {
    if (text.empty()) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    // The explicit length means the view needs no terminator and none is counted. The converter
    // rejects a length of 0, hence the early return for empty text.
    const int size = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring FromCodePage(std::string_view bytes, UINT codePage) {
    if (bytes.empty()) {
        return {};
    }
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    std::wstring text(static_cast<size_t>(size > 0 ? size : 0), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), length, text.data(), size);
    return text;
}

std::string Utf8(std::wstring_view text) { return InCodePage(text, CP_UTF8); }

std::wstring FromUtf8(std::string_view bytes) { return FromCodePage(bytes, CP_UTF8); }

} // namespace testsupport
