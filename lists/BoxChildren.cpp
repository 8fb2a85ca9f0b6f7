#include "lists/BoxChildren.h"

#include <windows.h>

#include <initializer_list>

#include "platform/win/WinReparent.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

constexpr wchar_t kPainterFont[] = L"微软雅黑, 11, 0, 0, 0, 0, 0";

// Placing and showing children costs a trip to the window system each
// time; the bars are laid out with every inserted row, mostly to no change.
void Place(CWinControl& child, const ChildRect& r) {
    if (child.HasWindow()) {
        RECT rect{};
        GetWindowRect(child.Hwnd(), &rect);
        MapWindowPoints(nullptr, GetParent(child.Hwnd()), reinterpret_cast<POINT*>(&rect), 2);
        if (rect.left == r.x && rect.top == r.y && rect.right - rect.left == r.width &&
            rect.bottom - rect.top == r.height)
            return;
    }
    child.Move(r.x, r.y, r.width, r.height);
}

// The child's own visibility decides, not its parents': a bar must still go
// while the window it lies in is hidden.
void Show(CWinControl& child, bool shown) {
    if (!child.HasWindow() || child.Visible() != shown) child.SetVisible(shown);
}

void CreateHidden(CWinContainer& box, CWinControl& child, int id, const ChildRect& design) {
    child.SetVisible(false);
    box.CreateChild(child, id, design.x, design.y, design.width, design.height);
}

}  // namespace

void BarsAndStrips::Create(CWinContainer& box, int firstId, const Design& design) {
    CreateHidden(box, m_verticalBar, firstId, design.verticalBar);
    m_verticalBar.rg_ShuXiang = 1;
    m_verticalBar.rg_GengXinChiCun();
    m_verticalBar.rg_GengXin(0, 0, 0);
    CreateHidden(box, m_horizontalBar, firstId + 1, design.horizontalBar);
    for (CPainter* strip : {&m_horizontalStrip, &m_verticalStrip}) strip->SetBackgroundColor(0xFFFFFF);
    CreateHidden(box, m_horizontalStrip, firstId + 2, design.horizontalStrip);
    CreateHidden(box, m_verticalStrip, firstId + 3, design.verticalStrip);
}

void BarsAndStrips::PlaceBars(const ChildRect& vertical, const ChildRect& horizontal) {
    Place(m_horizontalBar, horizontal);
    Place(m_verticalBar, vertical);
}

void BarsAndStrips::PlaceStripsAndShow(const ChildRect& verticalStrip, const ChildRect& horizontalStrip,
                                       bool verticalShown, bool horizontalShown) {
    Place(m_verticalStrip, verticalStrip);
    Place(m_horizontalStrip, horizontalStrip);
    Show(m_verticalStrip, verticalShown);
    Show(m_verticalBar, verticalShown);
    Show(m_horizontalStrip, horizontalShown);
    Show(m_horizontalBar, horizontalShown);
}

void BarsAndStrips::Raise() {
    for (CWinControl* child : std::initializer_list<CWinControl*>{&m_verticalStrip, &m_horizontalStrip,
                                                                   &m_verticalBar, &m_horizontalBar})
        BringAboveSiblings(*child);
}

void PrepareRowPainter(CPainter& painter, bool shown) {
    painter.SetVisible(shown);
    painter.SetKeepDrawing(true);
    painter.SetBackgroundColor(0xFFFFFF);
    painter.SetFontText(kPainterFont);
    painter.SetTextColor(0);
}

void CreateEditor(CWinContainer& box, CEditBox& editor, int id, const ChildRect& design) {
    CreateHidden(box, editor, id, design);
}

void OpenEditor(CEditBox& editor) {
    editor.SetVisible(true);
    editor.SetSelection(0, static_cast<int>(editor.Text().size()));
    if (editor.HasWindow()) SendMessageW(editor.Hwnd(), EM_SCROLLCARET, 0, 0);
    editor.SetFocus();
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
