// The cache across runs: a probe program copied into a folder of its own
// renders, saves and is run again, as the program would be.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "components/IconCacheRecords.h"
#include "components/tests/IconCacheTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using icontest::Bytes;

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The struct starts zeroed, so a file that cannot be queried gives the zero time. The tests read
// the bytes of the file as well, as the time alone does not prove it is there.
FILETIME WriteTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

bool SameTime(FILETIME a, FILETIME b) { return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime; }

// One "render" line of the probe's report. Bytes and hash stand in for the picture itself, so
// pictures from two processes can be compared without passing them across.
struct Render {
    std::string outcome;  // "hit" or "miss"
    size_t bytes = 0;
    long hash = 0;
};

class IconCacheRuns : public ::testing::Test {
protected:
    // Each test gets a folder and a probe copy of its own, so a cache file left by one test cannot
    // turn another test's misses into hits.
    void SetUp() override {
        ASSERT_FALSE(m_dir.Path().empty());
        m_probe = m_dir.File(L"IconCacheProbe.exe");
        ASSERT_TRUE(CopyFileW(testsupport::BinPath(L"IconCacheProbe.exe").c_str(), m_probe.c_str(), FALSE));
    }

    std::wstring CacheFile() const { return m_dir.File(L"Orvane.svgs"); }

    // Runs the probe with the steps; the report's render and save lines.
    bool Run(const std::wstring& steps, std::vector<Render>& renders, std::vector<long>& saves) {
        const std::wstring report = m_dir.File(L"report.txt");
        // The report name is the same for each run. Without the delete, a probe that ended before
        // writing could have the previous run's report read as its own.
        DeleteFileW(report.c_str());
        testsupport::TestProcess probe;
        if (!probe.Start(m_probe, L"\"" + report + L"\" " + steps, m_dir.Path())) return false;
        if (!probe.WaitExit(60000) || probe.ExitCode() != 0) return false;
        // Cleared after the probe has ended well, so a test can pass the same vectors to several
        // runs. When Run returns false before this point they still hold the earlier results.
        renders.clear();
        saves.clear();
        const Bytes text = testsupport::ReadFileByteVector(report);
        std::istringstream in(std::string(text.begin(), text.end()));
        std::string kind;
        // Words are split at white space and the first one decides how many values follow: three
        // after "render", one after "save". An unknown word fails the run, since the reader could
        // no longer tell where the next entry begins.
        while (in >> kind) {
            if (kind == "render") {
                Render r;
                in >> r.outcome >> r.bytes >> r.hash;
                renders.push_back(r);
            } else if (kind == "save") {
                long hash = 0;
                in >> hash;
                saves.push_back(hash);
            } else {
                return false;
            }
        }
        return true;
    }

    testsupport::ScopedTempDir m_dir;
    std::wstring m_probe;
};

// The path box, the argument box, the news button as the banner asks for it
// (a BMP on white at 55 × 55), one glyph on a background and resource 0.
const wchar_t kRequests[] = L"r:500:24:24:0:1:0 r:501:24:24:0:1:0 r:523:55:55:1:1:ffffffff r:517:16:16:0:1:ffffffff r:0:16:16:0:1:0";
// Must equal the number of r: steps in kRequests, because the loop below indexes both result
// vectors up to it.
constexpr size_t kRequestCount = 5;

TEST_F(IconCacheRuns, FirstRunWritesTheFileAndASecondRunDrawsNothing) {
    std::vector<Render> first, second;
    std::vector<long> saves;
    ASSERT_TRUE(Run(std::wstring(kRequests) + L" save", first, saves));
    ASSERT_EQ(first.size(), kRequestCount);
    for (const Render& r : first) EXPECT_EQ(r.outcome, "miss");
    EXPECT_GT(first[0].bytes, 0u);
    EXPECT_EQ(first[4].bytes, 0u);  // resource 0: an empty payload
    ASSERT_TRUE(Exists(CacheFile()));
    const Bytes written = testsupport::ReadFileByteVector(CacheFile());
    // The walk over the records reaches the last byte, so the file holds whole records and no
    // stray tail.
    EXPECT_EQ(rg_Orvane_MingLingJi::WholeIconRecordBytes(written.data(), written.size()), written.size());
    const FILETIME writtenAt = WriteTime(CacheFile());

    // The same folder, so this process starts with the file the first one left. Its pictures must
    // come from there, with the sizes and hashes of the first run.
    ASSERT_TRUE(Run(std::wstring(kRequests) + L" save", second, saves));
    ASSERT_EQ(second.size(), kRequestCount);
    for (size_t i = 0; i < kRequestCount; ++i) {
        EXPECT_EQ(second[i].outcome, "hit") << i;
        EXPECT_EQ(second[i].bytes, first[i].bytes) << i;
        EXPECT_EQ(second[i].hash, first[i].hash) << i;
    }
    EXPECT_EQ(testsupport::ReadFileByteVector(CacheFile()), written);
    // Equal bytes would also result from writing the same content again. The unchanged write time
    // shows that the save did not touch the file.
    EXPECT_TRUE(SameTime(WriteTime(CacheFile()), writtenAt));
}

TEST_F(IconCacheRuns, ARunWithoutRendersLeavesTheFileAlone) {
    std::vector<Render> renders;
    std::vector<long> saves;
    // One render is needed first, so that there is a file for the next run to leave alone.
    ASSERT_TRUE(Run(L"r:502:24:24:0:1:0 save", renders, saves));
    const Bytes written = testsupport::ReadFileByteVector(CacheFile());
    const FILETIME writtenAt = WriteTime(CacheFile());
    ASSERT_TRUE(Run(L"save", renders, saves));
    EXPECT_TRUE(renders.empty());
    EXPECT_EQ(testsupport::ReadFileByteVector(CacheFile()), written);
    EXPECT_TRUE(SameTime(WriteTime(CacheFile()), writtenAt));
    // Without a file and without renders, none is made.
    ASSERT_TRUE(DeleteFileW(CacheFile().c_str()));
    ASSERT_TRUE(Run(L"save", renders, saves));
    EXPECT_FALSE(Exists(CacheFile()));
}

TEST_F(IconCacheRuns, NewRequestsAreAppendedToWhatTheFileHeld) {
    std::vector<Render> renders;
    std::vector<long> saves;
    ASSERT_TRUE(Run(L"r:503:24:24:0:1:0 save", renders, saves));
    const Bytes before = testsupport::ReadFileByteVector(CacheFile());
    // The first request repeats the saved one and the second differs from it in size alone. Size
    // is part of the key, so 24 x 24 hits and 32 x 32 has to be drawn.
    ASSERT_TRUE(Run(L"r:503:24:24:0:1:0 r:503:32:32:0:1:0 save", renders, saves));
    ASSERT_EQ(renders.size(), 2u);
    EXPECT_EQ(renders[0].outcome, "hit");
    EXPECT_EQ(renders[1].outcome, "miss");
    const Bytes after = testsupport::ReadFileByteVector(CacheFile());
    // Stops the test unless the new file is longer, which also keeps std::equal from reading past
    // the end of after. The old content must be an exact prefix: records are added behind it, not
    // reordered.
    ASSERT_GT(after.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
}

TEST_F(IconCacheRuns, AFailedSaveIsTriedAgainAtTheNextSave) {
    std::vector<Render> renders;
    std::vector<long> saves;
    ASSERT_TRUE(Run(L"r:506:28:28:0:1:0 save", renders, saves));
    const Bytes old = testsupport::ReadFileByteVector(CacheFile());
    ASSERT_TRUE(SetFileAttributesW(CacheFile().c_str(), FILE_ATTRIBUTE_READONLY));
    // The first save cannot replace the read-only file: the remembered hash
    // stays as read, so the second save (the file writable again) writes.
    ASSERT_TRUE(Run(L"r:507:28:28:0:1:0 save writable save", renders, saves));
    ASSERT_EQ(saves.size(), 2u);
    // Equal hashes would mean that the refused save had already taken over the new hash, leaving
    // the second save nothing to do.
    EXPECT_NE(saves[0], saves[1]);
    const Bytes after = testsupport::ReadFileByteVector(CacheFile());
    EXPECT_GT(after.size(), old.size());
    EXPECT_EQ(rg_Orvane_MingLingJi::WholeIconRecordBytes(after.data(), after.size()), after.size());
}

// One way to spoil a good cache file. The name labels the failures and, with its spaces replaced,
// the test case.
struct Damage {
    const char* name;
    Bytes (*make)(const Bytes& good);
};

// Takes 7 bytes off the end, so the last record promises more payload than is left while the
// records before it stay whole.
Bytes CutLastRecord(const Bytes& good) { return Bytes(good.begin(), good.end() - 7); }
// The first four bytes become F0 FF FF 7F, little-endian 0x7FFFFFF0. Adding a 20-byte header gives
// 0x80000004, which no longer fits a signed 32-bit number. As it is the first record, no later one
// can be reached by its length.
Bytes HugeLength(const Bytes& good) {
    Bytes bytes = good;
    bytes[0] = 0xF0;
    bytes[1] = bytes[2] = 0xFF;
    bytes[3] = 0x7F;
    return bytes;
}
// Ignores the good bytes. The seed is fixed and the standard defines the generator's sequence, so
// each run tests the same 3000 bytes.
Bytes RandomBytes(const Bytes&) {
    std::mt19937 random(42);
    Bytes bytes(3000);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
}
// Changes 12 bytes from a third of the way in, for example bytes 1000 to 1011 of 3000. XOR with a
// value other than zero alters each of them, whatever it held. The input must be long enough to
// hold that stretch.
Bytes FlippedMiddle(const Bytes& good) {
    Bytes bytes = good;
    for (size_t i = good.size() / 3; i < good.size() / 3 + 12; ++i) bytes[i] ^= 0xA5;
    return bytes;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from IconCacheRuns.
class IconCacheDamage : public IconCacheRuns, public ::testing::WithParamInterface<Damage> {};

// Three runs share one folder: the first makes a good file, which is then damaged, the second has
// to draw what was lost and save, and the third must find everything.
TEST_P(IconCacheDamage, LoadsAndDrawsAfresh) {
    std::vector<Render> clean, damaged, later;
    std::vector<long> saves;
    const std::wstring requests = L"r:508:24:24:0:1:0 r:509:24:24:0:1:0 r:510:24:24:0:1:0";
    ASSERT_TRUE(Run(requests + L" save", clean, saves));
    const Bytes good = testsupport::ReadFileByteVector(CacheFile());
    ASSERT_TRUE(testsupport::WriteFileBytes(CacheFile(), GetParam().make(good)));
    ASSERT_TRUE(Run(requests + L" save", damaged, saves));
    ASSERT_EQ(damaged.size(), clean.size());
    for (size_t i = 0; i < clean.size(); ++i) {
        // Whatever was lost is drawn again, and exactly as before.
        EXPECT_EQ(damaged[i].bytes, clean[i].bytes) << GetParam().name << " " << i;
        EXPECT_EQ(damaged[i].hash, clean[i].hash) << GetParam().name << " " << i;
    }
    // The earlier records may survive, depending on the damage, but the last one must be lost in
    // each case. This proves that the damage took effect.
    EXPECT_EQ(damaged.back().outcome, "miss") << GetParam().name;
    const Bytes repaired = testsupport::ReadFileByteVector(CacheFile());
    // The save must not carry the damaged bytes along: the new file can be walked to its end.
    EXPECT_EQ(rg_Orvane_MingLingJi::WholeIconRecordBytes(repaired.data(), repaired.size()), repaired.size());
    ASSERT_TRUE(Run(requests, later, saves));
    for (const Render& r : later) EXPECT_EQ(r.outcome, "hit") << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Files, IconCacheDamage,
                         ::testing::Values(Damage{"cut record", CutLastRecord}, Damage{"huge length", HugeLength},
                                           Damage{"random bytes", RandomBytes}, Damage{"flipped bytes", FlippedMiddle}),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             // GoogleTest accepts letters, digits and underscores in a parameter
                             // name, so "cut record" becomes "cut_record".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
