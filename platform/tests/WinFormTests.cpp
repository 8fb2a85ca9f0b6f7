/*
 * Checks a form's window styles, closing, activation, tray icon and main-window role, and then the
 * waits that pump the thread's message queue. The fixture binds a Closer to the form's events
 * before a window exists. A test creates the window, sends it messages or real keys, and reads the
 * counters, while the handlers' return values decide whether a close goes ahead. Most forms stay
 * hidden, and are shown just where the foreground or the main window matters. The wait tests share
 * one thread queue and must leave no quit message in it.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "platform/win/WinForm.h"
#include "platform/win/WinMessages.h"
#include "platform/app/WinWait.h"
#include "tests/support/TestSupport.h"

using namespace testsupport;

namespace {

// Records the events it receives. In the two close handlers a result other than 0 refuses, and the
// refusal is counted too.
class Closer : public Generated<Closer, CBaseObject> {
public:
    static constexpr char kClassName[] = "Closer";
    int refuseClosing = 0;
    int refuseRequest = 0;
    int closing = 0;
    int requested = 0;
    int firstActivations = 0;
    int activations = 0;
    int deactivations = 0;
    std::vector<int> trayKinds;
    int OnClosing(CBaseObject*, int, ClosingArgs&) {
        ++closing;
        return refuseClosing;
    }
    int OnCloseRequested(CBaseObject*, int, CloseRequestedArgs&) {
        ++requested;
        return refuseRequest;
    }
    // The comma operator counts first and then returns 0, whatever the counter has reached.
    int OnFirst(CBaseObject*, int, FirstActivationArgs&) { return ++firstActivations, 0; }
    int OnActivated(CBaseObject*, int, ActivatedArgs&) { return ++activations, 0; }
    int OnDeactivated(CBaseObject*, int, DeactivatedArgs&) { return ++deactivations, 0; }
    int OnTray(CBaseObject*, int, TrayIconArgs& e) {
        trayKinds.push_back(e.kind);
        return 0;
    }
    int lastKey = 0;
    int OnKeyDown(CBaseObject*, int, KeyDownArgs& e) {
        lastKey = e.key;
        return 0;
    }
    int OnMinMax(CBaseObject*, int, MinMaxQueryArgs& e) {
        // Writes into the structure that came with the message, so the sender sees the new minimum
        // size without a return value.
        e.info->ptMinTrackSize = {333, 222};
        return 0;
    }
};

class PlainForm : public Generated<PlainForm, CWinForm> {
public:
    static constexpr char kClassName[] = "PlainForm";
    // This size is meant for the client area: the border test expects it there with each of its
    // three border styles.
    int rg_QuSheJiKuanDu() override { return ScaleDesignLength(320); }
    int rg_QuSheJiGaoDu() override { return ScaleDesignLength(180); }
};

// A form made but never shown: Wine without a window manager waits about 2 s
// whenever a shown top-level window is hidden or destroyed.
bool CreateHidden(CWinForm& form) {
    // Calls the creation step directly with the form's own design size, which leaves out the
    // showing that ShowForm adds.
    return form.rg_ChuangJianChuangKou(nullptr, nullptr, CW_USEDEFAULT, CW_USEDEFAULT, form.rg_QuSheJiKuanDu(),
                                       form.rg_QuSheJiGaoDu(), 0);
}

// Gives a test a child handle to address key messages to, so the form has to be found from its
// child.
class FormWithChild : public Generated<FormWithChild, PlainForm> {
public:
    static constexpr char kClassName[] = "FormWithChild";
    CWinControl child;
    void rg_ChuangJianZiZuJian() override { CreateChild(child, 101, 0, 0, 20, 20); }
};

class WinFormTest : public testing::Test {
protected:
    // Bound before the window is created, so events raised during the creation are counted as
    // well.
    void SetUp() override {
        form.Closing.Bind<&Closer::OnClosing>(&closer);
        form.CloseRequested.Bind<&Closer::OnCloseRequested>(&closer);
        form.FirstActivation.Bind<&Closer::OnFirst>(&closer);
        form.Activated.Bind<&Closer::OnActivated>(&closer);
        form.Deactivated.Bind<&Closer::OnDeactivated>(&closer);
        form.TrayIcon.Bind<&Closer::OnTray>(&closer);
        form.MinMaxQuery.Bind<&Closer::OnMinMax>(&closer);
    }
    void TearDown() override {
        closer.refuseClosing = closer.refuseRequest = 0;
        form.DestroyNativeWindow();
        // Empties the queue, which belongs to the thread and would otherwise carry leftovers into
        // the next test.
        PumpPending();
    }
    // Declared before the form so that it is destroyed after it, since the form's events point at
    // this object.
    Closer closer;
    PlainForm form;
};

TEST_F(WinFormTest, BorderStylesAndBoxesGiveTheirWindowStyles) {
    struct {
        int border;
        bool maximize;
        DWORD wanted;
        DWORD unwanted;
    } cases[] = {
        {kBorderNone, true, WS_POPUP, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU},
        {kBorderSizable, true, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX, WS_POPUP},
        {kBorderFixed, false, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_THICKFRAME | WS_MAXIMIZEBOX | WS_POPUP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.border);
        PlainForm f;
        f.m_properties.borderStyle = c.border;
        f.m_properties.maximizeBox = c.maximize;
        f.m_properties.alwaysOnTop = true;
        ASSERT_TRUE(CreateHidden(f));
        const DWORD style = GetWindowLongW(f.Hwnd(), GWL_STYLE);
        // Compares with the whole mask, because WS_CAPTION consists of two bits and a test for
        // nonzero would accept one of them.
        EXPECT_EQ(style & c.wanted, c.wanted);
        EXPECT_EQ(style & c.unwanted, 0u);
        EXPECT_TRUE(GetWindowLongW(f.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        RECT client{};
        GetClientRect(f.Hwnd(), &client);
        // Measures the client area, so the frame and caption must have been added around the
        // design size and not taken from it.
        EXPECT_EQ(client.right, ScaleDesignLength(320));
        EXPECT_EQ(client.bottom, ScaleDesignLength(180));
    }
}

// A close asks twice: CloseRequested first, then Closing. Refusing the second leaves both counters
// at 1. Refusing the first brings requested to 2 and leaves closing at 1. With neither refused the
// window goes.
TEST_F(WinFormTest, ClosingHandlerCanRefuseTheClose) {
    ASSERT_TRUE(CreateHidden(form));
    closer.refuseClosing = 1;
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(form.HasWindow());
    EXPECT_EQ(closer.requested, 1);
    EXPECT_EQ(closer.closing, 1);

    closer.refuseClosing = 0;
    closer.refuseRequest = 1;
    // True although the handler will refuse, so the result says that the request was made, not
    // that the form closed. The handler runs while the queue is pumped.
    ASSERT_TRUE(form.RequestClose());
    ASSERT_TRUE(PumpUntil([&] { return closer.requested == 2; }, 2000));
    EXPECT_TRUE(form.HasWindow());
    EXPECT_EQ(closer.closing, 1) << "a refused request goes no further";

    closer.refuseRequest = 0;
    // Kept because the form gives up its handle on closing, and IsWindow needs the old one.
    HWND hwnd = form.Hwnd();
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(form.HasWindow());
    EXPECT_EQ(closer.closing, 2);
}

// An allowed query is remembered until the session end that follows it. The refused query makes
// closing 1 and the allowed one 2, the first WM_ENDSESSION uses up the memory and adds nothing,
// and the second finds none and makes it 3.
TEST_F(WinFormTest, LogoffAndShutdownRaiseClosingOnce) {
    ASSERT_TRUE(CreateHidden(form));
    closer.refuseClosing = 1;
    EXPECT_EQ(SendMessageW(form.Hwnd(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), FALSE);
    EXPECT_EQ(closer.closing, 1);
    closer.refuseClosing = 0;
    EXPECT_EQ(SendMessageW(form.Hwnd(), WM_QUERYENDSESSION, 0, 0), TRUE);
    SendMessageW(form.Hwnd(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(closer.closing, 2) << "the session end after an allowed query raises nothing more";
    // A session that ends without the query still raises closing.
    SendMessageW(form.Hwnd(), WM_ENDSESSION, TRUE, ENDSESSION_CRITICAL);
    EXPECT_EQ(closer.closing, 3);
}

TEST_F(WinFormTest, EscapeClosesThroughACloseRequestWhenAsked) {
    ASSERT_TRUE(form.ShowForm());
    SetForegroundWindow(form.Hwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == form.Hwnd(); }, 3000));
    // Keeps the window alive after Esc, so that the test can still look at it.
    closer.refuseClosing = 1;
    // A key after Esc is the sentinel: input arrives in order, so once the
    // form has seen it, Esc has been handled.
    form.KeyDown.Bind<&Closer::OnKeyDown>(&closer);
    ASSERT_TRUE(XdoKey(L"Escape F9"));
    ASSERT_TRUE(PumpUntil([&] { return closer.lastKey == VK_F9; }, 3000));
    EXPECT_EQ(closer.requested, 0) << "Esc closes only when the form asks for it";
    form.SetEscapeCloses(true);
    ASSERT_TRUE(XdoKey(L"Escape"));
    ASSERT_TRUE(PumpUntil([&] { return closer.closing == 1; }, 3000));
    EXPECT_EQ(closer.requested, 1);
    EXPECT_TRUE(form.HasWindow());
}

// True lets the message go on to normal dispatch, false means it was used up. With the option on,
// Esc is used up while another key still passes.
TEST_F(WinFormTest, PreTranslateTurnsEscapeIntoACloseRequest) {
    FormWithChild f;
    f.Closing.Bind<&Closer::OnClosing>(&closer);
    ASSERT_TRUE(CreateHidden(f));
    MSG escape{f.child.Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    MSG other{f.child.Hwnd(), WM_KEYDOWN, 'A', 0, 0, {}};
    EXPECT_TRUE(PreTranslateFormMessage(escape)) << "Esc passes while the form does not close on it";
    f.SetEscapeCloses(true);
    EXPECT_TRUE(PreTranslateFormMessage(other));
    closer.refuseClosing = 1;
    EXPECT_FALSE(PreTranslateFormMessage(escape));
    // The close request travels through the queue, so Closing is raised during this pumping.
    ASSERT_TRUE(PumpUntil([&] { return closer.closing == 1; }, 2000));
    EXPECT_TRUE(f.HasWindow());
}

TEST_F(WinFormTest, ActivationEventsAndTheFirstActivation) {
    ASSERT_TRUE(CreateHidden(form));
    SendMessageW(form.Hwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
    SendMessageW(form.Hwnd(), WM_ACTIVATE, WA_INACTIVE, 0);
    SendMessageW(form.Hwnd(), WM_ACTIVATE, WA_CLICKACTIVE, 0);
    EXPECT_EQ(closer.firstActivations, 1);
    // A lower bound, as is the next check, because the system may add activation messages of its
    // own to those sent here. The first activation must still be exactly 1.
    EXPECT_GE(closer.activations, 2);
    EXPECT_GE(closer.deactivations, 1);
    MINMAXINFO info{};
    SendMessageW(form.Hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 333);
}

TEST_F(WinFormTest, TrayIconRaisesItsKindsAndGoesWithTheWindow) {
    ASSERT_TRUE(CreateHidden(form));
    HICON icon = LoadIconW(nullptr, IDI_APPLICATION);
    // The tip field holds 128 characters including the terminator, so a text of 300 has to be
    // shortened for the call to succeed.
    ASSERT_TRUE(form.SetTrayIcon(icon, std::wstring(300, L'x')));
    EXPECT_TRUE(form.HasTrayIcon());
    HWND hwnd = form.Hwnd();
    // Names the icon by window and id from outside the form. Changing it works just as long as the
    // icon exists, so the same call later shows that it is gone.
    NOTIFYICONDATAW probe{};
    probe.cbSize = sizeof(probe);
    probe.hWnd = hwnd;
    probe.uID = kTrayIconId;
    probe.uFlags = NIF_TIP;
    EXPECT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &probe)) << "the icon is in the notification area";
    ASSERT_TRUE(form.SetTrayIcon(icon, L"second tip")) << "a second call changes the icon";

    // Five mouse messages give three events: left up is 1, double click 2 and right up 3. The move
    // and the right press raise nothing.
    for (LPARAM mouse : {WM_LBUTTONUP, WM_MOUSEMOVE, WM_LBUTTONDBLCLK, WM_RBUTTONUP, WM_RBUTTONDOWN})
        SendMessageW(hwnd, kMsgTrayCallback, kTrayIconId, mouse);
    EXPECT_EQ(closer.trayKinds, (std::vector<int>{1, 2, 3}));

    form.DestroyNativeWindow();
    EXPECT_FALSE(form.HasTrayIcon());
    EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &probe)) << "the icon went with its window";
}

TEST_F(WinFormTest, FirstShownFormBecomesTheMainWindow) {
    // Holds only if earlier tests destroyed their main window.
    ASSERT_EQ(MainFormWindow(), nullptr);
    ASSERT_TRUE(form.ShowForm());
    EXPECT_EQ(MainFormWindow(), form.Hwnd());
    PlainForm second;
    ASSERT_TRUE(second.ShowForm());
    EXPECT_EQ(MainFormWindow(), form.Hwnd());
    ASSERT_TRUE(SaveWindowPng(form.Hwnd(), L"WinFormPlain.png"));
    form.DestroyNativeWindow();
    // The second form is still shown, yet it does not take over the role.
    EXPECT_EQ(MainFormWindow(), nullptr);
}

TEST(WinWait, QuitStopsTheDispatchingAndStaysQueued) {
    MSG stale{};
    // Removes what earlier tests left, so the quit found below is the one posted here.
    while (PeekMessageW(&stale, nullptr, 0, 0, PM_REMOVE)) {
    }
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    PostQuitMessage(7);
    EXPECT_FALSE(DispatchPendingMessages());
    // Fails again without a new quit, which shows that the dispatching before it left the message
    // queued.
    EXPECT_FALSE(WaitKeepingAlive(500));
    MSG quit{};
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
    // Once the quit is taken out, dispatching succeeds again.
    EXPECT_TRUE(DispatchPendingMessages());
}

TEST(WinWait, WaitsAboutTheTimeAskedAndStopsAtTheAbortFlag) {
    const DWORD start = GetTickCount();
    EXPECT_TRUE(WaitKeepingAlive(120));
    // Unsigned subtraction stays right when the tick counter wraps. The lower bound is 110 and not
    // 120 because the counter advances in steps of 10 to 16 ms.
    const DWORD took = GetTickCount() - start;
    EXPECT_GE(took, 110u);
    EXPECT_LT(took, 2000u);
    // Set before the wait starts, so a wait of 5000 ms must report false instead of running its
    // full time.
    volatile bool abort = true;
    EXPECT_FALSE(WaitKeepingAlive(5000, kWaitStepMs, &abort));
    int passes = 0;
    // The condition holds for passes 1 to 4 and fails on the fifth. A count of exactly 5 shows
    // that it is not asked again after that, and true means the condition ended the wait and not a
    // quit.
    EXPECT_TRUE(PumpWhile([&] { return ++passes < 5; }, kFineWaitStepMs));
    EXPECT_EQ(passes, 5);
}

}  // namespace
