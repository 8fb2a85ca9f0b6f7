/*
 * Removes markup in up to two passes, blocks first and then single tags. Each pass searches a
 * lower-cased copy of the text, collects the stretches to drop as starts and lengths, and lets
 * Rebuild cut them out of the original, so the case of the remaining text survives. The second
 * pass works on the output of the first, including the replacements put in there.
 */
#include "text/TagFilter.h"

#include "base/Containers.h"
#include "text/Ranges.h"

namespace rg_Orvane_MingLingJi {

namespace {

bool IsListBlank(wchar_t c) { return c <= 32 || c == 0x3000; }

std::wstring TrimListItem(const std::wstring& item) {
    size_t begin = 0;
    size_t end = item.size();
    while (begin < end && IsListBlank(item[begin])) ++begin;
    while (end > begin && IsListBlank(item[end - 1])) --end;
    return item.substr(begin, end - begin);
}

CTextArray SplitList(const std::wstring& list) {
    CTextArray items;
    size_t from = 0;
    // The test includes the size so that the last item is read; from then becomes size + 1 and
    // ends the loop. Blank items are dropped, so "b, ,i" gives two.
    while (from <= list.size()) {
        size_t comma = list.find(L',', from);
        if (comma == std::wstring::npos) comma = list.size();
        std::wstring item = TrimListItem(list.substr(from, comma - from));
        if (!item.empty()) items.push_back(item);
        from = comma + 1;
    }
    return items;
}

// Changes characters one for one and never the length, which lets positions found in the copy be
// used in the original.
std::wstring AsciiLower(const std::wstring& text) {
    std::wstring lower = text;
    for (wchar_t& c : lower)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return lower;
}

// Sorting and merging first means that no start lies before copy and that neighbours share one
// replacement. In "a<b><i>c" the ranges (1, 3) and (4, 3) become (1, 6), and with "-" the result
// is "a-c". The caller's arrays are changed.
std::wstring Rebuild(const std::wstring& text, CIntArray& starts, CIntArray& lengths,
                     const std::wstring& replacement) {
    rg_GuiZhengQuJian(starts, lengths);
    std::wstring result;
    size_t copy = 0;
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t start = static_cast<size_t>(starts[i]);
        if (start > copy) result.append(text, copy, start - copy);
        result += replacement;
        copy = start + static_cast<size_t>(lengths[i]);
    }
    if (copy < text.size()) result.append(text, copy, std::wstring::npos);
    return result;
}

void BlockPass(std::wstring& text, const CTextArray& blockItems, const std::wstring& replacement) {
    const std::wstring lower = AsciiLower(text);
    CIntArray starts;
    CIntArray lengths;
    for (const std::wstring& item : blockItems) {
        // Left without ">" so that an opening tag with attributes matches too.
        const std::wstring opening = L"<" + item;
        const std::wstring closing = L"</" + item + L">";
        size_t position = 0;
        for (;;) {
            const size_t open = lower.find(opening, position);
            if (open == std::wstring::npos) break;
            const size_t close = lower.find(closing, open + opening.size());
            // With no closing tag from here on, a later opening of this item cannot have one
            // either.
            if (close == std::wstring::npos) break;
            const size_t end = close + closing.size();
            starts.push_back(static_cast<int32_t>(open));
            lengths.push_back(static_cast<int32_t>(end - open));
            // Ranges of one item do not overlap, but those of different items can, as when one
            // block holds another; Rebuild merges them.
            position = end;
        }
    }
    text = Rebuild(text, starts, lengths, replacement);
}

// A remove list decides alone and the keep list is then ignored; with neither, every tag goes. The
// list's text is tested, not its set, so a remove list of "," removes nothing.
bool ShouldRemove(const std::wstring& name, const std::wstring& removeList, const CTextSet& removeSet,
                  const CTextSet& keepSet) {
    if (!removeList.empty()) return removeSet.count(name) != 0;
    if (!keepSet.empty()) return keepSet.count(name) == 0;
    return true;
}

void TagPass(std::wstring& text, const std::wstring& removeList, const CTextSet& removeSet,
             const CTextSet& keepSet, const std::wstring& replacement) {
    const std::wstring lower = AsciiLower(text);
    const size_t none = std::wstring::npos;
    CIntArray starts;
    CIntArray lengths;
    size_t position = 0;
    for (;;) {
        const size_t open = lower.find(L'<', position);
        if (open == none) break;
        // A tag runs over inner "<" ... ">" pairs up to the first ">" that no
        // later "<" precedes; with no such ">" it ends after its first ">".
        size_t current = open;
        size_t firstEnd = none;
        size_t searchFrom = open + 1;
        size_t end = none;
        // In "<a <b> c>" the first ">" is at 5, but the last "<" before it is at 3, not 0, so the
        // search goes on. The next ">" at 8 again has 3 as its last "<", and the tag ends at 9.
        // Without that final ">" it would end at 6.
        for (;;) {
            const size_t close = lower.find(L'>', searchFrom);
            if (close == none) {
                end = firstEnd;
                break;
            }
            const size_t last = lower.rfind(L'<', close);
            if (last == current) {
                end = close + 1;
                break;
            }
            current = last;
            if (firstEnd == none) firstEnd = close + 1;
            searchFrom = close + 1;
        }
        // No ">" follows at all, so the rest of the text stays as it is.
        if (end == none) break;
        std::wstring name = lower.substr(open, end - open);
        rg_QuBiaoQianMing(name);
        if (ShouldRemove(name, removeList, removeSet, keepSet)) {
            starts.push_back(static_cast<int32_t>(open));
            lengths.push_back(static_cast<int32_t>(end - open));
        }
        // Continues after the whole tag even when it is kept, so tags nested inside it are not
        // judged on their own.
        position = end;
    }
    text = Rebuild(text, starts, lengths, replacement);
}

}  // namespace

void rg_QuBiaoQianMing(std::wstring& tag) {
    std::wstring cleaned;
    cleaned.reserve(tag.size());
    for (wchar_t c : tag) {
        // Dropping slashes gives opening, closing and self-closing tags one name: "</b>" becomes
        // "b" and "<br />" becomes "br".
        if (c == L'/') continue;
        cleaned += (c == L'\r' || c == L'\n') ? L' ' : c;
    }
    const size_t open = cleaned.find(L'<');
    std::wstring rest = open == std::wstring::npos ? cleaned : cleaned.substr(open + 1);
    // A space ends the name before ">" is considered, which cuts off attributes. With neither, end
    // is npos and the whole rest is the name.
    size_t end = rest.find(L' ');
    if (end == std::wstring::npos) end = rest.find(L'>');
    tag = rest.substr(0, end);
}

void rg_GuoLvBiaoQian(std::wstring& text, const std::wstring& removeList, const std::wstring& keepList,
                      const std::wstring& blockList, const std::wstring& replacement) {
    const CTextArray removeItems = SplitList(removeList);
    const CTextArray keepItems = SplitList(keepList);
    const CTextSet removeSet(removeItems.begin(), removeItems.end());
    const CTextSet keepSet(keepItems.begin(), keepItems.end());
    // Going first lets a block vanish with its content; after the tag pass its opening and closing
    // tags might be gone and the content would stay.
    if (!blockList.empty()) BlockPass(text, SplitList(blockList), replacement);
    if (removeList != L"-1") TagPass(text, removeList, removeSet, keepSet, replacement);
}

}  // namespace rg_Orvane_MingLingJi
