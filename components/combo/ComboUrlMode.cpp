/*
 * Derives the address to open from an item's text: BlankPieces cuts the text, the last of one or
 * two pieces is taken, and missing parts are put in front. An empty result means there is nothing
 * to open.
 */
#include "components/combo/ComboUrlMode.h"

#include "base/Containers.h"
#include "text/TextCommands.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

std::wstring AsciiLower(std::wstring text) {
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

bool StartsWith(const std::wstring& text, const wchar_t* prefix) { return text.rfind(prefix, 0) == 0; }

CTextArray BlankPieces(const std::wstring& text) {
    CTextArray pieces;
    size_t start = 0;
    for (;;) {
        // Tab and the ideographic space U+3000 cut as well. Runs of blanks leave empty pieces,
        // which are dropped and so do not affect the count.
        const size_t end = text.find_first_of(L" \t\u3000", start);
        std::wstring piece = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        rg_Orvane_MingLingJi::rg_ShanShouWeiKong(piece);
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::wstring::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

std::wstring UrlModeAddress(const std::wstring& itemText, int32_t mode) {
    const CTextArray pieces = BlankPieces(itemText);
    if (pieces.size() != 1 && pieces.size() != 2) return std::wstring();
    std::wstring address = pieces.back();
    // The lower-case copy serves only the tests; the address returned keeps its own letter case.
    const std::wstring lower = AsciiLower(address);
    if (StartsWith(lower, L"http://") || StartsWith(lower, L"https://")) return address;
    if (mode == 2 && lower.find(L"www.") == std::wstring::npos) address = L"www." + address;
    return L"http://" + address;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
