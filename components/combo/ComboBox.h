// The owner-drawn combo box: a one-row face with an optional picture and
// caption, an edit box or the selected item's text and a drop button, and a
// drop-down list drawn in the component's own window grown below or above
// the face. Every frame is drawn on a hidden painter and copied to a visible
// one that takes the mouse.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/Containers.h"
#include "components/combo/ComboEvents.h"
#include "components/combo/ComboItem.h"
#include "components/combo/ComboItems.h"
#include "components/pictures/PictureGroup.h"
#include "components/scroll/ScrollBar.h"
#include "platform/controls/CtlEdit.h"
#include "platform/controls/CtlTimer.h"
#include "platform/controls/PainterControl.h"
#include "platform/win/WinComponent.h"
#include "services/threads/WorkQueue.h"
#include "services/window/HoverTracker.h"
#include "services/window/WindowRect.h"
#include "text/FontDescription.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// The list's scroll bar, made on first use and owned by the component; a
// copy of the component makes its own.
class ComboScrollBarHolder {
public:
    ComboScrollBarHolder();
    ComboScrollBarHolder(const ComboScrollBarHolder&);
    ComboScrollBarHolder& operator=(const ComboScrollBarHolder&);
    // Destroys the bar's window, then the bar.
    ~ComboScrollBarHolder();

    rg_OrvaneGunDongTiao1* Get() const { return m_bar.get(); }
    void Reset(rg_OrvaneGunDongTiao1* bar);

private:
    std::unique_ptr<rg_OrvaneGunDongTiao1> m_bar;  // null until first use
};

class rg_OrvaneZuGeKuang1 : public Generated<rg_OrvaneZuGeKuang1, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneZuGeKuang1";
    static constexpr int kDesignWidth = 636;
    static constexpr int kDesignHeight = 223;
    static constexpr int kScrollBarId = 65535;
    static constexpr int kOutsidePollMs = 50;

    rg_OrvaneZuGeKuang1();
    rg_OrvaneZuGeKuang1(const rg_OrvaneZuGeKuang1& other);
    rg_OrvaneZuGeKuang1& operator=(const rg_OrvaneZuGeKuang1& other);
    ~rg_OrvaneZuGeKuang1() override;

    // Copies every member (child controls share their windows); the list
    // scroll bar and the event bindings stay with each object.
    void rg_FuZhi(const rg_OrvaneZuGeKuang1& other);
    // Child controls compare by identity, so a combo box equals only itself.
    bool rg_XiangDeng(const rg_OrvaneZuGeKuang1& other) const;

    virtual void rg_BangDingShiJian();
    int rg_QuSheJiKuanDu() override;
    int rg_QuSheJiGaoDu() override;
    void rg_ChuangJianZiZuJian() override;

    // Members, in this order. Colours are 0x00BBGGRR.
    int32_t rg_TuPianKuanDu = 0;                      // item pictures drawn this wide; 0: their own width
    int32_t rg_TuPianGaoDu = 0;                       // item pictures drawn this high; 0: their own height
    int32_t rg_WuZhiBiaoTingLiu = 0;                  // 0: the visible surface is a tab stop
    std::wstring rg_BiaoTi;                           // caption in the face; set through rg_ZhiBiaoTi
    int32_t rg_BiaoTiKuanDu = 0;                      // measured caption width in pixels
    int32_t rg_BiaoTiGaoDu = 0;                       // measured caption height; multi-line edit box only
    int32_t rg_YanSeMoShi = 0;                        // > 0: colour mode, the items are colours
    int32_t rg_ShangCiYanSe = 0;                      // colour mode: the colour chosen last
    CEditBox rg_BianJiKuang;                          // id 101: the face's editable text
    ComboScrollBarHolder rg_LieBiaoGunDongTiao;       // the list's bar, made on first use
    CPainter rg_HouTaiHuaBan;                         // id 102, hidden: every frame is drawn here
    CPainter rg_XianShiHuaBan;                        // id 103: shows the frame, takes the mouse
    CTimerControl rg_ShiZhong;                        // id 104: polls for a click outside the open list
    CObjectArray<rg_OrvaneXiangMu> rg_XiangMuShuZu;   // the items, in list order
    rg_OrvaneTuPianZu rg_XiangMuTuPianZu;             // item pictures; an item holds an index into it
    int32_t rg_MianBanGaoDu = 0;                      // the window's height while the list is closed
    int32_t rg_HangGao = 0;                           // line height of the font, set when created
    int32_t rg_YunXuZhongHua = 1;                     // 0: rg_ZhongHua draws nothing
    int32_t rg_YiXianShi = 0;                         // set by the first shown event; nothing is drawn before
    rg_Orvane_MingLingJi::rg_OrvaneZiTiLei1 rg_ZiTi;  // row font; its bold flag is switched per row
    int32_t rg_WangZhiMoShi = 0;                      // URL mode: 1 or 2, a right click opens the item's address
    std::wstring rg_TiShiWenBen;                      // the component's tooltip text
    std::wstring rg_ZiTiWenBen;                       // font description text; empty keeps the default font
    int32_t rg_XianShiXuHao = 0;                      // item numbers in front of the row texts
    int32_t rg_KongTuPianWeiLing = 1;                 // list text: an empty picture field is picture 0 (1) or none (0)
    int32_t rg_XiangMuTuPianGaoDu = 0;                // item picture height; 0: the line height
    int32_t rg_XiangMuTuPianKuanDu = 0;               // item picture width; 0: the line height
    int32_t rg_ZanCunXuanZhong = 0;                   // selection kept while a list text replaces the items
    std::wstring rg_FenGeFu = L"|";                   // field separator of the list text
    int32_t rg_XianXingXuanZhongXiang = -1;           // selected item, -1 for none
    int32_t rg_QiWangXuanZhongXiang = -1;             // index last asked for, in range or not
    int32_t rg_RiQiMoShi = 0;                         // date-time entry in the edit box
    int32_t rg_LieBiaoYiDaKai = 0;                    // the list is open
    int32_t rg_BianJu = 5;                            // margin in 96-dpi pixels
    uint32_t rg_BianKuangYanSe = 0xAD9EB1;            // face border
    uint32_t rg_XuanTingBianKuangYanSe = 0xFF8800;    // face border while hovered
    uint32_t rg_TianChongYanSe = 0xECECEC;            // face fill; 0xFF000000: button face
    int32_t rg_XuanTing = 0;                          // the pointer has entered the component
    int32_t rg_XiaLaAnNiuReDian = 0;                  // the pointer is over the drop button
    rg_Orvane_MingLingJi::rg_OrvaneYiRuYiChuShiJianLei rg_YiRuYiChu;  // reports the pointer leaving
    int32_t rg_HuiZhiX = 0;                                           // drawing cursor x inside a row
    int32_t rg_HuiZhiY = 0;                                           // drawing cursor y: top of the row being drawn
    int32_t rg_LieBiaoYingYongZhuangTai = 0;  // open state last applied to the window's place and size
    int32_t rg_ShouXiangWeiZhi = 0;           // first visible list item
    CTextArray rg_FuJiaWenBenBiao;            // data texts of items added by rg_ChaRuXiangMu
    int32_t rg_XuHaoBuLing = 1;               // item numbers padded with "0" to the widest
    int32_t rg_XiangShangDaKai = 0;           // the list opens upward
    int32_t rg_LieBiaoGaoDu = 0;              // list height in pixels
    rg_Orvane_MingLingJi::rg_OrvaneDuiLieLei rg_ZhongHuaDuiLie;  // redraw queue; nothing adds to it
    uint32_t rg_BiaoTiYanSe = 0xC06000;                          // caption text
    std::wstring rg_BaoCunTiShi;                       // tooltip put aside while a cut item text is the tooltip
    int32_t rg_QiYongXiangMuYanSe = 0;                 // raise rg_QuXiangMuYanSe for the face's item
    int32_t rg_FeiFenGeXiangShu = 0;                   // items that are not separator rows, counted while numbering
    int32_t rg_WuXiaLaAnNiu = 0;                       // 1: no drop button
    int32_t rg_ZiDongYiDong = 0;                       // set while the component moves or sizes its own window
    int32_t rg_ReDianXiang = -1;                       // hot list item, -1 for none
    int32_t rg_ZhiZhenXiaXiang = -1;                   // list item under the pointer at the last move
    int32_t rg_ShuBiaoZaiNei = 0;                      // the pointer is inside (since the first move in)
    rg_Orvane_MingLingJi::rg_JuXingLei rg_YuanJuXing;  // place in the own parent before the list popped up
    int32_t rg_BianJiMoShi = 2;                        // 1 editable, 2 pick-only
    int32_t rg_JinYong = 0;                            // disabled look, no mouse handling
    int32_t rg_DaKaiShiDingWei = 1;                    // on opening: 1 find the text's item, 2 scroll to the top
    int32_t rg_AnXiaZhong = 0;                         // the left button is held inside the component
    int32_t rg_DanJiZhunBei = 0;                       // the left button went down on the surface; a release clicks
    int32_t rg_KongLieBiaoYeDaKai = 0;                 // a caption click opens even an empty list
    int32_t rg_KongLieBiaoQingKong = 0;                // a caption click with no items empties the text
    int32_t rg_XianShiHuaBanYouJiaoDian = 0;           // the visible surface has the keyboard focus
    HWND rg_YuanFuChuangKou = nullptr;                 // the component's own parent window
    HWND rg_DingCengChuangKou = nullptr;               // top-level window above it; none when the parent is top-level
    int32_t rg_RiQiShuRuJiShu = 0;                     // digits typed into the current date-time field

    // Events, in this order.
    EventSlot<ComboItemPickedSimpleArgs> rg_XiangMuBeiXuanQuJianDan;   // picked, not editable; wheel step
    EventSlot<ComboTextChangedArgs> rg_NeiRongBeiGaiBian;              // edit text changed (editable)
    EventSlot<ComboListOpeningArgs> rg_LieBiaoJiangDaKai;              // before opening; non-zero: stays closed
    EventSlot<ComboListClosedArgs> rg_LieBiaoBeiGuanBi;                // back in its own parent after closing
    EventSlot<ComboKeyDownArgs> rg_AnJianBeiAnXia;                     // key down in the edit box
    EventSlot<ComboKeyUpArgs> rg_AnJianBeiFangKai;                     // key up in the edit box
    EventSlot<ComboItemColourArgs> rg_QuXiangMuYanSe;                  // the face item's text colour
    EventSlot<ComboMouseMovedArgs> rg_LieBiaoShuBiaoYiDong;            // pointer moved over the surface
    EventSlot<ComboPointerEnteredArgs> rg_ShuBiaoJinRuLieBiao;         // first move after the pointer came in
    EventSlot<ComboPointerLeftArgs> rg_ShuBiaoLiKai;                   // the pointer left
    EventSlot<ComboLeftButtonDownArgs> rg_ZuoJianBeiAnXia;             // left button down on the surface
    EventSlot<ComboCaptionClickedArgs> rg_BiaoTiBeiDanJi;              // click on the closed face; 1: no list
    EventSlot<ComboItemPickingArgs> rg_XiangMuJiangXuanQu;             // before a pick; non-zero: none
    EventSlot<ComboItemPickedArgs> rg_XiangMuBeiXuanQu;                // picked while editable
    EventSlot<ComboSelectionChangingArgs> rg_XuanZhongJiangGaiBian;    // new text coming; non-zero keeps the old
    EventSlot<ComboSelectionChangedArgs> rg_XuanZhongXiangBeiGaiBian;  // colour mode: a pick changed the colour
    EventSlot<ComboFocusGainedArgs> rg_HuoDeJiaoDian;                  // the surface got the focus
    EventSlot<ComboFocusLostArgs> rg_LieBiaoShiQuJiaoDian;             // the surface lost the focus
    EventSlot<ComboRightClickedArgs> rg_BeiYouJi;                      // right button released on the surface
    EventSlot<ComboDoubleClickedArgs> rg_BeiShuangJi;                  // left double-click on the surface
    EventSlot<ComboEditFocusLostArgs> rg_BianJiKuangShiQuJiaoDian;     // the edit box lost the focus
    EventSlot<ComboEditFocusGainedArgs> rg_BianJiKuangHuoDeJiaoDian;   // the edit box got the focus

    // Items, list text and selection.
    void rg_ZhiLieBiaoWenBen(const std::wstring& listText);
    void rg_JieXiLieBiaoWenBen(const std::wstring& listText);
    std::wstring rg_ZhuanHuanChengDuiWenBen(const std::wstring& text);
    void rg_ZhiXianXingXuanZhongXiang(int32_t index);
    void rg_XuanZhongWenBenXiang(const std::wstring& text);
    std::wstring rg_QuWenBen();
    void rg_ChaRuXiangMu(const std::wstring& text, int32_t pictureIndex, const std::wstring& dataText);
    void rg_ShanChuXiangMu(int32_t index);
    std::wstring rg_QuXiangMuWenBen(int32_t index) const;
    int32_t rg_QuXiangMuZhi(int32_t index) const;
    int32_t rg_QuFenGeXiangWeiZhi() const;
    int32_t rg_QuYanSeZhi() const;
    void rg_ZhiYanSeZhi(int32_t colour);
    int32_t rg_ChuFaXuanQuShiJian();
    int32_t rg_ChuFaXuanZhongGaiBian();

    // Drawing.
    void rg_ZhongHua(int32_t unused = 0);
    void rg_HuiZhiXiangMu(const rg_OrvaneXiangMu& item, int32_t rowHeight, int32_t underPointer, int32_t selected,
                          int32_t editShown, int32_t rightReserve, int32_t face, int32_t number);
    void rg_BuJu();
    void rg_ZhiBiaoTi(const std::wstring& caption);
    void rg_ZhiXiangMuTuPian(int32_t resourceId, int32_t pictureIndex);
    void rg_ZhiMoRenTuPianChiCun();
    int32_t rg_XiaLaAnNiuWeiZhi();

    // The drop-down list.
    void rg_QieHuanLieBiao();
    void rg_DingWeiLieBiao();
    static constexpr int32_t kCurrentTop = static_cast<int32_t>(0x80000000);
    int32_t rg_JiSuanLieBiaoGaoDu(int32_t top);
    void rg_LieBiaoShuBiaoYiDongChuLi(CBaseObject* sender, int32_t x, int32_t y, int32_t modifiers);
    void rg_YouJianChuLi(CBaseObject* sender, int32_t x);
    int32_t rg_XiangMuGaoDu();
    int32_t rg_KeJianXiangMuShu();
    rg_OrvaneGunDongTiao1* rg_QuGunDongTiao();

    // Modes.
    void rg_ZhiTiShiWenBen(const std::wstring& text);
    int32_t rg_RiQiShuRu(int32_t key);

    // The created handler.
    int rg_ChuangJianWanBi(CBaseObject* sender, int tag, CreatedArgs& args);

private:
    void BindOwnParts();
    int32_t Margin() const;
    int32_t LargestPictureWidth() const;
    int32_t LargestPictureHeight() const;
    bool Upward() const { return rg_XiangShangDaKai != 0; }
    void SetEditText(const std::wstring& text);
    // Moves or sizes the component's own window with rg_ZiDongYiDong set.
    void PlaceSelf(int x, int y, int width, int height);
    void SizeSelf(int width, int height);
    void ScrollListTo(int32_t first);
    void PickRow();
    void CloseWithoutPick();
    void OpenSelectedAddress();
    void ColourModePick();
    void DrawColourSwatch(const rg_OrvaneXiangMu& item, int32_t rowHeight, int32_t underPointer,
                          int32_t rightReserve, int32_t face);
    void DrawFrame();
    void DrawList();
    void DrawFace();
    // Every picture with a source rendered again at the item picture size.
    void RenderPictures();
    void DrawItemPicture(int32_t pictureIndex, int32_t rowHeight);
    bool ScrollBarShown() const;
    int32_t ScrollBarWidth() const;

    // Routing of the component's, the children's and the helpers' events.
    int OnRawMessage(CBaseObject* sender, int tag, RawMessageArgs& args);
    int OnSizeChanged(CBaseObject* sender, int tag, SizeChangedArgs& args);
    int OnShown(CBaseObject* sender, int tag, ShownArgs& args);
    int OnEditLeftDown(CBaseObject* sender, int tag, LeftButtonDownArgs& args);
    int OnEditLeftUp(CBaseObject* sender, int tag, LeftButtonUpArgs& args);
    int OnEditChanged(CBaseObject* sender, int tag, TextChangedArgs& args);
    int OnEditKeyDown(CBaseObject* sender, int tag, KeyDownArgs& args);
    int OnEditCharacter(CBaseObject* sender, int tag, CharacterArgs& args);
    int OnEditKeyUp(CBaseObject* sender, int tag, KeyUpArgs& args);
    int OnEditFocusLost(CBaseObject* sender, int tag, FocusLostArgs& args);
    int OnEditFocusGained(CBaseObject* sender, int tag, FocusGainedArgs& args);
    int OnEditRightDown(CBaseObject* sender, int tag, RightButtonDownArgs& args);
    int OnEditWheel(CBaseObject* sender, int tag, WheelTurnedArgs& args);
    int OnSurfaceMouseMoved(CBaseObject* sender, int tag, MouseMovedArgs& args);
    int OnSurfaceLeftDown(CBaseObject* sender, int tag, LeftButtonDownArgs& args);
    int OnSurfaceLeftUp(CBaseObject* sender, int tag, LeftButtonUpArgs& args);
    int OnSurfaceFocusGained(CBaseObject* sender, int tag, FocusGainedArgs& args);
    int OnSurfaceFocusLost(CBaseObject* sender, int tag, FocusLostArgs& args);
    int OnSurfaceRightUp(CBaseObject* sender, int tag, RightButtonUpArgs& args);
    int OnSurfaceDoubleClick(CBaseObject* sender, int tag, LeftDoubleClickArgs& args);
    int OnTimerTick(CBaseObject* sender, int tag, TimerTickArgs& args);
    int OnPointerLeft(CBaseObject* sender, int tag, HoverLeaveArgs& args);
    int OnRedrawRequest(CBaseObject* sender, int tag, QueueItemArgs& args);
    int OnScrollPosition(CBaseObject* sender, int tag, ScrollPositionChangedArgs& args);
    int OnScrollLeftDown(CBaseObject* sender, int tag, ScrollLeftButtonDownArgs& args);
    int OnScrollLeftUp(CBaseObject* sender, int tag, ScrollLeftButtonUpArgs& args);

    // A redraw asked for while one runs (from a handler raised while
    // drawing) is drawn again once the running one is done, never nested.
    bool m_drawing = false;      // a redraw is running
    bool m_redrawAgain = false;  // one more was asked for meanwhile

public:
    KESTRUM_MEMBERS(rg_TuPianKuanDu, rg_TuPianGaoDu, rg_WuZhiBiaoTingLiu, rg_BiaoTi, rg_BiaoTiKuanDu, rg_BiaoTiGaoDu,
                    rg_YanSeMoShi, rg_ShangCiYanSe, rg_BianJiKuang, rg_HouTaiHuaBan, rg_XianShiHuaBan, rg_ShiZhong,
                    rg_XiangMuShuZu, rg_XiangMuTuPianZu, rg_MianBanGaoDu, rg_HangGao, rg_YunXuZhongHua, rg_YiXianShi,
                    rg_ZiTi, rg_WangZhiMoShi, rg_TiShiWenBen, rg_ZiTiWenBen, rg_XianShiXuHao, rg_KongTuPianWeiLing,
                    rg_XiangMuTuPianGaoDu, rg_XiangMuTuPianKuanDu, rg_ZanCunXuanZhong, rg_FenGeFu,
                    rg_XianXingXuanZhongXiang, rg_QiWangXuanZhongXiang, rg_RiQiMoShi, rg_LieBiaoYiDaKai, rg_BianJu,
                    rg_BianKuangYanSe, rg_XuanTingBianKuangYanSe, rg_TianChongYanSe, rg_XuanTing,
                    rg_XiaLaAnNiuReDian, rg_YiRuYiChu, rg_HuiZhiX, rg_HuiZhiY, rg_LieBiaoYingYongZhuangTai,
                    rg_ShouXiangWeiZhi, rg_FuJiaWenBenBiao, rg_XuHaoBuLing, rg_XiangShangDaKai, rg_LieBiaoGaoDu,
                    rg_ZhongHuaDuiLie, rg_BiaoTiYanSe, rg_BaoCunTiShi, rg_QiYongXiangMuYanSe, rg_FeiFenGeXiangShu,
                    rg_WuXiaLaAnNiu, rg_ZiDongYiDong, rg_ReDianXiang, rg_ZhiZhenXiaXiang, rg_ShuBiaoZaiNei,
                    rg_YuanJuXing, rg_BianJiMoShi, rg_JinYong, rg_DaKaiShiDingWei, rg_AnXiaZhong, rg_DanJiZhunBei,
                    rg_KongLieBiaoYeDaKai, rg_KongLieBiaoQingKong, rg_XianShiHuaBanYouJiaoDian, rg_YuanFuChuangKou,
                    rg_DingCengChuangKou, rg_RiQiShuRuJiShu)
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
