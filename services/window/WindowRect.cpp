#include "services/window/WindowRect.h"

namespace rg_Orvane_MingLingJi {

rg_JuXingLei rg_QuChuangKouJuXing(HWND window, int32_t wholeWindow, int32_t relativeToParent) {
    rg_JuXingLei result;
    WINDOWINFO info{};
    info.cbSize = sizeof(info);
    if (!GetWindowInfo(window, &info)) return result;
    const RECT& own = wholeWindow ? info.rcWindow : info.rcClient;
    result = {own.left, own.top, own.right, own.bottom};
    if (!relativeToParent) return result;
    HWND parent = GetParent(window);
    if (!parent) return result;
    WINDOWINFO parentInfo{};
    parentInfo.cbSize = sizeof(parentInfo);
    if (!GetWindowInfo(parent, &parentInfo)) return result;
    const RECT& origin = wholeWindow ? parentInfo.rcWindow : parentInfo.rcClient;
    result.left -= origin.left;
    result.right -= origin.left;
    result.top -= origin.top;
    result.bottom -= origin.top;
    return result;
}

}  // namespace rg_Orvane_MingLingJi
