// Uncached text widths (estimated for very long texts), shortening a text to
// a width with "..", and the rough height of a text wrapped at a width.
#pragma once

#include <cstdint>
#include <string>

class CWinControl;

namespace rg_Orvane_MingLingJi {

class rg_OrvaneWeiZhiLei;

// Texts longer than this many UTF-16 code units are estimated, not measured.
inline constexpr size_t kLongestMeasuredText = 5000;

// The control's text extent width of `text`; for a longer text than
// kLongestMeasuredText, (fontSize * c) * k + (k * 3.5) * c with c the
// text's byte count in the system code page and k = 0.6 * the DPI factor.
int32_t rg_GuJiWenBenKuanDu(const CWinControl& control, const std::wstring& text, int32_t fontSize);
// Shortens `text` until it and ".." fit in `roomWidth` and appends "..";
// true when it did. A room narrower than ".." empties the text (false).
// `dotsWidth` 0 measures "..".
bool rg_WenBenShiYingKuanDu(const CWinControl& control, std::wstring& text, int32_t roomWidth, int32_t dotsWidth,
                            int32_t fontSize);
// Rows of each CR LF line at wrapWidth / character width bytes a row, times
// the line height; both from the tenth and eleventh integers of `metrics`,
// or 6 and 12 when it is omitted (each also where its value is not positive).
int32_t rg_GuSuanWenBenGaoDu(const std::wstring& text, int32_t wrapWidth, const rg_OrvaneWeiZhiLei* metrics = nullptr);

// Bytes of the text in the system code page, without terminator.
int64_t SystemCodePageByteCount(const std::wstring& text);

}  // namespace rg_Orvane_MingLingJi
