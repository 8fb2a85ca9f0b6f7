// The section-title label: a filled accent block at the top left, the
// caption beside it, an underline or overline in the accent colour and an
// optional vertical guide line. Drawn on a hidden surface, copied to a
// visible one. The caption and font fields may be set before the window
// exists; the setters then only store them.
#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "platform/controls/PainterControl.h"
#include "platform/win/WinComponent.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

struct LabelClickedArgs {
    int x = 0;
    int y = 0;
};
using LabelMouseMovedArgs = MouseEventArgs<struct LabelMouseMovedTag>;

class rg_OrvaneBiaoQian : public Generated<rg_OrvaneBiaoQian, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneBiaoQian";

    // Line styles.
    static constexpr int32_t kUnderline = 0;
    static constexpr int32_t kOverline = 1;
    static constexpr int32_t kBothLines = 2;

    CPainter rg_HuiTuBan;                    // id 101, hidden: every frame is drawn here
    CPainter rg_XianShiBan;                  // id 102: shows the frame, takes the mouse
    int32_t rg_XianXing = kUnderline;        // line style; any other value than 0-2: no line
    int32_t rg_ZhuTiSe = 0xBC1D41;           // accent: block, lines and by default the caption
    int32_t rg_WenBenYanSe = -2;             // caption colour; -2: the accent colour
    std::wstring rg_BiaoTi = L"Orvane标签";  // the caption
    int32_t rg_FangKuaiKuanDu = 0;           // block width: pixels when 1 or more, -1 none, else 0.2 x the line height
    std::wstring rg_ZiTi;                    // the caption's font description text
    int32_t rg_YiXianShi = 0;                // set by the first shown event
    int32_t rg_DaoXianYanSe = 0xC0C0C0;      // guide line colour; -2: the accent colour
    int32_t rg_HangGao = 0;                  // of the line-height sample in the caption font
    int32_t rg_DaoXian = -1;  // guide line: negative none, 0 dotted below the block, 1 or more solid at the right
    int32_t rg_ShangXianDaoBiaoTi = 0;  // non-zero: the overline ends where the caption ends

    EventSlot<LabelClickedArgs> rg_BeiDanJi;          // the left button went down on the label
    EventSlot<LabelMouseMovedArgs> rg_ShuBiaoYiDong;  // the mouse moved over the visible surface

    virtual void rg_BangDingShiJian();
    void rg_ChuangJianZiZuJian() override;
    int rg_QuSheJiKuanDu() override;
    int rg_QuSheJiGaoDu() override;

    // With the window: the caption becomes its plain first line.
    void rg_ZhiBiaoTi(const std::wstring& text);
    // With the window: the font is applied and the line height measured.
    void rg_ZhiZiTi(const std::wstring& fontText);
    void rg_ZhongHua();

    // A label is equal only to itself.
    bool rg_XiangDeng(const rg_OrvaneBiaoQian& other) const { return this == &other; }

    KESTRUM_MEMBERS(rg_HuiTuBan, rg_XianShiBan, rg_XianXing, rg_ZhuTiSe, rg_WenBenYanSe, rg_BiaoTi,
                    rg_FangKuaiKuanDu, rg_ZiTi, rg_YiXianShi, rg_DaoXianYanSe, rg_HangGao, rg_DaoXian,
                    rg_ShangXianDaoBiaoTi)

private:
    int OnSizeChanged(CBaseObject* sender, int tag, SizeChangedArgs& args);
    int OnShown(CBaseObject* sender, int tag, ShownArgs& args);
    int OnCreated(CBaseObject* sender, int tag, CreatedArgs& args);
    int OnLeftButtonDown(CBaseObject* sender, int tag, LeftButtonDownArgs& args);
    int OnMouseMoved(CBaseObject* sender, int tag, MouseMovedArgs& args);
    void MeasureLineHeight();
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
