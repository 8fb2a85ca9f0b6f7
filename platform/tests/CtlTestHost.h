// A top-level test component holding one of each child control, and a
// receiver that records the events the tests bind.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/CtlEdit.h"
#include "platform/controls/CtlLabel.h"
#include "platform/controls/CtlLink.h"
#include "platform/controls/CtlPictureBox.h"
#include "platform/controls/CtlRichEdit.h"
#include "platform/controls/CtlTimer.h"
#include "platform/controls/PainterControl.h"
#include "platform/system/Seams.h"
#include "platform/win/WinComponent.h"

// Each child is configured first and given its window afterwards. The ids 101 to 110 follow the
// order of creation, so a test that adds a child of its own takes a higher one.
class CtlTestHost : public Generated<CtlTestHost, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "CtlTestHost";

    CPainter canvas;   // hidden, back buffer kept
    CPainter surface;  // visible, shows the canvas's frames
    CTimerControl timer;
    CEditBox edit;
    CLabel label;
    CRichEditBox rich;
    CLinkBox link;
    CPictureBox toolbar;
    CPainter toolbarPainter;  // a child inside the picture box
    CEditBox multiEdit;

    void rg_ChuangJianZiZuJian() override {
        // Canvas and surface lie on the same 120 by 60 rectangle at 10, 10, so a frame copied from
        // one fits the other pixel for pixel. The canvas has to be hidden: created earlier, it is
        // higher in the z-order and would cover the surface.
        canvas.SetKeepDrawing(true);
        canvas.SetVisible(false);
        CreateChild(canvas, 101, 10, 10, 120, 60);
        surface.SetKeepDrawing(true);
        CreateChild(surface, 102, 10, 10, 120, 60);
        CreateChild(timer, 103, 300, 300, 26, 26);
        edit.SetText(L"edit box");
        CreateChild(edit, 104, 140, 10, 150, 24);
        label.SetText(L"label text");
        label.SetBackgroundColor(0xFFFFFF);
        CreateChild(label, 105, 140, 40, 150, 24);
        rich.SetPlainText(true);
        rich.SetMultiLine(true);
        rich.SetWordWrap(true);
        rich.SetText(L"rich text box\r\nsecond line");
        CreateChild(rich, 106, 10, 80, 280, 60);
        link.SetText(L"a link box");
        link.SetBackgroundColor(0xFFFFFF);
        link.SetFontText(L"Tahoma, 11, 0, 0, 1, 0, 0");
        CreateChild(link, 107, 10, 150, 120, 24);
        toolbar.SetBackgroundColor(0xE0E0E0);
        CreateChild(toolbar, 108, 140, 150, 150, 40);
        toolbarPainter.SetKeepDrawing(true);
        // The parent here is the picture box's own window, so the toolbar has to be created first.
        // The position 5, 5 counts from the toolbar's corner, which puts the painter at 145, 155
        // in the host.
        CreateChildIn(toolbar.Hwnd(), toolbarPainter, 109, 5, 5, 30, 30);
        multiEdit.SetMultiLine(true);
        CreateChild(multiEdit, 110, 300, 10, 100, 40);
    }
};

class EventRecorder : public Generated<EventRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "EventRecorder";

    int changed = 0;
    int ticks = 0;
    int leftPresses = 0;
    // Returned by OnLeftDown as the handler's result: 0 lets the control's default handling of the
    // press go on, 1 consumes the press.
    int consumeResult = 0;

    int OnChanged(CBaseObject*, int, TextChangedArgs&) {
        ++changed;
        return 0;
    }
    int OnTick(CBaseObject*, int, TimerTickArgs&) {
        ++ticks;
        return 0;
    }
    int OnLeftDown(CBaseObject*, int, LeftButtonDownArgs&) {
        ++leftPresses;
        return consumeResult;
    }
};
