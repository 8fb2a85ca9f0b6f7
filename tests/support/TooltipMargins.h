// The margins a tooltip control keeps around its text, as TTM_GETMARGIN
// reports them.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <utility>

namespace testsupport {

// A component's tooltip margin at each DPI scale: 3 pixels at 96 dpi, times
// the scale, rounded half up (3.75 gives 4, 4.5 gives 5, 5.25 gives 5).
inline constexpr std::pair<double, int> kComponentTooltipMargins[] = {
    {1.0, 3}, {1.25, 4}, {1.5, 5}, {1.75, 5}, {2.0, 6}};

// Success when the tooltip keeps `margin` pixels on every side.
inline testing::AssertionResult TooltipMarginsAre(HWND tooltip, int margin) {
    RECT margins{};
    SendMessageW(tooltip, TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&margins));
    if (margins.left == margin && margins.top == margin && margins.right == margin && margins.bottom == margin)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "margins left " << margins.left << ", top " << margins.top << ", right "
                                       << margins.right << ", bottom " << margins.bottom << " instead of " << margin;
}

}  // namespace testsupport
