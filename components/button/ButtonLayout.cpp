/*
 * Places the mark and the caption from their sizes alone. The mark comes first because the caption
 * starts behind it. A width of 0 means the part is absent, and its position is then left
 * untouched.
 */
#include "components/button/ButtonLayout.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

ButtonLayout LayOutButton(const ButtonLayoutInput& in) {
    ButtonLayout out;
    if (in.markWidth != 0) {
        if (in.centred) {
            const int32_t gap = in.captionWidth != 0 ? in.gap : 0;
            // Example: width 100, gap 5, caption 40 and mark 16 leave 39, so the mark starts at 19
            // and the caption at 19 + 16 + 5 = 40.
            out.markX = (in.width - gap - in.captionWidth - in.markWidth) / 2;
            if (out.markX < in.margin) out.markX = in.margin;
        } else {
            out.markX = in.margin;
        }
        out.markY = (in.height - in.markHeight) / 2;
    }
    if (in.captionWidth != 0) {
        if (in.markWidth != 0) {
            out.captionX = out.markX + in.markWidth + in.gap;
        } else if (!in.centred) {
            out.captionX = in.margin;
        } else {
            out.captionX = (in.width - in.captionWidth) / 2;
            if (out.captionX < in.margin) out.captionX = in.margin;
        }
        out.captionY = (in.height - in.captionHeight) / 2;
    }
    return out;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
