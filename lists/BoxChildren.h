// What the list box and the tree box do alike with the children around their
// rows: a vertical and a horizontal scroll bar with a white strip behind each
// (it fills the gap beside the bar and the corner), the hidden canvas the
// rows are drawn on with the surface that shows it, and the in-place editor.
// Each box works out where they go and when; these make, place, show and
// raise them the same way for both.
#pragma once

#include "components/scroll/ScrollBar.h"
#include "platform/controls/CtlEdit.h"
#include "platform/controls/PainterControl.h"
#include "platform/win/WinContainer.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

// Design pixels when a child is made, the box's client pixels afterwards.
struct ChildRect {
    int x = 0;       // left edge
    int y = 0;       // top edge
    int width = 0;   // across
    int height = 0;  // down
};

// A box's two bars and their strips; views of the box's own members, made
// where they are used.
class BarsAndStrips {
public:
    // Design rectangles, in the order the children are made.
    struct Design {
        ChildRect verticalBar;      // id firstId
        ChildRect horizontalBar;    // firstId + 1
        ChildRect horizontalStrip;  // firstId + 2
        ChildRect verticalStrip;    // firstId + 3
    };

    BarsAndStrips(rg_OrvaneGunDongTiao1& verticalBar, rg_OrvaneGunDongTiao1& horizontalBar, CPainter& verticalStrip,
                  CPainter& horizontalStrip)
        : m_verticalBar(verticalBar),
          m_horizontalBar(horizontalBar),
          m_verticalStrip(verticalStrip),
          m_horizontalStrip(horizontalStrip) {}

    // Makes all four hidden, the strips white. The vertical bar is set
    // vertical once its window exists, takes its length and thickness and
    // asks for its first frame; what the box set on a bar before (a step, a
    // tab stop) stays.
    void Create(CWinContainer& box, int firstId, const Design& design);
    // Places the bars, before the box sets their ranges: a frame that asks
    // for then has the bar's new length.
    void PlaceBars(const ChildRect& vertical, const ChildRect& horizontal);
    // Places the strips and shows each bar and its strip exactly when that
    // bar is shown.
    void PlaceStripsAndShow(const ChildRect& verticalStrip, const ChildRect& horizontalStrip, bool verticalShown,
                            bool horizontalShown);
    // Strips above the surface and the editor, bars above their strips.
    void Raise();

private:
    rg_OrvaneGunDongTiao1& m_verticalBar;    // not owned
    rg_OrvaneGunDongTiao1& m_horizontalBar;  // not owned
    CPainter& m_verticalStrip;               // not owned
    CPainter& m_horizontalStrip;             // not owned
};

// Before its window is made: a painter the rows are drawn on or shown with
// (the canvas, the surface, the list box's header) keeps its back buffer and
// is white, with black text in the painter font.
void PrepareRowPainter(CPainter& painter, bool shown);
// Makes the in-place editor, hidden.
void CreateEditor(CWinContainer& box, CEditBox& editor, int id, const ChildRect& design);
// Shows the editor, whose font, rectangle and text the box has set, with its
// whole text selected and the caret scrolled into view, and gives it the
// focus.
void OpenEditor(CEditBox& editor);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
