#include "banner/inputbox/InputBoxLayout.h"

namespace rg_Orvane_MingLingJi {

namespace {

constexpr int kMargin = 5;
constexpr int kListButtonGap = 7;
constexpr int kListButtonOverlap = 1;

}  // namespace

InputBoxPlaces LayOutInputBox(const InputBoxSizes& s) {
    InputBoxPlaces p;
    p.prompt = {kMargin, kMargin, s.clientWidth - 2 * kMargin, s.promptHeight};

    int above = p.prompt.y + p.prompt.height;  // bottom of what stands above the text
    if (s.listVisible) {
        const int y = p.prompt.y + p.prompt.height + kMargin;
        p.list = {kMargin, y, p.prompt.width - 3 * s.addWidth - kMargin, s.listHeight};
        p.listButtonsY = y;
        p.addX = p.list.x + p.list.width + kListButtonGap;
        // The three buttons share their borders.
        p.modifyX = p.addX + s.addWidth - kListButtonOverlap;
        p.deleteX = p.modifyX + s.modifyWidth - kListButtonOverlap;
        above = p.list.y + p.list.height;
    }

    p.text = {kMargin, above + kMargin, p.prompt.width, s.clientHeight - s.toolBarHeight - above - 3 * kMargin};
    p.toolBarX = kMargin;
    p.toolBarY = p.text.y + p.text.height + kMargin;
    p.closeX = s.clientWidth - s.closeWidth - kMargin;
    p.confirmX = p.closeX - s.confirmWidth - kMargin;
    // Each half truncated on its own, as C division does.
    p.buttonsY = p.toolBarY + (s.toolBarHeight / 2 - s.closeHeight / 2);
    return p;
}

}  // namespace rg_Orvane_MingLingJi
