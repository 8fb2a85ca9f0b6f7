#include "platform/win/WinInput.h"

#include "platform/system/BoundFunctions.h"
#include "platform/win/WinControl.h"

int MouseModifiers(WPARAM wParam) {
    const WORD keys = GET_KEYSTATE_WPARAM(wParam);
    int modifiers = 0;
    if (keys & MK_CONTROL) modifiers |= kModifierCtrl;
    if (keys & MK_SHIFT) modifiers |= kModifierShift;
    // Mouse messages carry no Alt flag, so it comes from the key state, which is negative while
    // the key is down. Ctrl with Shift gives 0x2000 | 0x8000 = 0xA000.
    if (GetKeyState(VK_MENU) < 0) modifiers |= kModifierAlt;
    return modifiers;
}

namespace {
// Carries the data of a drag between processes; no header declares it.
constexpr UINT kCopyGlobalDataMessage = 0x0049;  // WM_COPYGLOBALDATA
}  // namespace

// Lets drops from processes of lower privilege reach an elevated window; the
// function is absent before Windows 7.
void AllowDropMessages(HWND hwnd) {
    auto change = LookUpFunction<decltype(&::ChangeWindowMessageFilterEx)>(GetModuleHandleW(L"user32.dll"),
                                                                           "ChangeWindowMessageFilterEx");
    if (!change) return;
    for (UINT message : {UINT{WM_DROPFILES}, UINT{WM_COPYDATA}, kCopyGlobalDataMessage})
        change(hwnd, message, MSGFLT_ALLOW, nullptr);
}

CTextArray DroppedPaths(HDROP drop) {
    CTextArray paths;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        if (length == 0) continue;
        // The reported length leaves out the NUL: "C:\a.txt" reports 8, needs 9 and is cut back to
        // 8 below.
        std::wstring path(length + 1, L'\0');
        const UINT copied = DragQueryFileW(drop, i, path.data(), length + 1);
        path.resize(copied);
        if (!path.empty()) paths.push_back(std::move(path));
    }
    return paths;
}


int KeyboardModifiers() {
    int modifiers = 0;
    if (GetKeyState(VK_CONTROL) < 0) modifiers |= kModifierCtrl;
    if (GetKeyState(VK_SHIFT) < 0) modifiers |= kModifierShift;
    if (GetKeyState(VK_MENU) < 0) modifiers |= kModifierAlt;
    return modifiers;
}

int NormaliseKeyCode(WPARAM virtualKey, LPARAM keyData) {
    const int key = static_cast<int>(virtualKey);
    // VK_NUMPAD7 becomes '7', as if typed on the top row.
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return '0' + (key - VK_NUMPAD0);
    if (key == VK_SUBTRACT) return VK_OEM_MINUS;
    if (key == VK_DECIMAL) return VK_OEM_PERIOD;
    if (key == VK_DIVIDE) return VK_OEM_2;
    // Messages made by code often carry no scan code; take the key's own.
    LONG data = static_cast<LONG>(keyData);
    // Bits 16 to 23 hold the scan code, which the name lookup below needs; scan code 0x1C becomes
    // 0x001C0000.
    if (((data >> 16) & 0xFF) == 0) {
        const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
        data = static_cast<LONG>((data & ~0x00FF0000) | ((scan & 0xFF) << 16));
    }
    wchar_t name[64];
    // Only success matters: a key without a name is reported as 0, and the text is not used.
    if (GetKeyNameTextW(data, name, 64) <= 0) return 0;
    return key;
}

