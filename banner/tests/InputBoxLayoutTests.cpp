// Where the input box's children go for a client size (values worked out by
// hand from the box's 5-pixel margins).
#include "banner/inputbox/InputBoxLayout.h"

#include <gtest/gtest.h>

using namespace rg_Orvane_MingLingJi;

namespace {

// The prompt height and the list's visibility are left at their defaults, which the first test
// relies on for an empty prompt and a hidden list.
InputBoxSizes DesignSizes() {
    InputBoxSizes s;
    s.clientWidth = 884;
    s.clientHeight = 610;
    s.listHeight = 26;
    s.addWidth = 70;
    s.modifyWidth = 70;
    s.toolBarHeight = 45;
    s.closeWidth = 96;
    s.closeHeight = 45;
    s.confirmWidth = 96;
    return s;
}

// The margins above and below the prompt both stay when it has no height: 5 + 0 + 5 = 10. The tool
// bar starts at 610 - 45 - 5 = 560, which leaves the text 560 - 5 - 10 = 545. From the right,
// close starts at 884 - 5 - 96 = 783 and confirm at 783 - 5 - 96 = 682.
TEST(InputBoxLayout, AnEmptyPromptTakesNoRoomAndTheTextStartsTenPixelsDown) {
    const InputBoxPlaces p = LayOutInputBox(DesignSizes());
    EXPECT_EQ(p.prompt, (BoxRect{5, 5, 874, 0}));
    EXPECT_EQ(p.text, (BoxRect{5, 10, 874, 545}));
    EXPECT_EQ(p.toolBarX, 5);
    EXPECT_EQ(p.toolBarY, 560);
    EXPECT_EQ(p.closeX, 783);
    EXPECT_EQ(p.confirmX, 682);
    EXPECT_EQ(p.buttonsY, 560);
}

TEST(InputBoxLayout, TheInstructionListSitsBelowThePromptWithItsButtonsSharingBorders) {
    InputBoxSizes s = DesignSizes();
    s.promptHeight = 24;
    s.listVisible = true;
    const InputBoxPlaces p = LayOutInputBox(s);
    EXPECT_EQ(p.prompt, (BoxRect{5, 5, 874, 24}));
    // The width is 874 - 3 * 70 - 5 = 659, with the buttons at full width. They overlap by one
    // pixel each, 809 - 70 + 1 = 740 and 740 - 70 + 1 = 671, so the gap after the list is 7
    // pixels, not 5.
    EXPECT_EQ(p.list, (BoxRect{5, 34, 659, 26}));
    EXPECT_EQ(p.listButtonsY, 34);
    EXPECT_EQ(p.addX, 671);
    EXPECT_EQ(p.modifyX, 740);
    EXPECT_EQ(p.deleteX, 809);  // its right edge 879 keeps the 5-pixel margin
    EXPECT_EQ(p.text, (BoxRect{5, 65, 874, 490}));
    EXPECT_EQ(p.toolBarY, 560);
}

TEST(InputBoxLayout, AHiddenListLeavesTheTextBelowThePrompt) {
    InputBoxSizes s = DesignSizes();
    s.promptHeight = 24;
    const InputBoxPlaces p = LayOutInputBox(s);
    // The hidden list takes its margin along: the text starts at 5 + 24 + 5 = 34 and is 560 - 5 -
    // 34 = 521 high.
    EXPECT_EQ(p.text, (BoxRect{5, 34, 874, 521}));
    EXPECT_EQ(p.toolBarY, 560);
}

struct CentreCase {
    int toolBarHeight;
    int closeHeight;
    int clientHeight;
    int toolBarY;
    int buttonsY;
};

// The offset is toolBarHeight / 2 - closeHeight / 2 in whole numbers. For 51 and 45 that is 25 -
// 22 = 3, so 554 becomes 557.
TEST(InputBoxLayout, TheButtonsAreCentredOnTheToolBarHalvingEachHeightOnItsOwn) {
    const CentreCase cases[] = {
        {45, 45, 610, 560, 560},
        {51, 45, 610, 554, 557},
        {44, 41, 600, 551, 553},  // 22 - 20, where (44 - 41) / 2 would give 1
        {45, 51, 610, 560, 557},  // a button taller than the bar goes up
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        InputBoxSizes s = DesignSizes();
        s.toolBarHeight = c.toolBarHeight;
        s.closeHeight = c.closeHeight;
        s.clientHeight = c.clientHeight;
        const InputBoxPlaces p = LayOutInputBox(s);
        EXPECT_EQ(p.toolBarY, c.toolBarY);
        EXPECT_EQ(p.buttonsY, c.buttonsY);
        EXPECT_EQ(p.toolBarY, c.clientHeight - c.toolBarHeight - 5);
    }
}

TEST(InputBoxLayout, ResizingKeepsTheMarginsAndTheButtonsAtTheRight) {
    InputBoxSizes s = DesignSizes();
    s.clientWidth = 1200;
    s.clientHeight = 300;
    s.closeWidth = 80;
    s.confirmWidth = 90;
    const InputBoxPlaces p = LayOutInputBox(s);
    EXPECT_EQ(p.text, (BoxRect{5, 10, 1190, 235}));
    EXPECT_EQ(p.toolBarY, 250);
    EXPECT_EQ(p.closeX, 1115);
    EXPECT_EQ(p.confirmX, 1020);
}

}  // namespace
