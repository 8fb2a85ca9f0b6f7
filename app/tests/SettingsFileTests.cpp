/*
 * Checks that the settings path is built from the folder of the executable and stays the same when
 * the working directory changes.
 */
#include "app/SettingsFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "tests/support/ScopedTempDir.h"

namespace {

std::wstring ExecutableFolder() {
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    std::wstring exe(path, length);
    return exe.substr(0, exe.rfind(L'\\') + 1);
}

class CurrentDirectory {
public:
    CurrentDirectory() {
        wchar_t path[MAX_PATH * 4];
        // The returned length cuts the text at what was written to the buffer.
        saved_.assign(path, GetCurrentDirectoryW(static_cast<DWORD>(std::size(path)), path));
    }
    ~CurrentDirectory() { SetCurrentDirectoryW(saved_.c_str()); }

private:
    std::wstring saved_;
};

}  // namespace

TEST(SettingsFilePath, IsTheFileNameInTheExecutablesFolderWhateverTheWorkingDirectory) {
    testsupport::ScopedTempDir elsewhere;
    ASSERT_FALSE(elsewhere.Path().empty());
    const std::wstring expected = ExecutableFolder() + L"软件配置.ini";
    EXPECT_EQ(SettingsFilePath(), expected);

    // Declared after elsewhere and so destroyed before it: the working directory is left first, as
    // Windows doesn't remove a folder that is a process's current directory.
    CurrentDirectory restore;
    ASSERT_TRUE(SetCurrentDirectoryW(elsewhere.Path().c_str()));
    EXPECT_EQ(SettingsFilePath(), expected);
    EXPECT_EQ(SettingsFilePath().find(elsewhere.Path()), std::wstring::npos);
}

TEST(SettingsFilePath, KeepsTheFoldersTrailingBackslash) {
    const std::wstring path = SettingsFilePath();
    const std::wstring name = L"\\软件配置.ini";
    ASSERT_GT(path.size(), name.size());
    EXPECT_EQ(path.substr(path.size() - name.size()), name);
    // Exactly one backslash stands before the name.
    EXPECT_NE(path[path.size() - name.size() - 1], L'\\');
}
