/*
 * Requests icons from the SVG renderer and checks the process-wide cache buffer byte by byte. A
 * request hashes the SVG, walks the records for a key of hash, size, format and background, and on
 * a miss draws the picture and appends a record. A hit therefore shows as a buffer that has not
 * grown. The fixture empties that shared buffer around each test, so offsets can be counted from
 * its start. The record walk is also tested on plain byte vectors, and the last tests write the
 * buffer to files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/BlockHash.h"
#include "components/IconCache.h"
#include "components/IconCacheRecords.h"
#include "components/tests/IconCacheTestSupport.h"
#include "platform/paint/ImageDecode.h"
#include "platform/paint/ImagePixels.h"
#include "platform/system/Seams.h"
#include "tests/support/ScaleSeams.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace rg_Orvane_MingLingJi;
using icontest::Bytes;
using icontest::GetLe;
using icontest::IconCacheFixture;
using icontest::Record;

// The square covers the middle 4 by 4 of an 8 by 8 view and leaves a transparent border, so a
// background colour changes the picture.
const char kSquare[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect x="2" y="2" width="4" height="4" fill="red"/></svg>)svg";

// The terminating zero is left out, so the buffer hashes to the same value as BlockHash31 over
// strlen(kSquare) bytes.
CByteBuffer SvgBuffer(const char* text) { return CByteBuffer(text, std::strlen(text)); }

// Also false for bytes that do not decode, so an empty or garbage payload fails here too.
bool DecodesTo(const CByteBuffer& picture, int width, int height) {
    UniqueBitmap bitmap = DecodeImage(picture.Data(), picture.Size());
    int w = 0, h = 0, bits = 0;
    return bitmap && BitmapInfo(bitmap.Get(), w, h, bits) && w == width && h == height;
}

using IconCache = IconCacheFixture;

TEST_F(IconCache, MissAppendsOneRecordAndTheSameRequestThenHits) {
    CByteBuffer svg;
    // The empty buffer makes the call load resource 500. The sixth argument, true, takes 24 by 24
    // as device pixels.
    const CByteBuffer first = rg_XuanRanSVGTuBiao(500, svg, 24, 24, 0, true, 0);
    // The resource filled the caller's buffer.
    const Bytes resource = icontest::ResourceBytes(500);
    ASSERT_FALSE(resource.empty());
    EXPECT_EQ(icontest::ToBytes(svg), resource);
    ASSERT_TRUE(DecodesTo(first, 24, 24));
    // length, SVG hash, width, height, format, payload.
    const uint8_t* record = rg_TuBiaoBaoHuanCun.Data();
    // 20 is the 4-byte length plus a key of four 4-byte fields. The raw reads below rely on this
    // size, hence ASSERT.
    ASSERT_EQ(CacheSize(), 20 + first.Size());
    EXPECT_EQ(GetLe(record), first.Size());
    EXPECT_EQ(static_cast<int32_t>(GetLe(record + 4)), BlockHash31(resource.data(), resource.size()));
    EXPECT_EQ(GetLe(record + 8), 24u);
    EXPECT_EQ(GetLe(record + 12), 24u);
    EXPECT_EQ(GetLe(record + 16), 0u);
    EXPECT_EQ(std::memcmp(record + 20, first.Data(), first.Size()), 0);

    CByteBuffer again;
    const CByteBuffer second = rg_XuanRanSVGTuBiao(500, again, 24, 24, 0, true, 0);
    // Equal pictures alone would not prove a hit, since drawing again gives the same bytes; the
    // unchanged size below does.
    EXPECT_EQ(icontest::ToBytes(second), icontest::ToBytes(first));
    EXPECT_EQ(CacheSize(), 20 + first.Size());
}

TEST_F(IconCache, BackgroundMakesATwentyByteKey) {
    CByteBuffer svg = SvgBuffer(kSquare);
    const CByteBuffer plain = rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, 0);
    // Background 0 means none and is not stored, so this record has the 16-byte key.
    const size_t firstRecord = 20 + plain.Size();
    ASSERT_EQ(CacheSize(), firstRecord);
    const CByteBuffer onWhite = rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, static_cast<int32_t>(0xFFFFFFFF));
    // 24 is the length field plus the 20-byte key: the background adds 4 bytes between format and
    // payload.
    ASSERT_EQ(CacheSize(), firstRecord + 24 + onWhite.Size());
    // Records lie back to back without padding, so the second starts where the first ends.
    const uint8_t* second = rg_TuBiaoBaoHuanCun.Data() + firstRecord;
    EXPECT_EQ(GetLe(second), onWhite.Size());
    EXPECT_EQ(GetLe(second + 20), 0xFFFFFFFFu);
    EXPECT_EQ(std::memcmp(second + 24, onWhite.Data(), onWhite.Size()), 0);
    EXPECT_NE(icontest::ToBytes(plain), icontest::ToBytes(onWhite));
    // Both keys are found again.
    const size_t size = CacheSize();
    rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, 0);
    rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, static_cast<int32_t>(0xFFFFFFFF));
    EXPECT_EQ(CacheSize(), size);
}

TEST_F(IconCache, DesignSizesAreScaledUnlessTheCallerSaysNo) {
    testsupport::ScaleSeams seams;
    // 20 design pixels become 20 * 1.5 = 30. The key stores the scaled size, so a picture drawn at
    // one scale is not found for another.
    seams.scale = 1.5;
    ScopedSeams scoped(seams);
    CByteBuffer svg;
    const CByteBuffer scaled = rg_XuanRanSVGTuBiao(501, svg, 20, 20, 0, false, 0);
    EXPECT_TRUE(DecodesTo(scaled, 30, 30));
    EXPECT_EQ(GetLe(rg_TuBiaoBaoHuanCun.Data() + 8), 30u);
    EXPECT_EQ(GetLe(rg_TuBiaoBaoHuanCun.Data() + 12), 30u);
    const size_t first = CacheSize();
    // This call takes device pixels: 20 stays 20 in spite of the scale, and the different size
    // makes a second record.
    const CByteBuffer device = rg_QuSVGTuBiao(501, 20, 20);
    EXPECT_TRUE(DecodesTo(device, 20, 20));
    EXPECT_EQ(GetLe(rg_TuBiaoBaoHuanCun.Data() + first + 8), 20u);
    EXPECT_EQ(GetLe(rg_TuBiaoBaoHuanCun.Data() + first + 16), 0u);
}

TEST_F(IconCache, ResourceZeroCachesAnEmptyPayload) {
    CByteBuffer svg;
    EXPECT_TRUE(rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, 0).Empty());
    EXPECT_TRUE(svg.Empty());
    // No SVG hashes to 0 and draws nothing, so the whole record is 20 bytes: length 0, hash 0, 16,
    // 16, format 0.
    const Bytes expected = Record(0, 16, 16, 0, 0, {});
    EXPECT_EQ(icontest::ToBytes(rg_TuBiaoBaoHuanCun), expected);
    // Found again, not drawn again; a missing resource goes the same way.
    EXPECT_TRUE(rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, 0).Empty());
    EXPECT_TRUE(rg_XuanRanSVGTuBiao(0x10000, svg, 16, 16, 0, true, 0).Empty());  // low 16 bits: 0
    EXPECT_EQ(icontest::ToBytes(rg_TuBiaoBaoHuanCun), expected);
    // The key holds the SVG's hash, not the resource id. An id without a resource leaves the
    // buffer empty, hashes to 0 and finds the record made for id 0.
    EXPECT_TRUE(rg_XuanRanSVGTuBiao(4321, svg, 16, 16, 0, true, 0).Empty());
    EXPECT_EQ(CacheSize(), expected.size());
}

TEST_F(IconCache, AKeyInsideAPictureIsNoHit) {
    CByteBuffer svg = SvgBuffer(kSquare);
    const uint32_t hash = static_cast<uint32_t>(BlockHash31(kSquare, std::strlen(kSquare)));
    // A record whose picture bytes happen to hold the key of the request,
    // with a length field in front: a search over raw bytes takes it.
    Bytes payload = icontest::PngLike(0);
    // The length goes in by hand and the inner record follows without its own, so the payload is 8
    // signature bytes, then 4 + 16 + 5 bytes that read as a complete record.
    icontest::PutLe(payload, 5);
    const Bytes inner = Record(hash, 16, 16, 0, 0, {'g', 'a', 'r', 'b', 'a'});
    payload.insert(payload.end(), inner.begin() + 4, inner.end());
    const Bytes planted = Record(12345, 8, 8, 0, 0, payload);
    rg_TuBiaoBaoHuanCun.Assign(planted.data(), planted.size());
    const CByteBuffer picture = rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, 0);
    EXPECT_TRUE(DecodesTo(picture, 16, 16));
    // The walk has to step over the planted record by its length, 20 + 33 = 53 bytes, find no
    // match and append the new one behind it.
    EXPECT_EQ(CacheSize(), planted.size() + 20 + picture.Size());
}

TEST_F(IconCache, AShortKeyIsNotTheStartOfALongOne) {
    CByteBuffer svg = SvgBuffer(kSquare);
    // Both keys begin with the same 16 bytes. Comparing just those would answer the plain request
    // below with the picture on a background, read from 4 bytes too early.
    rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, 0x336699FF);
    const size_t withBackground = CacheSize();
    const CByteBuffer plain = rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, 0);
    EXPECT_EQ(CacheSize(), withBackground + 20 + plain.Size());
    EXPECT_TRUE(DecodesTo(plain, 16, 16));
}

TEST_F(IconCache, ARecordCutShortIsNotReturned) {
    CByteBuffer svg = SvgBuffer(kSquare);
    const uint32_t hash = static_cast<uint32_t>(BlockHash31(kSquare, std::strlen(kSquare)));
    Bytes bytes = Record(777, 4, 4, 0, 0, icontest::PngLike(10));
    const Bytes cut = Record(hash, 16, 16, 0, 0, icontest::PngLike(1000));
    // 60 bytes are the 20 before the payload and 40 of the 1008 payload bytes that the length
    // field promises. The key matches, but the payload runs past the end of the buffer.
    bytes.insert(bytes.end(), cut.begin(), cut.begin() + 60);
    rg_TuBiaoBaoHuanCun.Assign(bytes.data(), bytes.size());
    const CByteBuffer picture = rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, 0);
    EXPECT_TRUE(DecodesTo(picture, 16, 16));
    EXPECT_EQ(CacheSize(), bytes.size() + 20 + picture.Size());
}

TEST_F(IconCache, FormatsAreKeptApart) {
    CByteBuffer svg = SvgBuffer(kSquare);
    const CByteBuffer png = rg_XuanRanSVGTuBiao(0, svg, 16, 16, 0, true, 0);
    const CByteBuffer bmp = rg_XuanRanSVGTuBiao(0, svg, 16, 16, 1, true, 0);
    const CByteBuffer tga = rg_XuanRanSVGTuBiao(0, svg, 16, 16, 2, true, 0);
    // The sizes are asserted first because the checks below read raw bytes at fixed offsets.
    ASSERT_GE(bmp.Size(), 2u);
    ASSERT_GE(tga.Size(), 18u);
    EXPECT_EQ(std::memcmp(png.Data(), "\x89PNG", 4), 0);
    EXPECT_EQ(std::memcmp(bmp.Data(), "BM", 2), 0);
    // Byte 2 of a TGA header is the image type; 2 is uncompressed true colour.
    EXPECT_EQ(tga.Data()[2], 2);
    const size_t size = CacheSize();
    // Asked for in another order than stored, so the walk must pass records of the other formats
    // to reach its own.
    EXPECT_EQ(icontest::ToBytes(rg_XuanRanSVGTuBiao(0, svg, 16, 16, 2, true, 0)), icontest::ToBytes(tga));
    EXPECT_EQ(icontest::ToBytes(rg_XuanRanSVGTuBiao(0, svg, 16, 16, 1, true, 0)), icontest::ToBytes(bmp));
    EXPECT_EQ(CacheSize(), size);
}

// The walk tells records with and without a background apart by their
// payloads, and empty payloads by what follows them.
struct WalkCase {
    // Printed with a failure to tell which layout broke.
    const char* name;
    std::vector<Bytes> records;
};

class IconRecordWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(IconRecordWalk, FindsEveryRecord) {
    const WalkCase& c = GetParam();
    Bytes all;
    std::vector<size_t> offsets;
    for (const Bytes& r : c.records) {
        offsets.push_back(all.size());
        all.insert(all.end(), r.begin(), r.end());
    }
    // A background misread as the next length, or the reverse, would throw the walk off and end it
    // before the last byte.
    EXPECT_EQ(WholeIconRecordBytes(all.data(), all.size()), all.size()) << c.name;
    for (size_t i = 0; i < c.records.size(); ++i) {
        const Bytes& r = c.records[i];
        const size_t payload = GetLe(r.data());
        // What is left after length and payload is the key: 68 - 4 - 48 = 16 for the plain PNG
        // record, 62 - 4 - 38 = 20 for the one on a background.
        const size_t keyLength = r.size() - 4 - payload;
        IconRecordView found;
        ASSERT_TRUE(FindIconRecord(all.data(), all.size(), r.data() + 4, keyLength, found)) << c.name << " #" << i;
        EXPECT_EQ(found.offset, offsets[i]) << c.name << " #" << i;
        EXPECT_EQ(found.keyLength, keyLength) << c.name << " #" << i;
        EXPECT_EQ(found.payloadLength, payload) << c.name << " #" << i;
    }
}

// In the fourth case the background 0x40 equals the next record's length, 8 + 56 = 64. Taken as a
// length, it shifts the fields after it: hash 64, width 7, height 16, format 16, which is none of
// 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Layouts, IconRecordWalk,
    ::testing::Values(
        WalkCase{"png plain and on a background",
                 {Record(1, 24, 24, 0, 0, icontest::PngLike(40)), Record(2, 24, 24, 0, 0xFFFFFFFF, icontest::PngLike(30))}},
        WalkCase{"bmp and tga", {Record(3, 55, 55, 1, 0xFFFFFFFF, icontest::BmpLike(80)), Record(4, 2, 2, 2, 0, icontest::TgaLike(2, 2)),
                                 Record(5, 3, 1, 2, 0x000000FF, icontest::TgaLike(3, 1))}},
        WalkCase{"empty payloads",
                 {Record(0, 16, 16, 0, 0, {}), Record(0, 16, 16, 0, 0xFF, {}), Record(6, 16, 16, 0, 0, icontest::PngLike(9)),
                  Record(0, 20, 20, 0, 0x10, {}), Record(0, 20, 20, 1, 0, {})}},
        // A background that looks like a small length.
        WalkCase{"empty payload before a long record", {Record(0, 16, 16, 0, 0x40, {}), Record(7, 16, 16, 0, 0x12345678, icontest::PngLike(56))}},
        WalkCase{"empty payload last", {Record(8, 8, 8, 0, 0, icontest::PngLike(3)), Record(0, 8, 8, 0, 0x22, {})}}));

TEST(IconRecords, BrokenBytesEndTheWalkInsideTheBuffer) {
    const Bytes good = Record(9, 16, 16, 0, 0, icontest::PngLike(20));
    std::vector<Bytes> cases;
    Bytes huge = good;
    huge[3] = 0x7F;  // length 0x7F00001C
    cases.push_back(huge);
    Bytes negative = good;
    // The top bit makes the length 0x8000001C, negative if read as a signed number.
    negative[3] = 0x80;
    cases.push_back(negative);
    // One byte less than the smallest record, so not even the key is complete.
    cases.push_back(Bytes(good.begin(), good.begin() + 19));
    Bytes wrongFormat = good;
    wrongFormat[16] = 1;  // says BMP, holds a PNG
    cases.push_back(wrongFormat);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    uint32_t seed = 12345;
    // Lengths run from 0, an empty vector, to 195 at n = 15.
    for (int n = 0; n < 50; ++n) {
        Bytes random(static_cast<size_t>(n * 13 % 200));
        for (uint8_t& b : random) b = static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
        cases.push_back(random);
    }
    for (const Bytes& bytes : cases) {
        const size_t whole = WholeIconRecordBytes(bytes.data(), bytes.size());
        EXPECT_LE(whole, bytes.size());
        IconRecordView found;
        // Finding a record is allowed but not required; what counts is that a found one ends
        // inside the buffer.
        if (FindIconRecord(bytes.data(), bytes.size(), good.data() + 4, 16, found)) {
            EXPECT_LE(found.End(), bytes.size());
        }
    }
    EXPECT_EQ(WholeIconRecordBytes(huge.data(), huge.size()), 0u);
    // A good record before the damage stays readable.
    Bytes prefixed = good;
    // The count must stop at the border between the two, at 48 of 96 bytes.
    prefixed.insert(prefixed.end(), huge.begin(), huge.end());
    EXPECT_EQ(WholeIconRecordBytes(prefixed.data(), prefixed.size()), good.size());
}

// The hook is a function without arguments, so it shares its state with the test through these
// globals.
int g_closerCalls = 0;
HWND g_inputBoxWindow = nullptr;

void CloseTestWindow() {
    ++g_closerCalls;
    if (g_inputBoxWindow && IsWindow(g_inputBoxWindow)) DestroyWindow(g_inputBoxWindow);
}

TEST_F(IconCache, SavingClosesTheInputBoxWindowThroughItsHook) {
    // Nothing changed, so nothing is written; the window is closed anyway.
    g_closerCalls = 0;
    // STATIC is a system class that needs no registration, and without WS_VISIBLE the window stays
    // hidden. DestroyWindow works only on the thread that made the window, so the hook must run on
    // the saving thread.
    g_inputBoxWindow = CreateWindowExW(0, L"STATIC", L"input box", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(g_inputBoxWindow);
    SetInputBoxWindowCloser(CloseTestWindow);
    rg_BaoCunTuBiaoHuanCun();
    EXPECT_EQ(g_closerCalls, 1);
    EXPECT_FALSE(IsWindow(g_inputBoxWindow));
    SetInputBoxWindowCloser(nullptr);
    // With no hook set, saving must still work and the count stays at 1.
    rg_BaoCunTuBiaoHuanCun();
    EXPECT_EQ(g_closerCalls, 1);
}

// Subfolders are listed too, in the order the system gives them. A folder that cannot be opened
// gives an empty list.
std::vector<std::wstring> FilesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        if (std::wstring(data.cFileName) != L"." && std::wstring(data.cFileName) != L"..") names.push_back(data.cFileName);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return names;
}

TEST_F(IconCache, WritingMakesMissingFoldersAndLeavesNoTemporaryFile) {
    testsupport::ScopedTempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const Bytes records = Record(1, 24, 24, 0, 0, icontest::PngLike(40));
    rg_TuBiaoBaoHuanCun.Assign(records.data(), records.size());
    const std::wstring path = dir.Path() + L"\\a\\b\\Orvane.svgs";
    ASSERT_TRUE(rg_XieTuBiaoHuanCunWenJian(path));
    EXPECT_EQ(testsupport::ReadFileByteVector(path), records);
    // The whole listing is compared, so a temporary file left beside the target fails the test.
    EXPECT_EQ(FilesIn(dir.Path() + L"\\a\\b"), std::vector<std::wstring>{L"Orvane.svgs"});
}

TEST_F(IconCache, AFailedWriteLeavesTheOldFileWhole) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"Orvane.svgs");
    const Bytes old = Record(1, 24, 24, 0, 0, icontest::PngLike(40));
    rg_TuBiaoBaoHuanCun.Assign(old.data(), old.size());
    ASSERT_TRUE(rg_XieTuBiaoHuanCunWenJian(path));
    // Read-only makes replacing the file fail. From here on the checks are EXPECT, so that the
    // last line is reached and clears the attribute.
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    const Bytes more = Record(2, 24, 24, 0, 0, icontest::PngLike(80));
    // The buffer now differs from the file, 68 + 108 bytes against 68, so a write that got through
    // would show.
    rg_TuBiaoBaoHuanCun.Append(more.data(), more.size());
    EXPECT_FALSE(rg_XieTuBiaoHuanCunWenJian(path));
    EXPECT_EQ(testsupport::ReadFileByteVector(path), old);
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::wstring>{L"Orvane.svgs"});
    // Windows does not delete a read-only file, so the attribute must go before the temporary
    // folder is removed.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
