// The colour chooser: a small borderless top-level window with a 30 x 30 grid
// of swatches, a saturation bar above it and boxes that show and take the
// current colour as red, green and blue, as hue, saturation and lightness
// (0-240, "ESL"), as a "#RRGGBB" text and as the decimal number 0xRRGGBB.
// rg_TanChuXuanZe places it next to an owner window and waits, keeping the
// interface alive, until a choice or a click elsewhere closes it.
#pragma once

#include <cstdint>
#include <string>

#include "base/Containers.h"
#include "components/scroll/ScrollBar.h"
#include "platform/controls/CtlEdit.h"
#include "platform/controls/CtlLabel.h"
#include "platform/controls/CtlSpinEdit.h"
#include "platform/controls/CtlTimer.h"
#include "platform/controls/PainterControl.h"
#include "platform/win/WinForm.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class rg_OrvaneYanSeXuanZeChuangKouLei : public Generated<rg_OrvaneYanSeXuanZeChuangKouLei, CWinForm> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneYanSeXuanZeChuangKouLei";

    static constexpr int kDesignWidth = 797;
    static constexpr int kDesignHeight = 490;
    // The colour argument of rg_ZhiDangQianYanSe that takes the colour from
    // the hue, saturation and lightness given.
    static constexpr int32_t kColourFromComponents = static_cast<int32_t>(0x80000000u);
    // Sources of a colour change: the box group of the source is not rewritten.
    static constexpr int32_t kFromGrid = 0;
    static constexpr int32_t kFromRgbBoxes = 1;
    static constexpr int32_t kFromDecimalBox = 2;
    static constexpr int32_t kFromHexBox = 3;
    static constexpr int32_t kFromEslBoxes = 4;

    // Borderless, created hidden.
    rg_OrvaneYanSeXuanZeChuangKouLei();

    int32_t rg_XuanDingYanSe = -1;  // the choice; -1 until one is made
    CSpinEditBox rg_HongKuang;      // 101
    CPainter rg_HouTaiHuaBan;       // 102, hidden: the grid is drawn here
    CEditBox rg_ShiLiuJinZhiKuang;  // 103
    CEditBox rg_ShiJinZhiKuang;     // 104
    CLabel rg_ShiJinZhiBiaoQian;    // 105
    CLabel rg_RGBBiaoQian;          // 106
    CSpinEditBox rg_LanKuang;       // 107
    CSpinEditBox rg_LvKuang;        // 108
    CPainter rg_SeGeHuaBan;         // 109: shows the grid, takes the mouse
    CSpinEditBox rg_SeDiaoKuang;    // 110
    CSpinEditBox rg_LiangDuKuang;   // 111
    CSpinEditBox rg_BaoHeDuKuang;   // 112
    CLabel rg_DangQianYanSeBiaoQian;  // 113: caption, status messages, the colour behind them
    CLabel rg_ESLBiaoQian;          // 114
    CLabel rg_ShiLiuJinZhiBiaoQian;  // 115
    rg_OrvaneGunDongTiao1 rg_BaoHeDuTiao;  // 116: saturation, 241 - position
    CTimerControl rg_ShiZhong;      // 117: ends a status message; its text keeps the caption
    CPainter rg_FuGaiHuaBan;        // 118, hidden, kept at the client area's size
    int32_t rg_DangQianHang = -1;   // row of the swatch under the pointer
    int32_t rg_DangQianLie = -1;    // its column
    int32_t rg_ShangCiHang = -1;    // row of the swatch drawn highlighted
    int32_t rg_ShangCiLie = -1;     // its column
    CIntArray rg_DangQianESL;       // hue, saturation, lightness of the current colour
    CIntArray rg_SeGeESL;           // of the swatch under the pointer
    int32_t rg_SeGeJianJu = 0;      // gap between swatches, from the layout
    int32_t rg_ZhengZaiSheZhi = 0;  // 1 while the boxes are being filled
    int32_t rg_YiDingZhu = 0;       // 1: the current colour is pinned
    int32_t rg_BaoHeDu = 240;       // saturation of the grid

    virtual void rg_BangDingShiJian();
    int rg_QuSheJiKuanDu() override;
    int rg_QuSheJiGaoDu() override;
    void rg_ChuangJianZiZuJian() override;

    // Runs the chooser next to `owner` (a window, or null) and returns the
    // chosen colour, -1 when it closed without a choice.
    int32_t rg_TanChuXuanZe(HWND owner, int32_t initialColour);
    void rg_BuJu();
    // Shows `text` in the current-colour label for 1000 ms.
    void rg_XianShiTiShi(const std::wstring& text);

    // x = -1 redraws the whole grid; otherwise (x, y) is the pointer in the
    // visible grid and only the highlight follows it.
    void rg_HuiZhiSeGe(int32_t x, int32_t y);
    // Makes the colour current and shows it in every box but the source's;
    // kColourFromComponents takes it from `components`, any other colour
    // replaces `components` by its own.
    void rg_ZhiDangQianYanSe(CIntArray& components, int32_t colour, int32_t source);
    void rg_GengXinDangQianBiaoTi();
    // The saturation bar moved to `position` (1 to 241).
    void SaturationBarMoved(int32_t position);

    // Event handlers; each serves only the senders named in its event
    // table and returns 0.
    int rg_YingYongShuRu(CBaseObject* sender, int tag, TextChangedArgs& args);
    int rg_DingZhuSeGe(CBaseObject* sender, int tag, RightButtonUpArgs& args);
    int rg_ZhanTieYanSe(CBaseObject* sender, int tag, LeftButtonDownArgs& args);
    int rg_FuZhiYanSe(CBaseObject* sender, int tag, RightButtonUpArgs& args);
    int rg_FuZhiPingTaiYanSe(CBaseObject* sender, int tag, LeftDoubleClickArgs& args);

    // Equal only to itself.
    bool rg_XiangDeng(const rg_OrvaneYanSeXuanZeChuangKouLei& other) const;

    KESTRUM_MEMBERS(rg_XuanDingYanSe, rg_HongKuang, rg_HouTaiHuaBan, rg_ShiLiuJinZhiKuang, rg_ShiJinZhiKuang,
                    rg_ShiJinZhiBiaoQian, rg_RGBBiaoQian, rg_LanKuang, rg_LvKuang, rg_SeGeHuaBan, rg_SeDiaoKuang,
                    rg_LiangDuKuang, rg_BaoHeDuKuang, rg_DangQianYanSeBiaoQian, rg_ESLBiaoQian,
                    rg_ShiLiuJinZhiBiaoQian, rg_BaoHeDuTiao, rg_ShiZhong, rg_FuGaiHuaBan, rg_DangQianHang, rg_DangQianLie,
                    rg_ShangCiHang, rg_ShangCiLie, rg_DangQianESL, rg_SeGeESL, rg_SeGeJianJu, rg_ZhengZaiSheZhi,
                    rg_YiDingZhu, rg_BaoHeDu)

private:
    int OnCreated(CBaseObject* sender, int tag, CreatedArgs& args);
    int OnDestroying(CBaseObject* sender, int tag, DestroyingArgs& args);
    int OnSizeChanged(CBaseObject* sender, int tag, SizeChangedArgs& args);
    int OnActivated(CBaseObject* sender, int tag, ActivatedArgs& args);
    int OnDeactivated(CBaseObject* sender, int tag, DeactivatedArgs& args);
    int OnEditKeyDown(CBaseObject* sender, int tag, KeyDownArgs& args);
    int OnLabelLeftUp(CBaseObject* sender, int tag, LeftButtonUpArgs& args);
    int OnPainterMouseMoved(CBaseObject* sender, int tag, MouseMovedArgs& args);
    int OnPainterLeftUp(CBaseObject* sender, int tag, LeftButtonUpArgs& args);
    int OnTimerTick(CBaseObject* sender, int tag, TimerTickArgs& args);
    int OnSaturationBar(CBaseObject* sender, int tag, ScrollPositionChangedArgs& args);

    // The members back to their defaults, the window gone.
    void ResetToDefaults();
    // Finishing: the colour is stored and the window destroyed.
    void Finish(int32_t colour);
    void FinishWithDecimalBox();
    // One swatch on the hidden grid surface, larger by `grow` on every side.
    void DrawSwatch(int row, int column, int grow);
    void CoverSwatch(int row, int column, int grow);
    // The hidden grid copied to the visible one, and kept for later choosers
    // when none of this size is kept yet.
    void ShowDrawnGrid();
    int32_t OuterSizeKey() const;
    void SetCaption(const std::wstring& caption);
    // Three numbers pasted into three boxes, the third's change applying
    // them all; false when the text does not hold exactly three pieces.
    bool PasteComponents(const std::wstring& text, CEditBox& first, CEditBox& second, CEditBox& third);

    bool m_closing = false;  // of the window, not a setting
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
