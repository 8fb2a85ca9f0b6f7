// The list text that fills a combo box at once: one item a line, its fields
// cut at the component's field separator, an optional first line that sets
// the separator, and the LF-only form of name and value lines in pairs.
#pragma once

#include <cstdint>
#include <string>

#include "base/Containers.h"
#include "components/combo/ComboItem.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// A first line starting with this sets the separator to the rest of the line.
inline constexpr wchar_t kListSeparatorMarker[] = L"{参数分隔符}";
inline constexpr wchar_t kDefaultListSeparator[] = L"|";
// Stands for a vertical bar in an item text, whatever the separator is.
inline constexpr wchar_t kVerticalBarEscape[] = L"{124}";

// A number field as the C library reads a wide decimal integer: leading
// white space, an optional sign, digits up to the first other character; no
// digits give 0; values beyond the 32-bit range are clamped to it.
int32_t ReadListNumber(const std::wstring& field);

// The text cut at every "\r\n", empty lines kept, so a text ending in one has
// an empty last line; an empty text has none.
CTextArray SplitListLines(const std::wstring& text);

// The line cut at each occurrence of the whole separator, empty fields kept;
// an empty separator leaves the line whole.
CTextArray SplitListFields(const std::wstring& line, const std::wstring& separator);

// One item line: five fields used, missing ones empty, further ones ignored.
// An empty picture field means picture 0 when `emptyPictureIsZero`, else -1.
rg_OrvaneXiangMu ReadListItem(const std::wstring& line, const std::wstring& separator, bool emptyPictureIsZero);

// A "\r\n" list text: `items` is refilled; a header on the first line
// changes `separator`, which otherwise stays as it was.
void ParseListLines(const std::wstring& text, std::wstring& separator, bool emptyPictureIsZero,
                    CObjectArray<rg_OrvaneXiangMu>& items);

// The LF-only form: cut at every CR and every LF, pieces taken in pairs as
// first + separator + second, the lines joined by "\r\n"; an odd last piece
// is dropped.
std::wstring PairListText(const std::wstring& text, const std::wstring& separator);

// Any list text: "\r\n" lines as they are, else LF pairs, else one line.
void ReadListText(const std::wstring& text, std::wstring& separator, bool emptyPictureIsZero,
                  CObjectArray<rg_OrvaneXiangMu>& items);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
