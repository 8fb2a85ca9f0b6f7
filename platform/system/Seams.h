// What a person does, in one small interface: answering message boxes and
// file dialogs, opening files and addresses, the keyboard and mouse state, the
// clipboard, the screen's DPI scale and the clock. The real Windows behaviour
// is the default; a test installs a subclass of RealSeams that overrides only
// what it needs.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>

class RealSeams {
public:
    virtual ~RealSeams() = default;

    virtual int MessageBoxW(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type);
    virtual BOOL GetOpenFileNameW(OPENFILENAMEW* request);
    // ShellExecuteW; returns its HINSTANCE value as an integer (> 32 is success).
    virtual INT_PTR ShellExecuteW(HWND owner, const std::wstring& verb, const std::wstring& file,
                                  const std::wstring& parameters, const std::wstring& directory, int show);
    virtual SHORT GetAsyncKeyState(int virtualKey);
    virtual POINT GetCursorPos();
    virtual bool SetClipboardText(const std::wstring& text);
    virtual std::wstring GetClipboardText();
    // The system's reading: effective vertical DPI of the monitor nearest the
    // desktop / 96, falling back to the screen's logical pixels per inch.
    // Callers use ProcessDpiScale, which asks once.
    virtual double DpiScale();
    virtual DWORD GetTickCount();
};

// The seams in force. Never null.
RealSeams& Seams();
// Installs `seams` (not owned) or, with null, the real behaviour again. The
// process DPI scale is read again from the new seams at its next use.
void SetSeams(RealSeams* seams);

// The one process-wide DPI scale: max(1.0, Seams().DpiScale()), read at the
// first use (the frame's start) and kept. Design rectangles, drawing lengths
// and forms all scale by it.
double ProcessDpiScale();

// Lengths at 96 dpi in device pixels by that scale. Which rule a length
// follows is its caller's: design rectangles and sizes round half up,
// lengths worked out while placing and drawing are truncated.
//
// (int)(0.5 + v × scale), truncated toward zero, so -494 at scale 1 gives -493.
int ScaleDesignLength(int designLength);
// v × scale, truncated toward zero; a negative length stays negative.
int ScaleTruncated(int length);

// Installs a test's seams for a scope.
class ScopedSeams {
public:
    explicit ScopedSeams(RealSeams& seams) { SetSeams(&seams); }
    ~ScopedSeams() { SetSeams(nullptr); }
    ScopedSeams(const ScopedSeams&) = delete;
    ScopedSeams& operator=(const ScopedSeams&) = delete;
};
