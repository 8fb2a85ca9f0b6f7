/*
 * Turns the colour members of one state into three final colours and keeps no state of its own.
 * Each colour first follows its fallbacks, then has the substitute put in, and last the button
 * face. That order matters because the substitute may itself stand for the button face. Text is
 * resolved before the border, which may take it over.
 */
#include "components/button/ButtonColours.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

constexpr int32_t kDefaultBackground = 0xECECEC;
constexpr int32_t kDefaultText = 0x000000;

int32_t Substituted(int32_t colour, int32_t substitute) { return colour == kSubstituteColour ? substitute : colour; }

uint32_t Final(int32_t colour, COLORREF buttonFace) {
    return colour == kButtonFaceColour ? buttonFace : static_cast<uint32_t>(colour);
}

}  // namespace

ButtonStateColours ResolveButtonColours(const ButtonColourSet& colours, int state, COLORREF buttonFace) {
    const int s = state >= 0 && state <= 3 ? state : 0;
    ButtonStateColours resolved{};

    // Example: hot is -2 and normal 0xFF000000, with a substitute of -1. The result is the normal
    // entry, then the substitute, then buttonFace.
    int32_t background = colours.background[s];
    if (background == kSameAsNormal) background = colours.background[0];
    if (background == kSameAsNormal) background = kDefaultBackground;
    resolved.background = Final(Substituted(background, colours.substitute), buttonFace);

    int32_t text = colours.text[s];
    if (text == kSameAsNormal) text = colours.text[0];
    if (text == kSameAsNormal) text = kDefaultText;
    resolved.text = Final(Substituted(text, colours.substitute), buttonFace);

    int32_t border = colours.border[s];
    if (border == kSameAsNormal) border = colours.border[0];
    if (border == kSameAsNormal) {
        resolved.border = resolved.text;  // already resolved
    } else {
        resolved.border = Final(Substituted(border, colours.substitute), buttonFace);
    }
    return resolved;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
