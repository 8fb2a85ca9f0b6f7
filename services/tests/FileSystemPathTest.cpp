// Paths as the file system resolves and compares them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "services/files/FileSystemPath.h"

using namespace rg_Orvane_MingLingJi;

TEST(FileSystemPath, ResolvedPathTable) {
    wchar_t saved[MAX_PATH] = {};
    ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, saved), 0u);
    ASSERT_TRUE(SetCurrentDirectoryW(L"C:\\windows"));
    const struct {
        const wchar_t* given;
        const wchar_t* resolved;
    } cases[] = {
        {L"C:\\dir\\Tool.exe", L"C:\\dir\\Tool.exe"},
        {L"C:\\dir\\Tool.exe ", L"C:\\dir\\Tool.exe"},
        {L"C:\\dir\\Tool.exe. .", L"C:\\dir\\Tool.exe"},
        {L"C:\\dir\\sub\\", L"C:\\dir\\sub"},
        {L"C:\\dir/sub/../Tool.exe", L"C:\\dir\\Tool.exe"},
        {L"C:\\dir\\.\\Tool.exe", L"C:\\dir\\Tool.exe"},
        {L"C:\\", L"C:\\"},
        {L"Tool.exe", L"C:\\windows\\Tool.exe"},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolvedPath(c.given), c.resolved) << c.given;
    SetCurrentDirectoryW(saved);
}

TEST(FileSystemPath, KeysAreEqualForTextsNamingOneFile) {
    EXPECT_EQ(FileSystemKey(L"z:\\dir\\keepme.exe"), L"Z:\\DIR\\KEEPME.EXE");
    EXPECT_EQ(FileSystemKey(L"Z:\\Dir\\KeepMe.exe "), L"Z:\\DIR\\KEEPME.EXE");
    EXPECT_EQ(FileSystemKey(L"Z:\\Dir\\Sub\\"), L"Z:\\DIR\\SUB");
    EXPECT_EQ(FileSystemKey(L"Z:\\Dir\\äpfel.exe"), L"Z:\\DIR\\ÄPFEL.EXE");
    EXPECT_NE(FileSystemKey(L"Z:\\dir\\a.exe"), FileSystemKey(L"Z:\\dir\\b.exe"));
    EXPECT_EQ(FileSystemKey(L""), L"");
}
