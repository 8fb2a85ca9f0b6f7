#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/system/Seams.h"
#include "platform/win/WinDialogs.h"
#include "platform/win/WinForm.h"
#include "platform/win/WinWebAddress.h"
#include "tests/support/OpeningSeams.h"
#include "tests/support/TestSupport.h"

using namespace testsupport;

namespace {

// A literal with embedded NULs, all of it.
template <size_t N>
std::wstring Nul(const wchar_t (&text)[N]) {
    // N counts the terminator the compiler adds, so N - 1 drops that one and keeps the NULs
    // written out. L"\0\0" gives a string of length 2.
    return std::wstring(text, N - 1);
}

// What a person would have done with the dialogs, message boxes and the
// shell (what would be opened is only written down).
class PersonSeams : public OpeningSeams {
public:
    // Open-file dialog: the request as the dialog saw it and the answer.
    std::wstring seenFilter;
    DWORD seenFlags = 0;
    DWORD seenFilterIndex = 0;
    std::wstring seenTitle;
    HWND seenDialogOwner = nullptr;
    // Copied as it stands into the request's buffer, so it must carry its own terminating NULs.
    std::wstring answer;  // with embedded NULs; empty = Cancel
    WORD answerFileOffset = 0;
    BOOL GetOpenFileNameW(OPENFILENAMEW* request) override {
        // The filter has no length, just a double NUL at its end. The loop stops where two NULs
        // meet and the pair is added back, so an empty filter is recorded as two NULs and a null
        // pointer as an empty string.
        const wchar_t* f = request->lpstrFilter;
        seenFilter.clear();
        if (f) {
            while (f[0] || f[1]) seenFilter += *f++;
            seenFilter += std::wstring(2, L'\0');
        }
        seenFlags = request->Flags;
        seenFilterIndex = request->nFilterIndex;
        seenTitle = request->lpstrTitle ? request->lpstrTitle : L"";
        seenDialogOwner = request->hwndOwner;
        // An answer larger than the caller's buffer is reported like a Cancel, without writing to
        // the buffer.
        if (answer.empty() || answer.size() > request->nMaxFile) return FALSE;
        wmemcpy(request->lpstrFile, answer.data(), answer.size());
        request->nFileOffset = answerFileOffset;
        return TRUE;
    }

    // Message box: its owner; it takes the focus as a real box would.
    HWND seenOwner = nullptr;
    // Null leaves the focus where it is.
    HWND focusThief = nullptr;
    int MessageBoxW(HWND owner, const std::wstring&, const std::wstring&, UINT) override {
        seenOwner = owner;
        if (focusThief) ::SetFocus(focusThief);
        return IDOK;
    }

    // A fixed position, so the menu tests can compare the menu's corner with exact numbers
    // wherever the real pointer is.
    POINT cursor{200, 150};
    POINT GetCursorPos() override { return cursor; }
};

class WinDialogsTest : public testing::Test {
protected:
    PersonSeams person;
    // Built from person and therefore declared after it: members are destroyed in reverse order,
    // so the seams are released while person still exists.
    ScopedSeams scoped{person};
};

// Bars become NULs and the result ends in exactly two of them, whether the text ends in no bar,
// one or two. Empty text still gives the double NUL, which the dialog reads as an empty list.
TEST_F(WinDialogsTest, FilterTextBecomesTheDialogsDoubleNulForm) {
    struct {
        std::wstring text;
        std::wstring dialog;
    } cases[] = {
        {L"exe程序|*.exe|全部文件|*.*", Nul(L"exe程序\0*.exe\0全部文件\0*.*\0\0")},
        {L"All|*.*||", Nul(L"All\0*.*\0\0")},
        {L"All|*.*|", Nul(L"All\0*.*\0\0")},
        {L"", Nul(L"\0\0")},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildDialogFilter(c.text), c.dialog);
}

// The file offset tells the two answer forms apart. In "C:\dir", NUL, "one.exe" offset 7 is the
// "o" and index 6 is a NUL, so a folder and separate names follow. In "C:\a\b.exe" offset 5 is the
// "b" and index 4 is a backslash, so it is one full path. A folder that already ends in a
// backslash, as "C:\" does, gets no second one.
TEST_F(WinDialogsTest, AnswerBuffersParseIntoFullPaths) {
    struct {
        std::wstring buffer;
        size_t fileOffset;  // as the dialog returns it
        CTextArray files;
    } cases[] = {
        {Nul(L"C:\\a\\b.exe\0\0"), 5, {L"C:\\a\\b.exe"}},
        {Nul(L"C:\\dir\0one.exe\0two.exe\0\0"), 7, {L"C:\\dir\\one.exe", L"C:\\dir\\two.exe"}},
        {Nul(L"C:\\dir\0one.exe\0\0"), 7, {L"C:\\dir\\one.exe"}},
        {Nul(L"C:\\\0x.txt\0\0"), 4, {L"C:\\x.txt"}},
        // One path written over a longer initial name: the tail that stays
        // behind its NUL is no second file.
        {Nul(L"C:\\windows\\win.ini\0\\notepad.exe\0"), 11, {L"C:\\windows\\win.ini"}},
        {Nul(L"C:\\x\\b.exe\0ger-name.exe\0\0"), 5, {L"C:\\x\\b.exe"}},
        {Nul(L"C:\\x\\b.exe\0ger-name.exe\0\0"), 0, {L"C:\\x\\b.exe"}},
        // An offset past the buffer or past a later NUL.
        {Nul(L"C:\\x\\b.exe\0tail\0\0"), 500, {L"C:\\x\\b.exe"}},
        {Nul(L"C:\\x\\b.exe\0tail\0\0"), 15, {L"C:\\x\\b.exe"}},
        // A folder without any file name is no choice.
        {Nul(L"C:\\dir\0\0"), 7, {}},
        {Nul(L"\0\0"), 0, {}},
        {Nul(L"\0\0"), 1, {}},
        // No terminator within the buffer: nothing is read past its end.
        {std::wstring(L"C:\\unterminated"), 3, {L"C:\\unterminated"}},
        {Nul(L"C:\\dir\0one.exe"), 7, {L"C:\\dir\\one.exe"}},
        {std::wstring(L"C:\\dir\0", 7), 7, {L"C:\\dir"}},
        {std::wstring(), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.files));
        EXPECT_EQ(ParseOpenFileBuffer(c.buffer.data(), c.buffer.size(), c.fileOffset), c.files);
    }
}

// Runs one request object through three answers: several files, a single file, and Cancel.
TEST_F(WinDialogsTest, OpenFileDialogGetsTheRequestAndReturnsSeveralFiles) {
    OpenFileRequest request;
    request.filter = L"Programs|*.exe|All|*.*";
    request.title = L"选择";
    request.multiple = true;
    person.answer = Nul(L"Z:\\tmp\0a.exe\0b c.exe\0\0");
    // Index 7 is the "a" of "a.exe", just behind the NUL that ends the folder. The single answer
    // further down can keep the value, because in "Z:\tmp\one.exe" index 7 is the "o".
    person.answerFileOffset = 7;
    // Starts with an entry so that the comparison fails if the results are appended instead of
    // replacing what was there.
    CTextArray files{L"left over"};
    ASSERT_TRUE(ShowOpenFileDialog(request, files));
    EXPECT_EQ(files, (CTextArray{L"Z:\\tmp\\a.exe", L"Z:\\tmp\\b c.exe"}));
    EXPECT_EQ(person.seenFilter, Nul(L"Programs\0*.exe\0All\0*.*\0\0"));
    // The dialog counts filters from 1, so 1 preselects "Programs".
    EXPECT_EQ(person.seenFilterIndex, 1u);
    EXPECT_EQ(person.seenTitle, L"选择");
    EXPECT_EQ(person.seenFlags & (OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_HIDEREADONLY),
              static_cast<DWORD>(OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_HIDEREADONLY));

    request.multiple = false;
    person.answer = Nul(L"Z:\\tmp\\one.exe\0");
    ASSERT_TRUE(ShowOpenFileDialog(request, files));
    EXPECT_EQ(files, (CTextArray{L"Z:\\tmp\\one.exe"}));
    EXPECT_EQ(person.seenFlags & OFN_ALLOWMULTISELECT, 0u);

    person.answer.clear();
    EXPECT_FALSE(ShowOpenFileDialog(request, files));
    // The array still held one.exe from the call before, so Cancel has to empty it and not just
    // return false.
    EXPECT_TRUE(files.empty());
}

// The return type must be void because ASSERT_NE returns from the function it stands in. A failure
// here leaves this helper, and the calling test goes on.
void MakeEmptyFile(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << testing::PrintToString(path);
    CloseHandle(file);
}

// The real dialog under Wine, answered with real keys, in both answer forms:
// several names typed at once, and one short name typed over a longer
// initial one.
TEST(WinDialogsRealTest, RealDialogAnswersOneFileOrSeveral) {
    ScopedTempDir dir;
    for (const wchar_t* name : {L"a.exe", L"b.exe", L"a-much-longer-initial-name.exe"})
        MakeEmptyFile(dir.File(name));
    OpenFileRequest request;
    request.filter = L"Programs|*.exe|All|*.*";
    request.defaultExtension = L"exe";
    request.title = L"Kestrum several files";
    request.initialFolder = dir.Path();
    request.multiple = true;

    CTextArray files;
    {
        // Has to exist before the next call, which blocks until the dialog is closed. It is given
        // the dialog's title and the text to type.
        DialogTypist typist(request.title, L"\"a.exe\" \"b.exe\"");
        const bool chosen = ShowOpenFileDialog(request, files);
        // Checked before the dialog's own result, so that keys which did not arrive are reported
        // as that and not as a wrong answer.
        ASSERT_TRUE(typist.Finish()) << "the dialog did not take the keys";
        ASSERT_TRUE(chosen);
        EXPECT_EQ(files, (CTextArray{dir.File(L"a.exe"), dir.File(L"b.exe")}));
    }
    {
        // The request still allows several files, so the parser meets a single short path with the
        // rest of the longer name behind its NUL and must return one file.
        request.initialFile = dir.File(L"a-much-longer-initial-name.exe");
        DialogTypist typist(request.title, L"b.exe");
        const bool chosen = ShowOpenFileDialog(request, files);
        ASSERT_TRUE(typist.Finish()) << "the dialog did not take the keys";
        ASSERT_TRUE(chosen);
        EXPECT_EQ(files, (CTextArray{dir.File(L"b.exe")}));
    }
}

// A small form with two child windows, so that a message box can be called from a child and the
// focus can move from one to the other.
class OwnerForm : public Generated<OwnerForm, CWinForm> {
public:
    static constexpr char kClassName[] = "OwnerForm";
    CWinControl child;
    CWinControl other;
    int rg_QuSheJiKuanDu() override { return 200; }
    int rg_QuSheJiGaoDu() override { return 100; }
    // Runs while ShowForm creates the window, so the tests can use the child handles as soon as it
    // returns.
    void rg_ChuangJianZiZuJian() override {
        CreateChild(child, 101, 0, 0, 50, 50);
        CreateChild(other, 102, 60, 0, 50, 50);
    }
};

TEST_F(WinDialogsTest, MessageBoxOwnerRuleAndFocusComesBack) {
    OwnerForm main;
    ASSERT_TRUE(main.ShowForm());
    // The form shown first is the main window, and showing the second one does not change that.
    // The owner checks below depend on this order.
    ASSERT_EQ(MainFormWindow(), main.Hwnd());
    OwnerForm second;
    ASSERT_TRUE(second.ShowForm());

    // Called from a form's child: owned by that form.
    ShowOwnedMessageBox(second.child.Hwnd(), L"?", L"信息:", MB_OK);
    EXPECT_EQ(person.seenOwner, second.Hwnd());
    // No calling form: the main window.
    ShowOwnedMessageBox(nullptr, L"?", L"信息:", MB_OK);
    EXPECT_EQ(person.seenOwner, main.Hwnd());

    SetForegroundWindow(second.Hwnd());
    // Activation may arrive through the message queue, so the test pumps before it sets the focus
    // and takes that as its starting point.
    PumpUntil([&] { return GetForegroundWindow() == second.Hwnd(); }, 2000);
    second.child.SetFocus();
    ASSERT_EQ(GetFocus(), second.child.Hwnd());
    // From here the fake box moves the focus to the sibling, so finding it on the first child
    // afterwards proves that the helper put it back.
    person.focusThief = second.other.Hwnd();
    ShowOwnedMessageBox(second.Hwnd(), L"?", L"信息:", MB_OK);
    EXPECT_EQ(GetFocus(), second.child.Hwnd());

    // Without a main window: the active window, else the desktop.
    main.DestroyNativeWindow();
    second.DestroyNativeWindow();
    ASSERT_EQ(MainFormWindow(), nullptr);
    // Worked out before the call, because the thread may or may not have an active window left
    // once both forms are gone.
    const HWND expected = GetActiveWindow() ? GetActiveWindow() : GetDesktopWindow();
    EXPECT_EQ(MessageBoxOwner(nullptr), expected);
}

// The address must end up as one quoted argument: a bare placeholder gains quotes, a quoted one
// keeps its single pair, and a command without a placeholder gets the address appended. A
// backslash at the end is doubled, since a single one would escape the closing quote. An empty
// line means refusal: for a quote in the address, an empty address or an empty command.
TEST_F(WinDialogsTest, BrowserCommandLineQuotesTheAddressOrRefusesIt) {
    struct {
        std::wstring command;
        std::wstring address;
        std::wstring line;
    } cases[] = {
        {L"\"C:\\b\\b.exe\" -url \"%1\"", L"http://a/b?c=1&d=2", L"\"C:\\b\\b.exe\" -url \"http://a/b?c=1&d=2\""},
        {L"C:\\b\\b.exe %1", L"http://a/b c", L"C:\\b\\b.exe \"http://a/b c\""},
        {L"b.exe -nohome", L"http://a/", L"b.exe -nohome \"http://a/\""},
        {L"b.exe %L", L"http://a/x\\", L"b.exe \"http://a/x\\\\\""},
        {L"b.exe \"%1\"", L"http://a/\" --evil", L""},
        {L"b.exe %1", L"", L""},
        {L"", L"http://a/", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.address));
        EXPECT_EQ(BrowserCommandLine(c.command, c.address), c.line);
    }
}

TEST_F(WinDialogsTest, WebAddressOpensThroughTheShellAndRefusesAQuoteAfterwards) {
    EXPECT_TRUE(OpenWebAddress(L"http://127.0.0.1/a"));
    ASSERT_EQ(person.opened.size(), 1u);
    EXPECT_EQ(person.opened[0], L"open http://127.0.0.1/a");
    // The shell fails: an address holding a quote is not put on a command line.
    person.shellResult = 2;
    EXPECT_FALSE(OpenWebAddress(L"http://127.0.0.1/\" & calc"));
    // The count went from 1 to 2, so the quoted address was offered to the shell once, and the
    // refusal applies to the command line that would follow its failure.
    EXPECT_EQ(person.opened.size(), 2u);
}

// Registers, for this test only, a ".htm" open command and removes it again.
// Under the machine's classes: Wine's HKEY_CLASSES_ROOT does not show the
// user's.
class ScopedHtmCommand {
public:
    // The command is written only if the extension could be linked to the class. Ok() tells
    // whether both writes succeeded.
    explicit ScopedHtmCommand(const std::wstring& command) {
        m_ok = SetDefault(L"Software\\Classes\\.htm", L"KestrumTestPage") &&
               SetDefault(L"Software\\Classes\\KestrumTestPage\\shell\\open\\command", command);
    }
    // Removes both keys with everything below them, even if the constructor stopped halfway. Use
    // this class only where no .htm key existed before, as the test below checks first.
    ~ScopedHtmCommand() {
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\KestrumTestPage");
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.htm");
    }
    bool Ok() const { return m_ok; }

private:
    static bool SetDefault(const wchar_t* path, const std::wstring& value) {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != 0)
            return false;
        // A null value name sets the key's default value. The size is in bytes and includes the
        // terminator: "KestrumTestPage" has 15 characters, so 16 * 2 = 32 bytes.
        const LONG result = RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
        return result == 0;
    }
    bool m_ok = false;
};

TEST_F(WinDialogsTest, WhenTheShellFailsTheHtmCommandGetsTheAddressAsOneQuotedArgument) {
    bool existed = false;
    HKEY probe = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.htm", 0, KEY_READ, &probe) == 0) {
        existed = true;
        RegCloseKey(probe);
    }
    if (existed) GTEST_SKIP() << "this prefix already has a .htm class";
    ScopedTempDir dir;
    const std::wstring out = dir.File(L"out.txt");
    // cmd would run what follows an unquoted "&" as a second command.
    ScopedHtmCommand registered(L"\"C:\\windows\\system32\\cmd.exe\" /c echo %1>\"" + out + L"\"");
    ASSERT_TRUE(registered.Ok());
    ASSERT_NE(RegisteredHtmCommand().find(L"cmd.exe"), std::wstring::npos);
    person.shellResult = 2;
    const std::wstring address = L"http://127.0.0.1/a?b=1&echo=injected";
    ASSERT_TRUE(OpenWebAddress(address));
    ASSERT_TRUE(PumpUntil([&] { return ReadFileBytes(out).find("127.0.0.1") != std::string::npos; }, 10000));
    EXPECT_EQ(ReadFileBytes(out), "\"http://127.0.0.1/a?b=1&echo=injected\"\r\n");
}

UINT_PTR g_menuTimer = 0;
// Global because a timer callback gets no pointer to the test's own data.
RECT g_menuRect{};

// Runs from the menu's own message loop while the test is blocked in the call that shows it. If no
// menu window (class #32768) exists yet, the timer is left running and the next tick tries again.
void CALLBACK PickFirstItem(HWND, UINT, UINT_PTR id, DWORD) {
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (!menu) return;
    KillTimer(nullptr, id);
    // Has to come before the keys are sent, since Return closes the menu and its window is gone.
    GetWindowRect(menu, &g_menuRect);
    INPUT keys[4]{};
    const WORD codes[] = {VK_DOWN, VK_RETURN};
    // Two entries per key, press then release: i = 0 and 1 are Down, 2 and 3 are Return. Down
    // highlights the first item and Return chooses it.
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i / 2];
        keys[i].ki.dwFlags = (i % 2) ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(4, keys, sizeof(INPUT));
}

TEST_F(WinDialogsTest, PopupMenuOpensAtTheCursorAndReturnsTheChoice) {
    OwnerForm form;
    ASSERT_TRUE(form.ShowForm());
    SetForegroundWindow(form.Hwnd());
    UniqueMenu menu(CreatePopupMenu());
    AppendMenuW(menu.Get(), MF_STRING, 4101, L"复制");
    AppendMenuW(menu.Get(), MF_STRING, 4102, L"粘贴");
    // Must be started before the menu call, which does not return until the menu closes.
    g_menuTimer = SetTimer(nullptr, 0, 100, PickFirstItem);
    const int chosen = ShowPopupMenuAtCursor(form.Hwnd(), menu.Get(), true);
    // The callback stops the timer once it has seen the menu. This call covers a menu that never
    // appeared.
    KillTimer(nullptr, g_menuTimer);
    EXPECT_EQ(chosen, 4101);
    EXPECT_EQ(g_menuRect.left, person.cursor.x);
    EXPECT_EQ(g_menuRect.top, person.cursor.y);
}

TEST_F(WinDialogsTest, PopupMenuOpensAtAGivenScreenPoint) {
    OwnerForm form;
    ASSERT_TRUE(form.ShowForm());
    SetForegroundWindow(form.Hwnd());
    UniqueMenu menu(CreatePopupMenu());
    AppendMenuW(menu.Get(), MF_STRING, 4201, L"撤销");
    AppendMenuW(menu.Get(), MF_STRING, 4202, L"剪切");
    // Gives (237, 171), which also differs from the (200, 150) that the previous test leaves in
    // g_menuRect, so an old rectangle cannot pass for a new one.
    const POINT at{person.cursor.x + 37, person.cursor.y + 21};  // not where the cursor is
    g_menuTimer = SetTimer(nullptr, 0, 100, PickFirstItem);
    const int chosen = ShowPopupMenuAt(form.Hwnd(), menu.Get(), at, true);
    KillTimer(nullptr, g_menuTimer);
    EXPECT_EQ(chosen, 4201);
    EXPECT_EQ(g_menuRect.left, at.x);
    EXPECT_EQ(g_menuRect.top, at.y);
}

}  // namespace
