// The owner-drawn button: border, background, an optional picture (or, as a
// check box, a check or radio glyph) and a one- or multi-line caption, with
// colours and a picture of its own for each of four states: normal, hot,
// pressed and disabled. The click is reported when the left button goes
// down. Every frame is drawn on a hidden surface and copied to a visible
// one, which takes the mouse, the focus and the tooltip.
//
// Owners read and write the members directly: the state (3 disables, 0
// enables), redraw enabled around batches of changes, margin, fixed picture
// size, picture background, hover brightening, colours and pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "base/Event.h"
#include "platform/controls/CtlTimer.h"
#include "platform/controls/PainterControl.h"
#include "platform/paint/Picture.h"
#include "platform/win/WinComponent.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class rg_OrvaneAnNiu1;

using ButtonMouseMovedArgs = MouseEventArgs<struct ButtonMouseMovedTag>;
using ButtonClickedArgs = NoEventArgs<struct ButtonClickedTag>;
using ButtonDoubleClickedArgs = NoEventArgs<struct ButtonDoubleClickedTag>;
using ButtonRightClickedArgs = NoEventArgs<struct ButtonRightClickedTag>;
// A result of exactly 1 undoes the flip and reports no click.
using ButtonCheckChangingArgs = NoEventArgs<struct ButtonCheckChangingTag>;
using ButtonHoverArgs = NoEventArgs<struct ButtonHoverTag>;
using ButtonMouseLeftArgs = NoEventArgs<struct ButtonMouseLeftTag>;
using ButtonKeyDownArgs = KeyEventArgs<struct ButtonKeyDownTag>;

struct RadioGroupPressedArgs {
    rg_OrvaneAnNiu1* button = nullptr;
    int32_t index = -1;  // in the group's list; -1 when not in it
};

// Radio-style buttons that check one another out; nothing in the program
// makes one.
class RadioGroup : public Generated<RadioGroup, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::RadioGroup";
    std::vector<rg_OrvaneAnNiu1*> m_buttons;  // not owned, in order
    EventSlot<RadioGroupPressedArgs> Pressed;  // a radio-style button naming this group was pressed
    KESTRUM_MEMBERS(m_buttons)
};

class rg_OrvaneAnNiu1 : public Generated<rg_OrvaneAnNiu1, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneAnNiu1";

    // States.
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kHot = 1;
    static constexpr int32_t kPressed = 2;
    static constexpr int32_t kDisabled = 3;
    // Glyph modes of a check-style button.
    static constexpr int32_t kNoGlyph = 0;
    static constexpr int32_t kGlyphSurfaceHigh = 1;
    static constexpr int32_t kGlyphLineHigh = 2;

    int32_t rg_WuTiaoGeTingDian = 0;          // non-zero: Tab does not reach the button
    int32_t rg_XuanZeKuangFengGe = 0;         // non-zero: a check box
    CPainter rg_HuiTuBan;                     // id 101, hidden; its text is the caption
    CTimerControl rg_LiKaiShiZhong;           // id 102, 50 ms while the mouse is tracked
    CPainter rg_XianShiBan;                   // id 103: the frame, mouse, keys, focus, tooltip
    int32_t rg_ZhuangTai = kNormal;           // kNormal, kHot, kPressed or kDisabled
    std::wstring rg_TiShiWenBen;              // the tooltip last set
    int32_t rg_JuZhong = 1;                   // picture and caption centred as one block
    std::wstring rg_ZiTi;                     // the caption's font description text
    int32_t rg_DuoHang = 0;                   // 1 when the caption holds a line feed
    int32_t rg_DanXuanFengGe = 0;             // radio glyph; a press notifies the radio group
    int32_t rg_TuBiaoMoShi = kNoGlyph;        // check style: kNoGlyph, kGlyphSurfaceHigh or kGlyphLineHigh
    int32_t rg_XuanZhong = 0;                 // flipped by every left press
    int32_t rg_ReDianXiaoGuo = 0;             // how a missing hot picture is derived (HotPicture.h)
    int32_t rg_XuanTingLiangDu = 0;           // non-zero: brighten instead
    int32_t rg_YunXuChongHui = 1;             // 0: rg_ZhongHua does nothing
    int32_t rg_TuPianHuiZhiKuanDu = 0;        // picture drawn this wide; 0: the picture's own
    int32_t rg_TuPianHuiZhiGaoDu = 0;         // picture drawn this high; 0: the picture's own
    int32_t rg_YiXianShi = 0;                 // set by the first shown event
    int32_t rg_YiAnXia = 0;                   // 1 from a press until the next release
    RadioGroup* rg_DanXuanZu = nullptr;       // not owned
    int32_t rg_YouJiaoDian = 0;               // the visible surface has the focus
    int64_t rg_ShangCiAnXiaShiJian = 0;       // 32-bit tick of the last press
    int32_t rg_GenZongKeHuX = 0;              // where the leave check starts from: client x
    int32_t rg_GenZongKeHuY = 0;              // client y
    int32_t rg_GenZongPingMuX = 0;            // screen x of the cursor then
    int32_t rg_GenZongPingMuY = 0;            // screen y of the cursor then
    int32_t rg_XuanTingYanShi = 0;            // milliseconds; 0 or less: at once
    int64_t rg_XuanTingKaiShi = -1;           // -1 not armed, 0 armed, else the tick the mouse came to rest
    int32_t rg_XuanTingDian = 0;              // y << 16 | x of the resting point
    int32_t rg_ShuBiaoZaiNei = 0;             // 1 from the first move until the leave check finds it out
    int32_t rg_TianChongMoShi = 0;            // non-zero: the picture fills the button, nothing else
    int32_t rg_JianJu = 5;                    // 96 dpi: picture to caption
    int32_t rg_BianJu = 5;                    // 96 dpi: the left offset, or the least one when centred
    int32_t rg_HangJuZhong = 1;               // multi-line: each line centred in the block
    int32_t rg_TouMingSe = 0;                 // non-zero: pixels of this colour left out
    int32_t rg_TiDaiSe = -1;                  // stands for 0xFF000000 in the colours
    int32_t rg_GuDingTuPianGaoDu = 0;         // 96 dpi; with the width, the size SVG pictures get
    int32_t rg_GuDingTuPianKuanDu = 0;        // 96 dpi; both non-zero for a fixed size
    int32_t rg_TuPianBeiJing = 0;             // non-zero: SVG rendered as BMP over this RGBA
    int32_t rg_HangGao = 0;                   // of the line-height sample in the caption font
    CByteBuffer rg_PuTongTuPianShuJu;         // SVG data of the normal picture
    CByteBuffer rg_ReDianTuPianShuJu;         // SVG data of the hot picture
    CByteBuffer rg_AnXiaTuPianShuJu;          // SVG data of the pressed picture
    CByteBuffer rg_JinYongTuPianShuJu;        // SVG data of the disabled picture
    CPicture rg_PuTongTuPian;                 // picture of the normal state
    CPicture rg_ReDianTuPian;                 // picture of the hot state
    CPicture rg_AnXiaTuPian;                  // picture of the pressed state
    CPicture rg_JinYongTuPian;                // picture of the disabled state
    int32_t rg_PuTongWenBenSe = 0x000000;     // caption, normal
    int32_t rg_ReDianWenBenSe = 0x0000FF;     // caption, hot
    int32_t rg_AnXiaWenBenSe = -2;            // caption, pressed; -2: as normal
    int32_t rg_JinYongWenBenSe = 0xC0C0C0;    // caption, disabled
    int32_t rg_PuTongBeiJingSe = 0xECECEC;    // background, normal
    int32_t rg_ReDianBeiJingSe = 0xFBF1E5;    // background, hot
    int32_t rg_AnXiaBeiJingSe = 0xFBF1E5;     // background, pressed
    int32_t rg_JinYongBeiJingSe = -2;         // background, disabled; -2: as normal
    int32_t rg_PuTongBianKuangSe = 0xC0C0C0;  // border, normal
    int32_t rg_ReDianBianKuangSe = 0xDB8417;  // border, hot
    int32_t rg_AnXiaBianKuangSe = -2;         // border, pressed; -2: as normal
    int32_t rg_JinYongBianKuangSe = -2;       // border, disabled; -2: as normal

    EventSlot<ButtonMouseMovedArgs> rg_ShuBiaoYiDong;             // the mouse moved over it
    EventSlot<ButtonClickedArgs> rg_BeiDanJi;                     // the left button went down
    EventSlot<ButtonDoubleClickedArgs> rg_BeiShuangJi;            // a left double-click
    EventSlot<ButtonRightClickedArgs> rg_BeiYouJi;                // the right button was released
    EventSlot<ButtonCheckChangingArgs> rg_XuanZhongJiangGaiBian;  // checked was flipped; exactly 1 undoes it, no click
    EventSlot<ButtonHoverArgs> rg_ShuBiaoXuanTing;                // the mouse rested for the hover delay
    EventSlot<ButtonMouseLeftArgs> rg_ShuBiaoLiKai;               // the leave check found the mouse outside
    EventSlot<ButtonKeyDownArgs> rg_AnJianBeiAnXia;               // a key went down on the focused surface

    virtual void rg_BangDingShiJian();
    void rg_ChuangJianZiZuJian() override;
    int rg_QuSheJiKuanDu() override;
    int rg_QuSheJiGaoDu() override;

    // Theme colour c: the normal (and, with a caption, the hot) background
    // becomes c at lightness 229, border and caption c. No redraw.
    void rg_ZhiZhuTiSe(int32_t colour);
    // Needs the window; before it exists only the description is stored.
    void rg_ZhiZiTi(const std::wstring& fontText, bool noRedraw = false, bool reRender = false);
    void rg_ShuaXinTuPian(bool noRedraw = false);
    void rg_ZhiBiaoTi(const std::wstring& text);
    void rg_ZhiTiShiWenBen(const std::wstring& text);
    // Renders one slot's SVG data into that slot's picture (nothing without
    // the window).
    void rg_ZhiTuPian(CByteBuffer& svgData, CPicture& picture, bool noRedraw = false);
    void rg_ZhiZiYuanTuPian(int32_t resourceId);
    void rg_ZhiZiYuanWeiTu(int32_t resourceId);
    void rg_ZhongHua();
    // A check box or radio glyph size x size at (x, y) on the drawing
    // surface; false when the size has no glyph.
    bool rg_HuiZhiXuanZeTuBiao(int32_t x, int32_t y, int32_t size, int32_t checked, bool hot);

    // Input, as the surfaces' events run it.
    void rg_ZuoJianAnXia();
    void rg_ZuoJianFangKai();
    void rg_ShuBiaoYiDongChuLi(int32_t x, int32_t y, int32_t modifiers);
    void rg_ZhiDanXuanZu(RadioGroup& group, rg_OrvaneAnNiu1& pressed);

    // The caption, the drawing surface's text.
    std::wstring Caption() const { return rg_HuiTuBan.Text(); }

    // A button is equal only to itself (copies share its windows but are
    // other buttons).
    bool rg_XiangDeng(const rg_OrvaneAnNiu1& other) const { return this == &other; }

    KESTRUM_MEMBERS(rg_WuTiaoGeTingDian, rg_XuanZeKuangFengGe, rg_HuiTuBan, rg_LiKaiShiZhong, rg_XianShiBan,
                    rg_ZhuangTai, rg_TiShiWenBen, rg_JuZhong, rg_ZiTi, rg_DuoHang, rg_DanXuanFengGe, rg_TuBiaoMoShi,
                    rg_XuanZhong, rg_ReDianXiaoGuo, rg_XuanTingLiangDu, rg_YunXuChongHui, rg_TuPianHuiZhiKuanDu,
                    rg_TuPianHuiZhiGaoDu, rg_YiXianShi, rg_YiAnXia, rg_DanXuanZu, rg_YouJiaoDian,
                    rg_ShangCiAnXiaShiJian, rg_GenZongKeHuX, rg_GenZongKeHuY, rg_GenZongPingMuX, rg_GenZongPingMuY,
                    rg_XuanTingYanShi, rg_XuanTingKaiShi, rg_XuanTingDian, rg_ShuBiaoZaiNei, rg_TianChongMoShi,
                    rg_JianJu, rg_BianJu, rg_HangJuZhong, rg_TouMingSe, rg_TiDaiSe, rg_GuDingTuPianGaoDu,
                    rg_GuDingTuPianKuanDu, rg_TuPianBeiJing, rg_HangGao, rg_PuTongTuPianShuJu, rg_ReDianTuPianShuJu,
                    rg_AnXiaTuPianShuJu, rg_JinYongTuPianShuJu, rg_PuTongTuPian, rg_ReDianTuPian, rg_AnXiaTuPian,
                    rg_JinYongTuPian, rg_PuTongWenBenSe, rg_ReDianWenBenSe, rg_AnXiaWenBenSe, rg_JinYongWenBenSe,
                    rg_PuTongBeiJingSe, rg_ReDianBeiJingSe, rg_AnXiaBeiJingSe, rg_JinYongBeiJingSe,
                    rg_PuTongBianKuangSe, rg_ReDianBianKuangSe, rg_AnXiaBianKuangSe, rg_JinYongBianKuangSe)

private:
    int OnShown(CBaseObject* sender, int tag, ShownArgs& args);
    int OnSizeChanged(CBaseObject* sender, int tag, SizeChangedArgs& args);
    int OnCreated(CBaseObject* sender, int tag, CreatedArgs& args);
    int OnLeftDoubleClick(CBaseObject* sender, int tag, LeftDoubleClickArgs& args);
    int OnRightButtonDown(CBaseObject* sender, int tag, RightButtonDownArgs& args);
    int OnRightButtonUp(CBaseObject* sender, int tag, RightButtonUpArgs& args);
    int OnLeftButtonDown(CBaseObject* sender, int tag, LeftButtonDownArgs& args);
    int OnLeftButtonUp(CBaseObject* sender, int tag, LeftButtonUpArgs& args);
    int OnMouseMoved(CBaseObject* sender, int tag, MouseMovedArgs& args);
    int OnFocusGained(CBaseObject* sender, int tag, FocusGainedArgs& args);
    int OnFocusLost(CBaseObject* sender, int tag, FocusLostArgs& args);
    int OnKeyDown(CBaseObject* sender, int tag, KeyDownArgs& args);
    int OnLeaveTick(CBaseObject* sender, int tag, TimerTickArgs& args);

    bool Disabled() const { return rg_ZhuangTai == kDisabled; }
    // Whether the last press lies less than 500 ms back, across the tick
    // count's wrap.
    bool PressedRecently() const;
    void RecordPress();
    // The picture of effective state s, deriving the hot one when needed.
    const CPicture& StatePicture(int32_t s);
    void DrawCaption(int32_t x, int32_t y, int32_t captionWidth, const CTextArray& lines, const CIntArray& widths,
                     const CIntArray& heights);
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
