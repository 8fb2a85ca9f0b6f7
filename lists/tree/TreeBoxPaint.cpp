// The tree box's refresh: the lines that fit, laid out and drawn on the
// hidden canvas from the top node on, the line records the input reads, the
// scroll bars placed and sized, and one copy of the canvas to the surface.
#include "lists/tree/TreeBox.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/system/Seams.h"
#include "services/window/DpiScaling.h"
#include "services/window/IntegerHelpers.h"
#include "text/FontDescription.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using rg_Orvane_MingLingJi::rg_DPISuoFang;
using rg_Orvane_MingLingJi::rg_OrvaneZiTiLei1;
using rg_Orvane_MingLingJi::rg_XiangShangQuZheng;

namespace {

// Grey replaces the node colours while m_disabledLook is set. RefreshPass puts this one behind the
// whole canvas and kDisabledText on each line's text.
constexpr uint32_t kDisabledBackground = 0xECECEC;
constexpr uint32_t kDisabledText = 0x808080;
constexpr uint32_t kTreeLinePen = 0xC0C0C0;
constexpr size_t kLongestText = 1000;
// Caps how often one refresh may resize the canvas and start over. The widest line and the need
// for a vertical bar can both shift between passes, so without a cap the widths could keep
// alternating. Once three are spent, the pass goes on with the width it has.
constexpr int kMostWidthChanges = 3;

// Halves away from zero.
int32_t Rounded(double value) { return static_cast<int32_t>(std::lround(value)); }

// Makes a node's text fit one row: line breaks are dropped, not turned into spaces, and 1500
// characters come out as the first 1000 plus two dots, 1002 in all.
std::wstring LineText(std::wstring text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }),
               text.end());
    if (text.size() > kLongestText) text = text.substr(0, kLongestText) + L"..";
    return text;
}

}  // namespace

// What the tree lines need of each painted line.
struct TreeLineMarks {
    struct Line {
        int32_t node = 0;
        // Left edge of the expand box. Connectors run at x0 minus the margin.
        int32_t x0 = 0;
        int32_t y = 0;
        int32_t level = 0;
        // True only if the box was really drawn; a connector then stops at its left edge instead
        // of running on through the empty room.
        bool expandBox = false;
        int32_t textX = 0;
        int32_t textRight = 0;
        // The text as drawn, count suffix included; the tooltips are made from it.
        std::wstring text;
    };
    std::vector<Line> lines;
};

// Runs passes until one finishes. The guard is entered once here and left inside RefreshPass on
// its two finishing paths, so a pass that ends in kAgain loops with the guard still held. A new
// return in RefreshPass must keep to that, or later refreshes would find the guard taken.
void rg_OrvaneShuXingKuang::rg_ZhongHuaJieDian(int32_t topNode) {
    if (!m_autoRedraw || !m_shown || !HasWindow()) return;
    if (!m_refreshGuard.rg_ChangShiJinRu()) return;
    // Kept outside the pass so that the cap counts across restarts.
    int widthChanges = 0;
    while (RefreshPass(topNode, widthChanges) == PassEnd::kAgain) {
    }
}

// Tells whether a node gets the relation colour. Mode 2 takes the selected node's parent and that
// parent's direct children; with node 5 selected under node 3, these are 3 and its children, 5
// among them. A selected node without a parent stands in for it. Mode 3 takes the whole top-level
// branch. Mode 1 falls through to false, so its unselected lines get the unrelated colour.
bool rg_OrvaneShuXingKuang::Related(int32_t node) const {
    if (m_relationMode == 2) {
        int32_t stand = m_nodes.ParentNumber(m_selectedNode);
        if (stand == -1) stand = m_selectedNode;
        return node == stand || m_nodes.ParentNumber(node) == stand;
    }
    if (m_relationMode == 3) {
        // TopAncestor answers -1 for a top node as well as for a number that is no node; Valid
        // tells the two apart, and a top node counts as its own branch.
        auto branch = [this](int32_t n) {
            CIntArray location;
            const int32_t top = m_nodes.TopAncestor(n, location);
            return top == -1 && m_nodes.Valid(n) ? n : top;
        };
        const int32_t selectedBranch = branch(m_selectedNode);
        // Without the test for -1, two numbers that are no nodes would compare as the same branch.
        return selectedBranch != -1 && branch(node) == selectedBranch;
    }
    return false;
}

rg_OrvaneShuXingKuang::PassEnd rg_OrvaneShuXingKuang::RefreshPass(int32_t topArgument, int& widthChanges) {
    if (!m_indexJobsOff) rg_QiDongSuoYinRenWu();
    const uint32_t canvasBackground = m_disabledLook ? kDisabledBackground : static_cast<uint32_t>(m_backgroundColour);
    m_canvas.SetBackgroundColor(canvasBackground);
    if (m_defaultTextBackground == -1) m_defaultTextBackground = static_cast<int32_t>(canvasBackground);
    if (topArgument >= 0 && topArgument != m_topNode) {
        m_topLocation.clear();
        m_topNode = topArgument;
    }
    m_boxSize = ScaleTruncated(15);
    if (m_boxSize % 2 == 0) ++m_boxSize;
    rg_OrvaneZiTiLei1 font;
    font.rg_CongWenBenJieXi(rg_ZiTiMingCheng + L", " + std::to_wstring(rg_ZiTiDaXiao) + L", 0, 0, 0, 0, 0");
    std::wstring fontText = font.rg_QuZiTiWenBen();
    m_canvas.SetFontText(fontText);
    m_textHeight = m_canvas.TextExtent(L"A").cy;
    m_rowHeight = m_fixedRowHeight > 0 ? ScaleTruncated(m_fixedRowHeight) : m_textHeight;
    m_expandBoxWidth = m_boxSize;
    m_checkBoxWidth = m_checkBoxes ? m_boxSize : 0;
    m_rowHeight = std::max({m_rowHeight, m_boxSize, m_textHeight, m_pictures.size});
    const int32_t pitch = Pitch();
    m_lineCapacity = pitch > 0 ? static_cast<int32_t>(std::ceil(static_cast<double>(ClientHeight()) / pitch)) : 0;
    m_lineNodes.clear();
    m_lineExpandX.clear();
    m_lineCheckX.clear();
    m_lineAreaLeft.clear();
    m_lineAreaRight.clear();
    if (!m_nodes.LinesCurrent()) {
        m_nodes.RebuildLines();
        m_topLocation.clear();
    }
    const int32_t visibleCount = m_nodes.Lines().Count();
    m_canvas.SetPenStyle(PenStyle::Solid);
    int32_t widest = 0;
    const int32_t canvasWidth = m_canvas.Width();
    const int32_t halfSpacing = m_lineSpacing / 2;

    TreeLineMarks marks;
    int32_t n = m_topNode;
    for (int32_t i = 0; i < m_lineCapacity; ++i) {
        if (m_refreshGuard.rg_QuDaiChuLi()) return PassEnd::kAgain;
        const int32_t y = i * pitch + m_margin;
        CIntArray location;
        if (!m_nodes.Locate(n, location)) break;
        if (i == 0) m_topLocation = location;
        m_lineNodes.push_back(n);
        const bool selected = n == m_selectedNode;
        if (selected && m_fullRowHighlight) {
            m_canvas.SetBrushColor(kHighlight);
            m_canvas.SetPenColor(canvasBackground);
            m_canvas.Rectangle(0, y - halfSpacing, canvasWidth, y + m_rowHeight + halfSpacing);
        }
        std::wstring text = LineText(m_nodes.Text(n, location));
        const uint8_t state = m_nodes.State(n, location);
        const int32_t level = location[2];
        CIntArray range;
        if (level == m_countedLevel) {
            const int count = m_nodes.SubtreeRange(n, location, range, false);
            if (count > 0) text += L" (" + std::to_wstring(count) + L")";
        }
        if (m_lineTextEvent) rg_JieDianJiangHuiZhi.Raise(this, TreeLineTextArgs{n, text});
        int32_t x0 = m_margin + rg_DPISuoFang(rg_WenBenPianYi) + level * (m_boxSize + m_margin);
        if (level == 1) x0 += rg_DPISuoFang(m_levelOneIndent);

        font.rg_JiaCu = state == 1 || state == 3 ? 1 : 0;
        font.rg_XiaHuaXian = n == m_hotNode && !selected && m_hotUnderline ? 1 : 0;
        const std::wstring lineFont = font.rg_QuZiTiWenBen();
        if (lineFont != fontText) {
            fontText = lineFont;
            m_canvas.SetFontText(fontText);
        }
        const int32_t gap = m_expandBoxWidth > 0 ? static_cast<int32_t>(m_margin * 0.8) : 0;
        const int32_t checkRoom =
            m_checkBoxWidth > 0 && level != m_levelWithoutCheckRoom ? m_checkBoxWidth + m_margin : 0;
        const int32_t pictureRoom = m_pictures.size > 0 ? m_pictures.size + m_margin : 0;
        const int32_t textX = x0 + m_expandBoxWidth + gap + checkRoom + pictureRoom;
        const int32_t textRight = textX + m_canvas.TextExtent(text).cx;
        widest = std::max(widest, textRight + m_margin);

        bool expandBox = false;
        if (m_expandBoxWidth > 0 && m_nodes.HasChildren(n, location)) {
            const int32_t eb = m_expandBoxWidth;
            const int32_t top = y + Rounded((m_rowHeight - m_boxSize) * 0.5);
            m_canvas.SetPenColor(0xFF8080);
            m_canvas.SetBrushColor(0xFFFFFF);
            m_canvas.Rectangle(x0 + 2, top + 2, x0 + eb - 2, top + eb - 2);
            m_canvas.SetPenColor(0);
            const int32_t mid = (eb - 4) / 2 + 2;
            m_canvas.Line(x0 + 4, top + mid, x0 + eb - 4, top + mid);
            if (!TreeVisibleLines::Expanded(state)) m_canvas.Line(x0 + mid, top + 4, x0 + mid, top + eb - 4);
            expandBox = true;
        }
        m_lineExpandX.push_back(expandBox ? x0 : kNone);
        int32_t checkX = kNone;
        if (m_checkBoxWidth > 0) {
            const int32_t x = x0 + m_expandBoxWidth + gap;
            const int32_t top = y + Rounded((m_rowHeight - m_boxSize) * 0.5);
            if (rg_HuiZhiXuanZeKuang(x, top, m_boxSize, m_nodes.Check(n, location))) checkX = x;
        }
        m_lineCheckX.push_back(checkX);
        if (m_pictures.size > 0) {
            int32_t index = m_nodes.Picture(n, location);
            if (selected) {
                const int32_t own = m_nodes.SelectedPicture(n, location);
                if (own != -1) index = own;
            }
            rg_HuiZhiTuPian(x0 + m_expandBoxWidth + gap + checkRoom,
                            y + Rounded((m_rowHeight - m_pictures.size) * 0.5), index);
        }
        m_lineAreaLeft.push_back(m_fullRowHighlight ? 0 : textX - pictureRoom);
        m_lineAreaRight.push_back(m_fullRowHighlight ? canvasWidth : textRight);

        int32_t colour = 0;
        int32_t background = -1;
        if (m_disabledLook) {
            colour = static_cast<int32_t>(kDisabledText);
        } else if (selected) {
            if (!m_fullRowHighlight) {
                m_canvas.SetBrushColor(kHighlight);
                m_canvas.SetPenColor(canvasBackground);
                m_canvas.Rectangle(textX - 2, y - halfSpacing, textRight + 2, y + halfSpacing + m_rowHeight);
            }
            colour = 0xFFFFFF;
            background = static_cast<int32_t>(kHighlight);
            if (m_highlightQuery) background = rg_JieDianBeiJingSe.Raise(this, TreeHighlightArgs{n, background});
        } else {
            if (m_relationMode >= 1 && m_relationMode <= 3) {
                colour = Related(n) ? m_relationColour : m_unrelatedColour;
                if (m_textColourQuery && colour == m_relationColour) colour = rg_ChuFaJieDianWenBenSe(n, colour);
                if (colour == -1) colour = m_nodes.TextColor(n, location);
            } else {
                colour = m_nodes.TextColor(n, location);
                if (m_textColourQuery) colour = rg_ChuFaJieDianWenBenSe(n, colour);
            }
            if (colour == -1) colour = m_defaultTextColour;
            background = m_nodes.BackColor(n, location);
            if (background == -1) background = m_defaultTextBackground;
        }
        m_canvas.SetTextColor(static_cast<uint32_t>(colour));
        m_canvas.SetTextBackground(static_cast<uint32_t>(background));
        m_canvas.DrawText(textX, y + Rounded((m_rowHeight - m_textHeight) * 0.5), text);
        marks.lines.push_back({n, x0, y, level, expandBox, textX, textRight, text});

        int32_t next = n + 1;
        if (!TreeVisibleLines::Expanded(state)) {
            const int descendants = m_nodes.SubtreeRange(n, location, range, false);
            if (descendants > 0) next += descendants;
        }
        n = next;
    }

    if (m_treeLines && !DrawTreeLines(marks)) return PassEnd::kAgain;
    DrawAncestorLines(marks);

    const int32_t boxWidth = ClientWidth();
    const int32_t verticalWidth = m_verticalBar.Width();
    m_verticalBarShown = visibleCount > m_lineCapacity - 1 ? 1 : 0;
    const int32_t viewWidth = boxWidth - (m_verticalBarShown ? verticalWidth + 1 : 0);
    const int32_t width = std::min(std::max(widest, viewWidth), 0xFFFF);
    if (width != m_canvas.Width() && widthChanges < kMostWidthChanges) {
        // Drawn again at the new width rather than copied from a canvas whose
        // back buffer the resize may have cut or dropped.
        ++widthChanges;
        m_canvas.SetSize(width, m_canvas.Height());
        m_surface.SetSize(width, m_surface.Height());
        return PassEnd::kAgain;
    }

    const int32_t surfaceX = m_surface.Left();
    const int32_t visibleWidth = boxWidth - (m_verticalBarShown ? verticalWidth : 0);
    m_lineTooltips.clear();
    for (size_t i = 0; i < marks.lines.size(); ++i) {
        const TreeLineMarks::Line& line = marks.lines[i];
        const bool fits = surfaceX + line.textRight <= visibleWidth && line.textX >= -surfaceX;
        std::wstring tip;
        if (!fits) tip = line.text.size() > kLongestText ? line.text.substr(0, kLongestText) + L".." : line.text;
        m_lineTooltips[static_cast<int32_t>(i)] = tip;
    }
    if (m_refreshGuard.rg_QuDaiChuLi()) return PassEnd::kAgain;

    m_horizontalBarShown =
        !rg_JinYongHengXiangGunDongTiao && m_canvas.Width() > viewWidth && !(m_verticalBar.rg_HuaKuaiAnXia != 0) ? 1 : 0;
    PlaceBars(visibleCount);
    if (!m_verticalBarShown && m_topNode != 0) {
        m_refreshGuard.rg_LiKai();
        rg_ZhongHuaJieDian(0);
        return PassEnd::kHandedOn;
    }
    m_canvas.CopyTo(m_surface);
    if (m_refreshGuard.rg_QuDaiChuLi()) return PassEnd::kAgain;
    m_refreshGuard.rg_LiKai();
    return PassEnd::kDone;
}

void rg_OrvaneShuXingKuang::PlaceBars(int32_t visibleCount) {
    const int32_t boxWidth = ClientWidth();
    const int32_t boxHeight = ClientHeight();
    const int32_t verticalWidth = m_verticalBar.Width();
    const int32_t horizontalHeight = m_horizontalBar.Height();
    BarsAndStrips bars = Bars();
    bars.PlaceBars({boxWidth - verticalWidth - 1, 1, verticalWidth,
                    boxHeight - 2 - (m_horizontalBarShown ? horizontalHeight : 0)},
                   {1, boxHeight - horizontalHeight - 1, boxWidth - 2 - (m_verticalBarShown ? verticalWidth : 0),
                    horizontalHeight});
    if (m_horizontalBarShown) {
        const int32_t view = boxWidth - (m_verticalBarShown ? verticalWidth + 1 : 0);
        const double steps = static_cast<double>(m_canvas.Width() - view) / std::max(1, m_textHeight);
        m_horizontalBar.rg_ZhiZuiDaZhi(rg_XiangShangQuZheng(steps, false) + 1);
    } else {
        m_horizontalBar.StorePosition(1);
        // The surface goes back with the bar's position.
        if (m_surface.Left() != 0) m_surface.SetPosition(0, m_surface.Top());
    }
    if (m_verticalBarShown) {
        const int32_t maximum = visibleCount - m_lineCapacity + 2 + (m_horizontalBarShown ? 1 : 0);
        if (maximum != m_verticalBar.rg_ZuiDaZhi) {
            m_keepAtEnd = m_horizontalBarShown && m_verticalBar.rg_WeiZhi == m_verticalBar.rg_ZuiDaZhi ? 1 : 0;
            m_verticalBar.rg_ZhiNeiRongChiCun(visibleCount);
            m_verticalBar.rg_ZhiZuiDaZhi(maximum);
        }
    } else {
        m_verticalBar.StorePosition(1);
    }
    bars.PlaceStripsAndShow({m_verticalBar.Left(), m_verticalBar.Top(), verticalWidth + 1, boxHeight},
                            {m_horizontalBar.Left(), m_horizontalBar.Top(), boxWidth, horizontalHeight + 1},
                            m_verticalBarShown != 0, m_horizontalBarShown != 0);
    // Back over an editor opened above them.
    bars.Raise();
}

// Joins each painted line to its siblings. One seen earlier on the canvas is joined directly; one
// above or below the painted range is hinted at by a line running to the canvas edge. Gives false
// when a new refresh is wanted, and the caller then restarts the pass.
bool rg_OrvaneShuXingKuang::DrawTreeLines(const TreeLineMarks& marks) {
    if (marks.lines.empty()) return true;
    m_canvas.SetPenColor(kTreeLinePen);
    const int32_t half = m_rowHeight / 2;
    const int32_t m = m_margin;
    const int32_t eb = m_expandBoxWidth;
    const int32_t first = marks.lines.front().node;
    const int32_t last = marks.lines.back().node;
    const int32_t canvasHeight = m_canvas.Height();
    std::map<int32_t, size_t> lastAtLevel;  // 1 + line index, 0 = none
    int32_t previous = -1;
    auto stub = [&](const TreeLineMarks::Line& line) {
        // The short horizontal piece from the connector column to the expand box, or across its
        // room when there is none.
        m_canvas.Line(line.x0 - m, line.y + half, line.x0 + (line.expandBox ? 0 : eb), line.y + half);
    };
    for (size_t i = 0; i < marks.lines.size(); ++i) {
        if (m_refreshGuard.rg_QuDaiChuLi()) return false;
        const TreeLineMarks::Line& line = marks.lines[i];
        // Climbing back up ends the deeper levels; otherwise children of two different parents
        // would be joined.
        if (line.level < previous)
            for (int32_t level = line.level + 1; level <= previous; ++level) lastAtLevel[level] = 0;
        if (line.level > 0) {
            const size_t seen = lastAtLevel[line.level];
            if (seen != 0) {
                const TreeLineMarks::Line& before = marks.lines[seen - 1];
                m_canvas.Line(before.x0 - m, before.y + half, line.x0 - m, line.y + half);
                // The earlier sibling may have no horizontal piece yet, because the first of a
                // group gets none until a second one turns up.
                m_canvas.Line(before.x0 - m, before.y + half, line.x0 + (before.expandBox ? 0 : eb), before.y + half);
                stub(line);
            } else {
                CIntArray location, sibling;
                int32_t separator = 0;
                const int32_t earlier = m_nodes.PreviousSibling(line.node, location, sibling, separator);
                // The previous sibling has scrolled off above, so the connector comes in from the
                // canvas top.
                if (earlier != -1 && earlier < first) {
                    m_canvas.Line(line.x0 - m, 0, line.x0 - m, line.y + half);
                    stub(line);
                }
            }
            lastAtLevel[line.level] = i + 1;
            CIntArray location, sibling;
            int32_t separator = 0;
            const int32_t later = m_nodes.NextSibling(line.node, location, sibling, separator);
            // The next sibling lies below the last painted line, so the connector runs out at the
            // bottom.
            if (later != -1 && later > last) {
                m_canvas.Line(line.x0 - m, line.y + half, line.x0 - m, canvasHeight);
                stub(line);
            }
        }
        previous = line.level;
    }
    return true;
}

// Draws the connectors of ancestors above the painted range whose next sibling lies below it. No
// painted line belongs to such a pair, so DrawTreeLines can't find them. Nothing is drawn until
// the parent and sibling indexes are both ready.
void rg_OrvaneShuXingKuang::DrawAncestorLines(const TreeLineMarks& marks) {
    if (marks.lines.empty() || !m_nodes.IndexReady(kTreeParentJob) || !m_nodes.IndexReady(kTreeSiblingJob)) return;
    m_canvas.SetPenColor(kTreeLinePen);
    const int32_t last = marks.lines.back().node;
    const int32_t canvasHeight = m_canvas.Height();
    for (int32_t parent = m_nodes.ParentNumber(marks.lines.front().node); parent != -1;
         parent = m_nodes.ParentNumber(parent)) {
        CIntArray location, sibling;
        int32_t separator = 0;
        const int32_t level = m_nodes.Buffer().Level(parent);
        if (level < 1) continue;
        const int32_t next = m_nodes.NextSibling(parent, location, sibling, separator);
        // A next sibling within the painted range gets its connector from DrawTreeLines, which
        // runs it up to the canvas top.
        if (next == -1 || next <= last) continue;
        // Placed as the connectors of the lines are, offsets included.
        int32_t x = rg_DPISuoFang(rg_WenBenPianYi) + level * (m_margin + m_boxSize);
        if (level == 1) x += rg_DPISuoFang(m_levelOneIndent);
        m_canvas.Line(x, 0, x, canvasHeight);
    }
}

int32_t rg_OrvaneShuXingKuang::rg_HuiZhiXuanZeKuang(int32_t x, int32_t y, int32_t size, uint8_t state) {
    if (state > 2) return 0;
    m_canvas.SetPenColor(0xFF0000);
    m_canvas.SetBrushColor(0xFFFFFF);
    m_canvas.Rectangle(x, y, x + size, y + size);
    const int32_t e = ScaleTruncated(2);
    const uint32_t background = m_canvas.BackgroundColor();
    if (state == 1) {
        m_canvas.SetPenColor(background);
        m_canvas.SetBrushColor(0x0000FF);
        m_canvas.Rectangle(x + e, y + e, x + size - e, y + size - e);
    } else if (state == 2) {
        m_canvas.SetPenColor(background);
        m_canvas.SetBrushColor(0x0000FF);
        m_canvas.Polygon({{x + e, y + e - 1}, {x + e, y + size - e - 1}, {x + size - e, y + size - e - 1}});
    }
    return 1;
}

void rg_OrvaneShuXingKuang::rg_HuiZhiTuPian(int32_t x, int32_t y, int32_t index) {
    const CPicture* picture = m_pictures.At(index);
    if (!picture) return;
    // Every mode this box gives its pictures is -1, a plain copy.
    m_canvas.CopyBitmap(picture->Handle(), x + (m_pictures.size - picture->Width()) / 2,
                        y + (m_pictures.size - picture->Height()) / 2);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
