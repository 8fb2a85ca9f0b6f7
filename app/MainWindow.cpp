#include "app/MainWindow.h"

#include <exception>

#include "platform/app/AppFrame.h"
#include "platform/system/PendingException.h"

namespace {

constexpr wchar_t kWindowClassName[] = L"KestrumMainWindow";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kExStyle = 0;

int ScaleDesignLength(int designPixels) { return static_cast<int>(0.5 + designPixels * AppDpiScale()); }

HICON LoadIconGroup(HINSTANCE module, int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(rg_ZhuChuangKouLei::kIconGroup), IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY), LR_SHARED));
}

bool RegisterWindowClass(HINSTANCE module, WNDPROC procedure) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(module, kWindowClassName, &existing)) return true;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = sizeof(LONG_PTR);  // slot 0: the window object
    windowClass.hInstance = module;
    windowClass.hIcon = LoadIconGroup(module, SM_CXICON, SM_CYICON);
    windowClass.hIconSm = LoadIconGroup(module, SM_CXSMICON, SM_CYSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClassName;
    return RegisterClassExW(&windowClass) != 0;
}

}  // namespace

// A copy is a second description of the window, never a second owner of it.
rg_ZhuChuangKouLei::rg_ZhuChuangKouLei(const rg_ZhuChuangKouLei& other) : Generated(other) { rg_FuZhi(other); }

rg_ZhuChuangKouLei& rg_ZhuChuangKouLei::operator=(const rg_ZhuChuangKouLei& other) {
    rg_FuZhi(other);
    return *this;
}

rg_ZhuChuangKouLei::~rg_ZhuChuangKouLei() {
    if (m_window && IsWindow(m_window)) DestroyWindow(m_window);
}

int rg_ZhuChuangKouLei::rg_QuSheJiKuanDu() const { return ScaleDesignLength(kDesignClientWidth); }

int rg_ZhuChuangKouLei::rg_QuSheJiGaoDu() const { return ScaleDesignLength(kDesignClientHeight); }

bool rg_ZhuChuangKouLei::CreateAndShow() {
    if (m_window) return false;
    // The icon group is the executable's own, whichever module this code is in.
    HINSTANCE module = GetModuleHandleW(nullptr);
    if (!RegisterWindowClass(module, &WindowProc)) return false;
    RECT frame{0, 0, rg_QuSheJiKuanDu(), rg_QuSheJiGaoDu()};
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    HWND window = CreateWindowExW(kExStyle, kWindowClassName, kMainWindowCaption, kStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, module, this);
    if (!window) return false;
    // Set on the window as well as the class: the title bar, the task bar
    // and other processes asking with WM_GETICON all see them.
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIconGroup(module, SM_CXICON, SM_CYICON)));
    SendMessageW(window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadIconGroup(module, SM_CXSMICON, SM_CYSMICON)));
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return true;
}

LRESULT CALLBACK rg_ZhuChuangKouLei::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        if (message == WM_NCCREATE) {
            auto* self = static_cast<rg_ZhuChuangKouLei*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(self));
            self->m_window = window;
        } else if (message == WM_NCDESTROY) {
            if (auto* self = reinterpret_cast<rg_ZhuChuangKouLei*>(GetWindowLongPtrW(window, 0)))
                self->m_window = nullptr;
            SetWindowLongPtrW(window, 0, 0);
        }
        return DefWindowProcW(window, message, wParam, lParam);
    } catch (...) {
        StorePendingException(std::current_exception());
        return 0;
    }
}
