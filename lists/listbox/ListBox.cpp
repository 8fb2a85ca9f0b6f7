#include "lists/listbox/ListBox.h"

#include "lists/listbox/ListBoxGeometry.h"
#include "platform/app/WinWait.h"
#include "platform/system/Seams.h"
#include "services/window/IntegerHelpers.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

rg_OrvaneChaoLieKuang::rg_OrvaneChaoLieKuang() { rg_ChuShiHua(); }

// Delegating to the default constructor gives the new box its own queue bindings before anything
// is copied. The sizes worked out there are then overwritten with the other box's.
rg_OrvaneChaoLieKuang::rg_OrvaneChaoLieKuang(const rg_OrvaneChaoLieKuang& other) : rg_OrvaneChaoLieKuang() {
    rg_FuZhi(other);
}

rg_OrvaneChaoLieKuang& rg_OrvaneChaoLieKuang::operator=(const rg_OrvaneChaoLieKuang& other) {
    rg_FuZhi(other);
    return *this;
}

rg_OrvaneChaoLieKuang::~rg_OrvaneChaoLieKuang() {
    // No handler may run on the members about to go.
    BeginDestruction();
}

void rg_OrvaneChaoLieKuang::rg_ChuShiHua() {
    rg_QuJieShouQi();
    rg_XuanZeKuangChiCun = ScaleTruncated(15);
    rg_BianJu = ScaleTruncated(5);
    m_rowQueue.ItemEvent().Bind<&rg_OrvaneChaoLieKuang::rg_ChuLiZhongHuaQingQiu>(this);
    m_headerQueue.ItemEvent().Bind<&rg_OrvaneChaoLieKuang::rg_ChuLiZhongHuaQingQiu>(this);
}

// Runs before the children are created, so events raised during their creation already find a
// handler.
void rg_OrvaneChaoLieKuang::rg_BangDingShiJian() {
    SizeChanged.Bind<&rg_OrvaneChaoLieKuang::OnSizeChanged>(this);
    Shown.Bind<&rg_OrvaneChaoLieKuang::OnShown>(this);
    Hidden.Bind<&rg_OrvaneChaoLieKuang::OnHidden>(this);
    m_editor.FocusLost.Bind<&rg_OrvaneChaoLieKuang::OnEditorFocusLost>(this);
    m_editor.KeyDown.Bind<&rg_OrvaneChaoLieKuang::OnEditorKeyDown>(this);
    m_verticalBar.rg_WeiZhiBeiGaiBian.Bind<&rg_OrvaneChaoLieKuang::OnBarMoved>(this);
    m_horizontalBar.rg_WeiZhiBeiGaiBian.Bind<&rg_OrvaneChaoLieKuang::OnBarMoved>(this);
    // One set of handlers serves all five painters, and one handler serves the three timers below;
    // the sender passed along identifies which of them raised the event.
    for (CPainter* painter : {&m_horizontalStrip, &m_verticalStrip, &m_header, &m_surface, &m_canvas}) {
        painter->LeftButtonDown.Bind<&rg_OrvaneChaoLieKuang::OnLeftDown>(this);
        painter->LeftButtonUp.Bind<&rg_OrvaneChaoLieKuang::OnLeftUp>(this);
        painter->LeftDoubleClick.Bind<&rg_OrvaneChaoLieKuang::OnDoubleClick>(this);
        painter->RightButtonDown.Bind<&rg_OrvaneChaoLieKuang::OnRightDown>(this);
        painter->MouseMoved.Bind<&rg_OrvaneChaoLieKuang::OnMouseMoved>(this);
        painter->WheelTurned.Bind<&rg_OrvaneChaoLieKuang::OnWheel>(this);
        painter->KeyDown.Bind<&rg_OrvaneChaoLieKuang::OnKeyDown>(this);
    }
    for (CTimerControl* timer : {&m_hoverTimer, &m_resizeTimer, &m_dragTimer})
        timer->Tick.Bind<&rg_OrvaneChaoLieKuang::OnTimerTick>(this);
}

void rg_OrvaneChaoLieKuang::rg_ChuangJianZiZuJian() {
    rg_ZuJianBuJuQi::rg_ChuangJianZiZuJian();
    rg_BangDingShiJian();

    CreateEditor(*this, m_editor, kEditorId, {-494, -328, 80, 24});
    m_horizontalBar.rg_BuChang = 5;
    Bars().Create(*this, kVerticalBarId,
                  {{456, 16, 16, 320}, {0, 312, 400, 16}, {15, 303, 416, 16}, {439, 23, 16, 320}});
    PrepareRowPainter(m_header, true);
    CreateChild(m_header, kHeaderId, 5, 5, 496, 34);
    CreateChild(m_hoverTimer, kHoverTimerId, 408, 336, 26, 26);
    CreateChild(m_resizeTimer, kResizeTimerId, 376, 336, 26, 26);
    CreateChild(m_dragTimer, kDragTimerId, 344, 336, 26, 26);
    PrepareRowPainter(m_surface, true);
    // The surface takes the keys: a press focuses it and it wants the
    // arrows a dialog manager would take.
    m_surface.SetFocusOnPress(true);
    m_surface.SetWantsAllKeys(true);
    CreateChild(m_surface, kSurfaceId, 77, 147, 496, 264);
    PrepareRowPainter(m_canvas, false);
    CreateChild(m_canvas, kCanvasId, 0, 31, 496, 264);
    // Children lie in the order they were made, the first on top, so only
    // the editor lies above the bars: they go over it, for an editor opened
    // on a column that reaches under the vertical bar.
    Bars().Raise();
}

// Gives 0 until the header has its window, so it can be asked before the children are created.
int32_t rg_OrvaneChaoLieKuang::HeaderHeight() const { return m_header.HasWindow() ? m_header.Height() : 0; }

std::wstring rg_OrvaneChaoLieKuang::FullTextAt(int32_t line, int32_t position) const {
    // Line and position are folded into one integer key, so code that fills m_fullTexts has to
    // fold them the same way.
    auto found = m_fullTexts.find(rg_Orvane_MingLingJi::rg_HeBingZhengShu(line, position));
    return found == m_fullTexts.end() ? std::wstring() : found->second;
}

// Compares addresses, and lists the same five painters as the loop in rg_BangDingShiJian; a
// painter added there belongs here as well.
bool rg_OrvaneChaoLieKuang::IsPainter(const CBaseObject* sender) const {
    return sender == &m_horizontalStrip || sender == &m_verticalStrip || sender == &m_header ||
           sender == &m_surface || sender == &m_canvas;
}

int rg_OrvaneChaoLieKuang::OnSizeChanged(CBaseObject*, int, SizeChangedArgs&) {
    const int width = ClientWidth();
    const int height = ClientHeight();
    // With no client area in one direction there is nothing to lay out, and the children keep
    // their last places.
    if (width == 0 || height == 0) return 0;
    m_header.Move(0, 0, width, m_header.Height());
    const int headerHeight = m_header.Height();
    // The row area starts one pixel up, over the header's last line. With a client height of 300
    // and a header of 34 it starts at 33, is 266 high and ends at 299.
    m_canvas.Move(0, headerHeight - 1, width, height - headerHeight);
    m_surface.Move(0, headerHeight - 1, width, height - headerHeight);
    rg_YingYongZiTi();
    rg_ZhongHuaBiaoTou(0, 0);
    return 0;
}

int rg_OrvaneChaoLieKuang::OnShown(CBaseObject*, int, ShownArgs&) {
    // Set before the request, so painting already finds the box marked as shown.
    m_shown = 1;
    rg_ZhongHuaBiaoTou(0, 0);
    return 0;
}

int rg_OrvaneChaoLieKuang::OnHidden(CBaseObject*, int, HiddenArgs&) {
    m_shown = 0;
    return 0;
}

void rg_OrvaneChaoLieKuang::RequestRowPainting(int32_t row, int32_t column, int32_t updateBars, int32_t changedOnly,
                                               int32_t onlyThisRow) {
    // The final 0 is drawNow: changes reported by the rows do not ask for drawing on the spot.
    rg_ZhongHuaBiaoXiang(row, column, updateBars, changedOnly, onlyThisRow, 0);
}

void rg_OrvaneChaoLieKuang::ColumnsChanged() { rg_ZhongHuaBiaoTou(0, 0); }

void rg_OrvaneChaoLieKuang::PicturesChanged() { rg_YingYongZiTi(); }

int32_t rg_OrvaneChaoLieKuang::rg_QuXianXingXuanZhongXiang() { return SelectedRow(rg_QuBiaoXiangShu()); }

// Changes only rg_DingHang. It neither moves the bar nor repaints, so the caller must do that
// afterwards, as SyncVerticalBar does. A row outside the list leaves the top where it was, and the
// number of visible rows is the one last worked out.
void rg_OrvaneChaoLieKuang::ScrollIntoView(int32_t row) {
    if (!IsRow(row)) return;
    rg_DingHang = ListBoxGeometry::TopShowing(row, rg_DingHang, m_visibleRows, m_horizontalShown != 0);
}

void rg_OrvaneChaoLieKuang::SyncVerticalBar(int32_t row) {
    // Handlers may run inside this call and change the rows or the top, so rg_DingHang is read
    // only afterwards.
    DispatchPendingMessages();
    rg_GengXinGunDongTiao();
    // The bar's position is one more than the top row: with rg_DingHang at 7 it must stand at 8.
    // Only one branch runs, so the rows are not requested a second time here after the bar has
    // moved.
    if (m_verticalShown && m_verticalBar.rg_WeiZhi != rg_DingHang + 1)
        m_verticalBar.rg_ZhiWeiZhi(rg_DingHang + 1);
    else
        rg_ZhongHuaBiaoXiang(row, -1, 1);
}

// The event comes last, when the selection, the top row and the bar already agree. It is raised on
// every call, even if the row was selected before, and it carries rg_DangQianHang as it then
// stands, not the row passed in.
void rg_OrvaneChaoLieKuang::rg_ZhiXianXingXuanZhongXiang(int32_t row) {
    SelectOnly(row, rg_QuBiaoXiangShu());
    ScrollIntoView(row);
    SyncVerticalBar(row);
    rg_ChuFaXuanZeGaiBian(rg_DangQianHang, kSelectedByProgram);
}

// Row and column are handled independently, and an index outside the list is skipped, so a caller
// can ask for just one of them.
void rg_OrvaneChaoLieKuang::rg_BaoZhengKeJian(int32_t row, int32_t column) {
    if (IsRow(row)) ScrollIntoView(row);
    DispatchPendingMessages();
    if (IsColumn(column)) {
        if (column < m_firstColumn) {
            m_firstColumn = column;
        } else if (!m_laidOutColumns.empty() && m_laidOutColumns.back() < column) {
            // Shifts by the number of columns missing on the right. With columns 2 to 5 laid out
            // and column 7 wanted, m_firstColumn goes from 2 to 2 + (7 - 5) = 4. Column widths
            // play no part.
            m_firstColumn += column - m_laidOutColumns.back();
        }
        // The bar counts shown columns, not column indexes. Its position is that count times
        // kHorizontalStep, less 4; the test below is the same equation with the 4 moved to the
        // other side.
        const int32_t shown = ListBoxGeometry::ShownColumnsUpTo(rg_LieShuZu, m_firstColumn);
        if (m_horizontalShown && shown * ListBoxGeometry::kHorizontalStep != m_horizontalBar.rg_WeiZhi + 4)
            m_horizontalBar.rg_ZhiWeiZhi(shown * ListBoxGeometry::kHorizontalStep - 4);
        else
            rg_ZhongHuaBiaoTou(0, 0);
        // Keeps the vertical bar at the new top too, or the next wheel turn
        // would start from where the bar still stood.
        if (m_verticalShown && m_verticalBar.rg_WeiZhi != rg_DingHang + 1) m_verticalBar.rg_ZhiWeiZhi(rg_DingHang + 1);
        // The column path ends here, without updating the bars through rg_GengXinGunDongTiao or
        // making a row request of its own.
        return;
    }
    // The same steps as SyncVerticalBar without its dispatch, which has already run above. A row
    // outside the list also gets here; the top is then unchanged and the number is passed on as
    // given.
    rg_GengXinGunDongTiao();
    if (m_verticalShown && m_verticalBar.rg_WeiZhi != rg_DingHang + 1)
        m_verticalBar.rg_ZhiWeiZhi(rg_DingHang + 1);
    else
        rg_ZhongHuaBiaoXiang(row, -1, 1);
}

int32_t rg_OrvaneChaoLieKuang::rg_ChuFaXuanZeGaiBian(int32_t row, int32_t how) {
    // Returns what Raise gives back, so a caller can use the handler's answer;
    // rg_ZhiXianXingXuanZhongXiang ignores it.
    return rg_XuanZeBeiGaiBian.Raise(this, SelectionChangedArgs{row, how});
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
