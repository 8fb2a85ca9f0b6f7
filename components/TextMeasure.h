// Text measuring of the owner-drawn components: cached width and height per
// font description and text, the multi-line measure, and the seam through
// which all of it reaches the control's text extent.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "base/Containers.h"

class CWinControl;

namespace rg_Orvane_MingLingJi {

// The line-height sample of every component. Its first ideograph also stands
// in for an empty line in the multi-line measure.
inline constexpr wchar_t rg_HangGaoCeLiangWenBen[] = L"国aA高";
inline constexpr wchar_t kDefaultFontText[] = L"微软雅黑, 11, 0, 0, 0, 0, 0";

// Width of `text` in `control`'s current font, cached under `fontText` and
// the text's hash. An empty fontText is first replaced in the caller's
// variable by the default description. The description is only a key: a
// caller keeps it equal to the font it set on the control.
int32_t rg_QuWenBenKuanDu(const CWinControl& control, const std::wstring& text, std::wstring& fontText);
// Height, cached alike; an empty description stays empty and is a key of
// its own here.
int32_t rg_QuWenBenGaoDu(const CWinControl& control, const std::wstring& text, const std::wstring& fontText);
// Measures each line (`lines` refilled from `text` split at CR LF unless
// `text` is empty); appends each line's width and height to `widths` and
// `heights`; `totalHeight` gets the heights plus `lineGap` between lines.
// Returns the greatest width, 0 for no lines.
int32_t rg_QuDuoHangWenBenChiCun(const CWinControl& control, std::wstring& fontText, CTextArray& lines,
                                 CIntArray& widths, CIntArray& heights, int32_t& totalHeight, int32_t lineGap,
                                 const std::wstring& text);

// The control's text extent, through the installed function (the real one
// unless a test installed its own).
SIZE MeasureTextExtent(const CWinControl& control, const std::wstring& text);

// A test's own text extent; null restores the control's real one. Returns
// the function it replaced.
using TextExtentFunction = SIZE (*)(const CWinControl& control, const std::wstring& text);
TextExtentFunction SetTextExtentFunction(TextExtentFunction function);

// Splits at CR LF, keeping empty pieces; a CR LF at the very end adds no
// empty last piece. An empty text gives no pieces.
CTextArray SplitLinesAtCrLf(const std::wstring& text);

}  // namespace rg_Orvane_MingLingJi
