#include <gtest/gtest.h>

#include "platform/system/Seams.h"
#include "tests/support/ScaleSeams.h"

namespace {

// Design lengths round half up and drawing lengths truncate, both toward
// zero, so the two part where the scaled length has a fraction of a half or
// more.
TEST(DpiScale, DesignLengthsRoundHalfUpAndDrawingLengthsTruncate) {
    struct Case {
        double scale;
        int length, design, truncated;
    } cases[] = {
        {1.0, 7, 7, 7},         {1.0, -494, -493, -494}, {1.5, 11, 17, 16},   {1.5, -3, -4, -4},
        {1.5, -494, -740, -741}, {1.25, 2, 3, 2},         {1.25, 15, 19, 18}, {1.75, 4, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " x " << c.length);
        testsupport::ScaleSeams seams(c.scale);
        ScopedSeams scope(seams);
        EXPECT_EQ(ScaleDesignLength(c.length), c.design);
        EXPECT_EQ(ScaleTruncated(c.length), c.truncated);
    }
}

}  // namespace
