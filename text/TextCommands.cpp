/*
 * Trims, cuts, sorts, joins and replaces wide text through free functions that keep no state
 * between calls; some rewrite their reference arguments, others return a new string. Sorting runs
 * in stages: a field is picked from each item, the field is turned into a number, and a list of
 * indices is ordered by those numbers before the items are moved. The marker cut hands the next
 * search position back through its argument, so a caller can walk along one text by repeating the
 * call.
 */
#include "text/TextCommands.h"

#include <cmath>

#include "base/Random.h"
#include "text/PathParts.h"

namespace rg_Orvane_MingLingJi {

namespace {

bool IsTrimBlank(wchar_t c) { return c <= 0x20 || c == 0x00A0 || c == 0x3000; }
// The sort's key fields keep a no-break space.
bool IsFieldBlank(wchar_t c) { return c <= 0x20 || c == 0x3000; }

// Only a to z are folded, so accented or other non-ASCII letters must match exactly in the marker
// searches.
wchar_t FoldAscii(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c; }

// Index of `needle` in `text` from `start`, ASCII letters folded; -1 when absent.
int32_t FindFolded(const std::wstring& text, const std::wstring& needle, int32_t start) {
    if (start < 0) start = 0;
    const size_t n = text.size();
    const size_t m = needle.size();
    if (static_cast<size_t>(start) > n || m > n) return -1;
    for (size_t i = static_cast<size_t>(start); i + m <= n; ++i) {
        size_t k = 0;
        while (k < m && FoldAscii(text[i + k]) == FoldAscii(needle[k])) ++k;
        if (k == m) return static_cast<int32_t>(i);
    }
    return -1;
}

// Each field is trimmed and replaces the previous one only if something is left, so trailing blank
// fields do not count: "a|12| " split at "|" gives "12". Without separators the item is returned
// untrimmed.
std::wstring SortKeyText(const std::wstring& item, const std::wstring& separators) {
    if (separators.empty()) return item;
    std::wstring last;
    size_t begin = 0;
    // The comparison includes the size itself, so a field after a final separator is still
    // visited, as an empty one; end + 1 then passes the size and ends the loop.
    while (begin <= item.size()) {
        size_t end = item.find_first_of(separators, begin);
        if (end == std::wstring::npos) end = item.size();
        size_t a = begin, b = end;
        while (a < b && IsFieldBlank(item[a])) ++a;
        while (b > a && IsFieldBlank(item[b - 1])) --b;
        if (b > a) last = item.substr(a, b - a);
        begin = end + 1;
    }
    return last;
}

}  // namespace

void rg_ShanShouWeiKong(std::wstring& text) {
    if (text.empty()) return;
    size_t i = 0;
    while (i < text.size() && IsTrimBlank(text[i])) ++i;
    size_t j = text.size();
    while (j > i && IsTrimBlank(text[j - 1])) --j;
    if (j <= i) {
        text.clear();
        return;
    }
    text = text.substr(i, j - i);
}

void rg_ShanKaiTouLiangZi(std::wstring& text, const std::wstring& prefix) {
    // compare clamps its range to the text, so a one-unit prefix matches only a text that is
    // exactly that unit, and a prefix longer than two units never matches.
    if (!prefix.empty() && text.compare(0, 2, prefix) != 0) return;
    if (text.size() >= 2)
        text.erase(0, 2);
    else
        text.clear();
}

std::wstring rg_WenBenShuZuQuChong(CTextArray& items, const std::wstring& joinSeparator,
                                   const std::wstring& keySeparator, int32_t* keptCount) {
    const bool joining = !joinSeparator.empty();
    std::wstring result;
    if (joining) result.reserve(items.size() * 7);
    CTextArray kept;
    CTextHashSet keys;
    bool first = true;
    for (const std::wstring& item : items) {
        std::wstring key = item;
        if (!keySeparator.empty()) {
            // The key is what stands before the first separator: with "=", the items "a=1" and
            // "a=2" share the key "a" and only "a=1" is kept. An item without the separator is its
            // own key.
            const size_t at = item.find(keySeparator);
            if (at != std::wstring::npos) key = item.substr(0, at);
        }
        if (!keys.insert(key).second) continue;
        if (joining) {
            // The flag is used instead of testing the result for emptiness, because a kept empty
            // item must still be followed by a separator: "" and "b" joined by "," give ",b".
            if (!first) result += joinSeparator;
            result += item;
        } else {
            kept.push_back(item);
        }
        first = false;
        if (keptCount) ++*keptCount;
    }
    // The replacement waits until the loop is over, since the loop holds references into items.
    if (!joining) items = std::move(kept);
    return result;
}

// Reads the text as the digits of a fraction, each place worth 256 or 65536 times less than the
// one before: "AB" gives 65/256 + 66/65536, about 0.2549. Earlier characters therefore weigh more,
// and an empty text gives 0.
double rg_WenBenZhuanPaiXuZhi(const std::wstring& text, bool byteWeights) {
    double sum = 0.0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned c = static_cast<uint16_t>(text[i]);
        const double w = (byteWeights || c < 256) ? 256.0 : 65536.0;
        sum += c / std::pow(w, static_cast<double>(i + 1));
    }
    return sum;
}

void rg_WenBenShuZuPaiXu(CTextArray& items, const std::wstring& keySeparatorChars) {
    const int n = static_cast<int>(items.size());
    if (n == 0) return;
    CDoubleArray keys(n);
    for (int i = 0; i < n; ++i) keys[i] = rg_WenBenZhuanPaiXuZhi(SortKeyText(items[i], keySeparatorChars), true);
    // Only the indices are shifted during the sort, so each text is moved just once at the end and
    // the keys stay where they were computed.
    CIntArray order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    // Shell sort with halving gaps, strict comparison, then reversed.
    for (int gap = n / 2; gap >= 1; gap /= 2) {
        for (int p = 0; p <= n - gap - 1; ++p) {
            const int taken = order[p + gap];
            int q = p + gap;
            // Each pass is an insertion sort over elements gap places apart; larger keys slide up
            // until the taken index fits.
            while (q - gap >= 0 && keys[order[q - gap]] > keys[taken]) {
                order[q] = order[q - gap];
                q -= gap;
            }
            order[q] = taken;
        }
    }
    // The passes leave the smallest key first, so the reversal brings the largest to the front. It
    // also turns equal keys round: two items with the same key keep order 0, 1 above and come out
    // as 1, 0.
    for (int i = 0; i < n / 2; ++i) std::swap(order[i], order[n - 1 - i]);
    CTextArray sorted;
    sorted.reserve(n);
    for (int i = 0; i < n; ++i) sorted.push_back(std::move(items[order[i]]));
    items = std::move(sorted);
}

std::wstring rg_HeBingWenBenShuZu(const CTextArray& items, std::wstring& separator, bool alwaysSeparate,
                                  bool namesWithoutExtension, bool trimItems, const CTextArray& separatorChoices,
                                  const std::wstring& prefix, const std::wstring& suffix) {
    std::wstring result;
    result.reserve(items.size() * 7);
    for (size_t i = 0; i < items.size(); ++i) {
        if (!separatorChoices.empty()) {
            // A choice is drawn for every item, the first included, although no separator is
            // written before that one.
            const int32_t pick = RandomBetween(0, static_cast<int32_t>(separatorChoices.size()) - 1);
            separator = separatorChoices[static_cast<size_t>(pick)];
        }
        std::wstring part = items[i];
        if (namesWithoutExtension) part = rg_QuWenJianZhuMing(part);
        if (trimItems) rg_ShanShouWeiKong(part);
        // Trimming and the name cut are done by now, so the test sees the final part. With no
        // prefix or suffix, "a", "" and "b" joined by "," give "a,,b" when alwaysSeparate is set
        // and "a,b" otherwise.
        if (alwaysSeparate ? i > 0 : (!result.empty() && !part.empty())) result += separator;
        result += prefix;
        result += part;
        result += suffix;
    }
    return result;
}

std::wstring rg_QuZhongJianWenBen(const std::wstring& source, const std::wstring& leftMarker,
                                  const std::wstring& rightMarker, int32_t& position, CIntArray* leftPositions) {
    int32_t left = 0;
    // With an empty left marker the cut starts at index 0 and the incoming position is not used.
    if (!leftMarker.empty()) left = FindFolded(source, leftMarker, position);
    int32_t right = -1;
    if (left >= 0) {
        const int32_t from = left + static_cast<int32_t>(leftMarker.size());
        right = rightMarker.empty() ? static_cast<int32_t>(source.size()) : FindFolded(source, rightMarker, from);
    }
    if (left < 0 || right < 0) {
        // A caller that loops has to stop at -2, because FindFolded treats a negative start as 0
        // and would begin again at the front.
        position = -2;
        return std::wstring();
    }
    if (leftPositions) leftPositions->push_back(left);
    // For "x[ab]y" with "[" and "]" from position 0, left is 1 and right is 4, so "ab" is returned
    // and position becomes 5.
    position = right + static_cast<int32_t>(rightMarker.size());
    const size_t begin = static_cast<size_t>(left) + leftMarker.size();
    return source.substr(begin, static_cast<size_t>(right) - begin);
}

std::wstring rg_ZiWenBenTiHuan(const std::wstring& source, const std::wstring& sought,
                               const std::wstring& replacement, int32_t start, int32_t count) {
    if (start < 0) start = 0;
    if (source.size() < sought.size() || static_cast<size_t>(start) >= source.size() || sought.empty() || count == 0)
        return source;
    std::wstring result;
    result.reserve(source.size());
    result.append(source, 0, static_cast<size_t>(start));
    size_t i = static_cast<size_t>(start);
    int32_t done = 0;
    while (i + sought.size() <= source.size()) {
        if (count > 0 && done >= count) break;
        // Matching is case-sensitive and matches do not overlap, since i jumps past each one:
        // replacing "aa" by "b" in "aaa" gives "ba".
        if (source.compare(i, sought.size(), sought) == 0) {
            result += replacement;
            i += sought.size();
            ++done;
        } else {
            result += source[i];
            ++i;
        }
    }
    result.append(source, i, std::wstring::npos);
    return result;
}

void rg_ZhiZhengShuShuZuChengYuanShu(CIntArray& values, int32_t count) {
    if (count <= 0) {
        values.clear();
        return;
    }
    const size_t wanted = static_cast<size_t>(count);
    if (wanted < values.size()) {
        values.resize(wanted);
    } else if (wanted > values.size()) {
        values.reserve(wanted);
        values.resize(wanted, 0);
    }
}

std::wstring rg_LuoJiZhuanWenBen(bool value) { return value ? L"1" : L"0"; }

std::wstring rg_ZhengShuBuLing(int32_t value, int32_t width) {
    int32_t digits = 1;
    if (value > 0) {
        digits = 0;
        for (int32_t v = value; v > 0; v /= 10) ++digits;
    }
    std::wstring result;
    // The test keeps a negative difference from being cast to a huge size. Value 7 at width 3
    // gives "007", while 1234 at width 3 stays "1234".
    if (width - digits > 0) result.assign(static_cast<size_t>(width - digits), L'0');
    result += std::to_wstring(value);
    return result;
}

}  // namespace rg_Orvane_MingLingJi
