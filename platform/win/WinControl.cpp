/*
 * Ties a control object to a native window, creates that window and turns its messages into
 * events. Messages enter through WindowThunk for windows of the own class or SubclassThunk for
 * system controls; both lead to HandleMessage, which tries RawMessage, then rg_ChuLiXiaoXi, then
 * the default handling. Copies share one counted NativeWindowState with the window, font and
 * listening flag, but the thunks call only the control that attached the window. Settings are also
 * kept in members, which answer while no window exists; text, styles and font go into the next
 * window created.
 */
#include "platform/win/WinControl.h"

#include <commctrl.h>
#include <windowsx.h>

#include <exception>

#include "platform/paint/FontFromText.h"
#include "platform/system/PendingException.h"
#include "platform/win/WinContainer.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessages.h"

using kestrum_detail::NativeWindowState;

namespace {

HFONT GuiFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

constexpr wchar_t kWindowClass[] = L"KestrumWindow";
// Setting and removing the subclass must use this id with SubclassThunk; the pair identifies it.
constexpr UINT_PTR kSubclassId = 0x4B57;
// A subclassed system control names its control in this window property
// (mingw's comctl32 import library lacks GetWindowSubclass).
constexpr wchar_t kControlProperty[] = L"KestrumControl";
ATOM g_classAtom = 0;

// The answer a message gets when its handling threw: one that lets nothing
// happen (no close, no creation refused).
LRESULT SafeDefault(UINT message) { return message == WM_NCCREATE ? TRUE : 0; }

}  // namespace

CWinControl::CWinControl() : m_state(new NativeWindowState) {}

// Starts with a state of its own, which ShareState in rg_FuZhi then releases in favour of the
// other's.
CWinControl::CWinControl(const CWinControl& other) : Generated(other), m_state(new NativeWindowState) {
    rg_FuZhi(other);
}

CWinControl& CWinControl::operator=(const CWinControl& other) {
    rg_FuZhi(other);
    return *this;
}

CWinControl::~CWinControl() { ReleaseState(); }

void CWinControl::rg_FuZhi(const CWinControl& other) {
    if (&other == this) return;
    ShareState(other.m_state);
    Generated::rg_FuZhi(other);
}

bool CWinControl::rg_XiangDeng(const CWinControl& other) const {
    const bool sameWindow = m_state == other.m_state || (!HasWindow() && !other.HasWindow());
    return sameWindow && Generated::rg_XiangDeng(other);
}

void CWinControl::ShareState(NativeWindowState* state) {
    if (state == m_state) return;
    // The new state is counted first, because releasing the old one may delete it and destroy its
    // window.
    ++state->refs;
    ReleaseState();
    m_state = state;
}

void CWinControl::ReleaseState() {
    NativeWindowState* state = m_state;
    if (!state) return;
    m_state = nullptr;
    HWND hwnd = state->window.Get();
    // Only the control that receives the messages unhooks itself; without this the window, which
    // other copies may keep alive, would call a destroyed object.
    if (state->events == this) {
        state->events = nullptr;
        if (hwnd) {
            // A subclassed control loses its subclass and property, a window of the own class its
            // stored pointer, after which WindowThunk uses DefWindowProcW.
            if (state->subclassed) {
                RemoveWindowSubclass(hwnd, SubclassThunk, kSubclassId);
                RemovePropW(hwnd, kControlProperty);
            } else
                SetWindowLongPtrW(hwnd, 0, 0);
        }
    }
    if (--state->refs > 0) return;
    delete state;  // its window owner destroys the window
}

const wchar_t* CWinControl::WindowClassName() {
    if (!g_classAtom) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &CWinControl::WindowThunk;
        // Room for the control pointer, which WindowThunk keeps at offset 0.
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kWindowClass;
        g_classAtom = RegisterClassExW(&wc);
        if (!g_classAtom && GetLastError() == ERROR_CLASS_ALREADY_EXISTS) {
            WNDCLASSEXW existing{};
            existing.cbSize = sizeof(existing);
            g_classAtom = static_cast<ATOM>(GetClassInfoExW(wc.hInstance, kWindowClass, &existing));
        }
    }
    return kWindowClass;
}

CWinControl* CWinControl::FromHwnd(HWND hwnd) {
    if (!hwnd || !IsWindow(hwnd)) return nullptr;
    // A pointer stored by another process would mean nothing here, so its windows give null.
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != GetCurrentProcessId()) return nullptr;
    if (HANDLE control = GetPropW(hwnd, kControlProperty)) return static_cast<CWinControl*>(control);
    // Offset 0 holds a control pointer only in windows of the own class, so the class is checked
    // before reading it.
    if (g_classAtom && GetClassLongPtrW(hwnd, GCW_ATOM) == g_classAtom)
        return reinterpret_cast<CWinControl*>(GetWindowLongPtrW(hwnd, 0));
    return nullptr;
}

void CWinControl::AttachWindow(HWND hwnd) {
    m_state->window.Reset(hwnd);
    m_state->events = this;
}

// WM_NCDESTROY, the last message: once it is handled, the state the copies
// share forgets the window.
LRESULT CWinControl::HandleFinalMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeWindowState* state = m_state;
    LRESULT result = HandleMessage(hwnd, message, wParam, lParam);
    // Only the window that is going is forgotten; another handle in the state stays.
    if (state->window.Get() == hwnd) state->window.Release();
    return result;
}

LRESULT CALLBACK CWinControl::WindowThunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        CWinControl* control = nullptr;
        // WM_NCCREATE carries the pointer given to CreateWindowExW. A message that comes before
        // it, such as WM_GETMINMAXINFO, finds no pointer and gets the default handling.
        if (message == WM_NCCREATE) {
            control = static_cast<CWinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(control));
            if (control) control->AttachWindow(hwnd);
        } else {
            control = reinterpret_cast<CWinControl*>(GetWindowLongPtrW(hwnd, 0));
        }
        if (!control) return DefWindowProcW(hwnd, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            // Cleared before the last handling, so a message sent to the window meanwhile no
            // longer reaches the control.
            SetWindowLongPtrW(hwnd, 0, 0);
            return control->HandleFinalMessage(hwnd, message, wParam, lParam);
        }
        return control->HandleMessage(hwnd, message, wParam, lParam);
    } catch (...) {
        // An exception must not pass through the system code that calls a window procedure, so it
        // is stored and the message answered.
        StorePendingException(std::current_exception());
        return SafeDefault(message);
    }
}

LRESULT CALLBACK CWinControl::SubclassThunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR refData) noexcept {
    try {
        auto* control = reinterpret_cast<CWinControl*>(refData);
        if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(hwnd, SubclassThunk, kSubclassId);
            RemovePropW(hwnd, kControlProperty);
            return control->HandleFinalMessage(hwnd, message, wParam, lParam);
        }
        return control->HandleMessage(hwnd, message, wParam, lParam);
    } catch (...) {
        StorePendingException(std::current_exception());
        return SafeDefault(message);
    }
}

LRESULT CWinControl::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultHandling(m_state->window.Get(), message, wParam, lParam);
}

LRESULT CWinControl::DefaultHandling(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // DefSubclassProc passes the message on to the system control's own procedure; DefWindowProcW
    // would skip its behaviour.
    if (m_state->subclassed) return DefSubclassProc(hwnd, message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The window is passed along: a handler may destroy it, which clears the
// shared state's handle before the default handling runs.
LRESULT CWinControl::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A control that is not listening raises no events, but its window still works through the
    // default handling.
    if (!m_state->listening || DestructionBegun()) return DefaultHandling(hwnd, message, wParam, lParam);
    // A consumed WM_NCCREATE would refuse the window.
    if (message != WM_NCCREATE && RawMessage.Raise(this, RawMessageArgs{message, wParam, lParam}) != 0) return 0;
    LRESULT result = 0;
    if (rg_ChuLiXiaoXi(message, wParam, lParam, result)) return result;
    return DefaultHandling(hwnd, message, wParam, lParam);
}

bool CWinControl::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Only windows that belong to a CWinControl of this process get the message back, under a
    // translated number so that the child can tell it from its own.
    if (!FromHwnd(child)) return false;
    const LRESULT answer = SendMessageW(child, ReflectedMessage(message), wParam, lParam);
    // Zero counts as not handled and leaves result untouched.
    if (!answer) return false;
    result = answer;
    return true;
}

bool CWinControl::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        // A command without a control handle comes from a menu or accelerator; it stays unhandled
        // here, and CWinContainer raises MenuCommand for it.
        case WM_COMMAND:
            return lParam && ReflectToChild(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result);
        case WM_NOTIFY:
            return lParam &&
                   ReflectToChild(reinterpret_cast<NMHDR*>(lParam)->hwndFrom, message, wParam, lParam, result);
        case WM_DRAWITEM: {
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            // For ODT_MENU hwndItem is a menu handle, not a window.
            return item && item->CtlType != ODT_MENU &&
                   ReflectToChild(item->hwndItem, message, wParam, lParam, result);
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
            return ReflectToChild(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result);
        default:
            return RaiseStandardEvents(message, wParam, lParam, result);
    }
}

namespace {
template <class Args>
bool RaiseMouse(CWinControl& control, const EventSlot<Args>& slot, LPARAM lParam, WPARAM wParam) {
    // The coordinates are signed: with the mouse captured, a low word of 0xFFFB means x = -5.
    return slot.Raise(&control, Args{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), MouseModifiers(wParam)}) != 0;
}
}  // namespace

bool CWinControl::RaiseStandardEvents(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_LBUTTONDOWN: return RaiseMouse(*this, LeftButtonDown, lParam, wParam);
        case WM_LBUTTONUP: return RaiseMouse(*this, LeftButtonUp, lParam, wParam);
        case WM_LBUTTONDBLCLK: return RaiseMouse(*this, LeftDoubleClick, lParam, wParam);
        case WM_RBUTTONDOWN: return RaiseMouse(*this, RightButtonDown, lParam, wParam);
        case WM_RBUTTONUP: return RaiseMouse(*this, RightButtonUp, lParam, wParam);
        case WM_MBUTTONDOWN: return RaiseMouse(*this, MiddleButtonDown, lParam, wParam);
        case WM_MBUTTONUP: return RaiseMouse(*this, MiddleButtonUp, lParam, wParam);
        case WM_MOUSEMOVE: return RaiseMouse(*this, MouseMoved, lParam, wParam);
        case WM_MOUSEWHEEL:
            // The delta is divided into notches: 240 gives 2, -120 gives -1.
            return WheelTurned.Raise(this, WheelTurnedArgs{GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA,
                                                           MouseModifiers(wParam)}) != 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP: return RaiseKeyEvent(message, wParam, lParam);
        case WM_SETFOCUS: return FocusGained.Raise(this) != 0;
        case WM_KILLFOCUS: return FocusLost.Raise(this) != 0;
        case WM_CHAR: {
            const int answer = Character.Raise(this, CharacterArgs{static_cast<int>(wParam)});
            // 0 lets the character through, a negative answer swallows it and a positive one
            // replaces it: 65 for a typed 97 puts A in place of a.
            if (answer == 0) return false;
            result = answer < 0 ? 0 : DefaultHandling(message, static_cast<WPARAM>(answer), lParam);
            return true;
        }
        case WM_DROPFILES: {
            auto drop = reinterpret_cast<HDROP>(wParam);
            // The paths are read before DragFinish frees the drop handle.
            const CTextArray paths = DroppedPaths(drop);
            DragFinish(drop);
            if (!paths.empty()) FilesDropped.Raise(this, FilesDroppedArgs{paths});
            return true;
        }
        default:
            return false;
    }
}

bool CWinControl::RaiseKeyEvent(UINT message, WPARAM wParam, LPARAM lParam) {
    const int key = NormaliseKey(wParam, lParam);
    // A key that normalises to 0 raises nothing and gets the default handling.
    if (!key) return false;
    const int modifiers = CurrentModifiers();
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (down ? KeyDown.Raise(this, KeyDownArgs{key, modifiers}) != 0 : KeyUp.Raise(this, KeyUpArgs{key, modifiers}) != 0)
        return true;
    // An Escape that no handler consumed is reported to the top-level window; the key itself still
    // gets the default handling.
    if (message == WM_KEYDOWN && key == VK_ESCAPE) SendMessageW(GetAncestor(Hwnd(), GA_ROOT), kMsgEscapePressed, 0, 0);
    return false;
}

int CWinControl::CurrentModifiers() { return KeyboardModifiers(); }

int CWinControl::NormaliseKey(WPARAM virtualKey, LPARAM keyData) { return NormaliseKeyCode(virtualKey, keyData); }

// CWinContainer calls this before adding its own style, so params already hold the stored settings
// by then.
void CWinControl::rg_TianXieChuangJianCanShu(WindowCreateParams& params) {
    params.text = m_text;
    params.style |= m_style;
    params.exStyle |= m_exStyle;
    // A child never paints over a sibling that lies on it (a list repainting
    // every second under an open drop-down).
    params.style |= params.parent ? WS_CHILD | WS_CLIPSIBLINGS : WS_POPUP;
    if (m_visible) params.style |= WS_VISIBLE;
    if (!m_enabled) params.style |= WS_DISABLED;
}

void CWinControl::rg_QueDingChuShiChiCun(WindowCreateParams& params) {
    // Runs after the parameters are filled in, so a negative size from the caller or an override,
    // such as -20, becomes 0.
    if (params.width < 0) params.width = 0;
    if (params.height < 0) params.height = 0;
}

void CWinControl::rg_ChuangJianHou() { WindowCreated.Raise(this, WindowCreatedArgs{ParentWindow(), m_id}); }

bool CWinControl::rg_ChuangJianChuangKou(HWND parentWindow, CWinControl* parentComponent, int x, int y, int width,
                                         int height, int id) {
    if (HasWindow()) return false;
    // Set before the window exists, so handlers running during creation can already find the
    // container.
    m_parentComponent = parentComponent;
    WindowCreateParams params;
    params.parent = parentWindow;
    params.x = x;
    params.y = y;
    params.width = width;
    params.height = height;
    params.id = id;
    rg_TianXieChuangJianCanShu(params);
    rg_QueDingChuShiChiCun(params);
    // An empty class name selects the own class, whose messages arrive from WM_NCCREATE on; a
    // system control is hooked only after CreateWindowExW returns.
    const bool ownClass = params.className.empty();
    const wchar_t* className = ownClass ? WindowClassName() : params.className.c_str();
    // For a child window the menu argument carries the control id; a popup has no id there and
    // passes null.
    HMENU menu = (params.style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(params.id)) : nullptr;
    m_id = params.id;
    // Created hidden and shown once its children exist, so that a
    // component's first shown event finds them.
    HWND hwnd = CreateWindowExW(params.exStyle, className, params.text.c_str(), params.style & ~WS_VISIBLE, params.x,
                                params.y, params.width, params.height, params.parent, menu,
                                GetModuleHandleW(nullptr), ownClass ? this : nullptr);
    if (!hwnd) return false;
    if (!ownClass) {
        // The state must hold the window before the subclass is set, since handlers reach the
        // window through it from then on.
        AttachWindow(hwnd);
        m_state->subclassed = SetWindowSubclass(hwnd, SubclassThunk, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
        // The property is what FromHwnd looks up; ReflectToChild depends on it.
        if (m_state->subclassed) SetPropW(hwnd, kControlProperty, this);
    }
    // FALSE skips the repaint, as the window is still hidden.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
    if (m_acceptFiles) ApplyDropAcceptance();
    rg_ChuangJianHou();
    // A top-level window stays hidden for the caller to show; SW_SHOWNA shows a child without
    // activating it.
    if (HasWindow() && (params.style & WS_VISIBLE) && (params.style & WS_CHILD)) ShowWindow(Hwnd(), SW_SHOWNA);
    // A handler may have destroyed the window by now, so the result is checked anew.
    return HasWindow();
}

// The flag lies in the shared state, so copies start and stop listening together.
void CWinControl::rg_GuaJieJianTingQi() { m_state->listening = true; }

void CWinControl::rg_XieXiaJianTingQi() { m_state->listening = false; }

bool CWinControl::rg_YiGuaJie() const { return m_state->listening; }

// A window whose events owner went first is destroyed without our thunk
// seeing it; copies then must not keep using its handle.
HWND CWinControl::Hwnd() const {
    HWND hwnd = m_state ? m_state->window.Get() : nullptr;
    return hwnd && IsWindow(hwnd) ? hwnd : nullptr;
}

int CWinControl::Id() const { return HasWindow() ? GetDlgCtrlID(Hwnd()) : m_id; }

HWND CWinControl::ParentWindow() const { return HasWindow() ? GetParent(Hwnd()) : nullptr; }

CWinContainer* CWinControl::NearestContainer() {
    // Starts with the control itself, so a container returns itself, and climbs by component
    // rather than by window, since CreateChildIn may use another parent window.
    for (CWinControl* control = this; control; control = control->m_parentComponent)
        if (auto* container = dynamic_cast<CWinContainer*>(control)) return container;
    return nullptr;
}

std::wstring ReadWindowText(HWND window) {
    const int length = window ? GetWindowTextLengthW(window) : 0;
    if (length <= 0) return {};
    // One character more for the terminating null; resize then cuts to what was copied, as the
    // reported length can be too high.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

std::wstring CWinControl::Text() const { return HasWindow() ? ReadWindowText(Hwnd()) : m_text; }

bool CWinControl::SetText(const std::wstring& text) {
    m_text = text;
    // Without a window storing the text is enough, and rg_TianXieChuangJianCanShu hands it to the
    // next one.
    return !HasWindow() || SetWindowTextW(Hwnd(), text.c_str());
}

namespace {
// The window's rectangle in its parent's client coordinates (screen ones for
// a top-level window).
RECT RectInParent(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    // GetParent returns the owner of a popup, so only WS_CHILD windows are mapped; the RECT is
    // treated as two points.
    if (HWND parent = (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr)
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
}  // namespace

int CWinControl::Left() const { return HasWindow() ? RectInParent(Hwnd()).left : m_x; }
int CWinControl::Top() const { return HasWindow() ? RectInParent(Hwnd()).top : m_y; }

int CWinControl::Width() const {
    if (!HasWindow()) return m_width;
    RECT rect{};
    GetWindowRect(Hwnd(), &rect);
    return rect.right - rect.left;
}

int CWinControl::Height() const {
    if (!HasWindow()) return m_height;
    RECT rect{};
    GetWindowRect(Hwnd(), &rect);
    return rect.bottom - rect.top;
}

bool CWinControl::Move(int x, int y, int width, int height) {
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    return !HasWindow() || MoveWindow(Hwnd(), x, y, width, height, TRUE);
}

bool CWinControl::SetPosition(int x, int y) {
    m_x = x;
    m_y = y;
    return !HasWindow() || SetWindowPos(Hwnd(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CWinControl::SetSize(int width, int height) {
    m_width = width;
    m_height = height;
    return !HasWindow() ||
           SetWindowPos(Hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CWinControl::Visible() const {
    // Reads the window's own flag, so a shown control in a hidden parent still counts as visible.
    return HasWindow() ? (GetWindowLongW(Hwnd(), GWL_STYLE) & WS_VISIBLE) != 0 : m_visible;
}

bool CWinControl::SetVisible(bool visible) {
    m_visible = visible;
    if (!HasWindow()) return true;
    // ShowWindow returns the earlier visibility, not success, so its result is not used.
    ShowWindow(Hwnd(), visible ? SW_SHOWNA : SW_HIDE);
    return true;
}

bool CWinControl::Enabled() const { return HasWindow() ? IsWindowEnabled(Hwnd()) != FALSE : m_enabled; }

bool CWinControl::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (HasWindow()) EnableWindow(Hwnd(), enabled);
    return true;
}

bool CWinControl::SetFocus() { return HasWindow() && ::SetFocus(Hwnd()) != nullptr; }

bool CWinControl::HasFocus() const { return HasWindow() && GetFocus() == Hwnd(); }

bool CWinControl::SetTabStop(bool tabStop) { return tabStop ? AddStyle(WS_TABSTOP) : RemoveStyle(WS_TABSTOP); }

bool CWinControl::AddStyle(DWORD style, DWORD exStyle) {
    // Stored as well, so a window created later gets the same bits.
    m_style |= style;
    m_exStyle |= exStyle;
    if (!HasWindow()) return true;
    SetWindowLongPtrW(Hwnd(), GWL_STYLE, GetWindowLongPtrW(Hwnd(), GWL_STYLE) | style);
    SetWindowLongPtrW(Hwnd(), GWL_EXSTYLE, GetWindowLongPtrW(Hwnd(), GWL_EXSTYLE) | exStyle);
    // SWP_FRAMECHANGED makes the window recompute its frame; a changed border style would
    // otherwise not show.
    return SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool CWinControl::RemoveStyle(DWORD style, DWORD exStyle) {
    m_style &= ~style;
    m_exStyle &= ~exStyle;
    if (!HasWindow()) return true;
    // Widening before the complement keeps the upper half of a 64-bit mask set; complementing the
    // DWORD first would clear those bits.
    SetWindowLongPtrW(Hwnd(), GWL_STYLE, GetWindowLongPtrW(Hwnd(), GWL_STYLE) & ~static_cast<LONG_PTR>(style));
    SetWindowLongPtrW(Hwnd(), GWL_EXSTYLE, GetWindowLongPtrW(Hwnd(), GWL_EXSTYLE) & ~static_cast<LONG_PTR>(exStyle));
    return SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool CWinControl::SetFontText(const std::wstring& fontText) {
    // The same text again keeps the font it made (components set theirs on
    // every layout pass).
    if (fontText == m_fontText && (fontText.empty() || m_state->font)) return true;
    m_fontText = fontText;
    if (fontText.empty()) {
        m_state->font.Reset();
    } else {
        UniqueFont font = CreateFontFromText(fontText);
        if (!font) return false;
        m_state->font = std::move(font);
    }
    if (HasWindow()) SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
    return true;
}

HFONT CWinControl::FontHandle() const {
    // A failed creation is tried again on the next call, and the GUI font serves meanwhile.
    if (!m_state->font && !m_fontText.empty()) m_state->font = CreateFontFromText(m_fontText);
    return m_state->font ? m_state->font.Get() : GuiFont();
}

void CWinControl::ApplyDropAcceptance() {
    DragAcceptFiles(Hwnd(), m_acceptFiles);
    if (m_acceptFiles) AllowDropMessages(Hwnd());
}

bool CWinControl::AcceptFiles(bool accept) {
    // Remembered for creation, where rg_ChuangJianChuangKou applies it to the new window.
    m_acceptFiles = accept;
    if (HasWindow()) ApplyDropAcceptance();
    return true;
}

bool CWinControl::Redraw(bool erase) {
    // RDW_UPDATENOW paints before the call returns, children included.
    return HasWindow() && RedrawWindow(Hwnd(), nullptr, nullptr,
                                       RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | (erase ? RDW_ERASE : 0));
}

// After this Hwnd() gives null, so the control can create a window again.
bool CWinControl::DestroyNativeWindow() { return HasWindow() && DestroyWindow(Hwnd()); }
