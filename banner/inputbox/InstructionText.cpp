#include "banner/inputbox/InstructionText.h"

#include "services/settings/SettingsAccess.h"

namespace rg_Orvane_MingLingJi {

const wchar_t kOwnInstructionMarker[] = L"【自定义】";
const wchar_t kInstructionSeparatorRow[] = L"[-]";
const wchar_t kOwnInstructionsKey[] = L"自定义";

namespace {

constexpr size_t kLatestMarkerStart = 3;

bool IsInstructionBlank(wchar_t c) { return c < 0x21 || c == 0x3000; }

}  // namespace

// "a【b】c" gives "c", as the bracket opens at index 1; "abcd【b】c" opens at index 4, past the limit,
// and stays whole. An unclosed bracket also leaves the text alone.
std::wstring RemoveInstructionMarker(const std::wstring& text) {
    const size_t open = text.find(L'【');
    if (open == std::wstring::npos || open > kLatestMarkerStart) return text;
    const size_t close = text.find(L'】', open);
    if (close == std::wstring::npos) return text;
    return text.substr(close + 1);
}

CTextArray SplitInstructionLines(const std::wstring& text) {
    CTextArray lines;
    size_t start = 0;
    // Ends because the last piece sets start to size + 1. The empty piece between CR and LF is
    // dropped below.
    while (start <= text.size()) {
        size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        size_t first = start;
        size_t last = end;
        while (first < last && IsInstructionBlank(text[first])) ++first;
        while (last > first && IsInstructionBlank(text[last - 1])) --last;
        if (last > first) lines.push_back(text.substr(first, last - first));
        start = end + 1;
    }
    return lines;
}

std::wstring JoinOwnInstructions(const CTextArray& itemTexts, int ownCount) {
    std::wstring joined;
    for (int i = 0; i < ownCount && i < static_cast<int>(itemTexts.size()); ++i) {
        if (!joined.empty()) joined += L"\r\n";
        joined += RemoveInstructionMarker(itemTexts[static_cast<size_t>(i)]);
    }
    return joined;
}

std::wstring ReadOwnInstructions(rg_OrvanePeiZhiLei& store, const std::wstring& section) {
    store.rg_DangQianJie = section;
    return store.rg_DuWenBen(kOwnInstructionsKey, std::wstring());
}

void WriteOwnInstructions(rg_OrvanePeiZhiLei& store, const std::wstring& section, const std::wstring& text) {
    store.rg_DangQianJie = section;
    store.rg_XieWenBen(kOwnInstructionsKey, text);
}

}  // namespace rg_Orvane_MingLingJi
