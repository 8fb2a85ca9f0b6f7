// The tree box's reaction to the mouse, the wheel, the keys, its scroll bars,
// its timers, resizing and the in-place editor. Hit tests read the line
// records of the last refresh.
#include "lists/tree/TreeBox.h"

#include "platform/win/WinReparent.h"
#include "services/window/KeyState.h"
#include "text/FontDescription.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using rg_Orvane_MingLingJi::rg_JianShiFouAnXia;
using rg_Orvane_MingLingJi::rg_OrvaneZiTiLei1;

namespace {

constexpr int kEditDelayMs = 200;
constexpr int kResizePollMs = 50;

// Both ends are excluded: a part from 10 with size 12 is hit by x 11 to 21, not by 10 or 22.
bool Between(int32_t x, int32_t low, int32_t high) { return low < x && x < high; }

// Whether x lies inside a part that starts at `left` (kNone: the line has
// no such part), without overflowing past the marker.
bool InsidePart(int32_t x, int32_t left, int32_t size) {
    if (left == rg_OrvaneShuXingKuang::kNone) return false;
    return Between(x, left, left + size);
}

}  // namespace

int32_t rg_OrvaneShuXingKuang::LineUnder(int32_t y) const {
    const int32_t pitch = Pitch();
    return pitch > 0 ? (y - m_margin) / pitch : 0;
}

int rg_OrvaneShuXingKuang::rg_ShuBiaoAnXia(CBaseObject*, int32_t marker, int32_t x, int32_t y, int32_t) {
    if (m_pressing) return 0;
    m_pressing = 1;
    m_editArmed = 0;
    const bool left = marker == 0;
    m_pointerLine = LineUnder(y);
    const int32_t line = m_pointerLine;
    bool handled = false;
    if (PaintedLine(line)) {
        const int32_t node = m_lineNodes[line];
        if (left && InsidePart(x, m_lineExpandX[line], m_boxSize)) {
            if (!rg_ChuFaZhanKaiJiangGaiBian(node)) {
                CIntArray location;
                rg_QieHuanZhanKai(node, 0, 1, location);
                rg_ZhanKaiYiGaiBian.Raise(this, TreeExpandChangedArgs{node});
            }
            handled = true;
        } else if (left && InsidePart(x, m_lineCheckX[line], m_boxSize)) {
            if (!rg_JianChaJiangGaiBian.Raise(this, TreeCheckChangingArgs{node})) {
                CIntArray location;
                rg_ZhiJieDianShuXing(node, nullptr, -1, -2, location, 0);
                rg_JianChaYiGaiBian.Raise(this, TreeCheckChangedArgs{node});
            }
            handled = true;
        } else if (Between(x, m_lineAreaLeft[line], m_lineAreaRight[line])) {
            const int32_t old = m_selectedNode;
            m_selectedNode = node;
            rg_ZhongHuaJieDian(-1);
            if (node != old || m_reportReselection)
                rg_ChuFaJieDianBeiXuanZhong(m_selectedNode, left ? 1 : 3, node == old ? 1 : 0);
            const bool onText =
                node == old && m_editOnSecondClick && x > m_lineAreaLeft[line] + m_pictures.size + m_margin;
            if (left) {
                if (onText) m_editArmed = 1;
                rg_ChuFaJieDianBeiDanJi(m_selectedNode);
            } else {
                rg_YouJianXuanZhongJieDian.Raise(this);
            }
            handled = true;
        }
    }
    if (!handled) {
        rg_ChuFaJieDianBeiDanJi(-1);
        if (m_clearSelectionOnEmptyClick) {
            m_selectedNode = -1;
            rg_ZhongHuaJieDian(-1);
            rg_ChuFaJieDianBeiXuanZhong(-1, 1, 0);
        }
    }
    m_pressing = 0;
    return 0;
}

// The tag is passed on as the marker, so it must be 0 for the press to count as a left one.
int rg_OrvaneShuXingKuang::OnLeftButtonDown(CBaseObject* sender, int tag, LeftButtonDownArgs& args) {
    return rg_ShuBiaoAnXia(sender, tag, args.x, args.y, args.modifiers);
}

int rg_OrvaneShuXingKuang::OnRightButtonDown(CBaseObject* sender, int, RightButtonDownArgs& args) {
    if (sender == &m_surface) rg_ShuBiaoAnXia(sender, -1, args.x, args.y, 0);
    return 0;
}

// The edit does not open on release but after kEditDelayMs. In that time another press, or a
// double click on the text, can still clear m_editArmed. Releasing on another line cancels the
// edit at once.
int rg_OrvaneShuXingKuang::OnLeftButtonUp(CBaseObject*, int, LeftButtonUpArgs& args) {
    if (!m_editArmed) return 0;
    m_releaseLine = LineUnder(args.y);
    if (m_releaseLine == m_pointerLine && PaintedLine(m_releaseLine)) m_editTimer.SetInterval(kEditDelayMs);
    else m_editArmed = 0;
    return 0;
}

int rg_OrvaneShuXingKuang::OnLeftDoubleClick(CBaseObject* sender, int, LeftDoubleClickArgs& args) {
    return rg_ShuangJiChuLi(sender, 0, args.x);
}

// No y is passed in; the line is the one m_pointerLine holds from the last press or move. Double
// clicks on the expand and check boxes are left out, since the presses have already acted on them.
int rg_OrvaneShuXingKuang::rg_ShuangJiChuLi(CBaseObject*, int32_t, int32_t x) {
    const int32_t line = m_pointerLine;
    if (m_editing || !PaintedLine(line)) return 0;
    if (InsidePart(x, m_lineExpandX[line], m_boxSize) || InsidePart(x, m_lineCheckX[line], m_boxSize)) return 0;
    if (!Between(x, m_lineAreaLeft[line], m_lineAreaRight[line])) return 0;
    m_editArmed = 0;
    if (rg_ChuFaZhanKaiJiangGaiBian(m_lineNodes[line])) return 0;
    CIntArray location;
    rg_ZhiJieDianShuXing(m_hotNode, nullptr, -2, -1, location, 0);
    return 0;
}

int rg_OrvaneShuXingKuang::OnMouseMoved(CBaseObject* sender, int, MouseMovedArgs& args) {
    if (sender == &m_surface) rg_GengXinReDian(sender, args.x, args.y);
    return 0;
}

int rg_OrvaneShuXingKuang::rg_GengXinReDian(CBaseObject*, int32_t x, int32_t y) {
    // Moves overwrite the line stored by a press. The release, the double click and the edit timer
    // read this same field.
    m_pointerLine = LineUnder(y);
    const int32_t line = m_pointerLine;
    if (PaintedLine(line) && Between(x, m_lineAreaLeft[line], m_lineAreaRight[line])) {
        m_hotNode = m_lineNodes[line];
        // Moving within one node ends here, so the refresh, the event and the tooltip update
        // happen once per node entered.
        if (m_hotNode == m_reportedHotNode) return 0;
        m_reportedHotNode = m_hotNode;
        if (m_hotUnderline) rg_ZhongHuaJieDian(-1);
        rg_ReDianJieDianGaiBian.Raise(this, TreeHotNodeArgs{m_hotNode});
        // Tooltips are keyed by painted line, not by node number.
        const auto tip = m_lineTooltips.find(line);
        m_surface.SetTooltip(tip == m_lineTooltips.end() ? std::wstring() : tip->second);
        return 0;
    }
    m_hotNode = -1;
    m_surface.SetTooltip(std::wstring());
    // Leaving the nodes redraws once to remove the underline; further moves over empty space find
    // -1 and do nothing. The hot-node event is not raised for leaving.
    if (m_reportedHotNode != -1) {
        m_reportedHotNode = -1;
        if (m_hotUnderline) rg_ZhongHuaJieDian(-1);
    }
    return 0;
}

int rg_OrvaneShuXingKuang::OnWheel(CBaseObject*, int, WheelTurnedArgs& args) {
    if (!m_verticalBarShown) return 0;
    m_verticalBar.MovePosition(-static_cast<int64_t>(args.notches));
    return 0;
}

int rg_OrvaneShuXingKuang::OnBarPosition(CBaseObject* sender, int, ScrollPositionChangedArgs& args) {
    const int32_t position = args.position;
    // Taking the focus from the open editor finishes the edit through OnEditorFocusLost before the
    // lines move away beneath it.
    if (m_editor.Visible()) m_surface.SetFocus();
    if (sender == &m_horizontalBar) {
        // At the maximum the surface's right edge is aligned with the view, whatever the step
        // size: client width 300 with a vertical bar of 16 leaves 283, so a surface 500 wide goes
        // to -217. Elsewhere a step is one text height: position 1 gives 0, position 4 at height
        // 16 gives -48.
        if (position == m_horizontalBar.rg_ZuiDaZhi) {
            const int32_t view = ClientWidth() - (m_verticalBarShown ? m_verticalBar.Width() + 1 : 0);
            m_surface.SetPosition(view - m_surface.Width(), m_surface.Top());
        } else {
            m_surface.SetPosition(m_textHeight * (1 - position), m_surface.Top());
        }
    } else if (sender == &m_verticalBar) {
        rg_ZhongHuaJieDian(m_nodes.Lines().NodeAtLine(position));
    }
    return 0;
}

int rg_OrvaneShuXingKuang::OnBarDragEnded(CBaseObject* sender, int, ScrollDragEndedArgs&) {
    if (sender != &m_verticalBar) return 0;
    rg_ZhongHuaJieDian(-1);
    if (m_keepAtEnd) {
        // Cleared before the bar moves, so the request is used once. The maximum is read after the
        // refresh above.
        m_keepAtEnd = 0;
        m_verticalBar.rg_ZhiWeiZhi(m_verticalBar.rg_ZuiDaZhi);
    }
    return 0;
}

int rg_OrvaneShuXingKuang::OnSizeChanged(CBaseObject*, int, SizeChangedArgs& args) {
    if (args.width == 0 || args.height == 0) return 0;
    m_canvas.SetSize(m_canvas.Width(), args.height);
    m_surface.SetSize(m_surface.Width(), args.height);
    // During a drag of the window edge the full refresh waits for the button to come up; until
    // then just the painters' heights follow. A timer already running is left as it is.
    if (!rg_JianShiFouAnXia(VK_LBUTTON)) {
        rg_ZhongHuaJieDian(-1);
    } else if (!m_resizeTimer.Running()) {
        m_resizeTimer.SetInterval(kResizePollMs);
    }
    return 0;
}

int rg_OrvaneShuXingKuang::OnTimerTick(CBaseObject* sender, int, TimerTickArgs&) {
    if (sender == &m_resizeTimer) {
        if (!rg_JianShiFouAnXia(VK_LBUTTON)) {
            m_resizeTimer.SetInterval(0);
            rg_ZhongHuaJieDian(-1);
        }
    } else if (sender == &m_editTimer) {
        // Stopped first, so one release gives one tick.
        m_editTimer.SetInterval(0);
        if (m_editArmed) {
            m_editArmed = 0;
            if (PaintedLine(m_pointerLine)) rg_KaiShiBianJi(m_selectedNode, m_pointerLine);
        }
    }
    return 0;
}

int rg_OrvaneShuXingKuang::OnKeyDown(CBaseObject* sender, int, KeyDownArgs& args) {
    return rg_AnJianChuLi(sender, args.key, args.modifiers);
}

int rg_OrvaneShuXingKuang::rg_AnJianChuLi(CBaseObject*, int32_t key, int32_t modifiers) {
    if (key == VK_UP || key == VK_DOWN) {
        {
            CMutexLock<CSharedMutex> lock(m_navigationLock);
            if (m_nodes.Lines().Count() == 0 || !m_navigationFree) return 0;
            m_navigationFree = 0;
        }
        const int32_t count = m_nodes.Lines().Count();
        const int32_t line = m_nodes.Lines().LineOf(m_selectedNode);
        int32_t target = key == VK_UP ? line - 1 : line + 1;
        if (target < 1) target = count;
        if (target > count) target = 1;
        m_pendingSelectionCause = 2;
        const int32_t node = m_nodes.Lines().NodeAtLine(target);
        if (node != -1) rg_ZhiXuanZhongJieDian(node);
        CMutexLock<CSharedMutex> lock(m_navigationLock);
        m_navigationFree = 1;
    } else if ((key == VK_LEFT || key == VK_RIGHT) && modifiers == kModifierAlt) {
        if (m_horizontalBarShown)
            m_horizontalBar.rg_ZhiWeiZhi(m_horizontalBar.rg_WeiZhi + (key == VK_LEFT ? -1 : 1));
    } else if (key == VK_LEFT || key == VK_RIGHT) {
        rg_QuXuanZhongJieDian();
        const int32_t node = m_selectedNode;
        if (node != -1 && !rg_ChuFaZhanKaiJiangGaiBian(node)) {
            CIntArray location;
            m_nodes.ToggleExpand(node, key == VK_RIGHT, false, location);
            if (m_autoRedraw) rg_ZhongHuaJieDian(-1);
        }
    } else if (key == VK_F2) {
        rg_QuXuanZhongJieDian();
        if (m_selectedNode != -1) rg_KaiShiBianJi(m_selectedNode, -1);
    }
    rg_ShuXingAnJian.Raise(this, TreeKeyArgs{key, modifiers});
    return 0;
}

bool rg_OrvaneShuXingKuang::rg_KaiShiBianJi(int32_t node, int32_t line) {
    CIntArray location;
    const std::wstring text = m_nodes.Text(node, location);
    if (rg_JiangKaiShiBianJi.Raise(this, TreeEditStartingArgs{node, text})) return false;
    if (line == -1) {
        CIntArray own;
        if (node == m_selectedNode) rg_BaoZhengKeJian(node, own);
        else rg_ZhiXuanZhongJieDian(node);
    }
    for (size_t i = 0; i < m_lineNodes.size(); ++i) {
        if (m_lineNodes[i] == m_selectedNode) {
            line = static_cast<int32_t>(i);
            break;
        }
    }
    if (line == -1 || !PaintedLine(line)) return false;
    m_editing = 1;
    rg_OrvaneZiTiLei1 font;
    font.rg_MingCheng = rg_ZiTiMingCheng;
    font.rg_ChiCun = rg_ZiTiDaXiao;
    font.rg_JiaCu = font.rg_QingXie = font.rg_XiaHuaXian = font.rg_ShanChuXian = font.rg_JiaoDu = 0;
    m_editor.SetFontText(font.rg_QuZiTiWenBen());
    const int32_t x = m_margin + m_surface.Left() + m_lineAreaLeft[line] + m_pictures.size - 1;
    const int32_t y = line * Pitch() + m_margin;
    int32_t width = m_lineAreaRight[line] - m_lineAreaLeft[line] + 6 - m_pictures.size - m_margin;
    width = std::max(width, 3 * m_textHeight);
    if (x + width > ClientWidth()) width = ClientWidth() - x;
    m_editor.Move(x, y, width, m_rowHeight);
    m_editor.SetText(text);
    m_editOldText = m_editor.Text();
    m_editNode = node;
    BringAboveSiblings(m_editor);
    OpenEditor(m_editor);
    return true;
}

void rg_OrvaneShuXingKuang::rg_JieShuBianJi(CBaseObject* sender) {
    if (sender != &m_editor || !m_editor.Visible()) return;
    // Hidden before anything else: a focus loss following Enter then fails the visibility test
    // above, and the edit is not finished twice.
    m_editor.SetVisible(false);
    const std::wstring newText = m_editor.Text();
    const int32_t node = m_editNode;
    if (!rg_JieDianBianJiJieShu.Raise(this, TreeEditFinishedArgs{node, m_editOldText, newText})) {
        CIntArray location;
        // The node may have gone while the editor was open or in the handler, so its number is
        // tested before the text is stored. The two -1 values keep expansion and check mark.
        if (m_nodes.Valid(node) && m_nodes.SetProperties(node, &newText, -1, -1, location) && m_autoRedraw)
            rg_ZhongHuaJieDian(-1);
    }
    m_editing = 0;
}

int rg_OrvaneShuXingKuang::OnEditorFocusLost(CBaseObject* sender, int, FocusLostArgs&) {
    rg_JieShuBianJi(sender);
    return 0;
}

int rg_OrvaneShuXingKuang::OnEditorKeyDown(CBaseObject* sender, int, KeyDownArgs& args) {
    if (args.key == VK_RETURN) rg_JieShuBianJi(sender);
    return 0;
}

int rg_OrvaneShuXingKuang::OnPainterFocusLost(CBaseObject* sender, int, FocusLostArgs&) {
    if (sender == &m_surface) rg_ShiQuJiaoDian.Raise(this);
    return 0;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
