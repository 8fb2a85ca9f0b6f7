/*
 * Fits text into a pixel width by cutting its end and adding two dots, and estimates the height of
 * wrapped text. Fitting measures each trial prefix through rg_GuJiWenBenKuanDu, which asks the
 * control up to a length limit and beyond it calculates from the byte count in the system code
 * page. The height estimate rests on that byte count too and measures nothing.
 */
#include "components/TextFit.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "components/TextMeasure.h"
#include "platform/system/Seams.h"
#include "services/window/PositionRecord.h"

namespace rg_Orvane_MingLingJi {

namespace {

constexpr wchar_t kDots[] = L"..";
constexpr int32_t kDefaultCharacterWidth = 6;
constexpr int32_t kDefaultLineHeight = 12;

std::wstring Left(const std::wstring& text, size_t count) { return text.substr(0, count); }

// Clamps first, because casting an out-of-range double is undefined; the negated tests also send
// NaN to the minimum.
int32_t TruncateToInt32(double value) {
    if (!(value > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (!(value < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace

int64_t SystemCodePageByteCount(const std::wstring& text) {
    int64_t total = 0;
    // WideCharToMultiByte counts in int; very long texts go in pieces that
    // never split a surrogate pair.
    constexpr size_t kPiece = 1 << 24;
    for (size_t start = 0; start < text.size();) {
        size_t count = std::min(kPiece, text.size() - start);
        // The count drops only when text follows, so it was kPiece and stays above zero: the loop
        // always advances.
        if (start + count < text.size() && IS_HIGH_SURROGATE(text[start + count - 1])) --count;
        total += WideCharToMultiByte(CP_ACP, 0, text.data() + start, static_cast<int>(count), nullptr, 0, nullptr,
                                     nullptr);
        start += count;
    }
    return total;
}

int32_t rg_GuJiWenBenKuanDu(const CWinControl& control, const std::wstring& text, int32_t fontSize) {
    if (text.size() <= kLongestMeasuredText) return MeasureTextExtent(control, text).cx;
    // The factor rg_DPISuoFang multiplies by.
    const double k = 0.6 * ProcessDpiScale();
    const double bytes = static_cast<double>(SystemCodePageByteCount(text));
    // At a DPI scale of 1 and font size 9, each byte adds 0.6 * (9 + 3.5) = 7.5 pixels.
    return TruncateToInt32((fontSize * bytes) * k + (k * 3.5) * bytes);
}

// True means `text` was cut and now ends in dots. False covers both a text left as it was and one
// cleared because the room is narrower than the dots. A `dotsWidth` of 0 has the dots measured
// here.
bool rg_WenBenShiYingKuanDu(const CWinControl& control, std::wstring& text, int32_t roomWidth, int32_t dotsWidth,
                            int32_t fontSize) {
    auto width = [&](const std::wstring& t) { return rg_GuJiWenBenKuanDu(control, t, fontSize); };
    const int32_t whole = width(text);
    if (dotsWidth == 0) dotsWidth = MeasureTextExtent(control, kDots).cx;
    if (whole <= roomWidth) return false;
    const int64_t room = static_cast<int64_t>(roomWidth) - dotsWidth;
    if (room < 0) {
        text.clear();
        return false;
    }
    if (whole <= room) return false;

    // Halving while the half is still too wide.
    std::wstring half;
    // On leaving by the break, `text` is still too wide and `half` is narrower than the room, so
    // the cut lies between them.
    for (;;) {
        half = Left(text, text.size() / 2);
        const int32_t f = width(half);
        if (f > room) {
            text = half;
            continue;
        }
        if (f == room) {
            text = half + kDots;
            return true;
        }
        break;
    }

    // Growing candidates of 2/3, 3/4, 4/5 ... of the too-wide text until one
    // reaches the room.
    const size_t length = text.size();
    std::wstring candidate;
    bool measured = false;
    for (size_t k = 2;; ++k) {
        // Integer division makes the steps uneven: length 10 gives 6, 6, 8, 5, 6, 7, 8, 9, then 0
        // ends the loop. Below length 3 there is no candidate and `half` is used.
        const size_t m = (length / (k + 1)) * k;
        if (m == 0) break;
        candidate = Left(text, m);
        measured = true;
        if (width(candidate) >= room) break;
    }
    text = measured ? candidate : half;

    // The last candidate may overshoot the room, so units come off its end one by one.
    size_t keep = text.size();
    while (keep > 0 && width(Left(text, keep)) > room) --keep;
    text = Left(text, keep) + kDots;
    return true;
}

int32_t rg_GuSuanWenBenGaoDu(const std::wstring& text, int32_t wrapWidth, const rg_OrvaneWeiZhiLei* metrics) {
    int32_t characterWidth = kDefaultCharacterWidth;
    int32_t lineHeight = kDefaultLineHeight;
    if (!IsOmitted(metrics)) {
        characterWidth = metrics->rg_ZhengShu10;
        lineHeight = metrics->rg_ZhengShu11;
    }
    // A record's character width of 0 would divide by zero, a line height of
    // 0 would give no height: such a value counts as not given.
    if (characterWidth <= 0) characterWidth = kDefaultCharacterWidth;
    if (lineHeight <= 0) lineHeight = kDefaultLineHeight;
    // A wrap narrower than one character still holds one byte a row.
    const int32_t capacity = std::max<int32_t>(1, wrapWidth / characterWidth);

    CTextArray lines = SplitLinesAtCrLf(text);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, L"\r\n") == 0) lines.push_back(L"\r\n");
    int64_t rows = 0;
    for (const std::wstring& line : lines) {
        // The added byte gives an empty line one row, and a line that exactly fills its row a
        // second: at capacity 10, 10 bytes take 2 rows and 25 take 3.
        const double x = static_cast<double>(SystemCodePageByteCount(line) + 1) / capacity;
        rows += x == 0 ? 1 : static_cast<int64_t>(std::ceil(x));
    }
    return TruncateToInt32(static_cast<double>(rows) * lineHeight);
}

}  // namespace rg_Orvane_MingLingJi
