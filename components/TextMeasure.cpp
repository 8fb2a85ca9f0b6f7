/*
 * Measures texts for the components and remembers the sizes. The cached width and height functions
 * share CachedSize, which looks up the font description and text hash and asks the control only on
 * a miss. The multi-line measure calls both for each line, and every real measurement passes
 * through the one replaceable function pointer. Cached sizes outlive a change of that pointer, so
 * a text already stored under a description keeps its old size.
 */
#include "components/TextMeasure.h"

#include <algorithm>

#include "components/TextHash.h"
#include "components/TextSizeCache.h"
#include "platform/win/FontTextExtent.h"

namespace rg_Orvane_MingLingJi {

namespace {

TextExtentFunction g_extent = nullptr;

// A miss stores both dimensions from one measurement, so asking for the width and then the height
// of the same text and description measures once.
int32_t CachedSize(const CWinControl& control, const std::wstring& text, const std::wstring& fontText,
                   TextSizeCache::Quantity quantity) {
    const int32_t index = rg_ZiTiChiCunHuanCun.FontIndex(fontText);
    const int64_t hash = rg_WenBenHaXi64(text);
    int32_t value = 0;
    if (rg_ZiTiChiCunHuanCun.Find(quantity, index, hash, value)) return value;
    const SIZE size = MeasureTextExtent(control, text);
    rg_ZiTiChiCunHuanCun.Store(index, hash, size.cx, size.cy);
    return quantity == TextSizeCache::Quantity::Width ? size.cx : size.cy;
}

}  // namespace

SIZE MeasureTextExtent(const CWinControl& control, const std::wstring& text) {
    return g_extent ? g_extent(control, text) : ControlTextExtent(control, text);
}

TextExtentFunction SetTextExtentFunction(TextExtentFunction function) {
    TextExtentFunction previous = g_extent;
    g_extent = function;
    return previous;
}

// "a\r\n\r\nb" gives "a", "" and "b". After a final CR LF `start` equals the size, so the loop
// ends without another piece; a lone CR or LF stays inside its piece.
CTextArray SplitLinesAtCrLf(const std::wstring& text) {
    CTextArray pieces;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return pieces;
}

int32_t rg_QuWenBenKuanDu(const CWinControl& control, const std::wstring& text, std::wstring& fontText) {
    if (fontText.empty()) fontText = kDefaultFontText;
    return CachedSize(control, text, fontText, TextSizeCache::Quantity::Width);
}

int32_t rg_QuWenBenGaoDu(const CWinControl& control, const std::wstring& text, const std::wstring& fontText) {
    return CachedSize(control, text, fontText, TextSizeCache::Quantity::Height);
}

int32_t rg_QuDuoHangWenBenChiCun(const CWinControl& control, std::wstring& fontText, CTextArray& lines,
                                 CIntArray& widths, CIntArray& heights, int32_t& totalHeight, int32_t lineGap,
                                 const std::wstring& text) {
    if (!text.empty()) lines = SplitLinesAtCrLf(text);
    // Gives an empty line a real height; its entry in `lines` stays empty, but the sample's width
    // counts in `widths` and in the greatest width.
    const std::wstring emptyLine(1, rg_HangGaoCeLiangWenBen[0]);
    totalHeight = 0;
    int32_t greatest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::wstring& line = lines[i].empty() ? emptyLine : lines[i];
        // The width comes first because it fills in an empty fontText; the height is then looked
        // up under the same description and finds the size just stored.
        const int32_t width = rg_QuWenBenKuanDu(control, line, fontText);
        const int32_t height = rg_QuWenBenGaoDu(control, line, fontText);
        widths.push_back(width);
        // Three lines of height 20 with a gap of 4 total 68, as no gap precedes the first.
        if (i > 0) totalHeight += lineGap;
        heights.push_back(height);
        totalHeight += height;
        greatest = std::max(greatest, width);
    }
    return greatest;
}

}  // namespace rg_Orvane_MingLingJi
