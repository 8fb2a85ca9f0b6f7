// The banner's BMP pictures in the executable, and the size step chosen for
// a DPI scale.
#include <gtest/gtest.h>

#include <cstdint>

#include "banner/brand/BannerPictures.h"
#include "platform/paint/ImagePixels.h"
#include "platform/paint/Picture.h"

using namespace rg_Orvane_GongNengChuangKou;

namespace {

TEST(BannerPictures, GroupForEachScale) {
    const struct {
        double scale;
        int group;
    } cases[] = {{1.0, 0}, {1.01, 1}, {1.25, 1}, {1.26, 2}, {1.5, 2}, {1.51, 3},
                 {1.75, 3}, {1.76, 4}, {2.0, 4}, {3.5, 4}};
    for (const auto& c : cases) EXPECT_EQ(BannerPictureGroup(c.scale), c.group) << "scale " << c.scale;
}

TEST(BannerPictures, IdsComeFromTheListByPictureAndGroup) {
    BannerPictureIds ids;
    for (int i = 0; i < kBannerPictureCount; ++i) ids[i] = 524 + i;
    EXPECT_EQ(BannerPictureId(ids, BannerPicture::kLogo, 0), 524);
    EXPECT_EQ(BannerPictureId(ids, BannerPicture::kLogo, 4), 528);
    EXPECT_EQ(BannerPictureId(ids, BannerPicture::kHelp, 2), 531);
    EXPECT_EQ(BannerPictureId(ids, BannerPicture::kHomepage, 3), 537);
    EXPECT_EQ(BannerPictureId(ids, BannerPicture::kMessenger, 1), 540);
    // Another list is read, not the built-in numbers.
    ids[5 + 2] = 9001;
    EXPECT_EQ(BannerPictureId(ids, BannerPicture::kHelp, 2), 9001);
}

// The sizes the banner's buttons are laid out for, step by step.
TEST(BannerPictures, EveryResourceDecodesAtItsSize) {
    const struct {
        int id;
        int width;
        int height;
    } cases[] = {
        {524, 209, 70},  {525, 262, 87},  {526, 318, 105}, {527, 368, 122}, {528, 422, 140},
        {529, 52, 52},   {530, 64, 64},   {531, 80, 80},   {532, 96, 96},   {533, 112, 112},
        {534, 69, 52},   {535, 85, 64},   {536, 106, 80},  {537, 128, 96},  {538, 148, 112},
        {539, 43, 51},   {540, 54, 64},   {541, 68, 80},   {542, 82, 96},   {543, 96, 112},
    };
    for (const auto& c : cases) {
        const CPicture picture = CPicture::FromResource(c.id);
        ASSERT_FALSE(picture.IsEmpty()) << "resource " << c.id;
        EXPECT_EQ(picture.Width(), c.width) << "resource " << c.id;
        EXPECT_EQ(picture.Height(), c.height) << "resource " << c.id;
    }
}

uint32_t Rgb(const PixelBuffer& pixels, int x, int y) { return pixels.At(x, y) & 0xFFFFFF; }

// The pictures sit on the banner's white, and each shows its own colour
// where its design puts it.
TEST(BannerPictures, PicturesAreDrawnOnWhite) {
    const struct {
        int id;
        int x;
        int y;
        uint32_t rgb;
    } cases[] = {
        {524, 0, 0, 0xFFFFFF},   {524, 32, 12, 0x1565C0},  // logo: the disc's top
        {529, 0, 0, 0xFFFFFF},   {529, 8, 26, 0x00A800},   // help: the green disc
        {533, 17, 52, 0x00A800},
        {534, 0, 0, 0xFFFFFF},   {534, 34, 6, 0x0088FF},   // homepage: the window's title bar
        {539, 42, 50, 0xFFFFFF}, {539, 21, 8, 0x0088FF},   // messenger: the bubble
    };
    for (const auto& c : cases) {
        const CPicture picture = CPicture::FromResource(c.id);
        ASSERT_FALSE(picture.IsEmpty()) << "resource " << c.id;
        const PixelBuffer pixels = ReadPixels32(picture.Handle());
        ASSERT_FALSE(pixels.IsEmpty());
        EXPECT_EQ(Rgb(pixels, c.x, c.y), c.rgb) << "resource " << c.id << " at " << c.x << "," << c.y;
    }
}

}  // namespace
