// Move-only owners of system handles. A view (a plain HWND, HANDLE ...) is
// copied freely and never closes anything; an owner closes its handle exactly
// once. Owners have no implicit conversion to the raw handle: Get() says so.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <utility>

// Holds one handle and closes it on destruction or replacement. The traits class supplies the
// handle type, the empty value, the test for emptiness and the closing call, so one template
// serves handles with different failure values. Moving leaves the source empty, which is what
// keeps two owners from closing the same handle.
template <class Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : m_handle(handle) {}
    ~UniqueHandle() { Reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        // The self check matters: releasing first would empty this owner, and the later steps
        // would have to rely on the order of evaluation.
        if (this != &other) Reset(other.Release());
        return *this;
    }

    Handle Get() const { return m_handle; }
    bool IsValid() const { return !Traits::IsInvalid(m_handle); }
    explicit operator bool() const { return IsValid(); }

    // Gives up ownership without closing.
    Handle Release() {
        Handle handle = m_handle;
        m_handle = Traits::Invalid();
        return handle;
    }
    // Takes ownership of the new handle; without an argument it just empties the owner.
    void Reset(Handle handle = Traits::Invalid()) {
        Handle previous = m_handle;
        // The new handle is stored before the old one closes, because closing can run other code:
        // DestroyWindow sends messages, and a handler that looks at this owner sees the new value.
        m_handle = handle;
        // Resetting to the handle already held keeps it open; closing it would leave the owner
        // with a dead handle.
        if (!Traits::IsInvalid(previous) && previous != handle) Traits::Close(previous);
    }

private:
    Handle m_handle = Traits::Invalid();
};

struct WindowTraits {
    using Handle = HWND;
    static Handle Invalid() { return nullptr; }
    static bool IsInvalid(Handle h) { return h == nullptr; }
    static void Close(Handle h) {
        // A child window is destroyed along with its parent, so the handle may be dead by now.
        // DestroyWindow works only on the thread that created the window.
        if (IsWindow(h)) DestroyWindow(h);
    }
};

// Kernel handles where failure is null (threads, processes, events, mutexes).
struct KernelTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return nullptr; }
    // Both failure values count as empty, so a handle from a call that reports
    // INVALID_HANDLE_VALUE is not passed to CloseHandle.
    static bool IsInvalid(Handle h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { CloseHandle(h); }
};

// Files and find handles report failure as INVALID_HANDLE_VALUE.
struct FileTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    // Null is treated as empty too, although the empty value of this owner is
    // INVALID_HANDLE_VALUE. Test with IsValid rather than comparing Get() with null.
    static bool IsInvalid(Handle h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { CloseHandle(h); }
};

struct RegKeyTraits {
    using Handle = HKEY;
    static Handle Invalid() { return nullptr; }
    static bool IsInvalid(Handle h) { return h == nullptr; }
    static void Close(Handle h) { RegCloseKey(h); }
};

template <class GdiHandle>
struct GdiTraits {
    using Handle = GdiHandle;
    static Handle Invalid() { return nullptr; }
    static bool IsInvalid(Handle h) { return h == nullptr; }
    // A GDI object must be selected out of its device context before its owner lets go, as
    // DeleteObject does not work on a selected one.
    static void Close(Handle h) { DeleteObject(h); }
};

struct MemoryDcTraits {
    using Handle = HDC;
    static Handle Invalid() { return nullptr; }
    static bool IsInvalid(Handle h) { return h == nullptr; }
    // For contexts made with CreateCompatibleDC or CreateDC; one from GetDC needs ReleaseDC
    // instead.
    static void Close(Handle h) { DeleteDC(h); }
};

struct MenuTraits {
    using Handle = HMENU;
    static Handle Invalid() { return nullptr; }
    static bool IsInvalid(Handle h) { return h == nullptr; }
    // A menu assigned to a window is destroyed with that window, so call Release on the owner when
    // handing the menu over.
    static void Close(Handle h) { DestroyMenu(h); }
};

struct IconTraits {
    using Handle = HICON;
    static Handle Invalid() { return nullptr; }
    static bool IsInvalid(Handle h) { return h == nullptr; }
    // For icons the program created; shared ones from LoadIcon must not be destroyed.
    static void Close(Handle h) { DestroyIcon(h); }
};

struct ModuleTraits {
    using Handle = HMODULE;
    static Handle Invalid() { return nullptr; }
    static bool IsInvalid(Handle h) { return h == nullptr; }
    // Function pointers taken from the module may be dead after this, so the owner must outlive
    // their use.
    static void Close(Handle h) { FreeLibrary(h); }
};

// A notification-area icon is identified by its window and id; removing it
// is the close.
struct TrayIconId {
    HWND window = nullptr;
    UINT id = 0;
    bool operator==(const TrayIconId& other) const { return window == other.window && id == other.id; }
    bool operator!=(const TrayIconId& other) const { return !(*this == other); }
};

struct TrayIconTraits {
    using Handle = TrayIconId;
    static Handle Invalid() { return TrayIconId{}; }
    // The window alone decides: id 0 with a window is a valid icon, while any id without a window
    // is empty.
    static bool IsInvalid(const Handle& h) { return h.window == nullptr; }
    static void Close(const Handle& h) {
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof(data);
        data.hWnd = h.window;
        // The shell finds the icon by window and id together, so both must match the values it was
        // added with.
        data.uID = h.id;
        Shell_NotifyIconW(NIM_DELETE, &data);
    }
};

using UniqueWindow = UniqueHandle<WindowTraits>;
using UniqueKernelHandle = UniqueHandle<KernelTraits>;
using UniqueFile = UniqueHandle<FileTraits>;
using UniqueRegKey = UniqueHandle<RegKeyTraits>;
using UniqueFont = UniqueHandle<GdiTraits<HFONT>>;
using UniqueBitmap = UniqueHandle<GdiTraits<HBITMAP>>;
using UniqueBrush = UniqueHandle<GdiTraits<HBRUSH>>;
using UniquePen = UniqueHandle<GdiTraits<HPEN>>;
using UniqueRegion = UniqueHandle<GdiTraits<HRGN>>;
using UniqueMemoryDc = UniqueHandle<MemoryDcTraits>;
using UniqueMenu = UniqueHandle<MenuTraits>;
using UniqueIcon = UniqueHandle<IconTraits>;
using UniqueModule = UniqueHandle<ModuleTraits>;
using UniqueTrayIcon = UniqueHandle<TrayIconTraits>;
