// A program built on the application frame for the end-to-end tests. The
// mode (KESTRUM_PROBE_MODE) picks the start-up class; every frame step,
// static object, exit step and message box is written as one UTF-8 line to
// the file named by KESTRUM_PROBE_LOG. The command line is left to the
// real start method.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "app/ProgramWideObjects.h"
#include "app/SettingsFile.h"
#include "app/StartupClass.h"
#include "base/RuntimeException.h"
#include "platform/app/AppFrame.h"
#include "platform/app/AppProgramTexts.h"
#include "platform/system/BoundFunctions.h"
#include "platform/system/PendingException.h"
#include "platform/system/Seams.h"
#include "platform/win/WinForm.h"
#include "tests/support/TextBytes.h"

namespace {

// Plain Win32 only: lines are written after every static object is gone.
void LogUtf8(const char* text, size_t length) {
    wchar_t path[MAX_PATH * 2];
    if (!GetEnvironmentVariableW(L"KESTRUM_PROBE_LOG", path, MAX_PATH * 2)) return;
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text, static_cast<DWORD>(length), &written, nullptr);
    WriteFile(file, "\n", 1, &written, nullptr);
    CloseHandle(file);
}

void Log(const char* text) { LogUtf8(text, strlen(text)); }

void Log(const std::wstring& text) {
    const std::string utf8 = testsupport::Utf8(text);
    LogUtf8(utf8.data(), utf8.size());
}

std::wstring Mode() {
    wchar_t mode[64] = {};
    GetEnvironmentVariableW(L"KESTRUM_PROBE_MODE", mode, 64);
    return mode;
}

// What a person would have been shown, written down instead; answered OK.
class RecordingSeams : public RealSeams {
public:
    int MessageBoxW(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) override {
        wchar_t details[64];
        wsprintfW(details, L"box owner=%d type=0x%X", owner ? 1 : 0, type);
        Log(details);
        Log(L"box caption=" + caption);
        Log(L"box text=" + text);
        return IDOK;
    }
};

struct LoggedStatic {
    explicit LoggedStatic(const char* name) : name(name) {
        Log((std::string("construct ") + name).c_str());
    }
    ~LoggedStatic() { Log((std::string("destroy ") + name).c_str()); }
    const char* name;
};

void ConstructProbeStatics() {
    ConstructProgramWideObjects();
    static LoggedStatic first("static-first");
    static LoggedStatic second("static-second");
}

constexpr UINT kThrowMessage = WM_APP + 0x777;

// A toolkit form whose window procedure fails: at WM_CREATE (window-error)
// or on a message the start method posts (loop-error).
class FailingForm : public Generated<FailingForm, CWinForm> {
public:
    static constexpr char kClassName[] = "probe::FailingForm";
    FailingForm() {
        SetText(L"probe");
        RawMessage.Bind<&FailingForm::OnRawMessage>(this);
    }
    int OnRawMessage(CBaseObject*, int, RawMessageArgs& e) {
        if (e.message == WM_CREATE && Mode() == L"window-error") throw CRuntimeException(9, L"创建时出错");
        if (e.message == kThrowMessage) throw CRuntimeException(7, L"loop");
        return 0;
    }
};

}  // namespace

namespace probe {

// The program's own start-up class, with its start method's results and
// the exit hook and destruction written down.
class NormalStart : public Generated<NormalStart, rg_startup_class> {
public:
    static constexpr char kClassName[] = "probe::NormalStart";
    ~NormalStart() override { Log("application destructor"); }
    int rg_QiDong() override {
        const int result = rg_startup_class::rg_QiDong();
        Log(L"start result=" + std::to_wstring(result));
        Log(L"title=" + rg_RuanJianBiaoTi());
        Log(L"usage length=" + std::to_wstring(rg_ShiYongShuoMingWenBen().size()));
        Log(L"auto-monitor=" + std::to_wstring(rg_ZhuChuangKou.rg_ZiDongJianKong));
        Log(L"settings=" + SettingsFilePath());
        Log(L"main window=" + std::wstring(MainWindow() ? L"yes" : L"no"));
        Log(L"icons=" + std::to_wstring(SendMessageW(MainWindow(), WM_GETICON, ICON_BIG, 0) != 0) +
            std::to_wstring(SendMessageW(MainWindow(), WM_GETICON, ICON_SMALL, 0) != 0));
        return result;
    }
    void rg_TuiChuChuLi() override { Log("application exit hook"); }
};

class ThrowsRuntime : public Generated<ThrowsRuntime, rg_ChuangKouChengXuLei> {
public:
    static constexpr char kClassName[] = "probe::ThrowsRuntime";
    int rg_QiDong() override { throw CRuntimeException(5, L"x"); }
};

class ThrowsOther : public Generated<ThrowsOther, rg_ChuangKouChengXuLei> {
public:
    static constexpr char kClassName[] = "probe::ThrowsOther";
    int rg_QiDong() override { throw std::runtime_error("not ours"); }
};

class MissesABoundFunction : public Generated<MissesABoundFunction, rg_ChuangKouChengXuLei> {
public:
    static constexpr char kClassName[] = "probe::MissesABoundFunction";
    int rg_QiDong() override {
        void* slot = nullptr;
        BindFunctionTable({{L"kernel32.dll", "CloseHandle", &slot}, {L"kernel32.dll", "KestrumMissingExport", &slot}});
        Log("bound anyway");
        return 1;
    }
};

class FailsInAWindow : public Generated<FailsInAWindow, rg_ChuangKouChengXuLei> {
public:
    static constexpr char kClassName[] = "probe::FailsInAWindow";
    FailingForm form;
    int rg_QiDong() override {
        // The toolkit never refuses a window for a failing handler: it keeps
        // the exception for the frame.
        Log(form.ShowForm() ? "window made" : "window refused");
        if (form.HasWindow() && Mode() == L"loop-error") PostMessageW(form.Hwnd(), kThrowMessage, 0, 0);
        Log("start method returns");
        return 1;
    }
};

class NotAnApplication : public Generated<NotAnApplication, CBaseObject> {
public:
    static constexpr char kClassName[] = "probe::NotAnApplication";
};

}  // namespace probe

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    static RecordingSeams seams;
    SetSeams(&seams);
    SetAppFrameTrace([](const char* step) { Log((std::string("frame ") + step).c_str()); });

    const std::wstring mode = Mode();
    AppFrameSetup setup;
    setup.constructStaticObjects = &ConstructProbeStatics;
    if (mode == L"runtime-error")
        setup.applicationClass = &probe::ThrowsRuntime::rg_QuLeiXinXi();
    else if (mode == L"other-error")
        setup.applicationClass = &probe::ThrowsOther::rg_QuLeiXinXi();
    else if (mode == L"missing-function")
        setup.applicationClass = &probe::MissesABoundFunction::rg_QuLeiXinXi();
    else if (mode == L"window-error" || mode == L"loop-error")
        setup.applicationClass = &probe::FailsInAWindow::rg_QuLeiXinXi();
    else if (mode == L"not-an-application")
        setup.applicationClass = &probe::NotAnApplication::rg_QuLeiXinXi();
    else
        setup.applicationClass = &probe::NormalStart::rg_QuLeiXinXi();
    return RunAppFrame(instance, setup);
}
