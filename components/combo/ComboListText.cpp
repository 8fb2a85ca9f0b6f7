/*
 * Turns list text into combo box items. ReadListText picks the form of the text: LF-only text
 * first goes through PairListText, and then ParseListLines cuts the lines and hands each one to
 * ReadListItem. The separator is passed by reference all the way, so a header line changes it for
 * the lines after it and for the caller as well. Number fields go through ReadListNumber, which
 * never fails but falls back to 0 or clamps.
 */
#include "components/combo/ComboListText.h"

#include <cwchar>

#include "text/TextCommands.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {
constexpr size_t kUsedFields = 5;
}

int32_t ReadListNumber(const std::wstring& field) {
    // Parsed as 64 bits so that the range tests below can see the excess: "3000000000" gives
    // 2147483647, " 12abc" gives 12.
    const long long value = std::wcstoll(field.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

CTextArray SplitListLines(const std::wstring& text) {
    CTextArray lines;
    // Without this return the loop would add one empty line, which ParseListLines would turn into
    // a blank item.
    if (text.empty()) return lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

CTextArray SplitListFields(const std::wstring& line, const std::wstring& separator) {
    CTextArray fields;
    // An empty separator would be found at every start without moving it on, so the loop below
    // would never end.
    if (separator.empty()) {
        fields.push_back(line);
        return fields;
    }
    size_t start = 0;
    for (;;) {
        const size_t end = line.find(separator, start);
        if (end == std::wstring::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + separator.size();
    }
}

rg_OrvaneXiangMu ReadListItem(const std::wstring& line, const std::wstring& separator, bool emptyPictureIsZero) {
    CTextArray fields = SplitListFields(line, separator);
    // Makes fields[0] to fields[4] valid to index, however few the line has.
    fields.resize(kUsedFields);
    rg_OrvaneXiangMu item;
    // The escape is replaced after the cut, so with separator "|" the line "A{124}B|5" gives the
    // text "A|B" and value 5; picture (unless emptyPictureIsZero) and spare become -1 and the
    // state 0.
    item.rg_WenBen = rg_Orvane_MingLingJi::rg_ZiWenBenTiHuan(fields[0], kVerticalBarEscape, L"|", 0, -1);
    item.rg_ShuZhi = ReadListNumber(fields[1]);
    item.rg_TuPianXuHao = fields[2].empty() && !emptyPictureIsZero ? -1 : ReadListNumber(fields[2]);
    item.rg_BeiYongZhi = fields[3].empty() ? -1 : ReadListNumber(fields[3]);
    item.rg_ZhuangTai = ReadListNumber(fields[4]);
    return item;
}

void ParseListLines(const std::wstring& text, std::wstring& separator, bool emptyPictureIsZero,
                    CObjectArray<rg_OrvaneXiangMu>& items) {
    items.Clear();
    const CTextArray lines = SplitListLines(text);
    const std::wstring marker = kListSeparatorMarker;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 && lines[0].compare(0, marker.size(), marker) == 0) {
            separator = rg_Orvane_MingLingJi::rg_ZiWenBenTiHuan(lines[0], marker, L"", 0, -1);
            continue;
        }
        items.Add(ReadListItem(lines[i], separator, emptyPictureIsZero));
    }
}

std::wstring PairListText(const std::wstring& text, const std::wstring& separator) {
    CTextArray pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::wstring paired;
    // "Red\n1\nBlue\n2" with separator "|" becomes "Red|1\r\nBlue|2".
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        if (i > 0) paired += L"\r\n";
        paired += pieces[i] + separator + pieces[i + 1];
    }
    return paired;
}

void ReadListText(const std::wstring& text, std::wstring& separator, bool emptyPictureIsZero,
                  CObjectArray<rg_OrvaneXiangMu>& items) {
    // A single "\r\n" anywhere rules out pairing, even when lone LFs occur too.
    if (text.find(L"\r\n") == std::wstring::npos && text.find(L'\n') != std::wstring::npos)
        ParseListLines(PairListText(text, separator), separator, emptyPictureIsZero, items);
    else
        ParseListLines(text, separator, emptyPictureIsZero, items);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
