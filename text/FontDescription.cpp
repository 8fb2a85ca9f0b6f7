/*
 * Turns a one-line font text into the fields of the font class and back. Parsing cuts the text at
 * commas, trims the pieces, brings them to a fixed count and reads each by its position; writing
 * joins the same fields in the same order. Nothing is quoted, so a name must not hold a comma, or
 * the fields after it move by one place.
 */
#include "text/FontDescription.h"

#include <cwctype>

#include "base/Containers.h"
#include "text/TextCommands.h"

namespace rg_Orvane_MingLingJi {

namespace {

constexpr size_t kFieldCount = 7;

// Font fields are trimmed of code units 0 to 32 and U+3000; a no-break space
// is part of the field.
bool IsFieldBlank(wchar_t c) { return c <= 32 || c == 0x3000; }

std::wstring TrimField(const std::wstring& field) {
    size_t begin = 0;
    size_t end = field.size();
    while (begin < end && IsFieldBlank(field[begin])) ++begin;
    while (end > begin && IsFieldBlank(field[end - 1])) --end;
    return field.substr(begin, end - begin);
}

// Empty fields between commas are kept, since meaning depends on position: "A,,1" gives "A", ""
// and "1".
CTextArray SplitFields(const std::wstring& text) {
    CTextArray fields;
    if (text.empty()) return fields;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(L',', from);
        if (comma == std::wstring::npos) {
            // A text that ends in "," has no empty field after it.
            if (from < text.size()) fields.push_back(TrimField(text.substr(from)));
            break;
        }
        fields.push_back(TrimField(text.substr(from, comma - from)));
        from = comma + 1;
    }
    return fields;
}

// The leading signed decimal integer; 0 without leading digits. Values beyond
// 32 bits are held at the nearest limit.
int32_t LeadingInteger(const std::wstring& field) {
    size_t i = 0;
    while (i < field.size() && std::iswspace(field[i])) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == L'+' || field[i] == L'-')) {
        negative = field[i] == L'-';
        ++i;
    }
    int64_t value = 0;
    for (; i < field.size() && field[i] >= L'0' && field[i] <= L'9'; ++i) {
        value = value * 10 + (field[i] - L'0');
        // Holding the value here at each digit keeps the next multiplication inside 64 bits
        // however long the field is. The limit is one above INT32_MAX so that its negative is
        // exactly the lowest 32-bit value; the positive case is cut below.
        if (value > 0x80000000LL) value = 0x80000000LL;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    return static_cast<int32_t>(value);
}

bool EqualsIgnoringAsciiCase(const std::wstring& a, const wchar_t* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        wchar_t x = a[i];
        wchar_t y = b[i];
        if (x >= L'A' && x <= L'Z') x = static_cast<wchar_t>(x - L'A' + L'a');
        if (y >= L'A' && y <= L'Z') y = static_cast<wchar_t>(y - L'A' + L'a');
        if (x != y) return false;
    }
    // Both texts must end together, so "tru" does not match "true".
    return i == a.size() && b[i] == 0;
}

// Anything but the three accepted words is 0, including "2" and an empty field.
int32_t Flag(const std::wstring& field) {
    const std::wstring value = TrimField(field);
    return EqualsIgnoringAsciiCase(value, L"1") || EqualsIgnoringAsciiCase(value, L"true") ||
                   EqualsIgnoringAsciiCase(value, L"真")
               ? 1
               : 0;
}

}  // namespace

void rg_OrvaneZiTiLei1::rg_CongWenBenJieXi(const std::wstring& fontText) {
    CTextArray fields = SplitFields(fontText);
    // Makes indexes 0 to 6 valid for a text of any length; fields after the seventh are dropped.
    fields.resize(kFieldCount);
    rg_MingCheng = fields[0];
    rg_ChiCun = LeadingInteger(fields[1]);
    rg_JiaCu = Flag(fields[2]);
    rg_QingXie = Flag(fields[3]);
    rg_XiaHuaXian = Flag(fields[4]);
    rg_ShanChuXian = Flag(fields[5]);
    rg_JiaoDu = LeadingInteger(fields[6]);
}

std::wstring rg_OrvaneZiTiLei1::rg_QuZiTiWenBen() const {
    std::wstring text = rg_MingCheng;
    text += L", " + std::to_wstring(rg_ChiCun);
    // Flags are reduced to on or off, so 5 is written like 1. The words written must be ones Flag
    // accepts for a text to parse back to the same flags.
    for (int32_t flag : {rg_JiaCu, rg_QingXie, rg_XiaHuaXian, rg_ShanChuXian})
        text += L", " + rg_LuoJiZhuanWenBen(flag != 0);
    text += L", " + std::to_wstring(rg_JiaoDu);
    return text;
}

}  // namespace rg_Orvane_MingLingJi
