// A window's whole or client rectangle, on the screen or in its parent.
#pragma once

#include <windows.h>

#include <cstdint>

namespace rg_Orvane_MingLingJi {

struct rg_JuXingLei {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const rg_JuXingLei&) const = default;
};

// Window (whole != 0) or client rectangle in screen coordinates, or, with
// relative, in the parent's rectangle of the same kind.
rg_JuXingLei rg_QuChuangKouJuXing(HWND window, int32_t wholeWindow, int32_t relativeToParent);

}  // namespace rg_Orvane_MingLingJi
