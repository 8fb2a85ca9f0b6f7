// The banner as the screen shows it at 96 dpi and at 1.5, kept in the test
// artifacts, with a few pixels checked: the white strip, the line along the
// bottom and the pictures' own colours.
#include "banner/tests/BannerTestHost.h"

#include <cstdlib>
#include <string>

using namespace rg_Orvane_GongNengChuangKou;

namespace bannertest {
namespace {

bool Near(uint32_t rgb, uint32_t want, int tolerance = 10) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((rgb >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

bool Shows(const testsupport::ScreenImage& image, const RECT& area, uint32_t rgb) {
    for (int y = area.top; y < area.bottom && y < image.height; ++y)
        for (int x = area.left; x < area.right && x < image.width; ++x)
            if (Near(image.At(x, y), rgb)) return true;
    return false;
}

RECT AreaOf(const CWinControl& control) {
    return {control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height()};
}

class BannerScreenshotTest : public BannerTest, public testing::WithParamInterface<double> {};

TEST_P(BannerScreenshotTest, BannerOnScreen) {
    const double scale = GetParam();
    // Away from every picture, so none is drawn in its hover look.
    testsupport::XdoMove(1900, 1060);
    MakeAndCreate(scale);
    StopBounce();
    banner->rg_BiaoZhiAnNiu.SetPosition(ScaleDesignLength(467), ScaleDesignLength(8));
    ASSERT_TRUE(testsupport::PumpUntilTimerSentinel(100));

    RECT rect{};
    GetWindowRect(banner->Hwnd(), &rect);
    const testsupport::ScreenImage image = testsupport::CaptureScreenRect(rect);
    ASSERT_EQ(image.width, banner->Width());
    ASSERT_EQ(image.height, banner->Height());
    const std::wstring name = scale == 1.0 ? L"banner-96dpi.png" : L"banner-150pct.png";
    EXPECT_TRUE(testsupport::SavePng(image, testsupport::ArtifactPath(name)));

    // The strip is white between the pictures, the line below is not.
    const int middle = ScaleDesignLength(440);
    EXPECT_EQ(image.At(middle, ScaleDesignLength(80)), 0xFFFFFFu);
    EXPECT_NE(image.At(middle, banner->rg_FenGeXian.Top()), 0xFFFFFFu);
    EXPECT_TRUE(Shows(image, AreaOf(banner->rg_ShuoMingTuPian), 0x00A800)) << "the help picture's green";
    EXPECT_TRUE(Shows(image, AreaOf(banner->rg_BiaoZhiAnNiu), 0x1565C0)) << "the logo's blue disc";
    EXPECT_TRUE(Shows(image, AreaOf(banner->rg_ZhuYeTuPian), 0xFF8A00)) << "the homepage picture's house";
    EXPECT_TRUE(Shows(image, AreaOf(banner->rg_QQTuPian), 0x0088FF)) << "the messenger bubble";
}

INSTANTIATE_TEST_SUITE_P(Scales, BannerScreenshotTest, testing::Values(1.0, 1.5));

}  // namespace
}  // namespace bannertest
