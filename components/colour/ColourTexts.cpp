/*
 * Converts between the chooser's texts and its numbers. For a paste, PastedComponentPieces yields
 * trimmed pieces that the caller hands to ReadDecimalNumber; ComponentCopyText builds the
 * bracketed form that the same path can read again.
 */
#include "components/colour/ColourTexts.h"

#include <limits>

#include "text/TextCommands.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

int32_t ReadDecimalNumber(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    // One more than the largest int32, so that -2147483648 can still be reached.
    constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        // Capping after each digit keeps the 64-bit value from overflowing however long the text
        // is; "99999999999" ends as 2147483647.
        if (value > kLimit) value = kLimit;
    }
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(value < kLimit ? value : kLimit - 1);
}

int32_t ExchangeRedAndBlue(int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    return static_cast<int32_t>(((bits & 0xFFu) << 16) | (bits & 0xFF00u) | ((bits >> 16) & 0xFFu));
}

namespace {

CTextArray CutAtCommas(const std::wstring& text) {
    CTextArray pieces;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(L',', start);
        std::wstring piece = text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
        rg_Orvane_MingLingJi::rg_ShanShouWeiKong(piece);
        // Empty pieces vanish, so "1,,2,3" still counts as three.
        if (!piece.empty()) pieces.push_back(piece);
        if (comma == std::wstring::npos) return pieces;
        start = comma + 1;
    }
}

}  // namespace

CTextArray PastedComponentPieces(const std::wstring& text) {
    int32_t position = 0;
    const std::wstring inner = rg_Orvane_MingLingJi::rg_QuZhongJianWenBen(text, L"(", L")", position);
    CTextArray pieces = CutAtCommas(inner);
    // Text without brackets, such as "255,0,0", leaves nothing between them and is cut as a whole
    // instead.
    if (pieces.empty()) pieces = CutAtCommas(text);
    return pieces;
}

std::wstring ComponentCopyText(const std::wstring& name, const std::wstring& first, const std::wstring& second,
                               const std::wstring& third) {
    return name + L" (" + first + L"," + second + L"," + third + L")";
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
