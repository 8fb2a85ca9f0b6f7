#include "services/files/PatternPieces.h"

namespace rg_Orvane_MingLingJi {
namespace {

bool IsBlank(wchar_t c) { return c <= L' ' || c == L'\x3000'; }

}  // namespace

CTextArray SplitTrimmedPieces(const std::wstring& text, wchar_t separator) {
    CTextArray pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::wstring::npos) end = text.size();
        size_t first = start, last = end;
        while (first < last && IsBlank(text[first])) ++first;
        while (last > first && IsBlank(text[last - 1])) --last;
        if (last > first) pieces.push_back(text.substr(first, last - first));
        start = end + 1;
    }
    return pieces;
}

}  // namespace rg_Orvane_MingLingJi
