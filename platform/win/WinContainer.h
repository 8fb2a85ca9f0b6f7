// A control that holds child controls: design size, child creation at
// DPI-scaled rectangles and the container events.
#pragma once

#include "platform/system/Seams.h"  // ScaleDesignLength, which the design sizes use
#include "platform/win/WinControl.h"

class CWinContainer : public Generated<CWinContainer, CWinControl> {
public:
    static constexpr char kClassName[] = "CWinContainer";

    // Design width and height at 96 dpi; the getters return them × the DPI
    // scale, rounded half up.
    static constexpr int kDefaultDesignWidth = 500;
    static constexpr int kDefaultDesignHeight = 350;
    virtual int rg_QuSheJiKuanDu();
    virtual int rg_QuSheJiGaoDu();
    // Creates the children. A concrete component binds all its events first
    // (rg_BangDingShiJian), then creates each child with CreateChild in id
    // order from 101. The base creates none.
    virtual void rg_ChuangJianZiZuJian();

    // Container events, in slot order. Window-message results: non-zero
    // consumes the message.
    EventSlot<CreatedArgs> Created;  // once the children exist
    EventSlot<DestroyingArgs> Destroying;
    EventSlot<DestroyedArgs> Destroyed;
    EventSlot<MovedArgs> Moved;
    EventSlot<SizeChangedArgs> SizeChanged;
    EventSlot<ShownArgs> Shown;
    EventSlot<HiddenArgs> Hidden;
    EventSlot<MenuCommandArgs> MenuCommand;

    // Creates child's window inside this container's window with id at the
    // design rectangle, each value scaled by ScaleDesignLength.
    bool CreateChild(CWinControl& child, int id, int designX, int designY, int designWidth, int designHeight);
    // The same with a parent window of the caller's choosing (a child inside
    // another child's window); the component stays this container.
    bool CreateChildIn(HWND parentWindow, CWinControl& child, int id, int designX, int designY, int designWidth,
                       int designHeight);

    int ClientWidth() const;
    int ClientHeight() const;

    // The tooltip control serving this container's children, made by the
    // tooltip code on first use; null until then. Owned by the container's
    // window (destroyed with it).
    HWND TooltipWindow() const;
    void SetTooltipWindow(HWND tooltip) { m_tooltip = tooltip; }
    // Copies share the tooltip control with the window.
    KESTRUM_MEMBERS(m_tooltip)

    void rg_TianXieChuangJianCanShu(WindowCreateParams& params) override;
    void rg_ChuangJianHou() override;
    bool rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    HWND m_tooltip = nullptr;  // a view
    bool m_childrenMade = false;  // of the window, not a setting
};
