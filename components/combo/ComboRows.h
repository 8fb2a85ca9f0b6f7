// How a combo box row is written: its text colour and its number prefix.
#pragma once

#include <cstdint>
#include <string>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

inline constexpr uint32_t kRowTextColor = 0x000000;
inline constexpr uint32_t kHotRowTextColor = 0x0000FF;
inline constexpr uint32_t kGreyRowTextColor = 0x808080;

// State 0: black, the row under the pointer red; state 1 or a disabled
// component: grey; state 2 and above: the state is the colour.
uint32_t RowTextColor(int32_t state, bool underPointer, bool disabled);

// "n." for a numbered row (number above 0), with leading zeros up to the
// decimal length of `numberedRows` when `padWithZeros`; empty otherwise.
std::wstring RowNumberPrefix(int32_t number, int32_t numberedRows, bool padWithZeros);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
