// How a button frame resolves its colour members for one state: -2 takes
// the normal state's colour (a border then falls back to the caption
// colour), 0xFF000000 the button's substitute colour, and -1, also as the
// substitute's default, the system button-face colour.
#pragma once

#include <windows.h>

#include <cstdint>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

inline constexpr int32_t kSameAsNormal = -2;
inline constexpr int32_t kSubstituteColour = static_cast<int32_t>(0xFF000000);
inline constexpr int32_t kButtonFaceColour = -1;

// The twelve colours of the four states (normal, hot, pressed, disabled)
// and the substitute.
struct ButtonColourSet {
    int32_t text[4];
    int32_t background[4];
    int32_t border[4];
    int32_t substitute;
};

struct ButtonStateColours {
    uint32_t background;
    uint32_t text;
    uint32_t border;
};

// The colours of state (0-3; any other counts as normal). buttonFace is the
// system button-face colour.
ButtonStateColours ResolveButtonColours(const ButtonColourSet& colours, int state, COLORREF buttonFace);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
