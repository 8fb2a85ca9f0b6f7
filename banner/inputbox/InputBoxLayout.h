// Where the input box's children go for a client size: the prompt line on
// top, the instruction list with its three buttons below it when shown, the
// text area filling the rest, and the tool bar with 确定 and the close
// button at the bottom. Device pixels; the gaps are not scaled.
#pragma once

namespace rg_Orvane_MingLingJi {

struct BoxRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const BoxRect&) const = default;
};

struct InputBoxSizes {
    int clientWidth = 0;
    int clientHeight = 0;
    int promptHeight = 0;  // the prompt's estimated height
    bool listVisible = false;
    int listHeight = 0;
    int addWidth = 0;
    int modifyWidth = 0;
    int toolBarHeight = 0;
    int closeWidth = 0;
    int closeHeight = 0;
    int confirmWidth = 0;
};

struct InputBoxPlaces {
    BoxRect prompt;
    // Heights of the list and its buttons, and the buttons' widths, are kept
    // as they are; only their places are set.
    BoxRect list;
    int addX = 0;
    int modifyX = 0;
    int deleteX = 0;
    int listButtonsY = 0;
    BoxRect text;
    int toolBarX = 0;
    int toolBarY = 0;
    int closeX = 0;
    int confirmX = 0;
    int buttonsY = 0;  // of 确定 and the close button
};

InputBoxPlaces LayOutInputBox(const InputBoxSizes& sizes);

}  // namespace rg_Orvane_MingLingJi
