#include "services/processes/LogonEntry.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestProcess.h"

namespace {

using namespace rg_Orvane_MingLingJi;

const std::wstring kRun = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// The stored value, read straight from the registry; false when missing.
bool ReadValue(const std::wstring& key, const std::wstring& name, DWORD& type, std::wstring& text) {
    wchar_t data[1024] = {};
    // The last character is kept out of the size, so the buffer ends in a zero whatever is read.
    DWORD size = sizeof(data) - sizeof(wchar_t);
    // RRF_NOEXPAND returns a REG_EXPAND_SZ with its %names% as stored instead of their values.
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, data, &size) !=
        ERROR_SUCCESS)
        return false;
    // The size includes the terminating zero of a string, so the text ends in L'\0' and the
    // expected texts add one.
    text.assign(data, size / sizeof(wchar_t));
    return true;
}

void StoreValue(const std::wstring& name, DWORD type, const std::wstring& text) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kRun.c_str(), name.c_str(), type, text.c_str(),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

// Each test works on value names of its own under the real Run key and
// removes them afterwards.
class LogonEntry : public ::testing::Test {
protected:
    // The process id keeps two runs at the same time from sharing a name.
    std::wstring Scratch(const std::wstring& base) {
        const std::wstring name = base + L" " + std::to_wstring(GetCurrentProcessId());
        m_names.push_back(name);
        return name;
    }
    void Forget(const std::wstring& name) { m_names.push_back(name); }
    // Also runs after a failed ASSERT. Both a value and a key of each name are tried, and the
    // results are ignored because usually at least one of them doesn't exist.
    void TearDown() override {
        for (const std::wstring& name : m_names) {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kRun.c_str(), name.c_str());
            RegDeleteKeyW(HKEY_CURRENT_USER, (kRun + L"\\" + name).c_str());
        }
    }

private:
    std::vector<std::wstring> m_names;
};

TEST_F(LogonEntry, WriteTestAndRemoveMyApp) {
    Forget(L"My App");
    std::wstring path = L"C:\\Tools\\My App.exe";
    // Left empty, so the name comes from the path: "My App.exe" gives "My App".
    std::wstring name;
    ASSERT_TRUE(rg_CaoZuoXiTongQiDongXiang(1, L"", path, name));
    EXPECT_EQ(name, L"My App");
    EXPECT_EQ(path, L"C:\\Tools\\My App.exe");
    DWORD type = 0;
    std::wstring stored;
    ASSERT_TRUE(ReadValue(kRun, L"My App", type, stored));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // Stored with its terminating zero.
    EXPECT_EQ(stored, std::wstring(L"\"C:\\Tools\\My App.exe\"") + L'\0');
    // The test covers path and parameters together, so an entry written without parameters doesn't
    // match a question with "jk", nor the other way round.
    EXPECT_TRUE(rg_CaoZuoXiTongQiDongXiang(2, L"", path, name));
    EXPECT_FALSE(rg_CaoZuoXiTongQiDongXiang(2, L"jk", path, name));

    ASSERT_TRUE(rg_CaoZuoXiTongQiDongXiang(1, L"jk", path, name));
    ASSERT_TRUE(ReadValue(kRun, L"My App", type, stored));
    EXPECT_EQ(stored, std::wstring(L"\"C:\\Tools\\My App.exe\" jk") + L'\0');
    EXPECT_TRUE(rg_CaoZuoXiTongQiDongXiang(2, L"jk", path, name));
    EXPECT_FALSE(rg_CaoZuoXiTongQiDongXiang(2, L"", path, name));

    EXPECT_TRUE(rg_CaoZuoXiTongQiDongXiang(0, L"ignored", path, name));
    EXPECT_FALSE(ReadValue(kRun, L"My App", type, stored));
    EXPECT_FALSE(rg_CaoZuoXiTongQiDongXiang(2, L"jk", path, name));
    // Removing what is not there.
    EXPECT_FALSE(rg_CaoZuoXiTongQiDongXiang(0, L"", path, name));
}

TEST_F(LogonEntry, TestComparesTheStoredTextExactly) {
    std::wstring name = Scratch(L"Kestrum exact");
    std::wstring path = L"C:\\Tools\\Demo.exe";
    // Only the quoted path in the same case and without a trailing space matches. In a
    // REG_EXPAND_SZ the variables are replaced first, so %KESTRUM_TEST_DRIVE% gives C: and
    // matches, while %KESTRUM_TEST_OTHER% gives D: and doesn't. The REG_MULTI_SZ row fails
    // although its text is the same.
    struct Case {
        DWORD type;
        std::wstring stored;
        bool expected;
    } cases[] = {
        {REG_SZ, L"\"C:\\Tools\\Demo.exe\"", true},
        {REG_SZ, L"\"c:\\tools\\demo.exe\"", false},
        {REG_SZ, L"C:\\Tools\\Demo.exe", false},
        {REG_SZ, L"\"C:\\Tools\\Demo.exe\" ", false},
        {REG_EXPAND_SZ, L"\"%KESTRUM_TEST_DRIVE%\\Tools\\Demo.exe\"", true},
        {REG_EXPAND_SZ, L"\"%KESTRUM_TEST_OTHER%\\Tools\\Demo.exe\"", false},
        {REG_MULTI_SZ, L"\"C:\\Tools\\Demo.exe\"", false},
    };
    SetEnvironmentVariableW(L"KESTRUM_TEST_DRIVE", L"C:");
    SetEnvironmentVariableW(L"KESTRUM_TEST_OTHER", L"D:");
    for (const Case& c : cases) {
        StoreValue(name, c.type, c.stored);
        EXPECT_EQ(rg_CaoZuoXiTongQiDongXiang(2, L"", path, name), c.expected) << c.stored;
    }
    // REG_BINARY data that looks like the text is another type.
    const std::wstring text = L"\"C:\\Tools\\Demo.exe\"";
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kRun.c_str(), name.c_str(), REG_BINARY, text.c_str(),
                              static_cast<DWORD>(text.size() * sizeof(wchar_t))),
              ERROR_SUCCESS);
    EXPECT_FALSE(rg_CaoZuoXiTongQiDongXiang(2, L"", path, name));
    // A REG_SZ stored without its terminating zero still reads whole.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kRun.c_str(), name.c_str(), REG_SZ, text.c_str(),
                              static_cast<DWORD>(text.size() * sizeof(wchar_t))),
              ERROR_SUCCESS);
    EXPECT_TRUE(rg_CaoZuoXiTongQiDongXiang(2, L"", path, name));
}

TEST_F(LogonEntry, EmptyPathAndNameMeanTheOwnExecutable) {
    wchar_t own[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, own, MAX_PATH);
    // The expected name is the file name of the test program, so renaming that program means
    // changing it here and in the longest-path test.
    Forget(L"services_tests");
    std::wstring path, name;
    ASSERT_TRUE(rg_CaoZuoXiTongQiDongXiang(1, L"jk", path, name));
    EXPECT_EQ(path, own);
    EXPECT_EQ(name, L"services_tests");
    DWORD type = 0;
    std::wstring stored;
    ASSERT_TRUE(ReadValue(kRun, L"services_tests", type, stored));
    EXPECT_EQ(stored, L"\"" + std::wstring(own) + L"\" jk" + L'\0');
    // Fresh empty strings, so testing and removing have to work out path and name for themselves.
    std::wstring path2, name2;
    EXPECT_TRUE(rg_CaoZuoXiTongQiDongXiang(2, L"jk", path2, name2));
    EXPECT_TRUE(rg_CaoZuoXiTongQiDongXiang(0, L"", path2, name2));
}

TEST_F(LogonEntry, NameWithBackslashExtendsTheKey) {
    // Only the folder part is registered, as TearDown has to delete a key of that name; the part
    // after the last backslash is the value name.
    const std::wstring folder = Scratch(L"Kestrum sub");
    std::wstring name = folder + L"\\Entry";
    std::wstring path = L"C:\\Tools\\Demo.exe";
    ASSERT_TRUE(rg_CaoZuoXiTongQiDongXiang(1, L"", path, name));
    DWORD type = 0;
    std::wstring stored;
    ASSERT_TRUE(ReadValue(kRun + L"\\" + folder, L"Entry", type, stored));
    EXPECT_EQ(stored, std::wstring(L"\"C:\\Tools\\Demo.exe\"") + L'\0');
    EXPECT_TRUE(rg_CaoZuoXiTongQiDongXiang(2, L"", path, name));
    EXPECT_TRUE(rg_CaoZuoXiTongQiDongXiang(0, L"", path, name));
    EXPECT_FALSE(ReadValue(kRun + L"\\" + folder, L"Entry", type, stored));
}

TEST_F(LogonEntry, RemoveFallsBackToAKeyOfThatName) {
    const std::wstring name = Scratch(L"Kestrum key");
    HKEY key = nullptr;
    // No value of this name exists, only a key, so removing succeeds only by deleting the key.
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, (kRun + L"\\" + name).c_str(), &key), ERROR_SUCCESS);
    RegCloseKey(key);
    std::wstring path = L"C:\\x.exe", entry = name;
    EXPECT_TRUE(rg_CaoZuoXiTongQiDongXiang(0, L"", path, entry));
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, (kRun + L"\\" + name).c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
}

// The own executable's path may be 259 characters long and is taken whole:
// the own-executable case runs again in a copy of this program at such a path.
TEST_F(LogonEntry, OwnExecutableOfTheLongestPathIsTakenWhole) {
    wchar_t own[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, own, MAX_PATH), 0u);
    testsupport::ScopedTempDir dir;
    const std::wstring exe = L"\\services_tests.exe";
    // Counts the temporary folder, one backslash and the 19 characters of exe. With a temporary
    // folder of 40 characters that makes 60, the k folder gets 199, and the copy's path has 40 + 1
    // + 199 + 19 = 259, which is MAX_PATH less the terminating zero.
    const size_t fixed = dir.Path().size() + 1 + exe.size();
    ASSERT_LT(fixed, 259u - 1);
    const std::wstring folder = dir.File(std::wstring(259 - fixed, L'k'));
    // The folder's own path has 240 characters, below the 248 at which CreateDirectoryW refuses a
    // plain path.
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring copy = folder + exe;
    ASSERT_EQ(copy.size(), 259u);
    ASSERT_TRUE(CopyFileW(own, copy.c_str(), TRUE));
    testsupport::TestProcess child;
    // The filter picks a single other test, so the child doesn't start a further copy of itself.
    // It must follow any renaming of that test.
    ASSERT_TRUE(child.Start(copy, L"--gtest_filter=LogonEntry.EmptyPathAndNameMeanTheOwnExecutable"));
    ASSERT_TRUE(child.WaitExit(60000));
    EXPECT_EQ(child.ExitCode(), 0u);
}

}  // namespace
