/*
 * Checks text file reading on Windows by writing exact byte sequences to a scratch directory and
 * reading them back. WriteBytes creates the input and Le builds the expected UTF-16 bytes, so
 * expectations are compared byte for byte. The charset argument runs both ways: left empty it
 * receives the detected name, filled in it selects the decoding. The mark flag and raw buffer are
 * outputs, often preloaded with a wrong value so that a call which leaves them untouched fails the
 * test.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/ScopedTempDir.h"
#include "text/Charset.h"
#include "text/TextFileReader.h"

using namespace rg_Orvane_MingLingJi;

namespace {

// ASSERT_NE needs a void function and leaves only this helper, so the calling test carries on
// after a failed create. CREATE_ALWAYS replaces an existing file of the same name.
void WriteBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Copies the units as they lie in memory; wchar_t is two bytes, low byte first, on Windows, so "o"
// gives 6F 00.
std::string Le(const std::wstring& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

}  // namespace

TEST(TextFileReader, ReadsWholeFileOrNothing) {
    testsupport::ScopedTempDir dir;
    // The explicit length keeps the embedded zero, where a plain literal would stop after "a".
    const std::string content("a\0b\xFF", 4);
    WriteBytes(dir.File(L"raw.bin"), content);
    CByteBuffer bytes;
    EXPECT_TRUE(ReadFileBytes(dir.File(L"raw.bin"), bytes));
    EXPECT_EQ(content, std::string(reinterpret_cast<const char*>(bytes.Data()), bytes.Size()));
    EXPECT_FALSE(ReadFileBytes(dir.File(L"missing.bin"), bytes));
    // The buffer still held the four bytes of the earlier read, so this shows that a failed read
    // empties it.
    EXPECT_TRUE(bytes.Empty());
    EXPECT_FALSE(ReadFileBytes(L"", bytes));
    EXPECT_FALSE(ReadFileBytes(dir.Path(), bytes));
}

TEST(TextFileReader, DetectsAndConverts) {
    testsupport::ScopedTempDir dir;
    struct Case {
        const wchar_t* name;
        std::string bytes;
        const wchar_t* detected;
        bool mark;
    };
    // Starts with ASCII: UTF-16 without a mark is told by its zero second byte.
    const std::wstring text = L"o\u4E2D\u6587 ok";
    const Case cases[] = {
        {L"utf8bom.txt", "\xEF\xBB\xBFo\xE4\xB8\xAD\xE6\x96\x87 ok", L"UTF-8", true},
        {L"utf8.txt", "o\xE4\xB8\xAD\xE6\x96\x87 ok", L"UTF-8", false},
        {L"le.txt", "\xFF\xFE" + Le(text), L"UTF-16", true},
        {L"lenomark.txt", Le(text), L"UTF-16", false},
    };
    for (const Case& c : cases) {
        WriteBytes(dir.File(c.name), c.bytes);
        std::wstring charset;
        bool mark = !c.mark;
        CByteBuffer raw;
        const CByteBuffer bytes = rg_DuRuWenBenZiJie(dir.File(c.name), charset, &mark, &raw, L"系统默认");
        EXPECT_EQ(c.detected, charset) << testing::PrintToString(std::wstring(c.name));
        EXPECT_EQ(c.mark, mark);
        EXPECT_EQ(c.bytes, std::string(reinterpret_cast<const char*>(raw.Data()), raw.Size()));
        // The result is UTF-16 without the mark whatever the source encoding, while raw keeps the
        // file's bytes, mark included.
        EXPECT_EQ(Le(text), std::string(reinterpret_cast<const char*>(bytes.Data()), bytes.Size()));
        std::wstring again;
        EXPECT_EQ(text, rg_DuRuWenBenWenJian(dir.File(c.name), again, nullptr, L""));
    }
}

TEST(TextFileReader, GivenBigEndianDropsMarkAndSwaps) {
    testsupport::ScopedTempDir dir;
    // After the mark FE FF, 4E 2D becomes U+4E2D and 00 41 becomes "A".
    WriteBytes(dir.File(L"be.txt"), std::string("\xFE\xFF\x4E\x2D\x00\x41", 6));
    std::wstring charset = L"utf-16be";
    bool mark = false;
    EXPECT_EQ(L"\u4E2D" L"A", rg_DuRuWenBenWenJian(dir.File(L"be.txt"), charset, &mark));
    EXPECT_TRUE(mark);

    // A given set whose mark is absent drops nothing.
    WriteBytes(dir.File(L"plain.txt"), "hi");
    std::wstring utf8 = L"UTF-8";
    EXPECT_EQ(L"hi", rg_DuRuWenBenWenJian(dir.File(L"plain.txt"), utf8, &mark));
    EXPECT_FALSE(mark);
}

TEST(TextFileReader, TextEndsAtFirstZeroUnit) {
    testsupport::ScopedTempDir dir;
    // The literal is split because "A" would otherwise be read as another hex digit of \xFE. The
    // units after the mark are 0041, 0000, 0042, so "B" is dropped.
    WriteBytes(dir.File(L"z.txt"), std::string("\xFF\xFE" "A\0\0\0B\0", 8));
    std::wstring charset;
    EXPECT_EQ(L"A", rg_DuRuWenBenWenJian(dir.File(L"z.txt"), charset));
}

TEST(TextFileReader, EmptyPathStillReportsDetectedSet) {
    const std::wstring system = SystemCodePageName().empty() ? L"GBK" : SystemCodePageName();
    for (const wchar_t* fallback : {L"", L"系统默认", L"默认"}) {
        std::wstring charset;
        bool mark = true;
        CByteBuffer raw(std::string("keep").data(), 4);
        const CByteBuffer bytes = rg_DuRuWenBenZiJie(L"", charset, &mark, &raw, fallback);
        EXPECT_EQ(system, charset);
        EXPECT_FALSE(mark);
        EXPECT_TRUE(bytes.Empty());
        EXPECT_EQ(4u, raw.Size());  // the raw output is written only for a path
    }
}
