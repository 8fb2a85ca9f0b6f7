// The application object of our own framework layer (mingw-w64 has no MFC):
// the one object the frame creates through its class record at start, whose
// start method runs under the start-up guard and whose hooks the message
// loop calls.
#pragma once

#include <windows.h>

#include "base/Object.h"
#include "platform/win/WinForm.h"

class CUserApp : public Generated<CUserApp, CBaseObject> {
public:
    static constexpr char kClassName[] = "CUserApp";

    CUserApp();
    CUserApp(const CUserApp& other);
    CUserApp& operator=(const CUserApp& other) = default;
    ~CUserApp() override;

    // The process-wide application object; null before it exists and after it
    // is gone. The first application object constructed becomes it: a clone
    // or the temporary that a reset builds never takes its place.
    static CUserApp* Current();

    // The start method; a result of 0 ends the program without a message loop.
    virtual int rg_QiDong() { return 0; }

    // Hooks the message loop calls. Defaults: every message passes (non-zero),
    // no idle work is wanted (0), nothing to do at exit.
    virtual int PreTranslateHook(MSG& message);
    virtual int IdleHook(int millisecondsSinceIdleBegan);
    virtual void ExitHook() {}

    // The window whose life is the message loop's; null when there is none.
    // The program has one: the window toolkit keeps it (MainFormWindow).
    HWND MainWindow() const { return MainFormWindow(); }
    void SetMainWindow(HWND window) { SetMainFormWindow(window); }

private:
    void BecomeCurrentIfFirst();
};

// Makes the application object from its class record; null (and nothing left
// behind) when the record creates nothing or an object that is not a CUserApp.
CUserApp* CreateApplicationObject(const ClassInfo& record);
