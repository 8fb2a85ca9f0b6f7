// The control base of the window toolkit: one native window, shared by every
// copy of the control and reference counted, and the events that the window's
// messages become. Containers, components and forms build on it.
#pragma once

#include <windows.h>

#include <string>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Object.h"
#include "platform/system/UniqueHandle.h"
#include "platform/win/ControlEvents.h"

class CWinControl;
class CWinContainer;

// The window's whole current text; empty for no window.
std::wstring ReadWindowText(HWND window);

// What CreateWindowExW gets. The operations of a control fill it in turn.
struct WindowCreateParams {
    DWORD exStyle = 0;
    std::wstring className;  // empty: the toolkit's own window class
    std::wstring text;
    DWORD style = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    HWND parent = nullptr;
    int id = 0;
};

// Modifier bits of mouse and key events.
constexpr int kModifierCtrl = 0x2000;
constexpr int kModifierShift = 0x8000;
constexpr int kModifierAlt = 0x4000;

namespace kestrum_detail {
// The part of a control that its copies share: the window and what belongs to it.
struct NativeWindowState {
    long refs = 1;                   // user-interface thread only
    UniqueWindow window;             // destroyed with the last reference
    CWinControl* events = nullptr;   // the control whose events the window raises; not owned
    bool subclassed = false;         // a system control hooked with SetWindowSubclass
    bool listening = true;           // events are raised while the listener is attached
    UniqueFont font;
};
}  // namespace kestrum_detail

class CWinControl : public Generated<CWinControl, CBaseObject> {
public:
    static constexpr char kClassName[] = "CWinControl";

    CWinControl();
    CWinControl(const CWinControl& other);
    CWinControl& operator=(const CWinControl& other);
    ~CWinControl() override;

    // A copy shares the other's native window (and with it the window's font
    // and listener state); the stored settings of the member list are copied.
    // The window's events stay with the control that created it.
    void rg_FuZhi(const CWinControl& other);
    // Equal when both share one native window or neither has one, and the
    // stored settings of the member list match.
    bool rg_XiangDeng(const CWinControl& other) const;

    // Window operations, in this order.
    // Creates the native window as a child of parentWindow (a top-level
    // window when null) at a rectangle in device pixels; parentComponent
    // (not owned, may be null) is the component the control belongs to.
    virtual bool rg_ChuangJianChuangKou(HWND parentWindow, CWinControl* parentComponent, int x, int y, int width,
                                        int height, int id);
    // Fills class, styles and text; a derived control calls its base first.
    virtual void rg_TianXieChuangJianCanShu(WindowCreateParams& params);
    // Settles the rectangle given to CreateWindowExW.
    virtual void rg_QueDingChuShiChiCun(WindowCreateParams& params);
    // Runs once the native window exists; raises WindowCreated.
    virtual void rg_ChuangJianHou();
    // Turns one message into events. True when the message was handled and
    // `result` is its answer; false lets it go on to the default handling.
    virtual bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The listener: while attached (the default) the window's messages raise
    // this control's events; detached, they take the default path only.
    virtual void rg_GuaJieJianTingQi();
    virtual void rg_XieXiaJianTingQi();
    virtual bool rg_YiGuaJie() const;

    // Control events, in slot order (argument structs in ControlEvents.h).
    // Handlers return non-zero to consume the message, except where said.
    EventSlot<LeftButtonDownArgs> LeftButtonDown;
    EventSlot<LeftButtonUpArgs> LeftButtonUp;
    EventSlot<LeftDoubleClickArgs> LeftDoubleClick;
    EventSlot<RightButtonDownArgs> RightButtonDown;
    EventSlot<RightButtonUpArgs> RightButtonUp;
    EventSlot<MiddleButtonDownArgs> MiddleButtonDown;
    EventSlot<MiddleButtonUpArgs> MiddleButtonUp;
    EventSlot<MouseMovedArgs> MouseMoved;
    EventSlot<WheelTurnedArgs> WheelTurned;
    EventSlot<KeyDownArgs> KeyDown;
    EventSlot<KeyUpArgs> KeyUp;
    EventSlot<FocusGainedArgs> FocusGained;
    EventSlot<FocusLostArgs> FocusLost;
    // A negative result swallows the character, a positive one replaces it.
    EventSlot<CharacterArgs> Character;
    // Every message, before any other event; non-zero consumes it.
    EventSlot<RawMessageArgs> RawMessage;
    EventSlot<WindowCreatedArgs> WindowCreated;
    // Never raised with no paths.
    EventSlot<FilesDroppedArgs> FilesDropped;

    // The text every control carries for its owner's use; the window never
    // reads it.
    std::wstring m_baseText;

    HWND Hwnd() const;
    bool HasWindow() const { return Hwnd() != nullptr; }
    int Id() const;
    HWND ParentWindow() const;
    // The component this control was created in; null for a top-level one.
    CWinControl* ParentComponent() const { return m_parentComponent; }
    // The nearest container among this control and the components it sits in.
    CWinContainer* NearestContainer();

    // Settings below are stored while there is no window and applied when it
    // is created; with a window they act on it at once.
    std::wstring Text() const;
    bool SetText(const std::wstring& text);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    bool Move(int x, int y, int width, int height);
    bool SetPosition(int x, int y);
    bool SetSize(int width, int height);
    bool Visible() const;
    bool SetVisible(bool visible);
    bool Enabled() const;
    bool SetEnabled(bool enabled);
    bool SetFocus();
    bool HasFocus() const;
    bool TabStop() const { return (m_style & WS_TABSTOP) != 0; }
    bool SetTabStop(bool tabStop);
    // Extra window styles for creation (or applied to the window at once).
    bool AddStyle(DWORD style, DWORD exStyle = 0);
    bool RemoveStyle(DWORD style, DWORD exStyle = 0);
    DWORD ExtraStyle() const { return m_style; }
    DWORD ExtraExStyle() const { return m_exStyle; }

    // The font, from a font description text (see FontFromText.h); an empty text
    // goes back to the system GUI font.
    const std::wstring& FontText() const { return m_fontText; }
    bool SetFontText(const std::wstring& fontText);
    // The control's font; the system GUI font when it has none of its own.
    // Owned by the control.
    HFONT FontHandle() const;

    // Lets files be dropped on the window, also from processes of lower
    // privilege; stored until the window exists.
    bool AcceptFiles(bool accept);
    bool AcceptsFiles() const { return m_acceptFiles; }

    bool Redraw(bool erase = true);
    bool DestroyNativeWindow();

    // The control whose events a toolkit window raises; null for others.
    static CWinControl* FromHwnd(HWND hwnd);
    // Modifier bits from the keyboard state of the message being handled.
    static int CurrentModifiers();
    // Key code as events report it; 0 for a key that is not reported.
    static int NormaliseKey(WPARAM virtualKey, LPARAM keyData);
    // Registers (once) and names the toolkit's window class.
    static const wchar_t* WindowClassName();

protected:
    // Sends a message that concerns child (WM_COMMAND, WM_NOTIFY,
    // WM_DRAWITEM, WM_CTLCOLOR*) to the child control; true with its answer
    // when the child answered non-zero.
    static bool ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The answer of the default handling (DefWindowProc or the subclassed
    // control's own procedure).
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandling(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WindowThunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK SubclassThunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                          DWORD_PTR refData) noexcept;
    LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleFinalMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool RaiseStandardEvents(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool RaiseKeyEvent(UINT message, WPARAM wParam, LPARAM lParam);
    void ShareState(kestrum_detail::NativeWindowState* state);
    void ReleaseState();
    void AttachWindow(HWND hwnd);
    void ApplyDropAcceptance();

    kestrum_detail::NativeWindowState* m_state;  // shared reference, outside the member list
    CWinControl* m_parentComponent = nullptr;    // not owned
    std::wstring m_text;
    std::wstring m_fontText;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_id = 0;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_acceptFiles = false;

public:
    KESTRUM_MEMBERS(m_baseText, m_parentComponent, m_text, m_fontText, m_x, m_y, m_width, m_height, m_id, m_style,
                    m_exStyle, m_visible, m_enabled, m_acceptFiles)
};
