// rg_OrvaneChaoLieKuang: presses on the header and the rows, the header's
// hover and column resizing, drag selection, the hover test with its
// tooltip, double-clicks, the wheel and the scroll bars.
#include <windows.h>

#include <algorithm>

#include "lists/listbox/ListBox.h"
#include "lists/listbox/ListBoxGeometry.h"
#include "platform/system/Seams.h"
#include "services/window/KeyState.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using rg_Orvane_MingLingJi::rg_JianShiFouAnXia;

namespace {
// Turns mouse input, timer ticks and scroll bar moves into the hot cell, the selection, column
// widths and the scroll offsets. Moves over the rows keep the hot cell current, and later presses
// and double-clicks act on that stored cell. A move over the header starts a polling timer that
// picks the hot column or the column to resize, and a header press then relies on that choice.
// Resizing and drag selection run on timers of their own that stop once the left button is up.
// OnBarMoved turns bar positions back into the top row and first column.
constexpr int kHoverIntervalMs = 20;
constexpr int kResizeIntervalMs = 20;
constexpr int kDragIntervalMs = 10;
constexpr DWORD kDoubleClickWindowMs = 1000;
}  // namespace

int rg_OrvaneChaoLieKuang::OnLeftDown(CBaseObject* sender, int tag, LeftButtonDownArgs& args) {
    if (IsPainter(sender)) rg_ShuBiaoAnXia(sender, tag, args.x, args.y, args.modifiers);
    return 0;
}

int rg_OrvaneChaoLieKuang::OnLeftUp(CBaseObject* sender, int, LeftButtonUpArgs&) {
    // Repaints the header once the button is up, to end the pressed look; not done while a column
    // border is the target.
    if (sender == &m_header && m_resizeColumn == -1) rg_ZhongHuaBiaoTou(0, 0);
    return 0;
}

int rg_OrvaneChaoLieKuang::OnRightDown(CBaseObject* sender, int tag, RightButtonDownArgs& args) {
    if (!IsPainter(sender)) return 0;
    return rg_YouJianAnXia(sender, tag, args.x, args.y, args.modifiers);
}

int rg_OrvaneChaoLieKuang::rg_ShuBiaoAnXia(CBaseObject* sender, int32_t buttonMarker, int32_t x, int32_t y,
                                           int32_t modifiers) {
    // A marker of -1 stands for the right button, which has no press action on the header here.
    if (sender == &m_header && buttonMarker != -1)
        PressOnHeader(x, y, modifiers);
    else if (sender == &m_surface)
        PressOnRows(buttonMarker, x, y, modifiers);
    return 0;
}

void rg_OrvaneChaoLieKuang::PressOnHeader(int32_t x, int32_t y, int32_t modifiers) {
    if (IsColumn(m_resizeColumn)) {
        m_resizeStartX = Seams().GetCursorPos().x;
        m_resizeStartWidth = ListBoxGeometry::ShownWidth(rg_LieShuZu[m_resizeColumn]);
        m_lastCursorX = m_resizeStartX;
        m_resizeTimer.SetInterval(kResizeIntervalMs);
        return;
    }
    if (rg_XianShiXuanZeKuang && rg_BiaoTouXuanZeKuang && !m_laidOutColumns.empty() && m_laidOutColumns.front() == 0 &&
        CheckBoxColumnShown() &&
        ListBoxGeometry::OnHeaderCheckBox(x, y, m_header.Height(), rg_BianJu, rg_XuanZeKuangChiCun)) {
        const bool eachOnItsOwn = modifiers == kModifierCtrl;
        if (!eachOnItsOwn) rg_BiaoTouJianChaZhuangTai = ToggledCheckState(rg_JianChaMoShi, rg_BiaoTouJianChaZhuangTai);
        for (int32_t row = 0; row < rg_QuBiaoXiangShu(); ++row)
            rg_ZhiJianChaZhuangTai(row, eachOnItsOwn ? kToggle : rg_BiaoTouJianChaZhuangTai, 1);
        rg_ZhongHuaBiaoTou(0, 0);
        return;
    }
    // The hot cell shows white while the button is down.
    rg_ZhongHuaBiaoTou(0, 0);
    if (m_hotHeaderColumn != -1) rg_BiaoTouBeiDanJi.Raise(this, HeaderClickedArgs{m_hotHeaderColumn});
}

void rg_OrvaneChaoLieKuang::PressOnRows(int32_t buttonMarker, int32_t x, int32_t y, int32_t) {
    const bool left = buttonMarker != -1;
    m_lastPressTime = Seams().GetTickCount();
    int32_t row = ListBoxGeometry::RowAt(y, Pitch(), rg_DingHang);
    m_pressRow = m_dragRow = row;
    m_pressScreenY = Seams().GetCursorPos().y;
    m_pressY = y;
    if (!IsRow(row)) row = -1;
    if (left && rg_XianShiXuanZeKuang && m_firstColumn == 0 && CheckBoxColumnShown() && row != -1 &&
        rg_QuJianChaZhuangTai(row) != kNoCheckBox &&
        ListBoxGeometry::OnRowCheckBox(x, y, Pitch(), rg_BianJu, rg_XuanZeKuangChiCun)) {
        rg_ZhiJianChaZhuangTai(row, kToggle, 0);
        rg_XuanZeKuangBeiDanJi.Raise(this, CheckBoxClickedArgs{row, rg_QuJianChaZhuangTai(row)});
        return;
    }
    m_dragArmed = 1;
    if (left && rg_ErCiDanJiBianJi && m_hotRow == m_lastClickedRow && m_hotColumn == m_lastClickedColumn) {
        const bool hasPicture = rg_TuPianLieBiao.At(rg_QuBiaoXiangTuPian(m_hotRow)) != nullptr;
        if (!hasPicture || (m_firstTextX >= 0 && x >= m_firstTextX)) rg_KaiShiBianJi(m_hotRow, m_hotColumn, kEditBySecondClick);
    }
    m_lastClickedRow = m_hotRow;
    m_lastClickedColumn = m_hotColumn;
    Press(row, rg_QuBiaoXiangShu(), rg_JianShiFouAnXia(VK_CONTROL), rg_JianShiFouAnXia(VK_SHIFT),
          rg_KongBaiDanJiQingXuanZe != 0);
    rg_ZhongHuaBiaoXiang(-1, -1, 0, 1);
    rg_XuanZeBeiGaiBian.Raise(this, SelectionChangedArgs{row, left ? kSelectedByLeftButton : kSelectedByRightButton});
}

int rg_OrvaneChaoLieKuang::rg_YouJianAnXia(CBaseObject* sender, int, int32_t x, int32_t y, int32_t modifiers) {
    if (sender == &m_surface) {
        // After scrolling, another row may lie under a pointer that has not moved, so the hot cell
        // is recomputed before the event reports it.
        if (m_hoverRefresh) {
            m_hoverRefresh = 0;
            rg_GengXinReDian(x, y, 1);
        }
        PressOnRows(-1, x, y, modifiers);
        // Tested after PressOnRows has updated the selection, so the event needs a row selected at
        // that point.
        if (rg_QuXianXingXuanZhongXiang() != -1) {
            const int result = rg_BiaoXiangBeiYouJi.Raise(this, RowRightClickedArgs{m_hotRow, m_hotColumn});
            if (result == 1) return 1;
        }
        return 0;
    }
    if (sender == &m_header && m_hotHeaderColumn != -1)
        rg_BiaoTouBeiYouJi.Raise(this, HeaderRightClickedArgs{m_hotHeaderColumn});
    return 0;
}

int rg_OrvaneChaoLieKuang::OnMouseMoved(CBaseObject* sender, int, MouseMovedArgs& args) {
    if (sender == &m_header) {
        // The offset between screen and header coordinates is taken once, when polling starts. A
        // cursor at screen x 540 over header x 40 gives 500, which HoverTick subtracts on each
        // tick.
        if (!m_hoverTimer.Running()) {
            const POINT cursor = Seams().GetCursorPos();
            m_headerOffsetX = cursor.x - args.x;
            m_headerOffsetY = cursor.y - args.y;
            m_hoverTimer.SetInterval(kHoverIntervalMs);
        }
        return 0;
    }
    if (sender != &m_surface) return 0;
    if (!m_dragArmed) {
        rg_GengXinReDian(args.x, args.y, 0);
        return 0;
    }
    // The first move after a press uses up the arming and starts the drag timer only for multiple
    // selection with the left button held. That move does not update the hot cell.
    m_dragArmed = 0;
    if (rg_DuoXuan && !m_dragTimer.Running() && rg_JianShiFouAnXia(VK_LBUTTON)) m_dragTimer.SetInterval(kDragIntervalMs);
    return 0;
}

void rg_OrvaneChaoLieKuang::SetHotHeaderColumn(int32_t column) {
    m_hotHeaderColumn = column;
    // Compared with the column last painted, so polling repaints the header only on a change.
    if (m_hotHeaderColumn != m_paintedHotColumn) {
        m_paintedHotColumn = m_hotHeaderColumn;
        rg_ZhongHuaBiaoTou(1, 0);
    }
}

void rg_OrvaneChaoLieKuang::HoverTick() {
    const POINT cursor = Seams().GetCursorPos();
    const int32_t cx = cursor.x - m_headerOffsetX;
    const int32_t cy = cursor.y - m_headerOffsetY;
    if (cx < 0 || cy < 0 || cx >= m_header.Width() || cy >= m_header.Height()) {
        m_hoverTimer.SetInterval(0);
        SetHotHeaderColumn(-1);
        return;
    }
    if (m_resizeTimer.Running()) return;
    // Hidden columns are walked too: one is never under the pointer, but
    // it is the column before the next one's left edge (or the last
    // column), so dragging there opens it again.
    int32_t left = 0;
    int32_t previous = -1;
    int32_t last = -1;
    for (int32_t i = std::max(0, m_firstColumn); i < ColumnCount(); ++i) {
        const int32_t right = left + ListBoxGeometry::ShownWidth(rg_LieShuZu[i]);
        if (cx < right) {
            if (cx > right - rg_BianJu || (cx < left + rg_BianJu && left != 0)) {
                m_header.SetPointer(IDC_SIZEWE);
                m_resizeColumn = cx <= right - rg_BianJu ? previous : i;
                SetHotHeaderColumn(m_resizeColumn != -1 ? -1 : i);
            } else {
                m_header.SetPointer(nullptr);
                m_resizeColumn = -1;
                SetHotHeaderColumn(i);
            }
            return;
        }
        previous = last = i;
        left = right;
    }
    if (last != -1 && cx - left < rg_BianJu) {
        m_header.SetPointer(IDC_SIZEWE);
        m_resizeColumn = last;
    } else {
        m_header.SetPointer(nullptr);
        m_resizeColumn = -1;
    }
    SetHotHeaderColumn(-1);
}

void rg_OrvaneChaoLieKuang::ResizeTick() {
    if (!rg_JianShiFouAnXia(VK_LBUTTON)) {
        m_resizeTimer.SetInterval(0);
        return;
    }
    const POINT cursor = Seams().GetCursorPos();
    // Without horizontal movement there is no new width to store and no repaint.
    if (cursor.x == m_lastCursorX || !IsColumn(m_resizeColumn)) return;
    m_lastCursorX = cursor.x;
    const int32_t cap = m_canvas.Width() - m_verticalBar.Width();
    const int32_t width = ListBoxGeometry::DraggedWidth(m_resizeStartWidth, cursor.x, m_resizeStartX, cap);
    {
        // The inner block ends the lock before the header is repainted.
        ChangeLock lock(*this);
        rg_LieShuZu[m_resizeColumn].rg_KuanDu = width;
    }
    if (rg_ZiDongZhongHua) rg_ZhongHuaBiaoTou(0, 0);
}

void rg_OrvaneChaoLieKuang::DragTick() {
    if (!rg_JianShiFouAnXia(VK_LBUTTON)) {
        m_dragTimer.SetInterval(0);
        return;
    }
    const POINT cursor = Seams().GetCursorPos();
    if (cursor.x == m_lastCursorX && cursor.y == m_lastCursorY) return;
    m_lastCursorX = cursor.x;
    m_lastCursorY = cursor.y;
    // Screen movement since the press is added to the canvas y. Pressed at canvas 40 and screen
    // 340, a cursor at 290 gives -10, above the canvas.
    const int32_t y = m_pressY + cursor.y - m_pressScreenY;
    m_dragPointerY = y;
    const int32_t hs = m_horizontalShown ? 1 : 0;
    // A move that ends beyond an edge scrolls by one row. With 100 rows, 12 visible lines and no
    // horizontal bar, the top row stops at 89, in step with VerticalMaximum.
    if (y > m_canvas.Height() && rg_DingHang + m_visibleRows - 1 - hs < rg_QuBiaoXiangShu()) ++rg_DingHang;
    if (y < 0 && rg_DingHang >= 1) --rg_DingHang;
    const int32_t row = ListBoxGeometry::RowAt(y, Pitch(), rg_DingHang);
    if (row == m_dragRow) return;
    m_dragRow = row;
    m_currentDragRow = row;
    // The range runs from the pressed row, so dragging back shrinks it. Either end may lie outside
    // the list, and the row count goes along.
    SelectRange(m_pressRow, m_dragRow, rg_QuBiaoXiangShu());
    if (m_verticalShown && m_verticalBar.rg_WeiZhi != rg_DingHang + 1)
        m_verticalBar.rg_ZhiWeiZhi(rg_DingHang + 1);
    else
        rg_ZhongHuaBiaoXiang(-1, -1, 0, 1);
}

int rg_OrvaneChaoLieKuang::OnTimerTick(CBaseObject* sender, int, TimerTickArgs&) { return rg_ShiZhongChuLi(sender); }

int rg_OrvaneChaoLieKuang::rg_ShiZhongChuLi(CBaseObject* sender) {
    if (sender == &m_hoverTimer)
        HoverTick();
    else if (sender == &m_resizeTimer)
        ResizeTick();
    else if (sender == &m_dragTimer)
        DragTick();
    return 0;
}

void rg_OrvaneChaoLieKuang::rg_GengXinReDian(int32_t x, int32_t y, int32_t force) {
    // An unchanged position is skipped unless forced; callers force it after scrolling, when the
    // rows moved instead of the pointer.
    if (!force && x == m_hoverX && y == m_hoverY) return;
    m_hoverX = x;
    m_hoverY = y;
    const int32_t p = Pitch();
    const int32_t line = p > 0 ? y / p : 0;
    int32_t row = line + rg_DingHang;
    int32_t column = -1;
    if (IsRow(row)) {
        int32_t position = -1;
        for (size_t k = 0; k < m_laidOutEdges.size(); ++k) {
            // Edges are right edges and exclusive: with 100 and 180, x = 99 is in the first column
            // and x = 100 in the second.
            if (m_laidOutEdges[k] > x) {
                position = static_cast<int32_t>(k);
                break;
            }
        }
        if (position != -1) {
            column = m_laidOutColumns[position];
            if (row != m_hotRow || column != m_hotColumn) {
                // Raised before m_hotRow and m_hotColumn change, so they still name the previous
                // cell during the event. Leaving the cells raises nothing.
                rg_ReDianXiangGaiBian.Raise(this, HotCellChangedArgs{row, column});
                m_surface.SetTooltip(FullTextAt(line, position));
            }
        } else {
            m_surface.SetTooltip(L"");
        }
    } else {
        m_surface.SetTooltip(L"");
        row = -1;
    }
    m_hotRow = row;
    m_hotColumn = column;
}

int rg_OrvaneChaoLieKuang::OnDoubleClick(CBaseObject* sender, int, LeftDoubleClickArgs& args) {
    if (!IsPainter(sender)) return 0;
    if (m_hoverRefresh) {
        m_hoverRefresh = 0;
        rg_GengXinReDian(args.x, args.y, 1);
    }
    // Unsigned subtraction stays correct when the tick count wraps: a press at 0xFFFFFF00 and a
    // double-click at 0x00000100 are 512 ms apart.
    const DWORD since = Seams().GetTickCount() - static_cast<DWORD>(m_lastPressTime);
    if (m_hotRow != -1 && m_hotColumn != -1 && since < kDoubleClickWindowMs)
        rg_BiaoXiangBeiShuangJi.Raise(this, RowDoubleClickedArgs{m_hotRow, m_hotColumn});
    return 0;
}

int rg_OrvaneChaoLieKuang::OnWheel(CBaseObject* sender, int, WheelTurnedArgs& args) {
    if (IsPainter(sender)) m_verticalBar.MovePosition(-static_cast<int64_t>(args.notches));
    return 0;
}

int rg_OrvaneChaoLieKuang::OnBarMoved(CBaseObject* sender, int, ScrollPositionChangedArgs& args) {
    if (sender == &m_verticalBar) {
        // Bar position 1 stands for row 0 at the top.
        rg_DingHang = args.position - 1;
        rg_ZhongHuaBiaoXiang(-1, -1);
        // The pointer may now be over another row; the next right press or double-click refreshes
        // the hot cell first.
        m_hoverRefresh = 1;
    } else if (sender == &m_horizontalBar) {
        m_firstColumn = ListBoxGeometry::FirstColumnAt(rg_LieShuZu, args.position);
        rg_ZhongHuaBiaoTou(0, 0);
    }
    return 0;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
