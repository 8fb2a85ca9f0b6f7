// The owner-drawn multi-column list box: a header of columns over rows of
// cells, check boxes in the rows and in the header, pictures, single or
// multiple selection, sorting by a column and in-place editing. The rows,
// columns and selection are the window-free ListBoxRows and
// ListBoxSelection it derives from; this class draws them and turns the
// user's input into changes and events.
//
// The class is spread over four sources: ListBox.cpp (children, life
// cycle, selection with scrolling), ListBoxPaint.cpp (redraw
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
#include "lists/BoxChildren.h"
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

    // Child ids, in creation order.
    enum : int {
        kEditorId = 101,    // in-place editor
        kVerticalBarId,     // 102, vertical scroll bar
        kHorizontalBarId,   // 103, horizontal scroll bar
        kHorizontalStripId, // 104, white behind the horizontal bar
        kVerticalStripId,   // 105, white behind the vertical bar
        kHeaderId,          // 106, the header painter
        kHoverTimerId,      // 107, header hover, 20 ms
        kResizeTimerId,     // 108, column resize drag, 20 ms
        kDragTimerId,       // 109, drag selection, 10 ms
        kSurfaceId,         // 110, shows the canvas and takes the input
        kCanvasId,          // 111, hidden: the rows are drawn here
    };

    rg_OrvaneChaoLieKuang();
    rg_OrvaneChaoLieKuang(const rg_OrvaneChaoLieKuang& other);
    rg_OrvaneChaoLieKuang& operator=(const rg_OrvaneChaoLieKuang& other);
    ~rg_OrvaneChaoLieKuang() override;

    // Equal only to itself: the rows and the other arrays compare by
    // identity, which no other box passes. Copies (the generated rg_FuZhi)
    // take the member list below.
    bool rg_XiangDeng(const rg_OrvaneChaoLieKuang& other) const { return &other == this; }

    virtual void rg_BangDingShiJian();
    void rg_ChuangJianZiZuJian() override;

    // Colours (0x00BBGGRR).
    int32_t rg_XuanZhongHangYanSe = 0xECECEC;     // fill of selected rows
    int32_t rg_XuanZhongWenBenYanSe = -1;         // text in selected rows; -1 = the cell's own
    int32_t rg_WenBenYanSe = 0x000000;            // text of cells whose colour is -1
    int32_t rg_HangYanSe = 0xFFFFFF;              // canvas and unselected rows
    int32_t rg_BianKuangYanSe = 0xB99D7F;         // frame, header cell outlines
    int32_t rg_WangGeYanSe = 0xC7C7C7;            // lines between rows, after columns
    int32_t rg_BiaoTouTianChongYanSe = 0xF0F0F0;  // header right of the last column
    int32_t rg_BiaoTouYanSe = 0xDBEAEB;           // header cells
    int32_t rg_ReDianBiaoTouYanSe = 0xEEF5FF;     // the header cell under the mouse
    int32_t rg_BiaoTouWenBenYanSe = 0x000000;     // header titles
    int32_t rg_XuanZeKuangChiCun;                 // check box side, trunc(15 × scale)
    int32_t rg_JinDuLie = -1;                     // column whose cells reading 1..100 get a progress bar; -1 = none
    int32_t rg_JinDuYanSe = 0x9BFFD5;             // the progress bar's fill
    uint8_t rg_BiaoTouJianChaZhuangTai = 0;       // what the header check box shows
    int32_t rg_ErCiDanJiBianJi = 0;               // non-zero: a press on the cell clicked last edits it
    int32_t rg_KongBaiDanJiQingXuanZe = 0;        // non-zero: a press below the last row clears the selection
    int32_t rg_HangGaoSheZhi = -1;                // row height at 96 dpi; 0 or less: from the font
    int32_t rg_BiaoTouGaoSheZhi = -1;             // header height at 96 dpi; 0 or less: from the font
    std::wstring rg_ZiTiMingCheng = L"微软雅黑";  // row font face
    int32_t rg_ZiTiDaXiao = 11;                   // row font size, points
    std::wstring rg_BiaoTouZiTiMingCheng = L"微软雅黑";  // header font face
    int32_t rg_BiaoTouZiTiDaXiao = 12;            // header font size, points
    int32_t rg_BianJu;                            // margin, trunc(5 × scale)
    int32_t rg_JianJu = 10;                       // added to row and header heights; not scaled
    int32_t rg_BiaoTouXuanZeKuang = 0;            // non-zero: the header's select-all box
    int32_t rg_XianShiXuanZeKuang = 0;            // non-zero: row check boxes
    int32_t rg_KongGeQieHuan = 0;                 // non-zero: Space toggles the selected rows' check boxes

    // Events, in slot order; never copied.
    EventSlot<RowRightClickedArgs> rg_BiaoXiangBeiYouJi;        // right press on a row
    EventSlot<EditFinishedArgs> rg_BianJiJieShu;                // the in-place editor closed
    EventSlot<EditStartingArgs> rg_JiangKaiShiBianJi;           // an edit is about to start
    EventSlot<SelectionChangedArgs> rg_XuanZeBeiGaiBian;        // the selection changed
    EventSlot<HotCellChangedArgs> rg_ReDianXiangGaiBian;        // another cell under the pointer
    EventSlot<HeaderClickedArgs> rg_BiaoTouBeiDanJi;            // a header cell clicked
    EventSlot<CheckBoxClickedArgs> rg_XuanZeKuangBeiDanJi;      // a row's check box clicked
    EventSlot<ListKeyPressedArgs> rg_AnJianBeiAnXia;            // a key, before the box handles it
    EventSlot<HeaderRightClickedArgs> rg_BiaoTouBeiYouJi;       // right press on the header
    EventSlot<RowDoubleClickedArgs> rg_BiaoXiangBeiShuangJi;    // a row double-clicked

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
    BarsAndStrips Bars() { return {m_verticalBar, m_horizontalBar, m_verticalStrip, m_horizontalStrip}; }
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
    int32_t m_headerOffsetX = 0;        // screen cursor x minus the pointer's x on the header
    int32_t m_headerOffsetY = 0;        // the same for y
    int32_t m_rowHeight = 0;            // from the font, the setting, the check box and the pictures
    int32_t m_textHeight = 0;           // of "A" in the row font
    int32_t m_firstColumn = 0;          // the first column laid out from the left edge
    int32_t m_hotHeaderColumn = -1;     // the header cell under the pointer
    int32_t m_resizeColumn = -1;        // the column whose right edge is under the pointer
    int32_t m_resizeStartX = 0;         // screen cursor x when the resize drag began
    int32_t m_resizeStartWidth = 0;     // scaled width of that column then
    int32_t m_visibleRows = 0;          // lines that fit the canvas, the last one partly
    int32_t m_verticalShown = 0;        // non-zero while the vertical bar shows
    int32_t m_horizontalShown = 0;      // non-zero while the horizontal bar shows
    int32_t m_paintedHotColumn = -1;    // the hot header cell as last painted
    rg_Orvane_MingLingJi::rg_OrvaneZiTiLei1 m_font;  // the row font, bold as last drawn
    int32_t m_shown = 0;                // 1 between the shown and the hidden event
    RedrawRequestQueue m_rowQueue;      // waiting row redraw requests
    int32_t m_dotsWidth = 0;            // width of ".." in the row font
    int32_t m_firstTextX = -1;          // where column 0's text began in a row with a picture
    CIntArray m_laidOutEdges;           // right edge of each laid-out column
    CIntArray m_laidOutColumns;         // column index of each laid-out position
    int32_t m_lastDrawnTop = -1;        // top row of the last row painting
    CIntArray m_lastDrawnFlags;         // selection flag per line as last drawn
    CIntArray m_lineFlags;              // selection flag per line of this painting
    RedrawRequestQueue m_headerQueue;   // waiting header redraw requests
    CIntHashMap<std::wstring> m_fullTexts;  // whole text of each shortened cell, by (line, position)
    CEditBox m_editor;                  // child 101, the in-place editor
    rg_OrvaneGunDongTiao1 m_verticalBar;    // child 102, one position per row
    rg_OrvaneGunDongTiao1 m_horizontalBar;  // child 103, five positions per column
    CPainter m_horizontalStrip;         // child 104, white behind the horizontal bar
    CPainter m_verticalStrip;           // child 105, white behind the vertical bar
    CPainter m_header;                  // child 106
    CTimerControl m_hoverTimer;         // child 107, header hover
    CTimerControl m_resizeTimer;        // child 108, column resize drag
    CTimerControl m_dragTimer;          // child 109, drag selection
    CPainter m_surface;                 // child 110, shows the canvas, takes the input
    CPainter m_canvas;                  // child 111, hidden: the rows are drawn here
    // Input state.
    int32_t m_dragArmed = 0;            // a press on a row may start a drag selection
    int32_t m_hoverX = 0;               // pointer x at the last hover test
    int32_t m_hoverY = 0;               // pointer y at the last hover test
    int32_t m_hotRow = 0;               // row under the pointer; -1 = none
    int32_t m_hotColumn = 0;            // column under the pointer; -1 = none
    int32_t m_dragPointerY = 0;         // pointer y on the canvas during the drag
    int32_t m_pressY = 0;               // canvas y of the press
    int32_t m_dragRow = 0;              // row the drag reached
    int32_t m_pressRow = 0;             // row the press hit
    int32_t m_currentDragRow = 0;       // row the drag selection runs to
    int32_t m_pressScreenY = 0;         // screen cursor y of the press
    int32_t m_lastCursorY = 0;          // screen cursor y at the last timer tick
    int32_t m_lastCursorX = 0;          // screen cursor x at the last timer tick
    int32_t m_lastClickedRow = 0;       // cell clicked last, row; -1 after an edit
    int32_t m_lastClickedColumn = 0;    // cell clicked last, column
    int32_t m_editRow = 0;              // cell the open editor writes back to, row
    int32_t m_editColumn = 0;           // the same, column
    int32_t m_hoverRefresh = 0;         // the next mouse event redoes the hover test
    int64_t m_lastPressTime = 0;        // tick count of the last left press, ms
    // Of the window, not a setting, so left out of the member list: the
    // editor is open. Closing it once only: hiding the focused editor
    // reports its focus lost again.
    bool m_editing = false;

public:
    // What copies take: the rows and the selection as their own copies, then
    // every member above but m_editing and the events. Arrays, texts and
    // the font copy by value, the queues and children by their own copy
    // (children share their native windows), the lock by reference.
    KESTRUM_MEMBERS(RowsPart(), SelectionPart(), rg_XuanZhongHangYanSe, rg_XuanZhongWenBenYanSe, rg_WenBenYanSe,
                    rg_HangYanSe, rg_BianKuangYanSe, rg_WangGeYanSe, rg_BiaoTouTianChongYanSe, rg_BiaoTouYanSe,
                    rg_ReDianBiaoTouYanSe, rg_BiaoTouWenBenYanSe, rg_XuanZeKuangChiCun, rg_JinDuLie, rg_JinDuYanSe,
                    rg_BiaoTouJianChaZhuangTai, rg_ErCiDanJiBianJi, rg_KongBaiDanJiQingXuanZe, rg_HangGaoSheZhi,
                    rg_BiaoTouGaoSheZhi, rg_ZiTiMingCheng, rg_ZiTiDaXiao, rg_BiaoTouZiTiMingCheng,
                    rg_BiaoTouZiTiDaXiao, rg_BianJu, rg_JianJu, rg_BiaoTouXuanZeKuang, rg_XianShiXuanZeKuang,
                    rg_KongGeQieHuan, m_headerOffsetX, m_headerOffsetY, m_rowHeight, m_textHeight, m_firstColumn,
                    m_hotHeaderColumn, m_resizeColumn, m_resizeStartX, m_resizeStartWidth, m_visibleRows,
                    m_verticalShown, m_horizontalShown, m_paintedHotColumn, m_font, m_shown, m_rowQueue,
                    m_dotsWidth, m_firstTextX, m_laidOutEdges, m_laidOutColumns, m_lastDrawnTop, m_lastDrawnFlags,
                    m_lineFlags, m_headerQueue, m_fullTexts, m_editor, m_verticalBar, m_horizontalBar,
                    m_horizontalStrip, m_verticalStrip, m_header, m_hoverTimer, m_resizeTimer, m_dragTimer,
                    m_surface, m_canvas, m_dragArmed, m_hoverX, m_hoverY, m_hotRow, m_hotColumn, m_dragPointerY,
                    m_pressY, m_dragRow, m_pressRow, m_currentDragRow, m_pressScreenY, m_lastCursorY,
                    m_lastCursorX, m_lastClickedRow, m_lastClickedColumn, m_editRow, m_editColumn, m_hoverRefresh,
                    m_lastPressTime)

private:
    // The bases as parts of the member list; each copies as a whole.
    ListBoxRows& RowsPart() { return *this; }
    const ListBoxRows& RowsPart() const { return *this; }
    ListBoxSelection& SelectionPart() { return *this; }
    const ListBoxSelection& SelectionPart() const { return *this; }
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
