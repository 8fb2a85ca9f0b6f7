/*
 * Works out the text colour and the number prefix of a combo box row from its arguments alone.
 */
#include "components/combo/ComboRows.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

uint32_t RowTextColor(int32_t state, bool underPointer, bool disabled) {
    // Disabled is tested first, so it also overrides a state that holds a colour.
    if (disabled || state == 1) return kGreyRowTextColor;
    if (state == 0) return underPointer ? kHotRowTextColor : kRowTextColor;
    return static_cast<uint32_t>(state);
}

std::wstring RowNumberPrefix(int32_t number, int32_t numberedRows, bool padWithZeros) {
    if (number <= 0) return std::wstring();
    std::wstring digits = std::to_wstring(number);
    if (padWithZeros) {
        // Row 7 of 120 has width 3 and gives "007."; without padding it gives "7.".
        const size_t width = std::to_wstring(numberedRows).size();
        if (width > digits.size()) digits.insert(0, width - digits.size(), L'0');
    }
    return digits + L".";
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
