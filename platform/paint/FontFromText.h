// Fonts of the window layer, made from a font description text
// ("face, size, bold, italic, underline, strikeout, angle"). The window layer
// has its own reading of that text, stricter than the description class's:
// it starts from the system GUI font and changes only what the text states.
#pragma once

#include <windows.h>

#include <string>

#include "platform/system/UniqueHandle.h"

// The system GUI font (DEFAULT_GUI_FONT) as a LOGFONTW.
LOGFONTW GuiFontLog();

// The font the window layer makes of `text` for a device with `logPixelsY`
// pixels per vertical inch: at most seven comma-separated fields, trimmed; a
// missing or empty field and a size that is not a positive number keep the
// GUI font's value; the face is cut to 31 characters; a flag is on only for
// exactly "1" (bold gives weight 700, otherwise 400); the angle, in tenths of
// a degree, is taken modulo 3600.
LOGFONTW FontLogFromText(const std::wstring& text, int logPixelsY);

// The same font created for `dc` (the screen when null). Null on failure.
UniqueFont CreateFontFromText(const std::wstring& text, HDC dc = nullptr);
