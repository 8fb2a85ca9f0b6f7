#include <gtest/gtest.h>

#include <windows.h>

#include "services/settings/ContentDigest.h"
#include "services/settings/SettingsStore.h"
#include "services/tests/SettingsFileHelpers.h"
#include "tests/support/ScopedTempDir.h"

using namespace rg_Orvane_MingLingJi;
using namespace settings_test;

namespace {

FILETIME WriteTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

// Moves the write time years back, so that a later write shows up even if it falls within the same
// clock tick as the first save.
void SetOldWriteTime(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    FILETIME old{};
    old.dwHighDateTime = 0x01D00000;  // 2014
    SetFileTime(file, nullptr, nullptr, &old);
    CloseHandle(file);
}

bool SameTime(const FILETIME& a, const FILETIME& b) {
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

// Sections and keys are expected in code unit order: B before 主, Z (0x5A) before b (0x62), and
// 10_x before 1_ because 0 (0x30) sorts below the underscore (0x5F).
const wchar_t kTwoSections[] =
    L"[B]\r\nZ=upper\r\nb=lower\r\n[主界面]\r\n10_x=1\r\n1_程序路径=C:\\Tools\\a.exe\r\n";

// Inserts sections and keys in the reverse of the order in kTwoSections, so a store that kept
// insertion order would fail the byte comparison.
void FillTwoSections(rg_OrvaneNeiCunPeiZhiJiLei& store) {
    store.rg_ZhiPeiZhiXiang(L"主界面", L"1_程序路径", L"C:\\Tools\\a.exe");
    store.rg_ZhiPeiZhiXiang(L"主界面", L"10_x", L"1");
    store.rg_ZhiPeiZhiXiang(L"B", L"b", L"lower");
    store.rg_ZhiPeiZhiXiang(L"B", L"Z", L"upper");
}

}  // namespace

TEST(SettingsFile, SaveWritesExactBytes) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"软件配置.ini");
    rg_OrvaneNeiCunPeiZhiJiLei store;
    FillTwoSections(store);
    ASSERT_TRUE(store.rg_BaoCunDaoWenJian(path));
    EXPECT_EQ(kMark + Le(kTwoSections), ReadAll(path));
    // The digest covers the text without the mark; the subtraction leaves out the terminating
    // zero.
    EXPECT_EQ(rg_QuSHA1(CByteBuffer(kTwoSections, (sizeof kTwoSections) - sizeof(wchar_t))), store.rg_ZhaiYao);
    EXPECT_EQ(1, CountFiles(dir.Path()));  // no temporary file left beside it
}

TEST(SettingsFile, EmptyStoreWritesMarkAlone) {
    testsupport::ScopedTempDir dir;
    rg_OrvaneNeiCunPeiZhiJiLei store;
    ASSERT_TRUE(store.rg_BaoCunDaoWenJian(dir.File(L"empty.ini")));
    EXPECT_EQ(kMark, ReadAll(dir.File(L"empty.ini")));

    // Deleting the last key must leave no bare [S] heading in the output.
    rg_OrvaneNeiCunPeiZhiJiLei keyless;
    keyless.rg_ZhiPeiZhiXiang(L"S", L"k", L"v");
    keyless.rg_ShanChuPeiZhiXiang(L"S", L"k");
    ASSERT_TRUE(keyless.rg_BaoCunDaoWenJian(dir.File(L"keyless.ini")));
    EXPECT_EQ(kMark, ReadAll(dir.File(L"keyless.ini")));
}

TEST(SettingsFile, UnchangedSaveTouchesNothing) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"s.ini");
    rg_OrvaneNeiCunPeiZhiJiLei store;
    FillTwoSections(store);
    ASSERT_TRUE(store.rg_BaoCunDaoWenJian(path));
    SetOldWriteTime(path);
    const FILETIME before = WriteTime(path);

    // The digest recorded by the first save matches the text built now, so the file is not written
    // again.
    EXPECT_TRUE(store.rg_BaoCunDaoWenJian(path));
    EXPECT_TRUE(SameTime(before, WriteTime(path)));

    rg_OrvaneNeiCunPeiZhiJiLei loaded;
    EXPECT_TRUE(loaded.rg_CongWenJianJiaZai(path, 0));
    EXPECT_EQ(path, loaded.rg_WenJianLuJing);
    EXPECT_EQ(L"upper", loaded.rg_QuPeiZhiXiang(L"B", L"Z", L""));
    EXPECT_TRUE(loaded.rg_BaoCunDaoWenJian(L""));
    EXPECT_TRUE(SameTime(before, WriteTime(path)));

    // An unchanged save does not even look at the path.
    EXPECT_TRUE(loaded.rg_BaoCunDaoWenJian(dir.File(L"no\\such\\folder.ini")));

    loaded.rg_ZhiPeiZhiXiang(L"B", L"Z", L"changed");
    // No path is given, so the save goes to the one remembered from the load.
    EXPECT_TRUE(loaded.rg_BaoCunDaoWenJian(L""));
    EXPECT_FALSE(SameTime(before, WriteTime(path)));
    EXPECT_NE(std::string::npos, ReadAll(path).find(Le(L"Z=changed\r\n")));
}

TEST(SettingsFile, MissingFileLoadsEmptyAndCreatesNothing) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"missing.ini");
    rg_OrvaneNeiCunPeiZhiJiLei store;
    // Content from before the load has to go, even though there is no file to take its place.
    store.rg_ZhiPeiZhiXiang(L"old", L"k", L"v");
    EXPECT_TRUE(store.rg_CongWenJianJiaZai(path, 0));
    EXPECT_FALSE(store.rg_PeiZhiXiangCunZai(L"old", L"k"));
    // The SHA-1 of zero bytes. It equals the digest of the empty store's text, so the save below
    // succeeds without creating a file. A store that was never loaded has no digest yet and does
    // write the mark, as in EmptyStoreWritesMarkAlone.
    EXPECT_EQ(L"da39a3ee5e6b4b0d3255bfef95601890afd80709", store.rg_ZhaiYao);
    EXPECT_TRUE(store.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(path.c_str()));
}

TEST(SettingsFile, SaveWithoutAnyPathFails) {
    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_ZhiPeiZhiXiang(L"S", L"k", L"v");
    // Neither the argument nor an earlier load supplies a path.
    EXPECT_FALSE(store.rg_BaoCunDaoWenJian(L""));
    EXPECT_TRUE(store.rg_ZhaiYao.empty());
}

// The digest is recorded only after the file is in place: a failed save is
// tried again by the next one, and the old file stays whole meanwhile.
TEST(SettingsFile, ReadOnlyFileFailsThenLaterSaveWrites) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"ro.ini");
    const std::string old = kMark + Le(L"[S]\r\nk=old\r\n");
    ASSERT_TRUE(testsupport::WriteFileBytes(path, old));
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));

    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_CongWenJianJiaZai(path, 0);
    store.rg_ZhiPeiZhiXiang(L"S", L"k", L"new");
    EXPECT_FALSE(store.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(old, ReadAll(path));
    // Has to fail again: had the first failure recorded the digest, this save would find nothing
    // changed and return success with the old file still in place.
    EXPECT_FALSE(store.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(old, ReadAll(path));
    EXPECT_EQ(1, CountFiles(dir.Path()));

    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(store.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(kMark + Le(L"[S]\r\nk=new\r\n"), ReadAll(path));
}

TEST(SettingsFile, LockedFileFailsAndStaysWhole) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"locked.ini");
    const std::string old = kMark + Le(L"[S]\r\nk=old\r\n");
    ASSERT_TRUE(testsupport::WriteFileBytes(path, old));
    // Not loaded first, so the digest is still empty and has to be empty after the failed save
    // too.
    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_ZhiPeiZhiXiang(L"S", L"k", L"new");

    // Shares reading only: neither replaced nor written in place.
    HANDLE lock = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, lock);
    EXPECT_FALSE(store.rg_BaoCunDaoWenJian(path));
    EXPECT_TRUE(store.rg_ZhaiYao.empty());
    CloseHandle(lock);
    EXPECT_EQ(old, ReadAll(path));
    EXPECT_EQ(1, CountFiles(dir.Path()));
    EXPECT_TRUE(store.rg_BaoCunDaoWenJian(path));
    EXPECT_EQ(kMark + Le(L"[S]\r\nk=new\r\n"), ReadAll(path));
}

namespace {

// The file's identity on its volume: a replaced file gets another one.
ULONGLONG FileIndex(const std::wstring& path) {
    // Attribute access alone does not run into the sharing mode of other open handles, so this
    // works while a test holds the file.
    HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const BOOL ok = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    // Joins the two halves into one number: high 1 and low 2 give 0x100000002. 0 stands for
    // failure, so a caller must rule it out before comparing.
    return ok ? (static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow : 0;
}

// Reads from the start through the given handle, whose position earlier reads have moved. A handle
// stays with the file it was opened on, so new content seen here means that this very file was
// written, not replaced.
std::string ReadThrough(HANDLE file) {
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read) bytes.append(chunk, read);
    return bytes;
}

}  // namespace

// An editor or a sync tool that holds the file open, sharing reading and
// writing but not deletion, keeps it from being replaced: it is written in
// place then, and the holder sees the new content.
TEST(SettingsFile, FileHeldOpenWithoutDeleteSharingIsWrittenInPlace) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"软件配置.ini");
    // Longer than the new content, so leftover bytes would show if the file were not cut to size.
    ASSERT_TRUE(testsupport::WriteFileBytes(path, kMark + Le(L"[S]\r\nk=an old value, longer than the new one\r\n")));
    const ULONGLONG before = FileIndex(path);
    ASSERT_NE(0u, before);
    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_CongWenJianJiaZai(path, 0);
    store.rg_ZhiPeiZhiXiang(L"S", L"k", L"new");

    // FILE_SHARE_DELETE is left out, which blocks replacing the file; FILE_SHARE_WRITE is present,
    // which allows writing in place.
    HANDLE holder = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    const std::string written = kMark + Le(L"[S]\r\nk=new\r\n");
    EXPECT_TRUE(store.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(written, ReadThrough(holder)) << "written in place, cut to the new size";
    EXPECT_EQ(written, ReadAll(path));
    EXPECT_EQ(before, FileIndex(path));
    EXPECT_EQ(1, CountFiles(dir.Path()));
    EXPECT_EQ(rg_QuSHA1(CByteBuffer(written.data() + 2, written.size() - 2)), store.rg_ZhaiYao);
    CloseHandle(holder);

    // Nobody holds it any more: saved through a new file put in its place.
    store.rg_ZhiPeiZhiXiang(L"S", L"k", L"newer");
    EXPECT_TRUE(store.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(kMark + Le(L"[S]\r\nk=newer\r\n"), ReadAll(path));
    EXPECT_NE(before, FileIndex(path));
    EXPECT_EQ(1, CountFiles(dir.Path()));
}

// A read-only file stays refused while it is held open, and the digest is
// not recorded then: the save after the attribute is gone writes in place.
TEST(SettingsFile, ReadOnlyFileHeldOpenIsRefusedAndSavedLater) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"held.ini");
    const std::string old = kMark + Le(L"[S]\r\nk=old\r\n");
    ASSERT_TRUE(testsupport::WriteFileBytes(path, old));
    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_CongWenJianJiaZai(path, 0);
    // Kept to show that a refused save leaves the digest of the loaded file, not that of the new
    // text.
    const std::wstring loadedDigest = store.rg_ZhaiYao;
    store.rg_ZhiPeiZhiXiang(L"S", L"k", L"new");

    HANDLE holder = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(store.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(loadedDigest, store.rg_ZhaiYao);
    EXPECT_EQ(old, ReadThrough(holder));
    EXPECT_EQ(1, CountFiles(dir.Path()));

    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(store.rg_BaoCunDaoWenJian(L""));
    // The holder is still the handle opened before both saves, so it sees the new value only if
    // the save wrote in place.
    EXPECT_EQ(kMark + Le(L"[S]\r\nk=new\r\n"), ReadThrough(holder));
    CloseHandle(holder);
}

TEST(SettingsFile, MissingFolderFails) {
    testsupport::ScopedTempDir dir;
    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_ZhiPeiZhiXiang(L"S", L"k", L"v");
    // The save does not create the folder, and its failure leaves the store able to save
    // elsewhere.
    EXPECT_FALSE(store.rg_BaoCunDaoWenJian(dir.File(L"gone\\s.ini")));
    EXPECT_TRUE(store.rg_BaoCunDaoWenJian(dir.File(L"s.ini")));
}

TEST(SettingsFile, ConvertFlagReadsUtf8) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"utf8.ini");
    ASSERT_TRUE(testsupport::WriteFileBytes(path, "\xEF\xBB\xBF[\xE4\xB8\xBB]\r\nk=\xE7\xA8\x8B\r\n"));
    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_CongWenJianJiaZai(path, 1);
    EXPECT_EQ(L"程", store.rg_QuPeiZhiXiang(L"主", L"k", L""));
    store.rg_CongWenJianJiaZai(path, 0);  // taken as UTF-16LE code units
    EXPECT_FALSE(store.rg_PeiZhiXiangCunZai(L"主", L"k"));
    // Of the values tried only 1 converts; 2 behaves like 0.
    store.rg_CongWenJianJiaZai(path, 2);
    EXPECT_FALSE(store.rg_PeiZhiXiangCunZai(L"主", L"k"));

    // With the UTF-16LE mark in front, the convert flag does not lead to a UTF-8 reading.
    ASSERT_TRUE(testsupport::WriteFileBytes(path, kMark + Le(L"[S]\r\nk=v\r\n")));
    store.rg_CongWenJianJiaZai(path, 1);
    EXPECT_EQ(L"v", store.rg_QuPeiZhiXiang(L"S", L"k", L""));
}

TEST(SettingsFile, BytesPastZeroUnitCountInDigest) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"z.ini");
    // The length is given because the literal starts with zero bytes. Text ends at the zero unit,
    // yet the digest covers all bytes after the mark.
    const std::string tail = Le(L"[S]\r\nk=v\r\n") + std::string("\0\0junk", 6);
    ASSERT_TRUE(testsupport::WriteFileBytes(path, kMark + tail));
    rg_OrvaneNeiCunPeiZhiJiLei store;
    store.rg_CongWenJianJiaZai(path, 0);
    EXPECT_EQ(L"v", store.rg_QuPeiZhiXiang(L"S", L"k", L""));
    EXPECT_EQ(rg_QuSHA1(CByteBuffer(tail.data(), tail.size())), store.rg_ZhaiYao);
    // No setting changed, but the text built has no junk, so its digest differs from the recorded
    // one and the file is rewritten.
    EXPECT_TRUE(store.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(kMark + Le(L"[S]\r\nk=v\r\n"), ReadAll(path));
}

TEST(SettingsFile, BadFilesLoadWithoutHarm) {
    testsupport::ScopedTempDir dir;
    const std::wstring bigValue(5 * 1024 * 1024, L'x');  // 10 MB of UTF-16
    struct Case {
        const char* name;
        std::string bytes;
        const wchar_t* section;
        const wchar_t* key;
        std::wstring value;  // empty: the key must be missing
    };
    // Literals that contain zero bytes carry a length. In the odd length case the last byte 0x77
    // is completed to a full unit, giving vw. A zero unit in first place leaves the section after
    // it unread. A lone CR or LF ends a line. A heading without its closing bracket opens no
    // section, while [k=v is an ordinary entry with the key [k.
    const Case cases[] = {
        {"empty", "", L"S", L"k", L""},
        {"mark only", kMark, L"S", L"k", L""},
        {"no mark", Le(L"[S]\r\nk=v\r\n"), L"S", L"k", L"v"},
        {"odd length", kMark + Le(L"[S]\r\nk=v") + "w", L"S", L"k", L"vw"},
        {"single byte", "[", L"S", L"k", L""},
        {"zero unit", kMark + Le(L"[S]\r\nk=v") + std::string("\0\0", 2) + Le(L"\r\nj=w\r\n"), L"S", L"k", L"v"},
        {"zero first", std::string("\0\0", 2) + Le(L"[S]\r\nk=v\r\n"), L"S", L"k", L""},
        {"CR only", kMark + Le(L"[S]\rk=v\rj=w"), L"S", L"j", L"w"},
        {"LF only", kMark + Le(L"[S]\nk=v\nj=w\n"), L"S", L"k", L"v"},
        {"junk", kMark + std::string("\x01\xD8\x00\xDC\xFF\xFF\x3D\x00\x0A\x00", 10), L"S", L"k", L""},
        {"random bytes", std::string("\x9A\x7F\x13\xEE\x00\x01\x5B\x00", 8), L"S", L"k", L""},
        {"open bracket", kMark + Le(L"[S\r\nk=v\r\n"), L"S", L"k", L""},
        {"bracket key", kMark + Le(L"[S]\r\n[k=v\r\n"), L"S", L"[k", L"v"},
        {"big value", kMark + Le(L"[S]\r\nk=" + bigValue + L"\r\n"), L"S", L"k", bigValue},
        {"utf-8 bytes", "[S]\r\nk=v\r\n", L"S", L"k", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring path = dir.File(L"bad.ini");
        ASSERT_TRUE(testsupport::WriteFileBytes(path, c.bytes));
        // Values are checked only without conversion; with it, the load has to succeed and the
        // text has to be built, whatever was read.
        for (int convert : {0, 1}) {
            rg_OrvaneNeiCunPeiZhiJiLei store;
            EXPECT_TRUE(store.rg_CongWenJianJiaZai(path, convert));
            if (convert == 0) {
                // The value is compared with == inside EXPECT_TRUE, so a mismatch in the big case
                // prints true or false rather than megabytes of text.
                if (c.value.empty())
                    EXPECT_FALSE(store.rg_PeiZhiXiangCunZai(c.section, c.key));
                else
                    EXPECT_TRUE(store.rg_QuPeiZhiXiang(c.section, c.key, L"") == c.value);
            }
            std::wstring text;
            store.rg_ShengChengWenBen(text);
        }
    }
}
