#include "app/tests/HandlerTestHost.h"

#include <shlobj.h>

#include <cstring>

#include "app/StartupClass.h"
#include "banner/web/MakerSettings.h"
#include "platform/app/AppProgramTexts.h"
#include "services/settings/ProgramSettings.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/DropFiles.h"
#include "tests/support/ProcessList.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestFiles.h"

using rg_Orvane_MingLingJi::rg_QuanJuPeiZhi;

namespace handlertest {

int HandlerSeams::MessageBoxW(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
    // Recorded before the base class answers, so the text is already listed while that call runs.
    texts.push_back(text);
    return MessageBoxSeams::MessageBoxW(owner, text, caption, type);
}

BOOL HandlerSeams::GetOpenFileNameW(OPENFILENAMEW* request) {
    ++dialogs;
    dialogOwner = request->hwndOwner;
    dialogTitle = request->lpstrTitle ? request->lpstrTitle : L"";
    dialogFilter.clear();
    // The filter: pairs of zero-ended texts, ended by an empty one.
    for (const wchar_t* p = request->lpstrFilter; p && *p; p += wcslen(p) + 1) {
        if (!dialogFilter.empty()) dialogFilter += L'|';
        dialogFilter += p;
    }
    // A choice that does not fit counts as cancelled: with nMaxFile 260, at most 258 characters
    // pass, leaving room for two ending zeros.
    if (dialogChoice.empty() || dialogChoice.size() + 2 > request->nMaxFile) return FALSE;
    // copy() writes no terminator, so the zeros set here end the path.
    std::memset(request->lpstrFile, 0, request->nMaxFile * sizeof(wchar_t));
    dialogChoice.copy(request->lpstrFile, dialogChoice.size());
    // Index of the file name: 5 for "C:\k\a.exe". Without a backslash, npos + 1 wraps to 0.
    request->nFileOffset = static_cast<WORD>(dialogChoice.rfind(L'\\') + 1);
    return TRUE;
}

INT_PTR HandlerSeams::ShellExecuteW(HWND owner, const std::wstring& verb, const std::wstring& file,
                                    const std::wstring& parameters, const std::wstring& directory, int show) {
    shellFiles.push_back(file);
    if (file == L"explorer.exe") {
        explorerCalls.push_back(parameters);
        return 42;
    }
    if (recordedOnly.count(file)) return 42;
    return RealSeams::ShellExecuteW(owner, verb, file, parameters, directory, show);
}

void MainWindowHost::SetUp() {
    ASSERT_FALSE(dir_.Path().empty());
    SetSeams(&seams_);
    // No news from the maker's host while the window is up.
    rg_Orvane_GongNengChuangKou::SetNewsFileHost(L"127.0.0.1:9");
    rg_RuanJianBiaoTi() = kSoftwareTitle;
    rg_QuanJuPeiZhi.rg_QingKong();
    rg_QuanJuPeiZhi.rg_ZhaiYao.clear();
    // Nothing is loaded from here; SettingsText reads this path after a save.
    rg_QuanJuPeiZhi.rg_WenJianLuJing = dir_.File(L"软件配置.ini");
}

void MainWindowHost::TearDown() {
    // The window is absent if Open never ran, and its handle is gone if the test closed it.
    if (window_ && window_->HasWindow()) DestroyWindow(window_->Hwnd());
    window_.reset();
    // Windows cannot delete a running executable's file, so the processes end before the folder
    // member is destroyed.
    KillHelpers();
    rg_QuanJuPeiZhi.rg_QingKong();
    rg_QuanJuPeiZhi.rg_WenJianLuJing.clear();
    rg_QuanJuPeiZhi.rg_ZhaiYao.clear();
    rg_Orvane_GongNengChuangKou::SetNewsFileHost(L"");
    // The seams are a member of this fixture; a pointer kept past it would dangle.
    SetSeams(nullptr);
}

void MainWindowHost::Open(const std::vector<Row>& rows, int delayIndex) {
    if (window_ && window_->HasWindow()) DestroyWindow(window_->Hwnd());
    window_.reset();
    auto& store = rg_QuanJuPeiZhi;
    store.rg_ShanChuPeiZhiXiang(L"主界面", L"");
    store.rg_ZhiPeiZhiXiang(L"主界面", L"程序数", std::to_wstring(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::wstring n = std::to_wstring(i);
        store.rg_ZhiPeiZhiXiang(L"主界面", n + L"_程序路径", rows[i].path);
        store.rg_ZhiPeiZhiXiang(L"主界面", n + L"_附加命令行", rows[i].arguments);
        store.rg_ZhiPeiZhiXiang(L"主界面", n + L"_启用", rows[i].ticked ? L"真" : L"假");
    }
    if (delayIndex >= 0) store.rg_ZhiPeiZhiXiang(L"主界面", L"组合框检测到未运行时", std::to_wstring(delayIndex));
    window_ = std::make_unique<rg_ZhuChuangKouLei>();
    // Set before ShowForm, as the start method does.
    window_->rg_ZiDongJianKong = autoMonitor_;
    ASSERT_TRUE(window_->ShowForm());
    ASSERT_TRUE(window_->HasWindow());
    testsupport::PumpPending();
}

std::wstring MainWindowHost::Helper(const std::wstring& fileName) {
    const std::wstring path = dir_.File(fileName);
    // Copying again would fail if the earlier copy were running, since its file is then locked.
    for (const std::wstring& known : helpers_)
        if (known == path) return path;
    EXPECT_TRUE(CopyFileW(testsupport::BinPath(L"services_sleep_helper.exe").c_str(), path.c_str(), FALSE))
        << GetLastError();
    helpers_.push_back(path);
    return path;
}

std::vector<DWORD> MainWindowHost::Running(const std::wstring& path) const {
    return testsupport::FindProcessesByImage(path);
}

void MainWindowHost::KillHelpers() {
    for (const std::wstring& path : helpers_) {
        for (DWORD pid : Running(path)) {
            // Null when the process has already ended; such an id is skipped. SYNCHRONIZE is
            // needed for the wait below.
            if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
                TerminateProcess(process, 1);
                // TerminateProcess returns before the process is gone, so wait, at most five
                // seconds for each.
                WaitForSingleObject(process, 5000);
                CloseHandle(process);
            }
        }
    }
}

void MainWindowHost::Tick() {
    TimerTickArgs args;
    // The handler ignores any sender but the window's own timer.
    window_->rg_JianKongShiZhongChuFa(&window_->rg_JianKongShiZhong, 0, args);
}

void MainWindowHost::Click(rg_ZhuChuangKouLei::Button& button) {
    rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonClickedArgs args;
    window_->rg_AnNiuBeiDanJi(&button, 0, args);
}

void MainWindowHost::Drop(CWinControl& target, const std::vector<std::wstring>& paths) {
    // Sent rather than posted, so the drop has been handled when this returns.
    SendMessageW(target.Hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(testsupport::MakeDrop(paths)), 0);
}

void MainWindowHost::SetBoxes(const std::wstring& path, const std::wstring& arguments) {
    window_->rg_LuJingKuang.rg_XuanZhongWenBenXiang(path);
    window_->rg_MingLingHangKuang.rg_XuanZhongWenBenXiang(arguments);
}

namespace {
// The add button's caption as a timer found it during the click.
rg_ZhuChuangKouLei* g_addCaptionWindow = nullptr;
std::wstring g_addCaption;
void CALLBACK ReadAddCaption(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (g_addCaptionWindow) g_addCaption = g_addCaptionWindow->rg_TianJiaAnNiu.Caption();
}
}  // namespace

std::wstring MainWindowHost::ClickAddReadingItsCaption() {
    g_addCaptionWindow = window_.get();
    g_addCaption.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, ReadAddCaption);
    Click(window_->rg_TianJiaAnNiu);
    KillTimer(nullptr, timer);
    g_addCaptionWindow = nullptr;
    return g_addCaption;
}

std::vector<std::wstring> MainWindowHost::Names() {
    std::vector<std::wstring> names;
    for (int row = 0; row < Rows(); ++row) names.push_back(Cell(row, 0));
    return names;
}

std::wstring MainWindowHost::SettingsText() const {
    return testsupport::ReadUtf16TextFile(rg_QuanJuPeiZhi.rg_WenJianLuJing);
}

}  // namespace handlertest
