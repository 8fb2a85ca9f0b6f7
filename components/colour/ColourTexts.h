// The colour chooser's texts without a window: numbers typed into its boxes,
// the web-order number of a colour, and the pieces of pasted component texts
// such as "RGB (255, 0, 0)".
#pragma once

#include <cstdint>
#include <string>

#include "base/Containers.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// A decimal integer: leading blanks and one sign are taken, reading stops at
// the first other character, and 0 comes back when there is no digit. A
// number beyond the int32 range stops at its end.
int32_t ReadDecimalNumber(const std::wstring& text);

// The lowest and third bytes exchanged and the top byte dropped: 0xRRGGBB
// to 0x00BBGGRR and back.
int32_t ExchangeRedAndBlue(int32_t value);

// The pieces of a pasted component text: those between the first "(" and
// the ")" after it, else those of the whole text; cut at ",", each trimmed,
// empty ones dropped.
CTextArray PastedComponentPieces(const std::wstring& text);

// name + " (" + the three texts joined by "," + ")".
std::wstring ComponentCopyText(const std::wstring& name, const std::wstring& first, const std::wstring& second,
                               const std::wstring& third);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
