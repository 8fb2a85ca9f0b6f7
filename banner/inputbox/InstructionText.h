// The texts of the input box's instruction list: the marker of the user's
// own instructions, splitting a text into instructions, and the stored form
// of the own ones under "自定义" in the settings.
#pragma once

#include <string>

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

class rg_OrvanePeiZhiLei;

extern const wchar_t kOwnInstructionMarker[];  // "【自定义】"
extern const wchar_t kInstructionSeparatorRow[];  // "[-]"
extern const wchar_t kOwnInstructionsKey[];     // "自定义"

// Drops a bracketed word ("【...】") that begins within the first four code
// units, with everything before it; any other text comes back unchanged.
std::wstring RemoveInstructionMarker(const std::wstring& text);

// The instructions of a text: its pieces between CR and LF characters, each
// trimmed of code units below U+0021 and of U+3000, empty pieces dropped.
CTextArray SplitInstructionLines(const std::wstring& text);

// The stored form of the own instructions among the item texts: items 0 to
// ownCount - 1, markers removed, joined by "\r\n" wherever the text gathered
// so far is not empty. Empty when ownCount <= 0.
std::wstring JoinOwnInstructions(const CTextArray& itemTexts, int ownCount);

// Switches the store to `section` (it stays switched) and reads or writes
// the own instructions under "自定义"; a missing section or key reads empty.
std::wstring ReadOwnInstructions(rg_OrvanePeiZhiLei& store, const std::wstring& section);
void WriteOwnInstructions(rg_OrvanePeiZhiLei& store, const std::wstring& section, const std::wstring& text);

}  // namespace rg_Orvane_MingLingJi
