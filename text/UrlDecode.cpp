/*
 * Decodes percent escapes by first building one run of UTF-8 bytes and then converting the whole
 * run to UTF-16. The detour is needed because one character may be spread over several escapes,
 * such as %E4%B8%AD for U+4E2D. Characters that are not escaped are encoded into the same run, so
 * both kinds can be mixed freely.
 */
#include "text/UrlDecode.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace rg_Orvane_MingLingJi {

namespace {

int HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

// The size of the code point picks one to four bytes, the first carrying the top bits and the rest
// six bits each: 0x4E2D becomes E4 B8 AD.
void AppendUtf8(std::string& bytes, unsigned codePoint) {
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        bytes += static_cast<char>(0xC0 | (codePoint >> 6));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        bytes += static_cast<char>(0xE0 | (codePoint >> 12));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (codePoint >> 18));
        bytes += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

void rg_URLJieMa(std::wstring& text) {
    // Decoded bytes go straight into the run: no placeholder that a real
    // escape sequence could imitate.
    std::string bytes;
    bytes.reserve(text.size());
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const wchar_t c = text[i];
        // Both digits must exist inside the text, so "100%" and "%4" at the end fall through to
        // the plain branch.
        if (c == L'%' && i + 2 < n && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            bytes += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (IsHighSurrogate(c) && i + 1 < n && IsLowSurrogate(text[i + 1])) {
            // Each half supplies ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendUtf8(bytes, 0x10000u + ((static_cast<unsigned>(c) - 0xD800u) << 10) +
                                  (static_cast<unsigned>(text[i + 1]) - 0xDC00u));
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            // A lone half of a pair has no character; the converter would
            // have made it the replacement character.
            AppendUtf8(bytes, 0xFFFD);
        } else {
            AppendUtf8(bytes, c);
        }
    }
    const size_t zero = bytes.find('\0');
    if (zero != std::string::npos) bytes.resize(zero);
    // MultiByteToWideChar fails on a length of 0, so an empty run is settled here.
    if (bytes.empty()) {
        text.clear();
        return;
    }
    // The first call only measures. As the byte count is passed explicitly, no terminator is
    // counted and the string gets exactly the decoded length.
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring decoded(length > 0 ? length : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), decoded.data(), length);
    text = decoded;
}

}  // namespace rg_Orvane_MingLingJi
