#include "components/combo/ComboDateTime.h"

#include <windows.h>

#include <vector>

#include "text/TextCommands.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

constexpr int kFieldKinds = 6;

// Offsets into the text as it was when split; they no longer hold once a replacement changes the
// text's length.
struct Field {
    size_t start = 0;
    size_t end = 0;  // one past the last character
};

bool IsFieldSeparator(wchar_t c) { return c == L'/' || c == L'-' || c == L' ' || c == L':'; }

// "2024-05-17" gives 0 to 4, 5 to 7 and 8 to 10. Two separators in a row, or one at the end, give
// an empty field, so later fields keep their position and kind.
std::vector<Field> FieldsOf(const std::wstring& text) {
    std::vector<Field> fields;
    Field field;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsFieldSeparator(text[i])) continue;
        field.end = i;
        fields.push_back(field);
        field.start = i + 1;
    }
    if (fields.empty()) return fields;  // no separator: no fields at all
    field.end = text.size();
    fields.push_back(field);
    return fields;
}

// The field holding the caret: from its first character up to and including
// the place just before the separator that ends it.
int FieldAt(const std::vector<Field>& fields, int32_t caret) {
    // In "2024-05" caret 4 still belongs to the year and caret 5 to the month. A caret past the
    // end of the text finds no field.
    if (caret < 0) caret = 0;
    for (size_t k = 0; k < fields.size(); ++k)
        if (static_cast<size_t>(caret) >= fields[k].start && static_cast<size_t>(caret) <= fields[k].end)
            return static_cast<int>(k);
    return -1;
}

// Both bounds are inclusive; width is the padded length and also the number of digits after which
// typing starts over.
struct Range {
    int32_t low;
    int32_t high;
    int32_t width;
};

Range RangeOf(int kind, int32_t currentYear) {
    switch (kind) {
        case 0: return {1990, currentYear, 4};
        case 1: return {1, 12, 2};
        case 2: return {1, 31, 2};
        case 3: return {0, 23, 2};
        default: return {0, 59, 2};
    }
}

int32_t FieldValue(const std::wstring& text, const Field& field) {
    int64_t value = 0;
    for (size_t i = field.start; i < field.end && i < text.size(); ++i) {
        if (text[i] < L'0' || text[i] > L'9') break;
        value = value * 10 + (text[i] - L'0');
        // Stopping here keeps the value at 999999999 or less, so the cast to int32_t loses
        // nothing.
        if (value > 99999999) break;
    }
    return static_cast<int32_t>(value);
}

void SelectField(DateTimeEntry& entry, const Field& field) {
    entry.selectionStart = static_cast<int32_t>(field.start);
    entry.selectionEnd = static_cast<int32_t>(field.end);
}

void ReplaceField(DateTimeEntry& entry, const Field& field, int32_t value, int32_t width) {
    const std::wstring padded = rg_Orvane_MingLingJi::rg_ZhengShuBuLing(value, width);
    entry.text.replace(field.start, field.end - field.start, padded);
    SelectField(entry, Field{field.start, field.start + padded.size()});
}

}  // namespace

int32_t DateTimeInputStep(DateTimeEntry& entry, int32_t key, int32_t currentYear) {
    const int32_t result = key == kDateTimeSelectField ? 0 : 1;
    const std::vector<Field> fields = FieldsOf(entry.text);
    const int k = FieldAt(fields, entry.selectionStart);
    if (k < 0 || k >= kFieldKinds) return result;
    const Field& field = fields[k];
    const Range range = RangeOf(k, currentYear);

    if (key == kDateTimeSelectField) {
        SelectField(entry, field);
        entry.digitCount = 0;
    } else if (key == VK_UP || key == VK_DOWN) {
        int32_t value = FieldValue(entry.text, field) + (key == VK_UP ? 1 : -1);
        if (value > range.high) value = range.low;
        if (value < range.low) value = range.high;
        ReplaceField(entry, field, value, range.width);
        entry.digitCount = 0;
    } else if (key == VK_LEFT || key == VK_RIGHT) {
        const int next = key == VK_LEFT ? k - 1 : k + 1;
        if (next >= 0 && next < static_cast<int>(fields.size()) && next < kFieldKinds) {
            SelectField(entry, fields[next]);
            entry.digitCount = 0;
        }
    } else if (key >= '0' && key <= '9') {
        const int32_t digit = key - '0';
        const int32_t value = entry.digitCount > 0 ? FieldValue(entry.text, field) * 10 + digit : digit;
        if (k == 0 || (value >= range.low && value <= range.high)) {
            ReplaceField(entry, field, value, range.width);
            if (++entry.digitCount >= range.width) entry.digitCount = 0;
        } else {
            entry.digitCount = 0;
        }
    }
    return result;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
