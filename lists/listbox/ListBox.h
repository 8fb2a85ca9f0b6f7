// The owner-drawn multi-column list box: a header of columns over rows of
// cells, check boxes in the rows and in the header, pictures, single or
// multiple selection, sorting by a column and in-place editing. The rows,
// columns and selection are the window-free ListBoxRows and
// ListBoxSelection it derives from; this class draws them and turns the
// user's input into changes and events.
//
// The class is spread over four sources: ListBox.cpp (children, life
// cycle, copy, selection with scrolling), ListBoxPaint.cpp (redraw
// requests, header and row painting, font, scroll bars), ListBoxMouse.cpp
// (presses, hover, timers, wheel and bars) and ListBoxEdit.cpp (keys and
// the in-place editor).
#pragma once

#include <cstdint>
#include <string>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "base/Event.h"
#include "components/RedrawRequestQueue.h"
#include "components/scroll/ScrollBar.h"
#include "lists/listbox/ListBoxEvents.h"
#include "lists/listbox/ListBoxRows.h"
#include "lists/listbox/ListBoxSelection.h"
#include "platform/controls/CtlEdit.h"
#include "platform/controls/CtlTimer.h"
#include "platform/controls/PainterControl.h"
#include "platform/win/WinComponent.h"
#include "text/FontDescription.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class rg_OrvaneChaoLieKuang : public Generated<rg_OrvaneChaoLieKuang, rg_ZuJianBuJuQi>,
                              public ListBoxRows,
                              public ListBoxSelection {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneChaoLieKuang";

    // Child ids.
    enum : int {
        kEditorId = 101,
        kVerticalBarId,
        kHorizontalBarId,
        kHorizontalStripId,
        kVerticalStripId,
        kHeaderId,
        kHoverTimerId,
        kResizeTimerId,
        kDragTimerId,
        kSurfaceId,
        kCanvasId,
    };

    rg_OrvaneChaoLieKuang();
    rg_OrvaneChaoLieKuang(const rg_OrvaneChaoLieKuang& other);
    rg_OrvaneChaoLieKuang& operator=(const rg_OrvaneChaoLieKuang& other);
    ~rg_OrvaneChaoLieKuang() override;

    // Copies every member; children share their native windows, the lock
    // its mutex; events are not copied.
    void rg_FuZhi(const rg_OrvaneChaoLieKuang& other);
    // Plain members, texts and the separator compared; the arrays by
    // identity, so it holds only for a box compared with itself.
    bool rg_XiangDeng(const rg_OrvaneChaoLieKuang& other) const;

    virtual void rg_BangDingShiJian();
    void rg_ChuangJianZiZuJian() override;

    // Colours (0x00BBGGRR).
    int32_t rg_XuanZhongHangYanSe = 0xECECEC;   // selected rows
    int32_t rg_XuanZhongWenBenYanSe = -1;       // text in selected rows; -1 = the cell's own
    int32_t rg_WenBenYanSe = 0x000000;          // cells whose colour is -1
    int32_t rg_HangYanSe = 0xFFFFFF;            // canvas and unselected rows
    int32_t rg_BianKuangYanSe = 0xB99D7F;       // frame, header cell outlines
    int32_t rg_WangGeYanSe = 0xC7C7C7;          // lines between rows, after columns
    int32_t rg_BiaoTouTianChongYanSe = 0xF0F0F0;  // header right of the last column
    int32_t rg_BiaoTouYanSe = 0xDBEAEB;         // header cells
    int32_t rg_ReDianBiaoTouYanSe = 0xEEF5FF;   // the header cell under the mouse
    int32_t rg_BiaoTouWenBenYanSe = 0x000000;   // header titles
    int32_t rg_XuanZeKuangChiCun;               // check box side, trunc(15 × scale)
    // Column whose cells reading 1..100 get a progress bar; -1 = none.
    int32_t rg_JinDuLie = -1;
    int32_t rg_JinDuYanSe = 0x9BFFD5;
    uint8_t rg_BiaoTouJianChaZhuangTai = 0;  // what the header check box shows
    // Non-zero: a left press on the cell clicked last starts editing.
    int32_t rg_ErCiDanJiBianJi = 0;
    // Non-zero: a press below the last row clears the selection.
    int32_t rg_KongBaiDanJiQingXuanZe = 0;
    // At 96 dpi; 0 or less: from the font.
    int32_t rg_HangGaoSheZhi = -1;
    int32_t rg_BiaoTouGaoSheZhi = -1;
    std::wstring rg_ZiTiMingCheng = L"微软雅黑";  // row font
    int32_t rg_ZiTiDaXiao = 11;
    std::wstring rg_BiaoTouZiTiMingCheng = L"微软雅黑";
    int32_t rg_BiaoTouZiTiDaXiao = 12;
    int32_t rg_BianJu;       // margin, trunc(5 × scale)
    int32_t rg_JianJu = 10;  // added to row and header heights; not scaled
    int32_t rg_BiaoTouXuanZeKuang = 0;  // the header's select-all box
    int32_t rg_XianShiXuanZeKuang = 0;  // row check boxes
    // Non-zero: Space toggles the check boxes of the selected rows.
    int32_t rg_KongGeQieHuan = 0;

    // Events, in slot order.
    EventSlot<RowRightClickedArgs> rg_BiaoXiangBeiYouJi;
    EventSlot<EditFinishedArgs> rg_BianJiJieShu;
    EventSlot<EditStartingArgs> rg_JiangKaiShiBianJi;
    EventSlot<SelectionChangedArgs> rg_XuanZeBeiGaiBian;
    EventSlot<HotCellChangedArgs> rg_ReDianXiangGaiBian;
    EventSlot<HeaderClickedArgs> rg_BiaoTouBeiDanJi;
    EventSlot<CheckBoxClickedArgs> rg_XuanZeKuangBeiDanJi;
    EventSlot<ListKeyPressedArgs> rg_AnJianBeiAnXia;
    EventSlot<HeaderRightClickedArgs> rg_BiaoTouBeiYouJi;
    EventSlot<RowDoubleClickedArgs> rg_BiaoXiangBeiShuangJi;

    // Selection with scrolling and events.
    int32_t rg_QuXianXingXuanZhongXiang();
    void rg_ZhiXianXingXuanZhongXiang(int32_t row);
    void rg_BaoZhengKeJian(int32_t row, int32_t column);
    int32_t rg_ChuFaXuanZeGaiBian(int32_t row, int32_t how);

    // Painting.
    void rg_ZhongHuaBiaoXiang(int32_t row, int32_t column, int32_t updateBars = 0, int32_t changedOnly = 0,
                              int32_t onlyThisRow = 0, int32_t drawNow = 0);
    void rg_ZhongHuaBiaoTou(int32_t headerOnly, int32_t drawNow = 0);
    int rg_ChuLiZhongHuaQingQiu(CBaseObject* sender, int tag, QueueItemArgs& args);
    void rg_YingYongZiTi();
    void rg_GengXinGunDongTiao();
    int32_t rg_HuiZhiXuanZeKuang(CPainter& painter, int32_t x, int32_t y, int32_t size, uint8_t state);

    // Input.
    int rg_ShuBiaoAnXia(CBaseObject* sender, int32_t buttonMarker, int32_t x, int32_t y, int32_t modifiers);
    int rg_YouJianAnXia(CBaseObject* sender, int tag, int32_t x, int32_t y, int32_t modifiers);
    int rg_AnJianChuLi(CBaseObject* sender, int tag, int32_t key, int32_t modifiers);
    void rg_GengXinReDian(int32_t x, int32_t y, int32_t force);
    int rg_ShiZhongChuLi(CBaseObject* sender);
    int32_t rg_KaiShiBianJi(int32_t row, int32_t column, int32_t how);
    int rg_JieShuBianJi(CBaseObject* sender);

    // What painting worked out, for the owner and the tests.
    int32_t RowHeight() const { return m_rowHeight; }
    int32_t TextHeight() const { return m_textHeight; }
    int32_t Pitch() const { return m_rowHeight + rg_JianJu; }
    int32_t VisibleRows() const { return m_visibleRows; }
    int32_t HeaderHeight() const;
    int32_t FirstShownColumn() const { return m_firstColumn; }
    bool VerticalBarShown() const { return m_verticalShown != 0; }
    bool HorizontalBarShown() const { return m_horizontalShown != 0; }
    bool IsShown() const { return m_shown != 0; }
    const CIntArray& LaidOutColumns() const { return m_laidOutColumns; }
    const CIntArray& LaidOutRightEdges() const { return m_laidOutEdges; }
    // The whole text behind a shortened cell on a line; empty when it fit.
    std::wstring FullTextAt(int32_t line, int32_t position) const;
    int32_t HotRow() const { return m_hotRow; }
    // The column whose right edge is under the pointer on the header; -1 = none.
    int32_t ResizeColumn() const { return m_resizeColumn; }
    int32_t HotColumn() const { return m_hotColumn; }
    bool Editing() const { return m_editing; }

    // The children.
    CEditBox& Editor() { return m_editor; }
    rg_OrvaneGunDongTiao1& VerticalBar() { return m_verticalBar; }
    rg_OrvaneGunDongTiao1& HorizontalBar() { return m_horizontalBar; }
    CPainter& HeaderPainter() { return m_header; }
    CPainter& Surface() { return m_surface; }
    CPainter& Canvas() { return m_canvas; }

protected:
    void RequestRowPainting(int32_t row, int32_t column, int32_t updateBars, int32_t changedOnly,
                            int32_t onlyThisRow) override;
    void ColumnsChanged() override;
    void PicturesChanged() override;

private:
    void rg_ChuShiHua();

    // Event handlers bound by rg_BangDingShiJian.
    int OnSizeChanged(CBaseObject* sender, int tag, SizeChangedArgs& args);
    int OnShown(CBaseObject* sender, int tag, ShownArgs& args);
    int OnHidden(CBaseObject* sender, int tag, HiddenArgs& args);
    int OnEditorFocusLost(CBaseObject* sender, int tag, FocusLostArgs& args);
    int OnEditorKeyDown(CBaseObject* sender, int tag, KeyDownArgs& args);
    int OnBarMoved(CBaseObject* sender, int tag, ScrollPositionChangedArgs& args);
    int OnLeftDown(CBaseObject* sender, int tag, LeftButtonDownArgs& args);
    int OnLeftUp(CBaseObject* sender, int tag, LeftButtonUpArgs& args);
    int OnDoubleClick(CBaseObject* sender, int tag, LeftDoubleClickArgs& args);
    int OnRightDown(CBaseObject* sender, int tag, RightButtonDownArgs& args);
    int OnMouseMoved(CBaseObject* sender, int tag, MouseMovedArgs& args);
    int OnWheel(CBaseObject* sender, int tag, WheelTurnedArgs& args);
    int OnKeyDown(CBaseObject* sender, int tag, KeyDownArgs& args);
    int OnTimerTick(CBaseObject* sender, int tag, TimerTickArgs& args);

    bool IsPainter(const CBaseObject* sender) const;
    // A hidden column 0 draws no check boxes, so none can be pressed.
    bool CheckBoxColumnShown() const { return IsColumn(0) && !rg_LieShuZu[0].Hidden(); }
    // Dispatches pending messages, updates the bars and sets the vertical
    // bar to the top row (its event repaints), or else repaints from `row`.
    void SyncVerticalBar(int32_t row);
    void ScrollIntoView(int32_t row);

    // Painting.
    void PaintHeader(int32_t headerOnly);
    void PaintRows(int32_t row, int32_t column, int32_t updateBars, int32_t changedOnly, int32_t onlyThisRow);
    void PaintCell(int32_t line, int32_t row, int32_t position, int32_t left, int32_t right, bool clipped,
                   bool selected, bool fullPainting);

    // Input.
    void PressOnHeader(int32_t x, int32_t y, int32_t modifiers);
    void PressOnRows(int32_t buttonMarker, int32_t x, int32_t y, int32_t modifiers);
    void HoverTick();
    void ResizeTick();
    void DragTick();
    void StepSelection(int32_t key);
    void SetHotHeaderColumn(int32_t column);

    // Members in declaration order (the rows and the selection come with
    // the bases).
    int32_t m_headerOffsetX = 0;  // screen cursor minus the pointer on the header
    int32_t m_headerOffsetY = 0;
    int32_t m_rowHeight = 0;
    int32_t m_textHeight = 0;
    int32_t m_firstColumn = 0;
    int32_t m_hotHeaderColumn = -1;
    int32_t m_resizeColumn = -1;
    int32_t m_resizeStartX = 0;
    int32_t m_resizeStartWidth = 0;
    int32_t m_visibleRows = 0;
    int32_t m_verticalShown = 0;
    int32_t m_horizontalShown = 0;
    int32_t m_paintedHotColumn = -1;
    rg_Orvane_MingLingJi::rg_OrvaneZiTiLei1 m_font;  // the row font, bold as last drawn
    int32_t m_shown = 0;
    RedrawRequestQueue m_rowQueue;
    int32_t m_dotsWidth = 0;
    int32_t m_firstTextX = -1;  // where column 0's text began in a row with a picture
    CIntArray m_laidOutEdges;
    CIntArray m_laidOutColumns;
    int32_t m_lastDrawnTop = -1;
    CIntArray m_lastDrawnFlags;
    CIntArray m_lineFlags;
    RedrawRequestQueue m_headerQueue;
    CIntHashMap<std::wstring> m_fullTexts;
    CEditBox m_editor;
    rg_OrvaneGunDongTiao1 m_verticalBar;
    rg_OrvaneGunDongTiao1 m_horizontalBar;
    CPainter m_horizontalStrip;
    CPainter m_verticalStrip;
    CPainter m_header;
    CTimerControl m_hoverTimer;
    CTimerControl m_resizeTimer;
    CTimerControl m_dragTimer;
    CPainter m_surface;
    CPainter m_canvas;
    // Input state.
    int32_t m_dragArmed = 0;
    int32_t m_hoverX = 0;
    int32_t m_hoverY = 0;
    int32_t m_hotRow = 0;
    int32_t m_hotColumn = 0;
    int32_t m_dragPointerY = 0;
    int32_t m_pressY = 0;
    int32_t m_dragRow = 0;
    int32_t m_pressRow = 0;
    int32_t m_currentDragRow = 0;
    int32_t m_pressScreenY = 0;
    int32_t m_lastCursorY = 0;
    int32_t m_lastCursorX = 0;
    int32_t m_lastClickedRow = 0;
    int32_t m_lastClickedColumn = 0;
    int32_t m_editRow = 0;
    int32_t m_editColumn = 0;
    int32_t m_hoverRefresh = 0;
    int64_t m_lastPressTime = 0;
    // Of the window, not a setting: the editor is open. Closing it once
    // only: hiding the focused editor reports its focus lost again.
    bool m_editing = false;
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
