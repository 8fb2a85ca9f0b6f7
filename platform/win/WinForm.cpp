/*
 * Gives a top-level window its frame, icons, close sequence and tray icon, and turns its messages
 * into form events. Creation passes through the overridden steps in order: styles first, then the
 * outer size computed from them, then the icons and the base's creation event. Messages meet the
 * form's own cases first, then the base class, and what the base leaves unhandled can still raise
 * activation, menu and sizing events. Close requests are posted, so they come back as WM_CLOSE and
 * run the handlers from the message loop. One file-wide handle remembers the main window.
 */
#include "platform/win/WinForm.h"

#include <shellapi.h>

#include "platform/win/WinMessages.h"

namespace {

constexpr int kIconGroupId = 100;

HWND g_mainForm = nullptr;  // a view; the window belongs to its form

void BecomeMainWindowIfNone(HWND hwnd) {
    if (!MainFormWindow()) g_mainForm = hwnd;
}

}  // namespace

// Checks the handle at each call, so a destroyed main window counts as none and the next form
// shown can take its place.
HWND MainFormWindow() { return g_mainForm && IsWindow(g_mainForm) ? g_mainForm : nullptr; }

void SetMainFormWindow(HWND window) { g_mainForm = window; }

// Starts from the top-level window, so any nested child leads to its form. The cast gives null
// when the root belongs to a control that is not a form.
CWinForm* FormOfWindow(HWND hwnd) {
    HWND root = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
    return dynamic_cast<CWinForm*>(CWinControl::FromHwnd(root));
}

bool PreTranslateFormMessage(MSG& message) {
    CWinForm* form = FormOfWindow(message.hwnd);
    return !form || form->rg_YuChuLiXiaoXi(message) != 0;
}

// m_properties is constructed after the base, so it is copied in the body.
CWinForm::CWinForm(const CWinForm& other) : Generated(other) { m_properties = other.m_properties; }

CWinForm& CWinForm::operator=(const CWinForm& other) {
    rg_FuZhi(other);
    return *this;
}

CWinForm::~CWinForm() { m_tray.Reset(); }

int CWinForm::rg_YuChuLiXiaoXi(MSG& message) {
    // IsChild covers nested children too, so Esc works whichever control has the focus. Returning
    // 0 keeps the key from that control.
    if (m_properties.escapeCloses && message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && HasWindow() &&
        (message.hwnd == Hwnd() || IsChild(Hwnd(), message.hwnd))) {
        RequestClose();
        return 0;
    }
    return 1;
}

bool CWinForm::SetAlwaysOnTop(bool onTop) {
    m_properties.alwaysOnTop = onTop;
    return !HasWindow() || SetWindowPos(Hwnd(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CWinForm::rg_TianXieChuangJianCanShu(WindowCreateParams& params) {
    rg_ZuJianBuJuQi::rg_TianXieChuangJianCanShu(params);
    // WS_VISIBLE is cleared so that the window stays hidden until ShowForm shows it; without
    // WS_CHILD the parent handle given at creation acts as the owner.
    params.style &= ~(WS_CHILD | WS_POPUP | WS_VISIBLE);
    switch (m_properties.borderStyle) {
        case kBorderNone: params.style |= WS_POPUP; break;
        case kBorderSizable: params.style |= WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME; break;
        default: params.style |= WS_OVERLAPPED | WS_CAPTION; break;
    }
    if (m_properties.borderStyle != kBorderNone) {
        if (m_properties.systemMenu) params.style |= WS_SYSMENU;
        if (m_properties.maximizeBox) params.style |= WS_MAXIMIZEBOX;
        if (m_properties.minimizeBox) params.style |= WS_MINIMIZEBOX;
    }
    if (m_properties.alwaysOnTop) params.exStyle |= WS_EX_TOPMOST;
}

void CWinForm::rg_QueDingChuShiChiCun(WindowCreateParams& params) {
    rg_ZuJianBuJuQi::rg_QueDingChuShiChiCun(params);
    // The size asked for is the client area's.
    RECT rect{0, 0, params.width, params.height};
    // Needs the final styles, since they decide the frame's thickness. The frame grows outwards
    // from 0,0: with 8-pixel borders and a 31-pixel top, 400 x 300 gives -8, -31, 408, 308 and so
    // 416 x 339. If the call fails, the size stays as asked.
    if (AdjustWindowRectEx(&rect, params.style, FALSE, params.exStyle)) {
        params.width = rect.right - rect.left;
        params.height = rect.bottom - rect.top;
    }
}

void CWinForm::LoadWindowIcons() {
    HINSTANCE module = GetModuleHandleW(nullptr);
    m_largeIcon.Reset(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(kIconGroupId), IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0)));
    m_smallIcon.Reset(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(kIconGroupId), IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0)));
    // The window only refers to the icon, so the member has to keep the handle alive. A missing
    // resource leaves the handle null and the window keeps its default icon.
    if (m_largeIcon) SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_largeIcon.Get()));
    if (m_smallIcon) SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon.Get()));
}

void CWinForm::rg_ChuangJianHou() {
    // A window created again raises FirstActivation again. The icons are set before the base
    // raises WindowCreated, so its handlers find them in place.
    m_activatedOnce = false;
    LoadWindowIcons();
    rg_ZuJianBuJuQi::rg_ChuangJianHou();
}

bool CWinForm::ShowForm(HWND owner, int showCommand) {
    if (!HasWindow() &&
        !rg_ChuangJianChuangKou(owner, nullptr, CW_USEDEFAULT, CW_USEDEFAULT, rg_QuSheJiKuanDu(), rg_QuSheJiGaoDu(), 0))
        return false;
    BecomeMainWindowIfNone(Hwnd());
    ShowWindow(Hwnd(), showCommand);
    UpdateWindow(Hwnd());
    return true;
}

// ShowWindow reports whether the window was visible before, not success, so its result is dropped.
bool CWinForm::HideForm() { return HasWindow() && (ShowWindow(Hwnd(), SW_HIDE), true); }

bool CWinForm::RequestClose() { return HasWindow() && PostMessageW(Hwnd(), WM_CLOSE, 0, 0); }

bool CWinForm::SetTrayIcon(HICON icon, const std::wstring& tip) {
    if (!HasWindow()) return false;
    if (!icon) {
        RemoveTrayIcon();
        return false;
    }
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = Hwnd();
    data.uID = kTrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kMsgTrayCallback;
    data.hIcon = icon;
    const std::wstring kept = tip.substr(0, kTrayTipMaxLength);
    // The structure is zeroed and the tip is cut to 126 characters, so the 128-character field
    // keeps its closing NUL.
    wmemcpy(data.szTip, kept.c_str(), kept.size());
    if (m_tray.IsValid() && m_tray.Get().window == Hwnd()) return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
    m_tray.Reset();
    if (!Shell_NotifyIconW(NIM_ADD, &data)) return false;
    // Stored only after the add succeeded, so a failed add leaves nothing to remove.
    m_tray.Reset(TrayIconId{Hwnd(), kTrayIconId});
    return true;
}

void CWinForm::RemoveTrayIcon() { m_tray.Reset(); }

bool CWinForm::RunCloseRequest() {
    // The order matters: a refusal here means Closing is not raised at all.
    if (CloseRequested.Raise(this) != 0) return false;
    if (Closing.Raise(this) != 0) return false;
    DestroyWindow(Hwnd());
    return true;
}

bool CWinForm::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_CLOSE:
            RunCloseRequest();
            result = 0;
            return true;
        case WM_QUERYENDSESSION:
            // Remembers that Closing was raised and allowed, so WM_ENDSESSION does not raise it a
            // second time.
            m_sessionClosingRaised = Closing.Raise(this) == 0;
            result = m_sessionClosingRaised ? TRUE : FALSE;
            return true;
        case WM_ENDSESSION:
            // A session that ends without asking (forced logoff) still gets
            // one closing event.
            if (wParam && !m_sessionClosingRaised) Closing.Raise(this);
            m_sessionClosingRaised = false;
            result = 0;
            return true;
        case WM_DESTROY:
            // The icon is registered under this window's handle, so it is removed while the handle
            // is still valid. The message then goes on to the base.
            m_tray.Reset();
            break;
        case kMsgEscapePressed:
            if (m_properties.escapeCloses) RequestClose();
            result = 0;
            return true;
        case kMsgTrayCallback: {
            // The low word holds the mouse message; those not mapped here give 0 and raise
            // nothing.
            const UINT mouse = LOWORD(lParam);
            const int kind = mouse == WM_LBUTTONUP       ? kTrayLeftButtonUp
                             : mouse == WM_LBUTTONDBLCLK ? kTrayDoubleClick
                             : mouse == WM_RBUTTONUP     ? kTrayRightButtonUp
                                                         : 0;
            if (kind) TrayIcon.Raise(this, TrayIconArgs{kind});
            result = 0;
            return true;
        }
        default:
            break;
    }
    if (rg_ZuJianBuJuQi::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    // Clears whatever the base wrote, so a message consumed below is answered with 0 unless its
    // case sets another value.
    result = 0;
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) return Deactivated.Raise(this) != 0;
            if (!m_activatedOnce) {
                // Set before raising, so a handler that opens a message box does not trigger the
                // event again when the form is reactivated.
                m_activatedOnce = true;
                if (FirstActivation.Raise(this) != 0) return true;
            }
            return Activated.Raise(this) != 0;
        case WM_MENUSELECT:
            return MenuItemSelected.Raise(this, MenuItemSelectedArgs{LOWORD(wParam)}) != 0;
        case WM_GETMINMAXINFO:
            // The handler writes its limits straight into the system's structure, which is valid
            // only during this message.
            return MinMaxQuery.Raise(this, MinMaxQueryArgs{reinterpret_cast<MINMAXINFO*>(lParam)}) != 0;
        case WM_INITDIALOG:
            result = TRUE;
            return ModalDialogInitialised.Raise(this) != 0;
        default:
            return false;
    }
}
