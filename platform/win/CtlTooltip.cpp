#include "platform/win/CtlTooltip.h"

#include <commctrl.h>

#include <vector>

#include "platform/win/WinComponent.h"
#include "platform/win/WinContainer.h"

namespace {

constexpr int kComponentTooltipDesignMargin = 3;

// The size the version 5 tooltip accepts too, so no manifest is needed.
TOOLINFOW ToolInfo(HWND owner, HWND tool) {
    TOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    // TTF_IDISHWND marks uId as a window handle, and TTF_SUBCLASS lets the tooltip control watch
    // the tool's mouse messages itself, so no code has to relay them.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    return info;
}

bool HasTool(HWND tooltip, HWND owner, HWND tool) {
    TOOLINFOW info = ToolInfo(owner, tool);
    return SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

}  // namespace

HWND EnsureTooltipWindow(CWinContainer& container) {
    if (HWND existing = container.TooltipWindow()) return existing;
    if (!container.HasWindow()) return nullptr;
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)registered;
    HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, container.Hwnd(),
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!tooltip) return nullptr;
    // A maximum width lets line breaks in a text start new lines.
    SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, 800);
    // The handle must be stored before the margins are set: SetTooltipMargins calls
    // EnsureTooltipWindow again and would otherwise create another control, without end.
    container.SetTooltipWindow(tooltip);
    // A component's tooltips keep 3 pixels (at 96 dpi) around their text.
    if (dynamic_cast<rg_ZuJianBuJuQi*>(&container)) SetTooltipMargins(container, ComponentTooltipMargin());
    return tooltip;
}

bool SetToolTooltip(CWinContainer& container, HWND tool, const std::wstring& text) {
    if (!tool || !IsWindow(tool)) return false;
    HWND owner = container.Hwnd();
    if (text.empty()) {
        HWND tooltip = container.TooltipWindow();
        // With no control there is no tooltip to remove, which counts as success.
        if (!tooltip) return true;
        TOOLINFOW info = ToolInfo(owner, tool);
        SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        return true;
    }
    HWND tooltip = EnsureTooltipWindow(container);
    if (!tooltip) return false;
    std::wstring copy = text;
    TOOLINFOW info = ToolInfo(owner, tool);
    info.lpszText = copy.data();
    // A registered tool gets its text replaced in place; only a new one is added.
    if (HasTool(tooltip, owner, tool)) {
        SendMessageW(tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
        return true;
    }
    return SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

bool SetControlTooltip(CWinControl& control, const std::wstring& text) {
    // The search starts above the control, so a control that is itself a container uses the
    // tooltip control of the one around it.
    CWinControl* component = control.ParentComponent();
    CWinContainer* container = component ? component->NearestContainer() : nullptr;
    if (!container || !control.HasWindow()) return false;
    return SetToolTooltip(*container, control.Hwnd(), text);
}

std::wstring ToolTooltip(CWinContainer& container, HWND tool) {
    HWND tooltip = container.TooltipWindow();
    if (!tooltip || !HasTool(tooltip, container.Hwnd(), tool)) return std::wstring();
    // Zero-filled, so a message that writes nothing yields an empty string.
    std::vector<wchar_t> buffer(4096, L'\0');
    TOOLINFOW info = ToolInfo(container.Hwnd(), tool);
    info.lpszText = buffer.data();
    SendMessageW(tooltip, TTM_GETTEXTW, buffer.size(), reinterpret_cast<LPARAM>(&info));
    return std::wstring(buffer.data());
}

bool SetTooltipTextColor(CWinContainer& container, COLORREF color) {
    HWND tooltip = EnsureTooltipWindow(container);
    if (!tooltip) return false;
    SendMessageW(tooltip, TTM_SETTIPTEXTCOLOR, color, 0);
    return true;
}

bool SetTooltipMargins(CWinContainer& container, int margin) {
    HWND tooltip = EnsureTooltipWindow(container);
    if (!tooltip) return false;
    RECT margins{margin, margin, margin, margin};
    SendMessageW(tooltip, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margins));
    return true;
}

int ComponentTooltipMargin() { return ScaleDesignLength(kComponentTooltipDesignMargin); }
