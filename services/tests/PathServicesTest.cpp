#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"
#include "services/files/FileDialog.h"
#include "services/files/FolderListing.h"
#include "services/window/DroppedPaths.h"
#include "services/window/WindowTitle.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/DialogTypist.h"
#include "tests/support/MessageBoxSeams.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/UnixCommand.h"

namespace {

using namespace rg_Orvane_MingLingJi;

// Makes an empty file, replacing an existing one. The ASSERT leaves only this helper, so a test
// goes on after a failure here.
void MakeFile(const std::wstring& path, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    CloseHandle(file);
}

// Takes a copy, so the caller's order stays. Used where the order of files within one folder is
// not part of the check.
CTextArray Sorted(CTextArray items) {
    std::sort(items.begin(), items.end());
    return items;
}

// Empty text gives no lines, while a separator at the end gives an additional empty one, so a
// stray line break shows up in the count. For "a\r\nb" the first round takes "a" and moves start
// to 3; the second finds no separator, takes the rest and leaves the loop.
CTextArray Lines(const std::wstring& text) {
    CTextArray lines;
    size_t start = 0;
    while (!text.empty()) {
        const size_t end = text.find(L"\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::wstring::npos) break;
        start = end + 2;
    }
    return lines;
}

// root: a.exe b.EXE c.txt, hidden.exe (hidden), system.exe (system),
// sub\d.exe, sub\deeper\e.exe, sub\.hiddenfolder is hidden; other\x.dat;
// two\f.exe.
class PathServices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_dir.Path().empty());
        root = m_dir.File(L"root");
        other = m_dir.File(L"other");
        two = m_dir.File(L"two");
        // Parents come before their children, because CreateDirectoryW makes one level only.
        for (const std::wstring& folder : {root, root + L"\\sub", root + L"\\sub\\deeper", root + L"\\sub\\hid", other,
                                           two})
            ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        // The file g.exe made inside this hidden folder is in none of the expected results.
        SetFileAttributesW((root + L"\\sub\\hid").c_str(), FILE_ATTRIBUTE_HIDDEN);
        MakeFile(root + L"\\a.exe");
        MakeFile(root + L"\\b.EXE");
        MakeFile(root + L"\\c.txt");
        MakeFile(root + L"\\hidden.exe", FILE_ATTRIBUTE_HIDDEN);
        MakeFile(root + L"\\system.exe", FILE_ATTRIBUTE_SYSTEM);
        MakeFile(root + L"\\sub\\d.exe");
        MakeFile(root + L"\\sub\\deeper\\e.exe");
        MakeFile(root + L"\\sub\\hid\\g.exe");
        MakeFile(other + L"\\x.dat");
        MakeFile(two + L"\\f.exe");
    }
    void TearDown() override {
        // The title test points this at a form on its own stack, which is gone by now.
        rg_ZhuChuangKouZhiZhen = nullptr;
        rg_YuanBiaoTi.clear();
    }

    std::wstring root, other, two;

private:
    testsupport::ScopedTempDir m_dir;
};

TEST_F(PathServices, ListingTable) {
    // Patterns are split at the bars, trimmed of plain and full-width spaces, and skipped when
    // empty. A file matched by several patterns is listed once: "*.txt|*.exe|*.*" gives three
    // names although c.txt fits two of them. The hidden and the system file are missing even from
    // "*.*", and with foldersOnly the same pattern gives just the subfolder.
    struct Case {
        std::wstring patterns;
        bool foldersOnly;
        CTextArray names;
    } cases[] = {
        {L"*.exe|*.EXE", false, {L"a.exe", L"b.EXE"}},
        {L"*.txt|", false, {L"c.txt"}},
        {L" *.txt | 　", false, {L"c.txt"}},
        {L"*.*", false, {L"a.exe", L"b.EXE", L"c.txt"}},
        {L"*.*", true, {L"sub"}},
        {L"*.txt|*.exe|*.*", false, {L"a.exe", L"b.EXE", L"c.txt"}},
        {L"", false, {}},
        {L"| |", false, {}},
        {L"*.none", false, {}},
    };
    for (const Case& c : cases) {
        // The old entry shows that the output is replaced and not added to, even when nothing
        // matches.
        CTextArray output = {L"stale"};
        const int32_t count = rg_LieChuWenJian(root, c.patterns, output, c.foldersOnly);
        CTextArray expected;
        for (const std::wstring& name : c.names) expected.push_back(root + L"\\" + name);
        EXPECT_EQ(Sorted(output), Sorted(expected)) << c.patterns;
        EXPECT_EQ(count, static_cast<int32_t>(output.size())) << c.patterns;
    }
    CTextArray output = {L"stale"};
    EXPECT_EQ(rg_LieChuWenJian(L"", L"*.*", output, false), 0);
    EXPECT_TRUE(output.empty());
    // A folder given with a trailing backslash must not lead to a doubled one in the results.
    EXPECT_EQ(rg_LieChuWenJian(root + L"\\", L"*.txt", output, false), 1);
    EXPECT_EQ(output, CTextArray{root + L"\\c.txt"});
    EXPECT_EQ(rg_LieChuWenJian(root + L"\\missing", L"*.*", output, false), 0);
}

// Answers the folder question and holds Ctrl as a test says.
class DropSeams : public testsupport::MessageBoxSeams {
public:
    DropSeams() { answer = IDYES; }
    bool ctrlDown = false;

    SHORT GetAsyncKeyState(int key) override {
        // The high bit means that the key is down. Keys other than Ctrl are reported as up.
        return key == VK_CONTROL && ctrlDown ? static_cast<SHORT>(0x8000) : 0;
    }
};

TEST_F(PathServices, DropWithYesListsEachFolderOnceAskedAndKeepsTheFile) {
    DropSeams seams;
    seams.answer = IDYES;
    ScopedSeams scope(seams);
    std::wstring text;
    // Two folders with a file between them, so the one question has to serve both and the result
    // has to keep the drop order.
    rg_TuoFangLuJingZhuanWenBen(text, {root, other + L"\\x.dat", two}, L"*.exe", nullptr);
    EXPECT_EQ(seams.boxes, 1);
    EXPECT_EQ(seams.text,
              L"你的拖放中存在目录，请选择操作：\r\n\r\n选【是】读取目录下的文件\r\n选【否】读取目录及子目录下文件\r\n"
              L"选【取消】忽略目录");
    EXPECT_EQ(seams.caption, L"信息:");
    EXPECT_EQ(seams.type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
    const CTextArray lines = Lines(text);
    ASSERT_EQ(lines.size(), 4u) << text;
    EXPECT_EQ(Sorted({lines[0], lines[1]}), Sorted({root + L"\\a.exe", root + L"\\b.EXE"}));
    // This file doesn't fit *.exe and is kept, since the patterns apply only to what is read from
    // folders.
    EXPECT_EQ(lines[2], other + L"\\x.dat");
    EXPECT_EQ(lines[3], two + L"\\f.exe");
}

TEST_F(PathServices, DropWithNoReadsSubfoldersAfterTheFolderItself) {
    DropSeams seams;
    seams.answer = IDNO;
    ScopedSeams scope(seams);
    std::wstring text;
    rg_TuoFangLuJingZhuanWenBen(text, {root}, L"*.exe", nullptr);
    const CTextArray lines = Lines(text);
    ASSERT_EQ(lines.size(), 4u) << text;
    EXPECT_EQ(Sorted({lines[0], lines[1]}), Sorted({root + L"\\a.exe", root + L"\\b.EXE"}));
    // These two are compared unsorted, as a folder's own files have to come before those of its
    // subfolders.
    EXPECT_EQ(lines[2], root + L"\\sub\\d.exe");
    EXPECT_EQ(lines[3], root + L"\\sub\\deeper\\e.exe");
}

TEST_F(PathServices, DropWithCancelKeepsOnlyTheFiles) {
    // An answer other than Yes or No drops the folders, including 0, which MessageBoxW returns
    // when it fails.
    for (int answer : {IDCANCEL, IDCLOSE, 0}) {
        DropSeams seams;
        seams.answer = answer;
        ScopedSeams scope(seams);
        // Text already present stays, and the new lines follow it after a line break.
        std::wstring text = L"first";
        rg_TuoFangLuJingZhuanWenBen(text, {root, other + L"\\x.dat", two, root + L"\\c.txt"}, L"*.*", nullptr);
        EXPECT_EQ(seams.boxes, 1);
        EXPECT_EQ(text, L"first\r\n" + other + L"\\x.dat\r\n" + root + L"\\c.txt");
    }
}

TEST_F(PathServices, DropWithCtrlGivesNamesWithoutExtension) {
    DropSeams seams;
    seams.answer = IDNO;
    seams.ctrlDown = true;
    ScopedSeams scope(seams);
    std::wstring text;
    rg_TuoFangLuJingZhuanWenBen(text, {other + L"\\x.dat", root + L"\\sub"}, L"*.exe", nullptr);
    // The folder goes as well as the extension: sub\deeper\e.exe becomes just "e".
    EXPECT_EQ(text, L"x\r\nd\r\ne");
}

TEST_F(PathServices, DropOfFilesOnlyAsksNothingAndIgnoresPatterns) {
    DropSeams seams;
    ScopedSeams scope(seams);
    std::wstring text;
    rg_TuoFangLuJingZhuanWenBen(text, {other + L"\\x.dat", root + L"\\c.txt"}, L"*.exe", nullptr);
    EXPECT_EQ(seams.boxes, 0);
    EXPECT_EQ(text, other + L"\\x.dat\r\n" + root + L"\\c.txt");
}

TEST_F(PathServices, UnreadablePathCountsAsFolder) {
    DropSeams seams;
    seams.answer = IDNO;
    ScopedSeams scope(seams);
    std::wstring text;
    rg_TuoFangLuJingZhuanWenBen(text, {root + L"\\missing", other + L"\\x.dat"}, L"*.*", nullptr);
    // The missing path brings up the question as a folder would, then adds nothing, not even an
    // empty line.
    EXPECT_EQ(seams.boxes, 1);
    EXPECT_EQ(text, other + L"\\x.dat");
}

TEST_F(PathServices, QuestionIsOwnedByTheGivenWindow) {
    // STATIC is a system class, so a real window handle can be had without registering one.
    HWND window = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    DropSeams seams;
    seams.answer = IDCANCEL;
    ScopedSeams scope(seams);
    std::wstring text;
    rg_TuoFangLuJingZhuanWenBen(text, {root}, L"*.*", window);
    EXPECT_EQ(seams.owner, window);
    DestroyWindow(window);
}

TEST_F(PathServices, SubfolderHintOnTheMainWindowTitle) {
    CWinForm form;
    form.SetText(L"主窗口");
    rg_ZhuChuangKouZhiZhen = &form;
    DropSeams seams;
    seams.answer = IDNO;
    ScopedSeams scope(seams);
    std::wstring text;
    rg_TuoFangLuJingZhuanWenBen(text, {root + L"\\sub"}, L"*.exe", nullptr);
    EXPECT_EQ(Lines(text), (CTextArray{root + L"\\sub\\d.exe", root + L"\\sub\\deeper\\e.exe"}));
    // The hint may be shown only during the call. Afterwards the title is back, and the text it
    // was restored to is still in rg_YuanBiaoTi.
    EXPECT_EQ(form.Text(), L"主窗口");
    EXPECT_EQ(rg_YuanBiaoTi, L"主窗口");
}

TEST_F(PathServices, LinkedFoldersAreNotDescended) {
    const std::wstring unixTwo = testsupport::UnixPathFromDos(two);
    ASSERT_FALSE(unixTwo.empty());
    // A link inside the folder back to itself, and one to a folder elsewhere.
    ASSERT_EQ(testsupport::RunUnix(L"ln -s " + testsupport::ShellQuote(unixTwo) + L" " +
                                   testsupport::ShellQuote(unixTwo + L"/loop") + L" && ln -s " +
                                   testsupport::ShellQuote(testsupport::UnixPathFromDos(root)) + L" " +
                                   testsupport::ShellQuote(unixTwo + L"/elsewhere")),
              0);
    // Makes sure that the link appears as a reparse point; if it looked like a plain folder, the
    // check below would test something else.
    const DWORD attributes = GetFileAttributesW((two + L"\\loop").c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(attributes & FILE_ATTRIBUTE_REPARSE_POINT);

    DropSeams seams;
    // No is the answer that reads subfolders. Following the links would go round in two\loop and
    // bring in a.exe and b.EXE through two\elsewhere.
    seams.answer = IDNO;
    ScopedSeams scope(seams);
    std::wstring text;
    rg_TuoFangLuJingZhuanWenBen(text, {two}, L"*.exe", nullptr);
    EXPECT_EQ(text, two + L"\\f.exe");
    // The links go before the temporary folder is cleaned up, leaving it a plain tree.
    EXPECT_EQ(testsupport::RunUnix(L"rm " + testsupport::ShellQuote(unixTwo + L"/loop") + L" " +
                                   testsupport::ShellQuote(unixTwo + L"/elsewhere")),
              0);
}

TEST(FileDialog, DefaultExtensionTable) {
    // The first pattern in the filter decides, so "*.*" in front gives txt even when *.exe
    // follows. Empty pieces are skipped and spaces trimmed, and of "*.log;*.txt" only the first
    // part counts. The extension runs from the first dot to the next, which makes name.tar.gz give
    // "tar". A filter without a usable extension falls back to txt.
    struct Case {
        const wchar_t* filter;
        const wchar_t* extension;
    } cases[] = {
        {L"exe程序|*.exe|全部文件|*.*", L"exe"},
        {L"全部文件|*.*|exe程序|*.exe", L"txt"},
        {L"only one piece", L"txt"},
        {L"", L"txt"},
        {L"text|*.log;*.txt", L"log"},
        {L"code| *.cpp |x|*.h", L"cpp"},
        {L"any|*", L"txt"},
        {L"|||pictures||*.png", L"png"},
        {L"dotted|name.tar.gz", L"tar"},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultExtensionOfFilter(c.filter), c.extension) << c.filter;
}

// Plays the person at the open-file dialog and records what it was given.
// It answers as the system does: the chosen path and one NUL written over
// the buffer (whatever followed stays), nFileOffset at the file name.
class DialogSeams : public RealSeams {
public:
    std::wstring choice;  // empty: Cancel
    // A shallow copy whose pointers may lead to buffers that are gone after the call, which is why
    // the texts are copied into strings of their own.
    OPENFILENAMEW seen{};
    std::wstring filter, defaultExtension, title, initialFile;
    int calls = 0;

    BOOL GetOpenFileNameW(OPENFILENAMEW* request) override {
        ++calls;
        seen = *request;
        // The filter is a list of strings each ended by a NUL, with one more NUL after the last.
        // Single NULs are recorded as bars and two in a row stop the loop, so the text reads like
        // the filter given to rg_XuanZeWenJian. It is added to on each call, so it is compared
        // after the first one.
        for (const wchar_t* p = request->lpstrFilter; p && (p[0] || p[1]); ++p) filter.push_back(*p ? *p : L'|');
        defaultExtension = request->lpstrDefExt ? request->lpstrDefExt : L"(none)";
        title = request->lpstrTitle ? request->lpstrTitle : L"(none)";
        initialFile = request->lpstrFile;
        // A choice that leaves no room for its NUL fails like Cancel, with the buffer untouched.
        if (choice.empty() || choice.size() >= request->nMaxFile) return FALSE;
        wmemcpy(request->lpstrFile, choice.c_str(), choice.size() + 1);
        const size_t slash = choice.rfind(L'\\');
        // For C:\Tools\Demo.exe the last backslash is at 8, so the offset is 9.
        request->nFileOffset = static_cast<WORD>(slash == std::wstring::npos ? 0 : slash + 1);
        return TRUE;
    }
};

TEST(FileDialog, ChoiceIsRememberedAndCancelForgetsIt) {
    CWinForm owner;
    ASSERT_TRUE(owner.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 100, 100, 0));
    DialogSeams seams;
    seams.choice = L"C:\\Tools\\Demo.exe";
    ScopedSeams scope(seams);

    std::wstring path;
    EXPECT_TRUE(rg_XuanZeWenJian(&owner, path, L"exe程序|*.exe|全部文件|*.*", L"选择要保持运行的exe文件"));
    EXPECT_EQ(path, L"C:\\Tools\\Demo.exe");
    EXPECT_EQ(rg_ShangCiXuanZeLuJing(), L"C:\\Tools\\Demo.exe");
    EXPECT_EQ(seams.seen.hwndOwner, owner.Hwnd());
    EXPECT_EQ(seams.filter, L"exe程序|*.exe|全部文件|*.*");
    EXPECT_EQ(seams.seen.nFilterIndex, 1u);
    EXPECT_EQ(seams.defaultExtension, L"exe");
    EXPECT_EQ(seams.title, L"选择要保持运行的exe文件");
    EXPECT_EQ(seams.initialFile, L"");
    EXPECT_EQ(seams.seen.lpstrInitialDir, nullptr);
    EXPECT_EQ(seams.seen.Flags, static_cast<DWORD>(OFN_HIDEREADONLY));

    // Cancel leaves the caller's path alone but empties the remembered one. The empty title is
    // passed on as a null pointer, recorded as "(none)".
    seams.choice.clear();
    path = L"C:\\kept.exe";
    EXPECT_FALSE(rg_XuanZeWenJian(nullptr, path, L"全部文件|*.*", L""));
    EXPECT_EQ(path, L"C:\\kept.exe");
    EXPECT_EQ(rg_ShangCiXuanZeLuJing(), L"");
    EXPECT_EQ(seams.seen.hwndOwner, nullptr);
    EXPECT_EQ(seams.initialFile, L"C:\\kept.exe");
    EXPECT_EQ(seams.defaultExtension, L"txt");
    EXPECT_EQ(seams.title, L"(none)");
    EXPECT_EQ(seams.calls, 2);

    // An owner without a window gives no owner window.
    CWinForm windowless;
    // This form never had its window created, unlike owner above.
    seams.choice = L"C:\\b.exe";
    EXPECT_TRUE(rg_XuanZeWenJian(&windowless, path, L"x|*.exe", L"t"));
    EXPECT_EQ(seams.seen.hwndOwner, nullptr);
    EXPECT_EQ(path, L"C:\\b.exe");
}

// A chosen path shorter than the initial one leaves the initial name's tail
// behind its NUL; it is no second file.
TEST(FileDialog, ShorterChoiceThanTheInitialPathIsTakenWhole) {
    DialogSeams seams;
    ScopedSeams scope(seams);
    // In the first row 18 characters and a NUL go over a path of 31, so "\notepad.exe" is still in
    // the buffer behind the NUL. Reading on past the NUL would take it for another name. In the
    // last row both paths are equally long and nothing is left over.
    struct Case {
        const wchar_t* initial;
        const wchar_t* choice;
    } cases[] = {
        {L"C:\\windows\\system32\\notepad.exe", L"C:\\windows\\win.ini"},
        {L"C:\\Tools\\a-much-longer-name.exe", L"C:\\Tools\\b.exe"},
        {L"C:\\a.exe", L"C:\\b.exe"},
    };
    for (const Case& c : cases) {
        std::wstring path = c.initial;
        seams.choice = c.choice;
        EXPECT_TRUE(rg_XuanZeWenJian(nullptr, path, L"exe程序|*.exe|全部文件|*.*", L"t"));
        EXPECT_EQ(path, c.choice);
        EXPECT_EQ(rg_ShangCiXuanZeLuJing(), c.choice);
    }
}

// The real dialog under Wine, answered with real keys: a short name typed
// over a longer initial one.
TEST(FileDialog, RealDialogTakesTheTypedShorterName) {
    testsupport::ScopedTempDir dir;
    const std::wstring initial = dir.File(L"a-much-longer-initial-name.exe");
    MakeFile(initial);
    MakeFile(dir.File(L"b.exe"));
    CWinForm owner;
    ASSERT_TRUE(owner.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 100, 100, 0));
    ShowWindow(owner.Hwnd(), SW_SHOW);

    std::wstring path = initial;
    const std::wstring title = L"选择要保持运行的exe文件";
    // Set up before the call, because rg_XuanZeWenJian doesn't return until the dialog is closed.
    testsupport::DialogTypist typist(title, L"b.exe");
    const bool chosen = rg_XuanZeWenJian(&owner, path, L"exe程序|*.exe|全部文件|*.*", title);
    // Checked before the result, so that keys which never arrived are reported as such and not as
    // a wrong choice.
    ASSERT_TRUE(typist.Finish()) << "the dialog did not take the keys";
    ASSERT_TRUE(chosen);
    // Only the bare name was typed; the folder comes from the initial path.
    EXPECT_EQ(path, dir.File(L"b.exe"));
    EXPECT_EQ(rg_ShangCiXuanZeLuJing(), dir.File(L"b.exe"));
}

}  // namespace
