// rg_OrvaneChaoLieKuang: redraw requests and their queues, header and row
// painting, the check-box glyph, the row font and the scroll bars.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "components/TextFit.h"
#include "lists/listbox/ListBox.h"
#include "lists/listbox/ListBoxGeometry.h"
#include "platform/app/WinWait.h"
#include "services/window/IntegerHelpers.h"
#include "services/window/KeyState.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

// Upper limit on how many characters of a shortened cell PaintCell keeps in m_fullTexts.
constexpr size_t kLongestTooltip = 1000;

// Builds the comma-separated font description that SetFontText takes, for example face "Arial" and
// size 9 give "Arial, 9, 0, 0, 0, 0, 0".
std::wstring MakeFontText(const std::wstring& face, int32_t size) {
    return face + L", " + std::to_wstring(size) + L", 0, 0, 0, 0, 0";
}

// Colours are stored signed so that -1 can mean "none". Here -1 would turn into 0xFFFFFFFF, so
// PaintCell tests for it before converting.
uint32_t Colour(int32_t value) { return static_cast<uint32_t>(value); }

}  // namespace

// With drawNow 0 the five arguments go into m_rowQueue, and rg_ChuLiZhongHuaQingQiu later calls
// this method again with drawNow 1. The test at the top therefore runs twice for a queued request,
// and one still waiting when painting is switched off or the box is hidden gets dropped.
void rg_OrvaneChaoLieKuang::rg_ZhongHuaBiaoXiang(int32_t row, int32_t column, int32_t updateBars,
                                                 int32_t changedOnly, int32_t onlyThisRow, int32_t drawNow) {
    if (!rg_ZiDongZhongHua || !m_shown) return;
    if (!drawNow) {
        // The order of these fields is a contract with rg_ChuLiZhongHuaQingQiu, which reads them
        // back by index 0 to 4.
        m_rowQueue.Request({row, column, updateBars, changedOnly, onlyThisRow});
        return;
    }
    PaintRows(row, column, updateBars, changedOnly, onlyThisRow);
}

// Works like the row request: it either queues its one field or paints at once, and the condition
// is tested again on delivery.
void rg_OrvaneChaoLieKuang::rg_ZhongHuaBiaoTou(int32_t headerOnly, int32_t drawNow) {
    if (!rg_ZiDongZhongHua || !m_shown) return;
    if (!drawNow) {
        m_headerQueue.Request({headerOnly});
        return;
    }
    PaintHeader(headerOnly);
}

// The address of the sending queue tells header requests from row requests. Passing 1 as the last
// argument is essential, since 0 would put the request back into the queue instead of painting it.
int rg_OrvaneChaoLieKuang::rg_ChuLiZhongHuaQingQiu(CBaseObject* sender, int, QueueItemArgs& args) {
    const CByteBuffer& item = args.item;
    if (sender == &m_headerQueue.Queue()) {
        rg_ZhongHuaBiaoTou(RedrawRequestQueue::Field(item, 0), 1);
    } else if (sender == &m_rowQueue.Queue()) {
        rg_ZhongHuaBiaoXiang(RedrawRequestQueue::Field(item, 0), RedrawRequestQueue::Field(item, 1),
                             RedrawRequestQueue::Field(item, 2), RedrawRequestQueue::Field(item, 3),
                             RedrawRequestQueue::Field(item, 4), 1);
    }
    return 0;
}

// State 0 leaves the frame empty, 1 adds a filled square and 2 a filled triangle. A state above 2
// draws nothing and returns 0. The painter's pen, brush and brush style stay changed afterwards,
// so callers set their own before drawing on.
int32_t rg_OrvaneChaoLieKuang::rg_HuiZhiXuanZeKuang(CPainter& painter, int32_t x, int32_t y, int32_t size,
                                                    uint8_t state) {
    if (state > 2) return 0;
    painter.SetBrushStyle(BrushStyle::Solid);
    painter.SetPenColor(0xFF0000);
    painter.SetBrushColor(0xFFFFFF);
    painter.Rectangle(x, y, x + size, y + size);
    if (state == 1) {
        painter.SetPenColor(0xFFFFFF);
        painter.SetBrushColor(0x0000FF);
        // The mark is inset by 2 on each side: with x 10 and size 13 the frame spans 10 to 23 and
        // the square 12 to 21.
        painter.Rectangle(x + 2, y + 2, x + size - 2, y + size - 2);
    } else if (state == 2) {
        painter.SetPenColor(0xFFFFFF);
        painter.SetBrushColor(0x0000FF);
        // The three points form the lower left half of the box, with the right angle at the bottom
        // left.
        painter.Polygon({{x + 2, y + 1}, {x + 2, y + size - 3}, {x + size - 2, y + size - 3}});
    }
    return 1;
}

void rg_OrvaneChaoLieKuang::PaintHeader(int32_t headerOnly) {
    m_header.SetTextColor(Colour(rg_BiaoTouWenBenYanSe));
    m_header.SetFontText(MakeFontText(rg_BiaoTouZiTiMingCheng, rg_BiaoTouZiTiDaXiao));
    const int32_t textHeight = m_header.TextExtent(L"A").cy;
    const int32_t h = ListBoxGeometry::HeaderHeight(rg_BiaoTouGaoSheZhi, textHeight, rg_XuanZeKuangChiCun,
                                                    rg_BiaoTouTuPianLieBiao.size, rg_JianJu);
    if (m_header.Height() != h) {
        m_header.SetSize(m_header.Width(), h);
        m_canvas.Move(0, h - 1, ClientWidth(), ClientHeight() - h);
        m_surface.Move(0, h - 1, ClientWidth(), ClientHeight() - h);
    }
    m_header.SuspendRedraw();
    m_header.Clear();
    m_laidOutColumns.clear();
    m_laidOutEdges.clear();
    const int32_t width = m_header.Width();
    const int32_t dotsWidth = m_header.TextExtent(L"..").cx;
    const bool leftDown = rg_Orvane_MingLingJi::rg_JianShiFouAnXia(VK_LBUTTON);
    const int32_t inset = static_cast<int32_t>(0.3 * rg_BianJu);
    int32_t x = 0;
    for (int32_t i = std::max(0, m_firstColumn); i < ColumnCount() && x < width; ++i) {
        // A hidden column stays in the layout, so a laid-out position is
        // always its column less the first shown one; its cell has no room
        // for a title, and its outline falls on its neighbour's.
        const rg_OrvaneChaoLieKuangBiaoTouLie& column = rg_LieShuZu[i];
        m_header.SetBrushStyle(BrushStyle::Solid);
        m_header.SetPenColor(Colour(rg_BianKuangYanSe));
        m_header.SetBrushColor(i == m_hotHeaderColumn ? (leftDown ? 0xFFFFFF : Colour(rg_ReDianBiaoTouYanSe))
                                                      : Colour(rg_BiaoTouYanSe));
        int32_t r = x + ListBoxGeometry::ShownWidth(column);
        const bool clipped = r > width;
        if (clipped) r = width;
        m_laidOutColumns.push_back(i);
        m_laidOutEdges.push_back(r);
        m_header.Rectangle(x, 0, clipped ? r : r + 1, h);
        x += rg_BianJu;
        if (i == 0 && rg_XianShiXuanZeKuang && rg_BiaoTouXuanZeKuang) {
            x += inset;
            if (r - rg_BianJu / 2 - x >= rg_XuanZeKuangChiCun) {
                rg_HuiZhiXuanZeKuang(m_header, x, (h - rg_XuanZeKuangChiCun) / 2, rg_XuanZeKuangChiCun,
                                     rg_BiaoTouJianChaZhuangTai);
                x += rg_BianJu + rg_XuanZeKuangChiCun + inset;
            }
        }
        const int32_t pictureSize = rg_BiaoTouTuPianLieBiao.size;
        if (pictureSize != 0) {
            if (const CPicture* picture = rg_BiaoTouTuPianLieBiao.At(column.rg_BiaoTouTuPian)) {
                if (r - rg_BianJu / 2 - x >= pictureSize) {
                    m_header.DrawBitmap(picture->Handle(), x, (h - picture->Height()) / 2, 0, 0,
                                        -rg_BiaoTouTuPianLieBiao.integers[column.rg_BiaoTouTuPian]);
                    x += pictureSize + rg_BianJu;
                }
            }
        }
        std::wstring title = rg_QuLieBiaoTi(i);
        rg_Orvane_MingLingJi::rg_WenBenShiYingKuanDu(m_header, title, r - rg_BianJu / 2 - x, dotsWidth,
                                                     rg_BiaoTouZiTiDaXiao);
        if (!title.empty()) m_header.DrawText(x, (h - textHeight + 1) / 2, title);
        x = r;
    }
    if (x < width) {
        m_header.SetBrushStyle(BrushStyle::Solid);
        m_header.SetPenColor(Colour(rg_BianKuangYanSe));
        m_header.SetBrushColor(Colour(rg_BiaoTouTianChongYanSe));
        m_header.Rectangle(x, 0, width, h);
    }
    m_header.ResumeRedraw();
    if (!headerOnly) rg_ZhongHuaBiaoXiang(-1, -1, 0, 0, 0, 0);
}

// Here a is the row and b the column, with -1 for all. If b is -1 and neither changedOnly nor
// onlyThisRow is set, everything is repainted, even when a names a row; a then serves only for the
// visibility test. Otherwise just the matching lines or the single cell are drawn over the
// existing picture.
void rg_OrvaneChaoLieKuang::PaintRows(int32_t a, int32_t b, int32_t updateBars, int32_t changedOnly,
                                      int32_t onlyThisRow) {
    if (b != -1 && !m_laidOutColumns.empty() && (b < m_laidOutColumns.front() || b > m_laidOutColumns.back()))
        return;
    const int32_t top = rg_DingHang;
    // A row outside the view needs no drawing, but its arrival or removal can still change the
    // scroll range. With top 10 and 5 visible lines, rows 10 to 14 pass.
    if (a != -1 && (a < top || a > top + m_visibleRows - 1)) {
        if (updateBars) rg_GengXinGunDongTiao();
        return;
    }
    // The canvas background doubles as a marker that the font and row metrics are applied, because
    // rg_YingYongZiTi sets it last. This must come before Pitch and LineFlags, which need those
    // metrics.
    if (m_canvas.BackgroundColor() != Colour(rg_HangYanSe)) rg_YingYongZiTi();
    const bool full = b == -1 && !changedOnly && !onlyThisRow;
    if (full) m_canvas.Clear();
    // One selection flag per visible line, indexed from the top of the view and not by row.
    m_lineFlags = LineFlags(top, m_visibleRows);
    const int32_t p = Pitch();
    const int32_t cw = m_canvas.Width();
    const int32_t ch = m_canvas.Height();
    const int32_t rows = rg_QuBiaoXiangShu();
    if (full) {
        m_canvas.SetBrushStyle(BrushStyle::Hollow);
        m_canvas.SetPenColor(Colour(rg_BianKuangYanSe));
        m_canvas.Rectangle(0, 0, cw, ch);
        m_canvas.SetBrushStyle(BrushStyle::Solid);
        // The selection band ends at the last column edge and stays inside the right border.
        int32_t e = m_laidOutEdges.empty() ? cw : m_laidOutEdges.back();
        if (e >= cw) e = cw - 1;
        for (int32_t j = 0; j < m_visibleRows; ++j) {
            // LineFlags knows nothing of the row count, so the first test keeps a selected index
            // past the last row from getting a band.
            if (top + j < rows && m_lineFlags[j]) {
                m_canvas.SetPenColor(Colour(rg_XuanZhongHangYanSe));
                m_canvas.SetBrushColor(Colour(rg_XuanZhongHangYanSe));
                m_canvas.Rectangle(1, j * p + 1, e, (j + 1) * p);
            }
            m_canvas.SetPenColor(Colour(rg_WangGeYanSe));
            m_canvas.Line(1, (j + 1) * p, cw - 1, (j + 1) * p);
        }
        m_canvas.SetPenColor(Colour(rg_WangGeYanSe));
        for (size_t k = 0; k < m_laidOutEdges.size(); ++k) {
            const int32_t x = m_laidOutEdges[k];
            // A column of width 0 shares its edge with the one before it, and an edge at or beyond
            // the canvas width has no room for a line.
            if (rg_LieShuZu[m_laidOutColumns[k]].rg_KuanDu > 0 && x < cw) m_canvas.Line(x, 1, x, ch - 1);
        }
    }
    for (int32_t j = 0; j < m_visibleRows && top + j < rows; ++j) {
        const int32_t r = top + j;
        if (b == -1 && onlyThisRow && r != a) continue;
        if (b == -1 && changedOnly && m_lastDrawnTop == top && j < static_cast<int32_t>(m_lastDrawnFlags.size()) &&
            m_lastDrawnFlags[j] == m_lineFlags[j])
            continue;
        if (b != -1 && r != a) continue;
        int32_t left = 0;
        for (size_t k = 0; k < m_laidOutColumns.size(); ++k) {
            int32_t right = m_laidOutEdges[k];
            const bool clipped = right > cw;
            if (clipped) right = cw;
            // A given column limits the work to that cell, unless changedOnly or onlyThisRow is
            // also set; then the whole row is drawn.
            const bool onlyOneCell = b != -1 && !changedOnly && !onlyThisRow;
            if (!onlyOneCell || m_laidOutColumns[k] == b)
                PaintCell(j, r, static_cast<int32_t>(k), left, right, clipped, m_lineFlags[j] != 0, full);
            left = m_laidOutEdges[k];
        }
    }
    // Remembered for the changedOnly comparison of the next call.
    m_lastDrawnTop = top;
    m_lastDrawnFlags = m_lineFlags;
    if (full || updateBars) rg_GengXinGunDongTiao();
    // Cells are drawn piece by piece on m_canvas and reach m_surface in one copy, so half-drawn
    // rows do not show there.
    m_canvas.CopyTo(m_surface);
}

// Draws one cell in layers: fill, own background, progress bar, check box, picture, text. The
// position argument indexes the layout lists, while line is the place in the view and row the
// index in the data. Neither is checked here; PaintRows keeps them in range.
void rg_OrvaneChaoLieKuang::PaintCell(int32_t line, int32_t row, int32_t position, int32_t left, int32_t right,
                                      bool clipped, bool selected, bool fullPainting) {
    const int32_t columnIndex = m_laidOutColumns[position];
    const rg_OrvaneChaoLieKuangBiaoTouLie& column = rg_LieShuZu[columnIndex];
    const rg_ChaoLieBiaoXiangJiLu record = View(rg_BiaoXiangShuZu[row]);
    const int32_t p = Pitch();
    const int32_t lineTop = line * p + 1;
    const int32_t lineBottom = (line + 1) * p;
    // A column cut off at the canvas edge gives up its last pixel to the border.
    const int32_t fillRight = clipped ? right - 1 : right;
    const int32_t background = record.CellBackground(columnIndex);
    m_canvas.SetBrushStyle(BrushStyle::Solid);
    // A full painting has already cleared the canvas and drawn the selection bands; a partial one
    // must first wipe the old content.
    if (!fullPainting) {
        const uint32_t fill = Colour(selected ? rg_XuanZhongHangYanSe : rg_HangYanSe);
        m_canvas.SetPenColor(fill);
        m_canvas.SetBrushColor(fill);
        if ((background <= 0 || selected) && column.rg_KuanDu >= 1)
            m_canvas.Rectangle(left + 1, lineTop, fillRight, lineBottom);
    }

    // Where the check box, the picture and the text go, worked out before
    // anything is drawn: the cell's own background and the progress bar
    // come first, so they never cover the box or the picture.
    int32_t x = left + rg_BianJu;
    const int32_t inset = static_cast<int32_t>(0.3 * rg_BianJu);
    // Stays -1 when there is no box to draw, either because the row has none or because it does
    // not fit.
    int32_t boxX = -1;
    const CPicture* picture = nullptr;
    int32_t pictureIndex = -1;
    int32_t pictureX = 0;
    if (columnIndex == 0) {
        pictureIndex = record.Image();
        // A selected row may have a picture of its own; -1 means it keeps the normal one.
        if (selected && record.SelectedImage() != -1) pictureIndex = record.SelectedImage();
        const uint8_t state = record.CheckState();
        if (rg_XianShiXuanZeKuang && state <= 2) {
            x += inset;
            if (right - rg_BianJu / 2 - x >= rg_XuanZeKuangChiCun) {
                boxX = x;
                x += rg_BianJu + rg_XuanZeKuangChiCun + inset;
            }
        }
        if (rg_TuPianLieBiao.size != 0) picture = rg_TuPianLieBiao.At(pictureIndex);
        if (picture && right - rg_BianJu / 2 - x >= rg_TuPianLieBiao.size) {
            pictureX = x;
            x += rg_TuPianLieBiao.size + rg_BianJu;
        } else {
            // Clearing the pointer also cancels the drawing step below, and the text moves up into
            // the free space.
            picture = nullptr;
        }
    }

    const std::wstring whole = record.CellText(columnIndex);
    std::wstring text = whole;
    const uint8_t bold = columnIndex == 0 && record.Bold() == 1 ? 1 : 0;
    // Only the first column can be bold. m_font remembers what the canvas has, so the font is set
    // only on a change, and before the text is measured, since bold text has a different width.
    if (bold != m_font.rg_JiaCu) {
        m_font.rg_JiaCu = bold;
        m_canvas.SetFontText(m_font.rg_QuZiTiWenBen());
    }
    const bool shortened =
        rg_Orvane_MingLingJi::rg_WenBenShiYingKuanDu(m_canvas, text, right - rg_BianJu / 2 - x, m_dotsWidth, rg_ZiTiDaXiao);
    // Keyed by line and position in the view, not by row, so each repaint replaces the entry. A
    // text that fits stores an empty string, which clears a longer one left from before.
    m_fullTexts[rg_Orvane_MingLingJi::rg_HeBingZhengShu(line, position)] =
        shortened ? whole.substr(0, kLongestTooltip) : std::wstring();

    if (!text.empty()) {
        const int32_t cellColour = record.CellTextColour(columnIndex);
        const int32_t ownColour = cellColour == -1 ? rg_WenBenYanSe : cellColour;
        // Two fallbacks: a selected row uses the selection text colour unless that is -1, and a
        // cell colour of -1 means the list's default.
        m_canvas.SetTextColor(Colour(selected && rg_XuanZhongWenBenYanSe != -1 ? rg_XuanZhongWenBenYanSe : ownColour));
        // The selection colour takes precedence over a cell's own background, and -1 means the
        // cell has none.
        if (!selected && background != -1 && column.rg_KuanDu > 0) {
            m_canvas.SetPenColor(Colour(background));
            m_canvas.SetBrushColor(Colour(background));
            m_canvas.Rectangle(left + 1, lineTop, fillRight, lineBottom);
        }
        if (columnIndex == rg_JinDuLie) {
            // Reads the unshortened text, since the cut version may have lost digits. Parsing
            // stops at the first non-digit, so "45%" gives 45; text without a leading number gives
            // 0 and no bar.
            const long value = std::wcstol(whole.c_str(), nullptr, 10);
            if (value >= 1 && value <= 100) {
                m_canvas.SetPenColor(Colour(rg_JinDuYanSe));
                m_canvas.SetBrushColor(Colour(rg_JinDuYanSe));
                // The bar grows within the cell's inner width: with left 100, right 202 and value
                // 50 it runs from 101 to 151, and at 100 it ends at 201.
                m_canvas.Rectangle(left + 1, lineTop, left + 1 + static_cast<int32_t>((right - left - 2) * value / 100),
                                   lineBottom);
            }
        }
    }
    if (boxX >= 0)
        rg_HuiZhiXuanZeKuang(m_canvas, boxX, line * p + (p - rg_XuanZeKuangChiCun) / 2 + 1, rg_XuanZeKuangChiCun,
                             record.CheckState());
    if (picture)
        m_canvas.DrawBitmap(picture->Handle(), pictureX, line * p + (p - picture->Height()) / 2 + 1, 0, 0,
                            -rg_TuPianLieBiao.integers[pictureIndex]);
    if (!text.empty()) {
        // Recorded once, by the first row with a picture drawn while the value is -1; later rows
        // leave it alone.
        if (m_firstTextX == -1 && columnIndex == 0 && rg_TuPianLieBiao.At(pictureIndex)) m_firstTextX = x;
        m_canvas.DrawText(x, line * p + (p - m_textHeight + 1) / 2 + 1, text);
    }
}

// Each step feeds the next: the font gives the text height, that gives the row height, and that
// the number of visible lines.
void rg_OrvaneChaoLieKuang::rg_YingYongZiTi() {
    m_dotsWidth = m_canvas.TextExtent(L"..").cx;
    m_font.rg_CongWenBenJieXi(MakeFontText(rg_ZiTiMingCheng, rg_ZiTiDaXiao));
    m_canvas.SetFontText(m_font.rg_QuZiTiWenBen());
    m_textHeight = m_canvas.TextExtent(L"A").cy;
    m_rowHeight = ListBoxGeometry::RowHeight(rg_HangGaoSheZhi, m_textHeight, rg_XuanZeKuangChiCun,
                                             rg_TuPianLieBiao.size);
    m_visibleRows = ListBoxGeometry::VisibleRows(m_canvas.Height(), m_rowHeight, rg_JianJu);
    // Must stay last: PaintRows compares this colour to decide whether the metrics are current.
    m_canvas.SetBackgroundColor(Colour(rg_HangYanSe));
}

void rg_OrvaneChaoLieKuang::rg_GengXinGunDongTiao() {
    const int32_t canvasWidth = m_canvas.Width();
    m_horizontalShown = ListBoxGeometry::HorizontalShown(rg_LieShuZu, canvasWidth) ? 1 : 0;
    m_verticalShown = ListBoxGeometry::VerticalShown(rg_QuBiaoXiangShu(), m_horizontalShown, m_visibleRows) ? 1 : 0;
    const int32_t width = ClientWidth();
    const int32_t height = ClientHeight();
    const int32_t canvasTop = m_canvas.Top();
    BarsAndStrips bars = Bars();
    bars.PlaceBars({width - m_verticalBar.Width() - 2, canvasTop + 2, m_verticalBar.Width(),
                    height - (m_horizontalShown ? m_horizontalBar.Height() : 0) - canvasTop - 5},
                   {2, height - m_horizontalBar.Height() - 3,
                    width - (m_verticalShown ? m_verticalBar.Width() : 0) - 4, m_horizontalBar.Height()});
    if (m_horizontalShown) {
        const int32_t maximum = ListBoxGeometry::HorizontalMaximum(rg_LieShuZu, canvasWidth);
        if (m_horizontalBar.rg_ZuiDaZhi != maximum) {
            m_horizontalBar.rg_ZuiDaZhi = maximum;
            m_horizontalBar.rg_GengXin(0, 0, 0);
        }
    } else {
        m_horizontalBar.rg_ZhiWeiZhi(1);
    }
    if (m_verticalShown) {
        // Both change together with every row added: one frame shows both.
        const int32_t rows = rg_QuBiaoXiangShu();
        const int32_t maximum = ListBoxGeometry::VerticalMaximum(rows, m_horizontalShown, m_visibleRows);
        if (m_verticalBar.rg_NeiRongChiCun != rows || m_verticalBar.rg_ZuiDaZhi != maximum) {
            m_verticalBar.rg_NeiRongChiCun = rows;
            m_verticalBar.rg_ZuiDaZhi = maximum;
            m_verticalBar.rg_GengXin(0, 0, 0);
        }
    } else {
        m_verticalBar.rg_ZhiWeiZhi(1);
    }
    bars.PlaceStripsAndShow(
        {m_verticalBar.Left(), m_verticalBar.Top(), m_verticalBar.Width() + 1, height - 2 - m_verticalBar.Top()},
        {m_horizontalBar.Left(), m_horizontalBar.Top(), width - 1 - m_horizontalBar.Left(),
         m_horizontalBar.Height() + 1},
        m_verticalShown != 0, m_horizontalShown != 0);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
