/*
 * Takes a picture of a painted surface, paints over the surface, and checks that the picture still
 * holds the old pixels and can be copied back. A surface that was never sized gives an empty
 * picture.
 */
#include <gtest/gtest.h>

#include "platform/paint/ImagePixels.h"
#include "platform/paint/SurfaceSnapshot.h"

namespace {

TEST(SurfaceSnapshot, KeepsWhatTheSurfaceShowedWhenItWasTaken) {
    PainterSurface surface;
    ASSERT_TRUE(surface.Resize(40, 30));
    surface.SetBackgroundColor(0x00FF00);
    surface.SetPenColor(0x0000FF);
    surface.SetBrushColor(0x0000FF);
    ASSERT_TRUE(surface.Rectangle(10, 5, 20, 15));

    const CPicture picture = SnapshotOfSurface(surface);
    ASSERT_FALSE(picture.IsEmpty());
    EXPECT_EQ(picture.Width(), 40);
    EXPECT_EQ(picture.Height(), 30);

    // Later drawing changes the surface, not the picture.
    surface.SetBackgroundColor(0xFFFFFF);
    // Read after the surface turned white, so a picture that shared the surface's pixels would
    // show white here.
    const PixelBuffer pixels = ReadPixels32(picture.Handle());
    ASSERT_EQ(pixels.width, 40);
    ASSERT_EQ(pixels.height, 30);
    EXPECT_EQ(pixels.At(0, 0) & 0xFFFFFF, 0x00FF00u);   // 0x00RRGGBB: green
    EXPECT_EQ(pixels.At(15, 10) & 0xFFFFFF, 0xFF0000u); // red
    EXPECT_EQ(surface.PixelAt(15, 10), 0xFFFFFFu);

    // Drawn back, it shows the old picture again.
    ASSERT_TRUE(surface.CopyBitmap(picture.Handle(), 0, 0));
    EXPECT_EQ(surface.PixelAt(15, 10), 0x0000FFu);
    // (39, 29) is the last pixel, so its green shows the copy covered the full 40 by 30.
    EXPECT_EQ(surface.PixelAt(39, 29), 0x00FF00u);
}

TEST(SurfaceSnapshot, ASurfaceWithoutBufferGivesAnEmptyPicture) {
    PainterSurface surface;
    EXPECT_TRUE(SnapshotOfSurface(surface).IsEmpty());
}

}  // namespace
