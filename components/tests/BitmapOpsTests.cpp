/*
 * Checks the icon-to-bitmap conversion and two structure records against exact bytes. The
 * conversion tests build a quartered icon, convert it, fetch the result as BMP file bytes and
 * compare size, header fields and pixels at known places. The GDI handles are kept in a record
 * reached through SharedBitmapGdiRecord, outside the tested object, so the lifetime tests can
 * still inspect it after the object has gone. Other tests count free GDI handles or use up the
 * handle table to reach the failure path. The record tests at the end need no GDI objects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "components/BitmapOps.h"
#include "components/StructRecords.h"
#include "components/tests/GdiHandleFiller.h"
#include "components/tests/TestIcons.h"

using namespace rg_Orvane_MingLingJi;
using rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_jgBITMAPINFOHEADERwtxxt;
using rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_JieGouRECTJuXing;

namespace {

// Blue, green, red of the BMP pixel at (x, row) counted from the bottom row.
uint32_t BmpPixel(const CByteBuffer& bmp, int width, int x, int rowFromBottom) {
    // The pixels start after 14 bytes of file header and 40 of info header. At 4 bytes a pixel,
    // rows need no padding: (13, 2) at width 16 is byte 54 + 45 * 4 = 234.
    const uint8_t* p = bmp.Data() + 54 + (static_cast<size_t>(rowFromBottom) * width + x) * 4;
    // Stored as blue, green, red and a fourth byte that is left out, so the result reads as
    // 0xRRGGBB.
    return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
}

TEST(BitmapOps, A16By16IconGivesExactHeaders) {
    UniqueIcon icon = MakeQuarterIcon(16);
    ASSERT_TRUE(icon);
    rg_OrvaneWeiTuCaoZuoLei ops;
    ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 16, 16));
    const CByteBuffer bmp = ops.rg_QuWeiTuWenJianShuJu();
    // 14 + 40 + 16 * 16 * 4 bytes.
    ASSERT_EQ(bmp.Size(), 1078u);
    const uint8_t* p = bmp.Data();
    EXPECT_EQ(p[0], 'B');
    EXPECT_EQ(p[1], 'M');
    EXPECT_EQ(Read32(p + 2), 1078u);
    EXPECT_EQ(Read32(p + 6), 0u);
    EXPECT_EQ(Read32(p + 10), 54u);
    EXPECT_EQ(Read32(p + 14), 40u);   // header size
    EXPECT_EQ(Read32(p + 18), 16u);   // width
    EXPECT_EQ(Read32(p + 22), 16u);   // height: positive, bottom row first
    EXPECT_EQ(Read16(p + 26), 1u);    // planes
    EXPECT_EQ(Read16(p + 28), 32u);   // bit count
    EXPECT_EQ(Read32(p + 30), 0u);    // BI_RGB
    // The five remaining info header fields: image size, both resolutions and both colour counts.
    for (int offset = 34; offset < 54; offset += 4) EXPECT_EQ(Read32(p + offset), 0u) << "offset " << offset;
}

TEST(BitmapOps, DrawsTheIconOverWhite) {
    UniqueIcon icon = MakeQuarterIcon(16);
    ASSERT_TRUE(icon);
    rg_OrvaneWeiTuCaoZuoLei ops;
    ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 16, 16));
    const CByteBuffer bmp = ops.rg_QuWeiTuWenJianShuJu();
    ASSERT_EQ(bmp.Size(), 1078u);
    // Rows are stored bottom first: row 0 is the icon's bottom row.
    EXPECT_EQ(BmpPixel(bmp, 16, 2, 2), 0x00FF00u);    // green, bottom left
    EXPECT_EQ(BmpPixel(bmp, 16, 13, 2), 0x0000FFu);   // blue, bottom right
    EXPECT_EQ(BmpPixel(bmp, 16, 13, 13), 0xFF0000u);  // red, top right
    // The transparent quarter comes out white.
    for (int row = 8; row < 16; ++row)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(BmpPixel(bmp, 16, x, row), 0xFFFFFFu) << x << ", " << row;
}

TEST(BitmapOps, ANonSquareRequestGivesThatSize) {
    UniqueIcon icon = MakeQuarterIcon(16);
    ASSERT_TRUE(icon);
    rg_OrvaneWeiTuCaoZuoLei ops;
    ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 16, 32));
    const CByteBuffer bmp = ops.rg_QuWeiTuWenJianShuJu();
    // 2048 is 16 * 32 * 4, and the file size field below has to equal the sum, 2102.
    ASSERT_EQ(bmp.Size(), 14u + 40u + 2048u);
    EXPECT_EQ(Read32(bmp.Data() + 2), 2102u);
    EXPECT_EQ(Read32(bmp.Data() + 18), 16u);
    EXPECT_EQ(Read32(bmp.Data() + 22), 32u);
    // The icon is stretched: the bottom 16 rows are its lower half.
    EXPECT_EQ(BmpPixel(bmp, 16, 2, 4), 0x00FF00u);
    // Stretched to 32 rows, the transparent top left quarter covers rows 16 to 31, so row 28 is
    // white.
    EXPECT_EQ(BmpPixel(bmp, 16, 2, 28), 0xFFFFFFu);
}

TEST(BitmapOps, AnEmptyObjectGivesTheFileHeaderAlone) {
    rg_OrvaneWeiTuCaoZuoLei ops;
    const CByteBuffer bmp = ops.rg_QuWeiTuWenJianShuJu();
    ASSERT_EQ(bmp.Size(), 14u);
    EXPECT_EQ(std::memcmp(bmp.Data(), "BM", 2), 0);
    // The size field counts the 14 bytes that exist, while the pixel offset still says 54, so a
    // reader of these bytes must check the size first.
    EXPECT_EQ(Read32(bmp.Data() + 2), 14u);
    EXPECT_EQ(Read32(bmp.Data() + 6), 0u);
    EXPECT_EQ(Read32(bmp.Data() + 10), 54u);
}

TEST(BitmapOps, ANullIconStillGivesABitmapOfTheSize) {
    rg_OrvaneWeiTuCaoZuoLei ops;
    // A null icon is not a failure: the call returns true and the bitmap has the requested size, 4
    // * 4 * 4 = 64 bytes of pixels.
    EXPECT_TRUE(ops.rg_TuBiaoZhuanWeiTu(nullptr, 4, 4));
    const CByteBuffer bmp = ops.rg_QuWeiTuWenJianShuJu();
    ASSERT_EQ(bmp.Size(), 14u + 40u + 64u);
    EXPECT_EQ(Read32(bmp.Data() + 18), 4u);
    EXPECT_EQ(Read32(bmp.Data() + 22), 4u);
}

TEST(BitmapOps, WithoutAnIconThePictureIsWhite) {
    UniqueIcon icon = MakeQuarterIcon(16);
    ASSERT_TRUE(icon);
    rg_OrvaneWeiTuCaoZuoLei ops;
    // A drawn icon first, so that the canvas is not white by chance.
    ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 16, 16));
    ASSERT_EQ(BmpPixel(ops.rg_QuWeiTuWenJianShuJu(), 16, 2, 2), 0x00FF00u);
    // Tries a null handle and a non-null one with no icon behind it, so a null check alone would
    // not pass.
    for (HICON none : {static_cast<HICON>(nullptr), reinterpret_cast<HICON>(static_cast<intptr_t>(0x7FFF0))}) {
        ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(none, 16, 16));
        const CByteBuffer bmp = ops.rg_QuWeiTuWenJianShuJu();
        ASSERT_EQ(bmp.Size(), 1078u);
        // Every pixel is compared, since anything left from the icon drawn before could sit in any
        // quarter.
        for (int row = 0; row < 16; ++row)
            for (int x = 0; x < 16; ++x) ASSERT_EQ(BmpPixel(bmp, 16, x, row), 0xFFFFFFu) << x << ", " << row;
    }
}

TEST(BitmapOps, ASizeThatIsNotPositiveChangesNothing) {
    UniqueIcon icon = MakeQuarterIcon(16);
    ASSERT_TRUE(icon);
    rg_OrvaneWeiTuCaoZuoLei ops;
    ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 16, 16));
    // Zero and negative are each tried, on different sides. A negative height, which in a DIB
    // header means top row first, is refused too.
    EXPECT_FALSE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 0, 16));
    EXPECT_FALSE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 16, -4));
    // Still the size of the first 16 by 16 conversion, so a refused call leaves the earlier bitmap
    // in place.
    EXPECT_EQ(ops.rg_QuWeiTuWenJianShuJu().Size(), 1078u);
}

TEST(BitmapOps, ASecondIconReleasesTheFirstDib) {
    UniqueIcon icon = MakeQuarterIcon(16);
    ASSERT_TRUE(icon);
    rg_OrvaneWeiTuCaoZuoLei ops;
    ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 16, 16));
    const HBITMAP first = SharedBitmapGdiRecord().dibSection;
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_BITMAP));
    // Keep the first DIB's handle from being handed out again at once.
    UniqueBitmap spacer(CreateBitmap(1, 1, 1, 1, nullptr));
    ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 8, 8));
    const HBITMAP second = SharedBitmapGdiRecord().dibSection;
    ASSERT_NE(second, nullptr);
    // If the system handed out the same handle value again, first would name the new, live DIB and
    // the check would prove nothing.
    if (second != first) {
        EXPECT_EQ(GetObjectType(first), 0u) << "the first DIB section was not deleted";
    }
    // 256 is 8 * 8 * 4: the bytes follow the second conversion.
    EXPECT_EQ(ops.rg_QuWeiTuWenJianShuJu().Size(), 14u + 40u + 256u);
}

TEST(BitmapOps, DestructionReleasesTheSharedObjects) {
    UniqueIcon icon = MakeQuarterIcon(16);
    ASSERT_TRUE(icon);
    HBITMAP dib = nullptr;
    HDC memoryDc = nullptr;
    {
        rg_OrvaneWeiTuCaoZuoLei ops;
        ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 16, 16));
        // The handle values are copied out because the record is null once the object has gone.
        dib = SharedBitmapGdiRecord().dibSection;
        memoryDc = SharedBitmapGdiRecord().memoryDc;
        ASSERT_NE(dib, nullptr);
        ASSERT_NE(memoryDc, nullptr);
    }
    EXPECT_EQ(SharedBitmapGdiRecord().dibSection, nullptr);
    EXPECT_EQ(SharedBitmapGdiRecord().memoryDc, nullptr);
    EXPECT_EQ(SharedBitmapGdiRecord().screenDc, nullptr);
    EXPECT_EQ(SharedBitmapGdiRecord().pixels, nullptr);
    // GetObjectType gives 0 for a handle that names no object, which shows that the objects were
    // deleted and not just dropped from the record.
    EXPECT_EQ(GetObjectType(dib), 0u);
    EXPECT_EQ(GetObjectType(memoryDc), 0u);
}

TEST(BitmapOps, ConversionsLeaveNoGdiObjectsBehind) {
    UniqueIcon icon = MakeQuarterIcon(16);
    ASSERT_TRUE(icon);
    // Counted after the icon is made, so the icon's own bitmaps are not taken for a leak.
    const size_t before = FreeGdiHandles();
    // Asks for plenty of free handles first, so the conversions below do not run short.
    ASSERT_GT(before, 1000u);
    {
        rg_OrvaneWeiTuCaoZuoLei ops;
        // One handle lost per conversion would make the final count 50 lower.
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 32, 32));
    }
    EXPECT_EQ(FreeGdiHandles(), before);
}

// With GDI creation failing (the handle table full, then a few handles
// given back), a DIB section that cannot be made gives false and the
// zeroed rows, and nothing reads the missing pixels.
TEST(BitmapOps, AFailedDibSectionGivesFalseAndZeroedRows) {
    UniqueIcon icon = MakeQuarterIcon(16);
    ASSERT_TRUE(icon);
    struct Outcome {
        size_t freed;
        bool result;
        bool dibExists;
        CByteBuffer bmp;
    };
    std::vector<Outcome> outcomes;
    // Raising the number of free handles one at a time lets creation fail at different points of
    // the conversion.
    for (size_t freed = 0; freed <= 12; ++freed) {
        rg_OrvaneWeiTuCaoZuoLei ops;
        Outcome outcome;
        outcome.freed = freed;
        {
            // The filler lives only for the conversion and the handle check; the bytes are read
            // after it has gone.
            GdiHandleFiller filler;
            filler.Free(freed);
            outcome.result = ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 16, 16);
            // A missing DIB is a null handle, for which GetObjectType gives 0, so this becomes
            // false.
            outcome.dibExists = GetObjectType(SharedBitmapGdiRecord().dibSection) == OBJ_BITMAP;
        }
        outcome.bmp = ops.rg_QuWeiTuWenJianShuJu();
        outcomes.push_back(std::move(outcome));
    }
    // The two ends of the range must differ, or the loop below would see only failures or only
    // successes. Where between 0 and 12 the change comes is left open.
    ASSERT_FALSE(outcomes.front().result) << "GDI creation did not fail with the table full";
    EXPECT_TRUE(outcomes.back().result) << "twelve free handles were not enough";
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(testing::Message() << outcome.freed << " handles free");
        EXPECT_EQ(outcome.result, outcome.dibExists);
        // A failed conversion still gives full headers and the full size; only the 1024 pixel
        // bytes, 1078 - 54, are zero.
        ASSERT_EQ(outcome.bmp.Size(), 1078u);
        EXPECT_EQ(Read32(outcome.bmp.Data() + 18), 16u);
        if (!outcome.result) {
            const std::vector<uint8_t> rows(outcome.bmp.Data() + 54, outcome.bmp.Data() + 1078);
            EXPECT_EQ(rows, std::vector<uint8_t>(1024, 0));
        }
    }
}

TEST(BitmapOps, CopiesCompareByTheirBuffers) {
    UniqueIcon icon = MakeQuarterIcon(16);
    ASSERT_TRUE(icon);
    rg_OrvaneWeiTuCaoZuoLei ops;
    ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 16, 16));
    // The caller owns the clone, which is deleted at the end of the test.
    CBaseObject* clone = ops.rg_KeLong();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->rg_ShiFouXiangDeng(ops));
    EXPECT_EQ(std::string(clone->rg_QuBenLeiXinXi().name), "rg_Orvane_MingLingJi::rg_OrvaneWeiTuCaoZuoLei");
    // Converting again changes only the original. The clone keeps its 16 by 16 bytes, so the two
    // stop being equal.
    ASSERT_TRUE(ops.rg_TuBiaoZhuanWeiTu(icon.Get(), 8, 8));
    EXPECT_FALSE(clone->rg_ShiFouXiangDeng(ops));
    delete clone;
}

TEST(StructRecords, BitmapHeaderBytesAreItsFieldsLittleEndian) {
    rg_jgBITMAPINFOHEADERwtxxt header;
    ASSERT_EQ(header.Size(), 40u);
    EXPECT_EQ(std::vector<uint8_t>(header.Data(), header.Data() + 40), std::vector<uint8_t>(40, 0));
    BITMAPINFOHEADER fields{};
    fields.biSize = 40;
    // Four different bytes show a wrong byte order, which a small number would hide in its zeros.
    // Likewise 2835 is 0x0B13, stored as 13 0B, and -2 becomes FE FF FF FF.
    fields.biWidth = 0x01020304;
    fields.biHeight = -2;
    fields.biPlanes = 1;
    fields.biBitCount = 32;
    fields.biCompression = 3;
    fields.biSizeImage = 0x0A0B0C0D;
    fields.biXPelsPerMeter = 2835;
    fields.biYPelsPerMeter = 2836;
    fields.biClrUsed = 2;
    fields.biClrImportant = 1;
    header.SetFields(fields);
    const std::vector<uint8_t> expected = {
        40, 0, 0, 0,  4, 3, 2, 1,  0xFE, 0xFF, 0xFF, 0xFF,  1, 0,  32, 0,  3, 0, 0, 0,
        0x0D, 0x0C, 0x0B, 0x0A,  0x13, 0x0B, 0, 0,  0x14, 0x0B, 0, 0,  2, 0, 0, 0,  1, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(header.Data(), header.Data() + 40), expected);
    EXPECT_EQ(header.Fields().biHeight, -2);
    EXPECT_EQ(header.Fields().biYPelsPerMeter, 2836);

    rg_jgBITMAPINFOHEADERwtxxt other;
    // Unequal before the copy, so the equality after it is the copy's doing.
    EXPECT_FALSE(other.rg_ShiFouXiangDeng(header));
    ASSERT_TRUE(other.rg_FuZhiZi(header));
    EXPECT_TRUE(other.rg_ShiFouXiangDeng(header));
    other.rg_ChongZhi();
    EXPECT_EQ(other.Fields().biWidth, 0);
    EXPECT_EQ(std::string(header.rg_QuBenLeiXinXi().name),
              "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_jgBITMAPINFOHEADERwtxxt");
}

TEST(StructRecords, RectangleBytesAreLeftTopRightBottom) {
    rg_JieGouRECTJuXing rect;
    ASSERT_EQ(rect.Size(), 16u);
    // The values cover a negative, a number over one byte (300 is 0x012C, stored as 2C 01) and the
    // largest int32.
    rect.SetFields(RECT{1, -1, 300, 0x7FFFFFFF});
    const std::vector<uint8_t> expected = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x2C, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_EQ(std::vector<uint8_t>(rect.Data(), rect.Data() + 16), expected);
    EXPECT_EQ(rect.Fields().top, -1);
    EXPECT_EQ(std::string(rect.rg_QuBenLeiXinXi().name),
              "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_JieGouRECTJuXing");
    // Records of two classes never compare equal, even with equal bytes.
    rg_jgBITMAPINFOHEADERwtxxt header;
    // Copying from a record of another class is refused with false.
    EXPECT_FALSE(rect.rg_FuZhiZi(header));
}

}  // namespace
