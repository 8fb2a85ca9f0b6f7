// The input box's file import through the file-dialog and key-state seams:
// contents of a UTF-8 and a code-page file, paths and bare names, with and
// without Ctrl and Alt.
#include "banner/inputbox/FileImport.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/system/Seams.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestFiles.h"

using namespace rg_Orvane_MingLingJi;
using testsupport::ScopedTempDir;

namespace {

// A person at the file dialog who picks the given files of one folder, with
// Ctrl and Alt held or not when it closes.
class ImportSeams : public RealSeams {
public:
    std::wstring folder;
    CTextArray names;  // none: the dialog is cancelled
    bool ctrl = false;
    bool alt = false;

    int dialogs = 0;
    HWND owner = nullptr;
    std::wstring title;
    std::wstring filter;
    DWORD filterIndex = 0;
    DWORD flags = 0;

    BOOL GetOpenFileNameW(OPENFILENAMEW* request) override {
        ++dialogs;
        owner = request->hwndOwner;
        title = request->lpstrTitle ? request->lpstrTitle : L"";
        filterIndex = request->nFilterIndex;
        flags = request->Flags;
        filter.clear();
        for (const wchar_t* p = request->lpstrFilter; p && (p[0] || p[1]); ++p) filter.push_back(*p ? *p : L'|');
        if (names.empty()) return FALSE;
        // Several files: the folder, then each name, each ending in a NUL.
        std::wstring answer = folder + L'\0';
        for (const std::wstring& name : names) answer += name + L'\0';
        answer += L'\0';
        if (answer.size() > request->nMaxFile) return FALSE;
        answer.copy(request->lpstrFile, answer.size());
        request->nFileOffset = static_cast<WORD>(folder.size() + 1);
        return TRUE;
    }
    SHORT GetAsyncKeyState(int key) override {
        if (key == VK_CONTROL) return ctrl ? SHORT(0x8000) : 0;
        if (key == VK_MENU) return alt ? SHORT(0x8000) : 0;
        return 0;
    }
};

constexpr wchar_t kUtf8Text[] = L"中文说明\r\n第二行";
constexpr wchar_t kCodePageText[] = L"caf\u00E9 cr\u00E8me";

class FileImportTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.Path().empty());
        // The UTF-8 bytes of kUtf8Text, with a byte-order mark, and the
        // Windows-1252 bytes of kCodePageText.
        ASSERT_TRUE(testsupport::WriteFileBytes(dir.File(L"说明.txt"),
                               "\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87\xE8\xAF\xB4\xE6\x98\x8E\r\n"
                               "\xE7\xAC\xAC\xE4\xBA\x8C\xE8\xA1\x8C"));
        ASSERT_TRUE(testsupport::WriteFileBytes(dir.File(L"old.page.htm"), "caf\xE9 cr\xE8me"));
        seams.folder = dir.Path();
        seams.names = {L"说明.txt", L"old.page.htm"};
    }

    ScopedTempDir dir;
    ImportSeams seams;
    ScopedSeams installed{seams};
};

TEST_F(FileImportTest, TheDialogAsksForSeveralFilesWithItsFilterAndTitle) {
    std::wstring text = L"old";
    HWND owner = reinterpret_cast<HWND>(0x1234);
    seams.names.clear();
    EXPECT_FALSE(RunFileImport(ImportKind::Contents, owner, text));
    EXPECT_EQ(text, L"old");
    ASSERT_EQ(seams.dialogs, 1);
    EXPECT_EQ(seams.owner, owner);
    EXPECT_EQ(seams.title, L"导入文件内容（按下Ctrl键保留原来内容）：");
    EXPECT_EQ(seams.filter, L"文本文件(*.txt)|*.txt|网页文件(*.htm;*.html)|*.htm;*.html|全部文件(*.*)|*.*");
    EXPECT_EQ(seams.filterIndex, 3u);
    EXPECT_NE(seams.flags & OFN_ALLOWMULTISELECT, 0u);

    EXPECT_FALSE(RunFileImport(ImportKind::Paths, nullptr, text));
    EXPECT_EQ(text, L"old");
    EXPECT_EQ(seams.title, L"导入文件路径（按下Ctrl键保留原来内容，按下Alt键提取文件路径中的文件名）：");
}

struct ImportCase {
    ImportKind kind;
    bool ctrl;
    bool alt;
    const wchar_t* before;
    std::wstring expected;  // "<dir>" stands for the folder
};

std::wstring WithFolder(std::wstring text, const std::wstring& folder) {
    for (size_t at; (at = text.find(L"<dir>")) != std::wstring::npos;) text.replace(at, 5, folder);
    return text;
}

TEST_F(FileImportTest, ContentsAndPathsWithAndWithoutCtrlAndAlt) {
    // The code-page file is read in the system's code page.
    ASSERT_EQ(GetACP(), 1252u) << "the code-page case expects Windows-1252 under Wine without a locale";
    const std::wstring utf8 = kUtf8Text;
    const std::wstring page = kCodePageText;
    const ImportCase cases[] = {
        {ImportKind::Contents, false, false, L"old", utf8 + L"\r\n" + page},
        {ImportKind::Contents, true, false, L"old", L"old\r\n" + utf8 + L"\r\n" + page},
        {ImportKind::Contents, true, false, L"", utf8 + L"\r\n" + page},
        {ImportKind::Contents, false, true, L"old", utf8 + L"\r\n" + page},  // Alt means nothing here
        {ImportKind::Paths, false, false, L"old", L"<dir>\\说明.txt\r\n<dir>\\old.page.htm"},
        {ImportKind::Paths, false, true, L"old", L"说明\r\nold.page"},
        {ImportKind::Paths, true, true, L"old", L"old\r\n说明\r\nold.page"},
        {ImportKind::Paths, true, false, L"", L"<dir>\\说明.txt\r\n<dir>\\old.page.htm"},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        seams.ctrl = c.ctrl;
        seams.alt = c.alt;
        std::wstring text = c.before;
        ASSERT_TRUE(RunFileImport(c.kind, nullptr, text));
        EXPECT_EQ(text, WithFolder(c.expected, dir.Path()));
    }
}

TEST_F(FileImportTest, AFileThatCannotBeReadAddsNothingAndTheImportGoesOn) {
    seams.names = {L"missing.txt", L"old.page.htm"};
    std::wstring text = L"old";
    ASSERT_TRUE(RunFileImport(ImportKind::Contents, nullptr, text));
    EXPECT_EQ(text, kCodePageText);  // nothing gathered yet, so no line break before the second file
    seams.names = {L"old.page.htm", L"missing.txt"};
    ASSERT_TRUE(RunFileImport(ImportKind::Contents, nullptr, text));
    EXPECT_EQ(text, std::wstring(kCodePageText) + L"\r\n");
}

TEST(FileImportText, EmptyFileListsAndEmptyTexts) {
    EXPECT_EQ(ImportedContents(L"", {}), L"");
    EXPECT_EQ(ImportedContents(L"kept", {}), L"kept");
    EXPECT_EQ(ImportedPaths(L"", {}, true, false), L"");
    EXPECT_EQ(ImportedPaths(L"x", {L"C:\\a\\b.c.txt"}, false, true), L"b.c");
    EXPECT_EQ(ImportedPaths(L"x", {L"C:\\a\\b.txt"}, true, false), L"x\r\nC:\\a\\b.txt");
}

}  // namespace
