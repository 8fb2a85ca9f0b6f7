/*
 * Fills a picture group from SVG resources, given SVG data or finished image bytes, and checks its
 * parallel arrays of pictures, transparent colours and sources. Setting a picture stores its
 * source in the slot and, unless a size is -1, renders it through the icon cache. A later resize
 * renders again from the stored sources, and the largest width and height are worked out from the
 * slots and the fixed sizes. The fixture clears the shared cache around each test and marks its
 * file as read.
 */
#include <gtest/gtest.h>

#include "components/IconCache.h"
#include "components/pictures/PictureGroup.h"
#include "components/tests/ComponentTestHost.h"
#include "platform/paint/ImagePixels.h"
#include "platform/system/ResourceBytes.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

class PictureGroupTest : public testing::Test {
protected:
    void SetUp() override {
        rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear();
        rg_Orvane_MingLingJi::IconCacheFileRead = true;
    }
    void TearDown() override { rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Clear(); }

    static CByteBuffer Png(int id, int width, int height) { return rg_Orvane_MingLingJi::rg_QuSVGTuBiao(id, width, height); }
    // Compares pixels, not encoded bytes. Two pictures that cannot be read would both give empty
    // buffers, so an empty one counts as different.
    static bool SamePixels(const CPicture& a, const CPicture& b) {
        const PixelBuffer pa = ReadPixels32(a.Handle());
        const PixelBuffer pb = ReadPixels32(b.Handle());
        return !pa.IsEmpty() && pa.width == pb.width && pa.height == pb.height && pa.pixels == pb.pixels;
    }

    // Members are built in this order and destroyed in reverse: the seams exist before they are
    // installed, and the group goes while they are still in place.
    testsupport::InputSeams seams;  // a DPI scale of 1
    ScopedSeams scoped{seams};
    rg_OrvaneTuPianZu group;
};

TEST_F(PictureGroupTest, AResourcePictureWithOnlyAWidthIsSquare) {
    CByteBuffer data;
    EXPECT_EQ(group.rg_ZhiTuPian(0, 500, data, 24, 0), 0);
    EXPECT_TRUE(data.rg_ShiFouXiangDeng(ResourceBytes(500)));  // filled from the resource
    ASSERT_EQ(group.Count(), 1);
    EXPECT_EQ(group.rg_TuPian[0].Width(), 24);
    EXPECT_EQ(group.rg_TuPian[0].Height(), 24);
    // A picture rendered from SVG gets 0 here; one made from image bytes gets -1.
    EXPECT_EQ(group.rg_TouMingSe[0], 0);
    EXPECT_TRUE(group.rg_TuPianYuan[0].rg_ShiFouXiangDeng(data));
    EXPECT_EQ(group.rg_ZuiDaKuanDu, 24);
    EXPECT_EQ(group.rg_ZuiDaGaoDu, 24);

    CByteBuffer again;
    EXPECT_EQ(group.rg_ZhiTuPian(0, 500, again, 0, 30), 0);  // only a height
    // The missing width is taken from the height, and slot 0 is replaced rather than a slot added.
    EXPECT_EQ(group.rg_TuPian[0].Width(), 30);
}

TEST_F(PictureGroupTest, NoSizeOrANegativeIndexChangesNothing) {
    CByteBuffer data;
    EXPECT_EQ(group.rg_ZhiTuPian(0, 500, data, 0, 0), -1);
    EXPECT_EQ(group.rg_ZhiTuPian(-1, 500, data, 16, 16), -1);
    EXPECT_EQ(group.Count(), 0);
    // The refusal comes before the resource is loaded, so the caller's buffer stays empty.
    EXPECT_TRUE(data.Empty());
}

TEST_F(PictureGroupTest, SettingPictureFiveGrowsAllThreeArrays) {
    CByteBuffer data;
    EXPECT_EQ(group.rg_ZhiTuPian(5, 501, data, 16, 16), 5);
    // Index 5 needs six slots; the three arrays must keep equal lengths because one index
    // addresses all of them.
    ASSERT_EQ(group.rg_TuPian.Count(), 6);
    ASSERT_EQ(group.rg_TouMingSe.size(), 6u);
    ASSERT_EQ(group.rg_TuPianYuan.Count(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(group.rg_TuPian[i].IsEmpty()) << i;
        EXPECT_EQ(group.rg_TouMingSe[i], 0) << i;
        EXPECT_TRUE(group.rg_TuPianYuan[i].Empty()) << i;
    }
    EXPECT_EQ(group.rg_TuPian[5].Width(), 16);
    EXPECT_EQ(group.rg_ZuiDaKuanDu, 16);
}

TEST_F(PictureGroupTest, MinusOneStoresTheSourceOnlyAndAResizeRendersIt) {
    group.rg_ZhiShouZhangTuPian();  // one empty slot
    group.rg_GuDingGaoDu = 50;      // not looked at until a recompute
    CByteBuffer data;
    EXPECT_EQ(group.rg_ZhiTuPian(2, 501, data, -1, 24), 2);
    ASSERT_EQ(group.Count(), 3);
    EXPECT_TRUE(group.rg_TuPianYuan[2].rg_ShiFouXiangDeng(ResourceBytes(501)));
    EXPECT_TRUE(group.rg_TuPian[2].IsEmpty());
    // Storing a source works out no maximum, so the fixed height of 50 does not show yet.
    EXPECT_EQ(group.rg_ZuiDaGaoDu, 0);
    EXPECT_EQ(rg_Orvane_MingLingJi::rg_TuBiaoBaoHuanCun.Size(), 0u);  // nothing rendered

    // The buffer holds resource 500 while the id says 501: the id counts only when the buffer is
    // empty.
    CByteBuffer own = ResourceBytes(500);  // given data is kept as it is
    EXPECT_EQ(group.rg_ZhiTuPian(1, 501, own, 24, -1), 1);
    EXPECT_TRUE(group.rg_TuPianYuan[1].rg_ShiFouXiangDeng(ResourceBytes(500)));

    group.rg_GuDingGaoDu = 0;
    group.rg_ChongZhiChiCun(24, 24);
    EXPECT_EQ(group.rg_TuPian[2].Width(), 24);
    EXPECT_EQ(group.rg_TuPian[1].Width(), 24);
    EXPECT_TRUE(group.rg_TuPian[0].IsEmpty());  // no source: left alone
    EXPECT_EQ(group.rg_ZuiDaKuanDu, 24);
}

// Each slot is rendered again from its own source, not from the slot
// before it.
TEST_F(PictureGroupTest, AResizeRendersEverySlotFromItsOwnSource) {
    const int ids[] = {500, 501, 502};
    for (int i = 0; i < 3; ++i) {
        // A new buffer for each turn matters: one still filled from the slot before would be kept
        // as the source, and all three slots would show icon 500.
        CByteBuffer data;
        ASSERT_EQ(group.rg_ZhiTuPian(i, ids[i], data, 16, 16), i);
    }
    group.rg_ChongZhiChiCun(32, 32);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_TRUE(group.rg_TuPianYuan[i].rg_ShiFouXiangDeng(ResourceBytes(ids[i])));
        // The same renderer makes the expected picture; at a scale of 1 both calls mean 32 device
        // pixels.
        const CByteBuffer png = Png(ids[i], 32, 32);
        EXPECT_TRUE(SamePixels(group.rg_TuPian[i], CPicture::FromBytes(png.Data(), png.Size())));
    }
    // Guards the comparison itself: if the icons looked alike, a mixed-up source would go
    // unnoticed.
    EXPECT_FALSE(SamePixels(group.rg_TuPian[0], group.rg_TuPian[1]));
    EXPECT_EQ(group.rg_ZuiDaKuanDu, 32);
}

TEST_F(PictureGroupTest, AFirstPictureFromImageBytesKeepsItsSizeAndHasNoSource) {
    // Unequal sides show a swap of width and height.
    const CByteBuffer png = Png(500, 30, 20);
    ASSERT_FALSE(png.Empty());
    group.rg_ZhiShouZhangTuPian(&png);
    ASSERT_EQ(group.Count(), 1);
    EXPECT_EQ(group.rg_TuPian[0].Width(), 30);
    EXPECT_EQ(group.rg_TuPian[0].Height(), 20);
    EXPECT_EQ(group.rg_TouMingSe[0], -1);
    EXPECT_TRUE(group.rg_TuPianYuan[0].Empty());
    EXPECT_EQ(group.rg_ZuiDaKuanDu, 30);
    EXPECT_EQ(group.rg_ZuiDaGaoDu, 20);
    // Without a source there is nothing to render from, so the picture stays 30 wide.
    group.rg_ChongZhiChiCun(24, 24);
    EXPECT_EQ(group.rg_TuPian[0].Width(), 30);

    CByteBuffer data;
    group.rg_ZhiTuPian(0, 501, data, -1, -1);  // a source for slot 0 ...
    group.rg_ZhiShouZhangTuPian(&png);         // ... stays when image bytes replace the picture
    EXPECT_TRUE(group.rg_TuPianYuan[0].rg_ShiFouXiangDeng(ResourceBytes(501)));
    // Called without bytes it empties the picture in slot 0.
    group.rg_ZhiShouZhangTuPian();
    EXPECT_TRUE(group.rg_TuPian[0].IsEmpty());
    // Bytes that do not decode end in an empty picture too, and the maximum falls back to 0.
    CByteBuffer junk("not a picture", 13);
    group.rg_ZhiShouZhangTuPian(&junk);
    EXPECT_TRUE(group.rg_TuPian[0].IsEmpty());
    EXPECT_EQ(group.rg_ZuiDaKuanDu, 0);
}

TEST_F(PictureGroupTest, FixedSizesCountForEveryPicture) {
    CByteBuffer data;
    group.rg_ZhiTuPian(1, 500, data, 16, 16);
    group.rg_GuDingKuanDu = 40;
    // The fixed width of 40 takes the place of the picture's 16. The height is not fixed, so it
    // still comes from slot 1; the empty slot 0 adds nothing.
    group.rg_JiSuanZuiDaChiCun();
    EXPECT_EQ(group.rg_ZuiDaKuanDu, 40);
    EXPECT_EQ(group.rg_ZuiDaGaoDu, 16);
}

TEST_F(PictureGroupTest, CopiesCloneTheArrays) {
    CByteBuffer data;
    group.rg_ZhiTuPian(0, 500, data, 16, 16);
    group.rg_GuDingKuanDu = 7;
    rg_OrvaneTuPianZu copy;
    ASSERT_TRUE(copy.rg_FuZhiZi(group));
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.rg_GuDingKuanDu, 7);
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(group));
    // Emptying the copy's source must leave the group's filled, which shows that the arrays are
    // not shared. The equality check has to come before this change.
    copy.rg_TuPianYuan[0].Clear();
    EXPECT_FALSE(group.rg_TuPianYuan[0].Empty());
    EXPECT_STREQ(group.rg_QuBenLeiXinXi().name, "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneTuPianZu");
}

}  // namespace
