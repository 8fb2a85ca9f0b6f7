// Date-time entry in a combo box's edit box: the text is a date and time
// whose fields (year, month, day, hour, minute, second, in that order) are
// separated by "/", "-", " " or ":"; keys step, type into or move between
// the fields. Works on the text and selection alone.
#pragma once

#include <cstdint>
#include <string>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// Selects the field under the caret (after a click in the edit box or a pick).
inline constexpr int32_t kDateTimeSelectField = -1;

struct DateTimeEntry {
    std::wstring text;
    int32_t selectionStart = 0;  // the caret when nothing is selected
    int32_t selectionEnd = 0;
    int32_t digitCount = 0;      // digits typed into the current field
};

// One input step. VK_UP and VK_DOWN step the field's value round its
// range, VK_LEFT and VK_RIGHT select the neighbouring field, a digit ('0'
// to '9') types into the field; every other key changes nothing. The years run from
// 1990 to `currentYear`. Returns 0 for kDateTimeSelectField and 1 for every
// other key (the key is consumed). A text without separators, or a caret in
// a seventh field or later, has no field: nothing changes then.
int32_t DateTimeInputStep(DateTimeEntry& entry, int32_t key, int32_t currentYear);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
