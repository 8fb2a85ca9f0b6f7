/*
 * Follows a button's picture from resource bytes to rendered bitmap, and the radio glyphs from a
 * shared cache to the button's pixels. Loading keeps the bytes at once but the bitmap waits for
 * the window, so the tests load both before and after creating it. The size comes from the fixed
 * width and height when both are set, otherwise from the line height. Radio glyphs sit in a global
 * cache with an index by size that outlasts a test, so the glyph tests reset it or compare counts
 * taken while running.
 */
#include <gtest/gtest.h>

#include "components/button/RadioGlyphs.h"
#include "components/tests/ButtonTestSupport.h"
#include "components/tests/FixedTextExtent.h"
#include "platform/system/ResourceBytes.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

TEST_F(ButtonTest, AResourcePictureIsRenderedAtTheLineHeightWithoutAFixedSize) {
    Create();
    ASSERT_GT(button.rg_HangGao, 0);
    button.rg_ZhiZiYuanTuPian(500);
    const CByteBuffer resource = ResourceBytes(500);
    ASSERT_FALSE(resource.Empty());
    EXPECT_TRUE(button.rg_PuTongTuPianShuJu.rg_ShiFouXiangDeng(resource));
    ASSERT_FALSE(button.rg_PuTongTuPian.IsEmpty());
    EXPECT_EQ(button.rg_PuTongTuPian.Width(), button.rg_HangGao);
    EXPECT_EQ(button.rg_PuTongTuPian.Height(), button.rg_HangGao);
    EXPECT_EQ(button.rg_TouMingSe, 0);

    // The refresh gets no resource id, so the new size has to be applied from what the button kept
    // at loading.
    button.rg_GuDingTuPianKuanDu = 35;
    button.rg_GuDingTuPianGaoDu = 35;
    button.rg_ShuaXinTuPian();
    EXPECT_EQ(button.rg_PuTongTuPian.Width(), 35);
    EXPECT_EQ(button.rg_PuTongTuPian.Height(), 35);
}

TEST_F(ButtonTest, PicturesSetBeforeTheWindowAreRenderedWhenItIsCreated) {
    button.rg_ZhiZiYuanTuPian(501);
    EXPECT_FALSE(button.rg_PuTongTuPianShuJu.Empty());
    EXPECT_TRUE(button.rg_PuTongTuPian.IsEmpty());
    button.rg_GuDingTuPianKuanDu = 20;
    button.rg_GuDingTuPianGaoDu = 20;
    Create();
    ASSERT_FALSE(button.rg_PuTongTuPian.IsEmpty());
    EXPECT_EQ(button.rg_PuTongTuPian.Width(), 20);
}

TEST_F(ButtonTest, AFontChangeRendersAgainOnlyWithoutAFixedSize) {
    FixedTextExtent extent;
    button.rg_ZiTi = L"Button picture font test, 11";
    Create();
    EXPECT_EQ(button.rg_HuiTuBan.FontText(), L"Button picture font test, 11");
    // The line height is 18 at font size 11 and, as the last check shows, still 18 at 17. Width
    // alone can't tell whether a font change rendered again, so bitmap handles are compared.
    EXPECT_EQ(button.rg_HangGao, 18);
    button.rg_ZhiZiYuanTuPian(500);
    EXPECT_EQ(button.rg_PuTongTuPian.Width(), 18);

    button.rg_GuDingTuPianKuanDu = 30;
    button.rg_GuDingTuPianGaoDu = 30;
    button.rg_ShuaXinTuPian(true);
    const HBITMAP fixed = button.rg_PuTongTuPian.Handle();
    button.rg_ZhiZiTi(L"Button picture font test, 15");
    EXPECT_EQ(button.rg_PuTongTuPian.Handle(), fixed);
    button.rg_ZhiZiTi(L"Button picture font test, 16", false, true);  // asked to render again
    EXPECT_NE(button.rg_PuTongTuPian.Handle(), fixed);
    EXPECT_EQ(button.rg_PuTongTuPian.Width(), 30);

    // One zero dimension is enough to give up the fixed size: the width field still holds 30, yet
    // the next picture is 18 wide.
    button.rg_GuDingTuPianGaoDu = 0;
    const HBITMAP before = button.rg_PuTongTuPian.Handle();
    button.rg_ZhiZiTi(L"Button picture font test, 17");
    EXPECT_NE(button.rg_PuTongTuPian.Handle(), before);
    EXPECT_EQ(button.rg_PuTongTuPian.Width(), 18);
}

TEST_F(ButtonTest, APictureBackgroundRendersOpaqueOverIt) {
    Create();
    button.rg_TuPianBeiJing = static_cast<int32_t>(0x00FF00FF);  // RGBA: opaque green
    button.rg_GuDingTuPianKuanDu = 24;
    button.rg_GuDingTuPianGaoDu = 24;
    button.rg_ZhiZiYuanTuPian(500);
    ASSERT_FALSE(button.rg_PuTongTuPian.IsEmpty());
    const PixelBuffer pixels = ReadPixels32(button.rg_PuTongTuPian.Handle());
    ASSERT_FALSE(pixels.IsEmpty());
    // The background field is RGBA and the pixel read back is ARGB, so 0x00FF00FF comes out as
    // 0xFF00FF00.
    EXPECT_EQ(pixels.At(0, 0), 0xFF00FF00u);  // a corner the icon leaves empty
}

TEST_F(ButtonTest, AnUndecodableResourceGivesAnEmptyPicture) {
    // A picture is put in first so that an empty one afterwards shows that the failed load cleared
    // it.
    button.rg_PuTongTuPian = SolidPicture(4, 4, 0xFFFF0000);
    Create();
    button.rg_ZhiZiYuanWeiTu(500);  // SVG text is no picture the decoder reads
    EXPECT_TRUE(button.rg_PuTongTuPian.IsEmpty());
    EXPECT_TRUE(button.rg_PuTongTuPianShuJu.Empty());
    button.rg_PuTongTuPian = SolidPicture(4, 4, 0xFFFF0000);
    button.rg_ZhiZiYuanWeiTu(4242);  // no such resource
    EXPECT_TRUE(button.rg_PuTongTuPian.IsEmpty());
}

// Ring (white inside), hot ring (0xEEF4FB inside), ring with its dot
// (0x3A6EA5) and the hot one (0x2B5A8C), as RGB in the resources.
TEST_F(ButtonTest, RadioGlyphsComeFromTheCacheOncePerSize) {
    button.rg_XuanZeKuangFengGe = 1;
    button.rg_DanXuanFengGe = 1;
    button.rg_TuBiaoMoShi = Button::kGlyphSurfaceHigh;
    // The cache starts empty here, whatever ran before.
    rg_DanXuanTuBiaoHuanCun.Clear();
    // Entries are one-based positions in the cache, 0 meaning the size has not been rendered. They
    // must be reset together with the cache, or an old entry would refer to a glyph that is gone.
    for (int32_t& entry : rg_DanXuanTuBiaoSuoYin) entry = 0;
    Create(100, 29);  // glyph 29 - 5 = 24, at ((100 - 24) / 2, (29 - 24) / 2) = (38, 2)
    EXPECT_EQ(rg_DanXuanTuBiaoSuoYin[24], 1);
    EXPECT_EQ(rg_DanXuanTuBiaoHuanCun.Count(), 4);
    const int rendered = rg_DanXuanTuBiaoHuanCun.Count();
    // COLORREF is 0x00BBGGRR, so the hot ring's inside, 0xEEF4FB in the resource, is expected as
    // 0xFBF4EE.
    struct Case {
        int32_t checked, state;
        COLORREF centre;
    } cases[] = {{0, Button::kNormal, 0xFFFFFF},
                 {0, Button::kHot, 0xFBF4EE},
                 {1, Button::kNormal, 0xA56E3A},
                 {1, Button::kHot, 0x8C5A2B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checked * 10 + c.state);
        button.rg_XuanZhong = c.checked;
        button.rg_ZhuangTai = c.state;
        button.rg_ZhongHua();
        EXPECT_EQ(At(38 + 12, 2 + 12), c.centre);
        EXPECT_EQ(At(38, 2), c.checked ? 0xFBF1E5u : c.state == Button::kHot ? 0xFBF1E5u : 0xECECECu);
    }
    // Creating the button filled all four variants of size 24, so the four repaints add nothing.
    EXPECT_EQ(rg_DanXuanTuBiaoHuanCun.Count(), rendered);
    button.rg_HuiZhiXuanZeTuBiao(0, 0, 12, 1, false);  // another size: four more
    // Size 24 took positions 1 to 4, so size 12 starts at 5.
    EXPECT_EQ(rg_DanXuanTuBiaoSuoYin[12], 5);
    EXPECT_EQ(rg_DanXuanTuBiaoHuanCun.Count(), 8);
}

TEST_F(ButtonTest, RadioGlyphSizesOutsideTheTableDrawNothing) {
    button.rg_XuanZeKuangFengGe = 1;
    button.rg_DanXuanFengGe = 1;
    button.rg_TuBiaoMoShi = Button::kGlyphSurfaceHigh;
    button.rg_JianJu = 40;
    Create(100, 30);  // 30 - 40: below 0
    // Counted after creation and compared at the end, since glyphs from an earlier test may still
    // be cached.
    const int count = rg_DanXuanTuBiaoHuanCun.Count();
    for (int x = 1; x < 99; ++x) ASSERT_EQ(At(x, 15), 0xECECECu) << x;
    EXPECT_FALSE(button.rg_HuiZhiXuanZeTuBiao(0, 0, 1000, 1, false));
    EXPECT_FALSE(button.rg_HuiZhiXuanZeTuBiao(0, 0, -1, 0, true));
    EXPECT_EQ(RadioGlyph(1000, true, true), nullptr);
    EXPECT_EQ(RadioGlyph(-10, false, false), nullptr);
    EXPECT_EQ(rg_DanXuanTuBiaoHuanCun.Count(), count);
}

}  // namespace
