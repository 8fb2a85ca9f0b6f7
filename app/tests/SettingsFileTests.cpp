#include "app/SettingsFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "services/settings/ProgramSettings.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestFiles.h"
#include "tests/support/UnixCommand.h"

using rg_Orvane_MingLingJi::rg_QuanJuPeiZhi;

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

namespace {

// One row with a Chinese path and extra command line, written as the program
// writes it: keys in code-unit order, CR LF after every line.
const wchar_t kStoredText[] = L"[主界面]\r\n0_启用=真\r\n0_程序路径=C:\\工具\\监控.exe\r\n0_附加命令行=-配置 甲\r\n程序数=1\r\n";
// The same text in UTF-8 and in code page 936.
const std::string kStoredUtf8 = "[主界面]\r\n0_启用=真\r\n0_程序路径=C:\\工具\\监控.exe\r\n0_附加命令行=-配置 甲\r\n程序数=1\r\n";
const std::string kStoredGbk(
    "[\xD6\xF7\xBD\xE7\xC3\xE6]\r\n0_\xC6\xF4\xD3\xC3=\xD5\xE6\r\n0_\xB3\xCC\xD0\xF2\xC2\xB7\xBE\xB6=C:\\"
    "\xB9\xA4\xBE\xDF\\\xBC\xE0\xBF\xD8.exe\r\n0_\xB8\xBD\xBC\xD3\xC3\xFC\xC1\xEE\xD0\xD0=-\xC5\xE4\xD6\xC3 "
    "\xBC\xD7\r\n\xB3\xCC\xD0\xF2\xCA\xFD=1\r\n");
const std::string kUtf16Mark("\xFF\xFE", 2);
const std::string kUtf8Mark("\xEF\xBB\xBF");

std::string Utf16Bytes(const std::wstring& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// The store holds the stored row, as the main window reads it.
testing::AssertionResult HoldsTheStoredRow() {
    const struct {
        const wchar_t* key;
        const wchar_t* value;
    } expected[] = {{L"程序数", L"1"},
                    {L"0_程序路径", L"C:\\工具\\监控.exe"},
                    {L"0_附加命令行", L"-配置 甲"},
                    {L"0_启用", L"真"}};
    for (const auto& e : expected) {
        const std::wstring value = rg_QuanJuPeiZhi.rg_QuPeiZhiXiang(L"主界面", e.key, L"<missing>");
        if (value != e.value)
            return testing::AssertionFailure() << "key " << testing::PrintToString(std::wstring(e.key)) << " holds "
                                               << testing::PrintToString(value);
    }
    return testing::AssertionSuccess();
}

// A file saved by an editor is loaded through character-set detection and
// written back in the program's own form (FF FE, UTF-16LE) at the next save,
// even though the list did not change.
void ExpectConvertedAndRewritten(const std::string& fileBytes) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"软件配置.ini");
    ASSERT_TRUE(testsupport::WriteFileBytes(path, fileBytes));
    rg_QuanJuPeiZhi.rg_ChongZhi();
    LoadProgramSettings(path);
    EXPECT_TRUE(HoldsTheStoredRow());
    EXPECT_TRUE(rg_QuanJuPeiZhi.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(testsupport::ReadFileBytes(path), kUtf16Mark + Utf16Bytes(kStoredText));
    rg_QuanJuPeiZhi.rg_ChongZhi();
}

constexpr wchar_t kCp936ChildFlag[] = L"KESTRUM_SETTINGS_CP936_CHILD";
constexpr DWORD kSkipExit = 77;

bool IsCp936Child() { return GetEnvironmentVariableW(kCp936ChildFlag, nullptr, 0) != 0; }

}  // namespace

TEST(LoadProgramSettings, Utf8FilesWithAndWithoutAMarkAreConverted) {
    {
        SCOPED_TRACE("UTF-8 with its mark");
        ExpectConvertedAndRewritten(kUtf8Mark + kStoredUtf8);
    }
    {
        SCOPED_TRACE("UTF-8 without a mark");
        ExpectConvertedAndRewritten(kStoredUtf8);
    }
}

// The program's own file loads with conversion off: its digest is that of
// the UTF-16LE text after the mark, so a save of the unchanged list writes
// nothing (here: does not bring back the file deleted after the load).
TEST(LoadProgramSettings, AUtf16FileKeepsItsDigestAndAnUnchangedSaveWritesNothing) {
    testsupport::ScopedTempDir dir;
    const std::wstring path = dir.File(L"软件配置.ini");
    ASSERT_TRUE(testsupport::WriteFileBytes(path, kUtf16Mark + Utf16Bytes(kStoredText)));
    rg_QuanJuPeiZhi.rg_ChongZhi();
    LoadProgramSettings(path);
    EXPECT_TRUE(HoldsTheStoredRow());
    EXPECT_EQ(rg_QuanJuPeiZhi.rg_ZhaiYao, L"d76618a711ee717375f1011721eb291ab40d73d2");
    ASSERT_TRUE(DeleteFileW(path.c_str()));
    EXPECT_TRUE(rg_QuanJuPeiZhi.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);

    // No file at all: an empty store that a save of nothing does not create.
    rg_QuanJuPeiZhi.rg_ChongZhi();
    LoadProgramSettings(path);
    EXPECT_EQ(rg_QuanJuPeiZhi.rg_WenJianLuJing, path);
    EXPECT_TRUE(rg_QuanJuPeiZhi.rg_JieSuoYin.empty());
    EXPECT_TRUE(rg_QuanJuPeiZhi.rg_BaoCunDaoWenJian(L""));
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
    rg_QuanJuPeiZhi.rg_ChongZhi();
}

// The child half of LoadProgramSettings.AnAnsiFileInTheSystemCodePageIsConverted.
TEST(LoadProgramSettingsCp936Child, AnAnsiFileIsConverted) {
    if (!IsCp936Child())
        GTEST_SKIP() << "runs only as the child of LoadProgramSettings.AnAnsiFileInTheSystemCodePageIsConverted";
    if (GetACP() != 936) ExitProcess(kSkipExit);
    ExpectConvertedAndRewritten(kStoredGbk);
}

// Wine takes the code page from the Unix locale of the process it starts, so
// the child runs from the Unix side in a Chinese locale (code page 936).
TEST(LoadProgramSettings, AnAnsiFileInTheSystemCodePageIsConverted) {
    if (IsCp936Child()) GTEST_SKIP();
    if (testsupport::UnixPathFromDos(L"C:\\").empty()) GTEST_SKIP() << "not running under Wine";
    std::string output;
    const int status =
        testsupport::RunSelfUnderWine(L"LC_ALL= LANG=zh_CN.UTF-8 " + std::wstring(kCp936ChildFlag) + L"=1",
                                      L"LoadProgramSettingsCp936Child.*", 60000, &output);
    if (status == static_cast<int>(kSkipExit))
        GTEST_SKIP() << "no zh_CN.UTF-8 locale: the child's code page is not 936";
    EXPECT_EQ(0, status) << output;
}
