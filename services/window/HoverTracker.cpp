#include "services/window/HoverTracker.h"

#include <windows.h>

#include "platform/system/Seams.h"

namespace rg_Orvane_MingLingJi {

namespace {

// The outer rectangle, its corner in the parent's client coordinates (the
// screen for a top-level window); all 0 without a native window.
RECT OuterRectInParent(CWinControl* window) {
    RECT rect = {0, 0, 0, 0};
    HWND hwnd = window ? window->Hwnd() : nullptr;
    if (!hwnd || !GetWindowRect(hwnd, &rect)) return RECT{0, 0, 0, 0};
    const bool child = (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) != 0;
    if (HWND parent = child ? GetParent(hwnd) : nullptr)
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

rg_OrvaneYiRuYiChuShiJianLei::rg_OrvaneYiRuYiChuShiJianLei() {
    rg_LunXunShiZhong.rg_ZhouQiShiJian.Bind<&rg_OrvaneYiRuYiChuShiJianLei::rg_ChuLiShiZhong>(this);
}

rg_OrvaneYiRuYiChuShiJianLei::rg_OrvaneYiRuYiChuShiJianLei(const rg_OrvaneYiRuYiChuShiJianLei& other)
    : rg_OrvaneYiRuYiChuShiJianLei() {
    rg_FuZhi(other);
}

rg_OrvaneYiRuYiChuShiJianLei& rg_OrvaneYiRuYiChuShiJianLei::operator=(const rg_OrvaneYiRuYiChuShiJianLei& other) {
    rg_FuZhi(other);
    return *this;
}

rg_OrvaneYiRuYiChuShiJianLei::~rg_OrvaneYiRuYiChuShiJianLei() {
    BeginDestruction();
    rg_YiChuShiJian.Clear();
    rg_YiRuShiJian.Clear();
    rg_LunXunShiZhong.rg_ZhiShiZhongZhouQi(0);
}

void rg_OrvaneYiRuYiChuShiJianLei::TakeReferencePoint(CWinControl* window, int32_t x, int32_t y) {
    const RECT rect = OuterRectInParent(window);
    rg_ChuangKouZuoBian = rect.left;
    rg_ChuangKouDingBian = rect.top;
    rg_KeHuQuX = x;
    rg_KeHuQuY = y;
    const POINT cursor = Seams().GetCursorPos();
    rg_GuangBiaoX = cursor.x;
    rg_GuangBiaoY = cursor.y;
}

int32_t rg_OrvaneYiRuYiChuShiJianLei::rg_ChuLiShuBiaoYiDong(CWinControl* window, int32_t x, int32_t y, int32_t) {
    if (rg_LunXunShiZhong.rg_ShiZhongZhouQi != 0 && window == rg_GenZongChuangKou) {
        const RECT rect = OuterRectInParent(window);
        if (rect.left != rg_ChuangKouZuoBian || rect.top != rg_ChuangKouDingBian) TakeReferencePoint(window, x, y);
        return 0;
    }
    if (rg_ShiFouZaiChuangKouWai(x, y, window)) return 0;
    rg_LunXunShiZhong.rg_ZhiShiZhongZhouQi(0);
    if (CWinControl* old = rg_GenZongChuangKou) {
        rg_GenZongChuangKou = nullptr;
        rg_ZaiChuangKouNei = 0;
        rg_ChuFaYiChuShiJian(old, old, rg_ShiJianCanShu);
    }
    rg_GenZongChuangKou = window;
    TakeReferencePoint(window, x, y);
    rg_ShiJianCanShu = 0;
    rg_LunXunShiZhong.rg_ZhiShiZhongZhouQi(kPollIntervalMs);
    rg_ZaiChuangKouNei = 1;
    rg_YiRuShiJian.Raise(this, HoverEnterArgs{window, window, rg_ShiJianCanShu});
    return 1;
}

bool rg_OrvaneYiRuYiChuShiJianLei::rg_ShiFouZaiChuangKouWai(int32_t x, int32_t y, CWinControl* window) {
    const RECT rect = OuterRectInParent(window);
    const int32_t width = rect.right - rect.left;
    const int32_t height = rect.bottom - rect.top;
    return x < 0 || x > width + rg_KuoZhanKuanDu - 1 || y < 0 || y > height + rg_KuoZhanGaoDu - 1;
}

int rg_OrvaneYiRuYiChuShiJianLei::rg_ChuLiShiZhong(CBaseObject* sender, int, ClockTickArgs&) {
    if (sender != &rg_LunXunShiZhong) return 0;
    const POINT cursor = Seams().GetCursorPos();
    const int32_t x = rg_KeHuQuX + (cursor.x - rg_GuangBiaoX);
    const int32_t y = rg_KeHuQuY + (cursor.y - rg_GuangBiaoY);
    if (!rg_ShiFouZaiChuangKouWai(x, y, rg_GenZongChuangKou)) return 0;
    rg_LunXunShiZhong.rg_ZhiShiZhongZhouQi(0);
    CWinControl* old = rg_GenZongChuangKou;
    rg_GenZongChuangKou = nullptr;
    rg_ZaiChuangKouNei = 0;
    rg_ChuFaYiChuShiJian(old, old, rg_ShiJianCanShu);
    return 0;
}

int rg_OrvaneYiRuYiChuShiJianLei::rg_ChuFaYiChuShiJian(CWinControl* window, CWinControl* sameWindow, int32_t value) {
    return rg_YiChuShiJian.Raise(this, HoverLeaveArgs{window, sameWindow, value});
}

}  // namespace rg_Orvane_MingLingJi
