// Files dropped on the list and on the boxes, the path box's picture, the
// first activation, the banner's host slots (tray and Kestrum's own logon
// entry) and the tray icon's events.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "app/tests/HandlerTestHost.h"
#include "platform/paint/ImagePixels.h"
#include "platform/system/ProgramFile.h"
#include "platform/win/WinMessages.h"
#include "services/processes/LogonEntry.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestFiles.h"

using namespace handlertest;
using testsupport::PumpUntil;

namespace {

// Lives under the current user, so no elevated rights are needed. The permission test changes the
// access list of this same key and has to put it back.
constexpr wchar_t kRunKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// The 32-bit pixels of a picture, top row first.
std::vector<uint32_t> Pixels(const CPicture& picture) {
    // No picture gives an empty vector, which differs from the pixels of a real one, so pictures
    // can be compared as plain values.
    if (picture.IsEmpty()) return std::vector<uint32_t>();
    return ReadPixels32(picture.Handle()).pixels;
}

// Kestrum's own entry is named after this test program; removed before and
// after each test that touches it.
class OwnEntry {
public:
    OwnEntry() { Remove(); }
    ~OwnEntry() { Remove(); }
    // A copy going out of scope would delete the entry under the original.
    OwnEntry(const OwnEntry&) = delete;
    OwnEntry& operator=(const OwnEntry&) = delete;
    // Takes the file name and cuts it at the last dot: "C:\t\drops.exe" gives "drops". The window
    // must derive the same name for its entry, or Read would look in the wrong place.
    static std::wstring Name() {
        const std::wstring path = ProgramFilePath();
        const std::wstring file = path.substr(path.rfind(L'\\') + 1);
        return file.substr(0, file.rfind(L'.'));
    }
    std::wstring Read() const {
        wchar_t data[2048] = {};
        DWORD bytes = sizeof(data) - sizeof(wchar_t);
        if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, Name().c_str(), RRF_RT_REG_SZ, nullptr, data, &bytes) !=
            ERROR_SUCCESS)
            return L"<none>";
        return data;
    }
    void Write(const std::wstring& text) const {
        HKEY key = nullptr;
        // Creates the key if the user has none yet, and otherwise opens the existing one.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // REG_SZ data is counted in bytes and includes the terminator: 10 characters make (10 + 1)
        // * 2 = 22 bytes.
        RegSetValueExW(key, Name().c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    void Remove() const {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
            RegDeleteValueW(key, Name().c_str());
            RegCloseKey(key);
        }
    }
};

class Drops : public MainWindowHost {
protected:
    std::vector<uint32_t> PathBoxPicture() {
        const auto& pictures = W().rg_LuJingKuang.rg_XiangMuTuPianZu.rg_TuPian;
        return pictures.Count() > 0 && pictures.At(0) ? Pixels(*pictures.At(0)) : std::vector<uint32_t>();
    }
    int PathBoxPictureWidth() {
        const auto& pictures = W().rg_LuJingKuang.rg_XiangMuTuPianZu.rg_TuPian;
        return pictures.Count() > 0 && pictures.At(0) ? pictures.At(0)->Width() : -1;
    }
    CLinkBox& OwnEntryLink() { return W().rg_PinPaiHengFu.rg_FuJiaXiangLianJie[1]; }
    void HostSlot(int slot) {
        rg_Orvane_GongNengChuangKou::HostSlotClickedArgs args;
        args.slot = slot;
        W().rg_HengFuFuJiaXiangBeiDanJi(&W().rg_PinPaiHengFu, 0, args);
    }
    void Tray(int kind) {
        TrayIconArgs args;
        args.kind = kind;
        W().rg_TuoPanShiJian(&W(), 0, args);
    }
};

}  // namespace

TEST_F(Drops, DroppedProgramsBecomeTickedRowsInDropOrderSkippingTheRest) {
    const std::wstring listed = Helper(L"listed.exe");
    const std::wstring first = Helper(L"first.exe");
    const std::wstring shouted = Helper(L"SHOUTED.EXE");
    const std::wstring last = Helper(L"last.exe");
    const std::wstring text = dir_.File(L"notes.txt");
    ASSERT_TRUE(testsupport::WriteFileBytes(text, "not a program"));
    const std::wstring viaShortcut = Helper(L"via-shortcut.exe");
    const std::wstring shortcut = dir_.File(L"程序.LNK");
    ASSERT_TRUE(testsupport::MakeShellShortcut(shortcut, viaShortcut, L"-from shortcut"));
    const std::wstring toText = dir_.File(L"to-text.lnk");
    ASSERT_TRUE(testsupport::MakeShellShortcut(toText, text, L"-x"));
    const std::wstring broken = dir_.File(L"broken.lnk");
    ASSERT_TRUE(testsupport::WriteFileBytes(broken, std::string("L\0\0\0 garbage", 13)));
    const std::wstring folder = dir_.File(L"folder");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    Open({{listed, L"-kept", false}});

    Drop(List(), {first, text, folder, listed, shortcut, toText, broken, shouted, first, last});
    ASSERT_EQ(Rows(), 5);
    const struct {
        const wchar_t* name;
        std::wstring path;
        const wchar_t* arguments;
    } rows[] = {
        {L"listed.exe", listed, L"-kept"},
        {L"first.exe", first, L""},
        {L"via-shortcut.exe", viaShortcut, L"-from shortcut"},
        {L"SHOUTED.EXE", shouted, L""},
        {L"last.exe", last, L""},
    };
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Cell(row, 0), rows[row].name) << row;
        EXPECT_EQ(Cell(row, 1), rows[row].arguments) << row;
        EXPECT_EQ(Cell(row, 2), L"") << row;
        EXPECT_EQ(Cell(row, 3), rows[row].path) << row;
        EXPECT_EQ(List().rg_QuJianChaZhuangTai(row), row == 0 ? 0 : 1) << row;
        EXPECT_GE(List().rg_QuBiaoXiangTuPian(row), 0) << row;
        EXPECT_TRUE(Listed(rows[row].path)) << row;
    }
    // The last row added ends selected and fills the boxes.
    EXPECT_EQ(List().rg_QuXianXingXuanZhongXiang(), 4);
    EXPECT_EQ(PathBox(), last);
    EXPECT_EQ(ArgumentBox(), L"");
    EXPECT_EQ(List().rg_ZiDongZhongHua, 1);
    EXPECT_TRUE(SettingsText().empty()) << "a drop saves nothing";
    EXPECT_EQ(seams_.boxes, 0) << "skipped without a message";
}

TEST_F(Drops, AFileDroppedOnEitherBoxFillsThePathBoxAndAShortcutBothBoxes) {
    const std::wstring program = Helper(L"boxed.exe");
    const std::wstring shortcut = dir_.File(L"boxed.lnk");
    ASSERT_TRUE(testsupport::MakeShellShortcut(shortcut, program, L"/quiet 1"));
    const std::wstring text = dir_.File(L"readme.txt");
    ASSERT_TRUE(testsupport::WriteFileBytes(text, "text"));
    const std::wstring folder = dir_.File(L"a folder");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    Open();
    rg_ZhuChuangKouLei::ComboBox& path = W().rg_LuJingKuang;
    rg_ZhuChuangKouLei::ComboBox& arguments = W().rg_MingLingHangKuang;

    // Dropped on the argument box, yet the shortcut's target goes to the path box. The box that
    // was hit does not decide where the path lands.
    Drop(arguments, {shortcut});
    EXPECT_EQ(PathBox(), program);
    EXPECT_EQ(ArgumentBox(), L"/quiet 1");
    Drop(path, {text, program});  // only the first counts
    EXPECT_EQ(PathBox(), text);
    EXPECT_EQ(ArgumentBox(), L"/quiet 1") << "the argument box keeps its text";
    // The boxes accept folders and files of other types, which the list skips.
    Drop(arguments, {folder});
    EXPECT_EQ(PathBox(), folder);
    Drop(path, {shortcut});
    EXPECT_EQ(PathBox(), program);
    EXPECT_EQ(ArgumentBox(), L"/quiet 1");
    EXPECT_EQ(Rows(), 0) << "the boxes add no row";

    // Bound for the delay chooser as well, which is no box of paths.
    Drop(W().rg_YanChiZuHeKuang, {text});
    EXPECT_EQ(PathBox(), program);
}

// Wine's shell gives every program (and every file type it does not know)
// its generic icon, and a folder the folder icon.
TEST_F(Drops, ThePathBoxPictureFollowsItsText) {
    const std::wstring program = Helper(L"pictured.exe");
    const std::wstring folder = dir_.File(L"pictured folder");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    Open();
    const std::vector<uint32_t> initial = PathBoxPicture();
    // Two missing pictures would compare equal, so the comparisons below mean something only if
    // the default picture has pixels.
    ASSERT_FALSE(initial.empty());

    // One letter short of the program's name, as the box would hold it while someone types.
    W().rg_LuJingKuang.rg_XuanZhongWenBenXiang(dir_.File(L"pictured.ex"));
    const std::vector<uint32_t> missing = PathBoxPicture();
    EXPECT_EQ(missing, initial) << "no such file: the default picture";

    W().rg_LuJingKuang.rg_XuanZhongWenBenXiang(program);
    const std::vector<uint32_t> exe = PathBoxPicture();
    EXPECT_EQ(PathBoxPictureWidth(), 24);
    EXPECT_NE(exe, missing) << "the shell's icon of a program";

    // The trailing backslash must not stop the path from being recognised as a folder.
    W().rg_LuJingKuang.rg_XuanZhongWenBenXiang(folder + L"\\");
    const std::vector<uint32_t> folderPicture = PathBoxPicture();
    EXPECT_EQ(PathBoxPictureWidth(), 24);
    EXPECT_NE(folderPicture, exe) << "a folder's icon";
    EXPECT_NE(folderPicture, missing);

    // Picked from the list: a selected row sets the text as well.
    List().rg_ChaRuBiaoXiang(-1, L"", -1, 1, CTextArray{L"pictured.exe", L"", L"", program});
    // Selecting the row fills the path box, and that change of text updates the picture.
    List().rg_ZhiXianXingXuanZhongXiang(0);
    EXPECT_EQ(PathBoxPicture(), exe);

    W().rg_LuJingKuang.rg_XuanZhongWenBenXiang(L"");
    EXPECT_EQ(PathBoxPicture(), initial);

    // Changes of the other boxes leave it alone.
    W().rg_LuJingKuang.rg_XuanZhongWenBenXiang(folder);
    // The handler has to look at the path box alone; following this box instead would bring back
    // the default picture.
    W().rg_MingLingHangKuang.rg_XuanZhongWenBenXiang(dir_.File(L"nothing here"));
    W().rg_YanChiZuHeKuang.rg_ZhiXianXingXuanZhongXiang(3);
    EXPECT_EQ(PathBoxPicture(), folderPicture);
}

TEST_F(Drops, FirstActivationWithJkStartsMonitoringAndHidesTheWindow) {
    // Clears the entry before the window opens, since the link's text is set from it on the first
    // activation.
    OwnEntry own;
    const std::wstring helper = Helper(L"auto.exe");
    // Has to be set before Open, because the first activation reads it.
    autoMonitor_ = 1;
    Open({{helper, L"", true}}, 0);
    EXPECT_EQ(W().rg_JianKongAnNiu.Caption(), L"停止监控");
    EXPECT_TRUE(W().rg_JianKongShiZhong.Running());
    EXPECT_FALSE(IsWindowVisible(W().Hwnd()));
    EXPECT_EQ(OwnEntryLink().Text(), L"开机运行") << "no own entry";
    // The first tick starts the ticked program.
    EXPECT_TRUE(PumpUntil([&] { return Running(helper).size() == 1; }, 3000));
    // Row 0 is saved as enabled. Starting to monitor writes the settings, whereas adding and
    // dropping do not.
    EXPECT_NE(SettingsText().find(L"0_启用=真"), std::wstring::npos) << "the start saved";
}

TEST_F(Drops, FirstActivationReadsKestrumsOwnEntry) {
    OwnEntry own;
    // Pairs a stored text with the link text it must lead to. The last case begins with the right
    // text and goes on, so a comparison of the beginning alone would accept it.
    const struct {
        std::wstring stored;
        const wchar_t* shown;
    } cases[] = {
        {L"\"" + ProgramFilePath() + L"\" jk", L"关闭开机运行"},
        {L"\"" + ProgramFilePath() + L"\"", L"开机运行"},  // not the own entry's argument
        {L"\"" + ProgramFilePath() + L"\" jk2", L"开机运行"},
    };
    for (const auto& c : cases) {
        // Written before Open, as a window reads the entry when it is first activated. Each case
        // therefore opens again.
        own.Write(c.stored);
        Open();
        EXPECT_EQ(OwnEntryLink().Text(), c.shown);
        EXPECT_TRUE(IsWindowVisible(W().Hwnd())) << "shown without \"jk\"";
        EXPECT_EQ(W().rg_JianKongAnNiu.Caption(), L"开始监控");
    }
}

TEST_F(Drops, HostSlotOneAddsThenRemovesKestrumsOwnEntry) {
    OwnEntry own;
    Open();
    ASSERT_EQ(OwnEntryLink().Text(), L"开机运行");
    // The link's text and the registry change together, and the same slot goes back and forth
    // between adding and removing.
    HostSlot(1);
    EXPECT_EQ(own.Read(), L"\"" + ProgramFilePath() + L"\" jk");
    EXPECT_EQ(OwnEntryLink().Text(), L"关闭开机运行");
    HostSlot(1);
    EXPECT_EQ(own.Read(), L"<none>");
    EXPECT_EQ(OwnEntryLink().Text(), L"开机运行");
    EXPECT_EQ(seams_.boxes, 0);

    // Slots 2 and 3 do nothing; slot 0 hides the window.
    HostSlot(2);
    HostSlot(3);
    EXPECT_TRUE(IsWindowVisible(W().Hwnd()));
    EXPECT_EQ(own.Read(), L"<none>");
    HostSlot(0);
    EXPECT_FALSE(IsWindowVisible(W().Hwnd()));
}

TEST_F(Drops, AfterRemovingKestrumsOwnEntryTheLinkTellsWhatIsThere) {
    OwnEntry own;
    // The user changed the link by hand: the entry is there with "jk", the
    // link offers to remove it, and the removal goes through.
    own.Write(L"\"" + ProgramFilePath() + L"\" jk");
    Open();
    ASSERT_EQ(OwnEntryLink().Text(), L"关闭开机运行");
    HKEY run = nullptr;
    // Opened while the key still grants everything needed. Rights are checked when a key is
    // opened, so this handle can restore the old access list after the key has been closed to
    // writers.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_READ | WRITE_DAC | READ_CONTROL, &run),
              ERROR_SUCCESS);
    // A Run key that refuses the removal: the entry stays and the link
    // keeps offering to remove it.
    DWORD needed = 0;
    // The first call has no buffer and just reports the size needed; the second fills the buffer.
    RegGetKeySecurity(run, DACL_SECURITY_INFORMATION, nullptr, &needed);
    // At least one byte, so that data() gives a usable pointer even if no size was reported.
    std::vector<BYTE> saved(needed ? needed : 1);
    ASSERT_EQ(RegGetKeySecurity(run, DACL_SECURITY_INFORMATION, saved.data(), &needed), ERROR_SUCCESS);
    // This descriptor holds pointers to the list in aclBytes, not a copy of it. Both must stay
    // alive until the second RegSetKeySecurity with it further down.
    SECURITY_DESCRIPTOR readOnly{};
    InitializeSecurityDescriptor(&readOnly, SECURITY_DESCRIPTOR_REVISION);
    BYTE aclBytes[256];
    auto* acl = reinterpret_cast<ACL*>(aclBytes);
    InitializeAcl(acl, sizeof(aclBytes), ACL_REVISION);
    BYTE everyone[SECURITY_MAX_SID_SIZE];
    DWORD sidSize = sizeof(everyone);
    CreateWellKnownSid(WinWorldSid, nullptr, everyone, &sidSize);
    // Grants everyone reading and changing the access list, but not setting values. No denying
    // entry is needed, because a right that no entry grants is refused.
    AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ | WRITE_DAC | READ_CONTROL, everyone);
    SetSecurityDescriptorDacl(&readOnly, TRUE, acl, FALSE);
    ASSERT_EQ(RegSetKeySecurity(run, DACL_SECURITY_INFORMATION, &readOnly), ERROR_SUCCESS);
    HKEY probe = nullptr;
    // Tries the very access a removal needs, while the restriction is in force. Where the registry
    // does not enforce it, the checks below would have no basis.
    const bool refused = RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &probe) != ERROR_SUCCESS;
    if (probe) RegCloseKey(probe);

    HostSlot(1);
    // Restored before any check or skip. Either one may leave the test, and the key would then
    // stay read-only and OwnEntry's destructor could not delete the value.
    RegSetKeySecurity(run, DACL_SECURITY_INFORMATION, reinterpret_cast<PSECURITY_DESCRIPTOR>(saved.data()));
    RegCloseKey(run);
    if (!refused) GTEST_SKIP() << "this registry grants what its key's DACL denies";
    EXPECT_EQ(own.Read(), L"\"" + ProgramFilePath() + L"\" jk") << "the removal failed";
    EXPECT_EQ(OwnEntryLink().Text(), L"关闭开机运行");
    EXPECT_EQ(seams_.boxes, 0) << "a failed removal is silent";

    // And a failed write says so and keeps offering it.
    own.Remove();
    // The entry was deleted behind the window's back, so the link still offers removal. The text
    // is set to make the next click an attempt to add.
    OwnEntryLink().SetText(L"开机运行");
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_READ | WRITE_DAC | READ_CONTROL, &run),
              ERROR_SUCCESS);
    // The same descriptor serves again for the failing write; the key was opened anew because the
    // earlier handle is closed.
    ASSERT_EQ(RegSetKeySecurity(run, DACL_SECURITY_INFORMATION, &readOnly), ERROR_SUCCESS);
    HostSlot(1);
    // Again restored before the checks, for the same reason as above.
    RegSetKeySecurity(run, DACL_SECURITY_INFORMATION, reinterpret_cast<PSECURITY_DESCRIPTOR>(saved.data()));
    RegCloseKey(run);
    EXPECT_EQ(own.Read(), L"<none>");
    EXPECT_EQ(OwnEntryLink().Text(), L"开机运行");
    ASSERT_EQ(seams_.boxes, 1);
    EXPECT_EQ(seams_.text, L"设置本程序开机运行失败！");
    EXPECT_EQ(seams_.caption, L"Orvane·Kestrum");
    EXPECT_EQ(seams_.owner, nullptr);
    EXPECT_EQ(seams_.type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
}

TEST_F(Drops, TrayLeftReleaseTogglesTheWindowAndRightReleaseAsksBeforeClosing) {
    Open();
    HWND window = W().Hwnd();
    // As the tray icon reports them.
    PostMessageW(window, kMsgTrayCallback, kTrayIconId, WM_LBUTTONUP);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(window); }, 2000));
    PostMessageW(window, kMsgTrayCallback, kTrayIconId, WM_LBUTTONUP);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(window) != FALSE; }, 2000));

    Tray(2);  // a double-click does nothing
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(seams_.boxes, 0);

    seams_.answer = IDCANCEL;
    PostMessageW(window, kMsgTrayCallback, kTrayIconId, WM_RBUTTONUP);
    ASSERT_TRUE(PumpUntil([&] { return seams_.boxes == 1; }, 2000));
    EXPECT_EQ(seams_.text, L"确定要关闭吗？");
    EXPECT_EQ(seams_.caption, L"Orvane·Kestrum");
    EXPECT_EQ(seams_.type, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_TRUE(IsWindow(window));

    seams_.answer = IDOK;
    Tray(3);
    EXPECT_EQ(seams_.boxes, 2);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(window); }, 5000)) << "OK closes the main window";
    EXPECT_FALSE(SettingsText().empty()) << "closing saved the list";
}
