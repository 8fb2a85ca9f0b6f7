// The top-level form: window properties, the form events, create-and-show at
// the design client size and one notification-area icon.
#pragma once

#include <string>

#include "platform/system/UniqueHandle.h"
#include "platform/win/WinComponent.h"

// Border styles of a form.
constexpr int kBorderNone = 0;
constexpr int kBorderSizable = 1;
constexpr int kBorderFixed = 2;

// Tray event kinds.
constexpr int kTrayLeftButtonUp = 1;
constexpr int kTrayDoubleClick = 2;
constexpr int kTrayRightButtonUp = 3;

// The longest tip the notification-area icon keeps.
constexpr size_t kTrayTipMaxLength = 126;

struct FormProperties {
    bool systemMenu = true;
    bool maximizeBox = false;
    bool minimizeBox = true;
    int borderStyle = kBorderFixed;
    bool alwaysOnTop = false;
    bool escapeCloses = false;  // Esc posts a close request
    bool operator==(const FormProperties&) const = default;
};

class CWinForm : public Generated<CWinForm, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "CWinForm";

    CWinForm() = default;
    // Copies share the native window (as controls do); the tray icon and the
    // window icons stay with the original.
    CWinForm(const CWinForm& other);
    CWinForm& operator=(const CWinForm& other);
    ~CWinForm() override;

    // Pre-translate hook for messages meant for this form or its children;
    // non-zero lets the message pass.
    virtual int rg_YuChuLiXiaoXi(MSG& message);

    // Form events, in slot order. Closing and CloseRequested refuse the close
    // when non-zero; the others consume their message when non-zero.
    EventSlot<MenuItemSelectedArgs> MenuItemSelected;
    EventSlot<ClosingArgs> Closing;  // also at logoff and shutdown
    EventSlot<CloseRequestedArgs> CloseRequested;
    EventSlot<FirstActivationArgs> FirstActivation;
    EventSlot<ActivatedArgs> Activated;
    EventSlot<DeactivatedArgs> Deactivated;
    EventSlot<TrayIconArgs> TrayIcon;
    EventSlot<MinMaxQueryArgs> MinMaxQuery;
    EventSlot<ModalDialogInitialisedArgs> ModalDialogInitialised;

    FormProperties m_properties;
    KESTRUM_MEMBERS(m_properties)

    bool SetAlwaysOnTop(bool onTop);
    bool SetEscapeCloses(bool closes) {
        m_properties.escapeCloses = closes;
        return true;
    }

    // Creates the window when there is none (owner may be null; the system's
    // default position; the design size as client size) and shows it
    // modeless. The first form shown while no main window exists becomes it.
    bool ShowForm(HWND owner = nullptr, int showCommand = SW_SHOWNORMAL);
    bool HideForm();
    // Posts a close request, which runs CloseRequested and Closing as the
    // title bar's close button does.
    bool RequestClose();

    // Adds the notification-area icon the first time, changes icon and tip
    // afterwards (the tip cut to kTrayTipMaxLength). The icon is not owned.
    // A null icon removes the tray icon. False without a window.
    bool SetTrayIcon(HICON icon, const std::wstring& tip);
    void RemoveTrayIcon();
    bool HasTrayIcon() const { return m_tray.IsValid(); }

    void rg_TianXieChuangJianCanShu(WindowCreateParams& params) override;
    void rg_QueDingChuShiChiCun(WindowCreateParams& params) override;
    void rg_ChuangJianHou() override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool RunCloseRequest();
    void LoadWindowIcons();

    UniqueTrayIcon m_tray;
    UniqueIcon m_largeIcon;
    UniqueIcon m_smallIcon;
    bool m_activatedOnce = false;
    bool m_sessionClosingRaised = false;
};

// The form a window belongs to (its top-level window's form); null when it
// is none of ours.
CWinForm* FormOfWindow(HWND hwnd);
// Offers a message to the pre-translate hook of the form it is meant for;
// true when it may pass. Made for SetFramePreTranslate (AppMessageLoop.h).
bool PreTranslateFormMessage(MSG& message);

// The program's main window: the one the application object names
// (SetMainFormWindow), else the first form shown while none existed; null
// once that window is gone.
HWND MainFormWindow();
void SetMainFormWindow(HWND window);
