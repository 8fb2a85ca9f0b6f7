// The painter's drawing core, with no window: a back buffer (a top-down
// 32-bit DIB section selected into a memory DC) and the drawing state the
// owner-drawn components set on it. The painter child control wraps one.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/UniqueHandle.h"

// Colour values are 0x00BBGGRR; these two are the toolkit's special values.
constexpr uint32_t kColorButtonFace = 0xFF000000;  // the system button-face colour
constexpr uint32_t kColorTransparent = 0xFFFFFFFF; // -1: no text background
// A negative transparent colour draws a bitmap without one.
constexpr int kNoTransparentColor = -1;

// kColorButtonFace becomes the system colour; the top byte of any other value
// is dropped.
COLORREF ResolveColor(uint32_t color);

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, InsideFrame };
enum class BrushStyle {
    Solid,
    Hollow,
    HatchHorizontal,
    HatchVertical,
    HatchForwardDiagonal,
    HatchBackwardDiagonal,
    HatchCross,
    HatchDiagonalCross,
};

class PainterSurface {
public:
    PainterSurface();
    ~PainterSurface();
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    // Gives the back buffer a new size; what fits of the old picture stays and
    // the rest is the background colour. A size that is not positive frees it.
    bool Resize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool HasBuffer() const { return m_bits != nullptr; }

    // The memory DC and the back buffer: views, owned by the surface.
    HDC Dc() const { return m_dc.Get(); }
    HBITMAP Bitmap() const { return m_bitmap.Get(); }
    // The colour (0x00BBGGRR) at a point of the back buffer; 0 outside.
    COLORREF PixelAt(int x, int y) const;

    // Setting the background colour clears the surface with it.
    void SetBackgroundColor(uint32_t color);
    uint32_t BackgroundColor() const { return m_background; }
    void Clear();

    // The font made from a font description text by the window layer's rule;
    // false (the font unchanged) when it cannot be made.
    bool SetFontText(const std::wstring& text);
    const std::wstring& FontText() const { return m_fontText; }
    // Draws with a font owned by someone else (a control's); null goes back
    // to the system GUI font. The caller keeps the font alive while it is used.
    void UseFont(HFONT font);
    // The font selected for drawing: the own one, else the system GUI font.
    HFONT Font() const;

    void SetTextColor(uint32_t color);
    uint32_t TextColor() const { return m_textColor; }
    // kColorTransparent leaves the background behind text unchanged.
    void SetTextBackground(uint32_t color);
    uint32_t TextBackground() const { return m_textBackground; }

    void SetPenColor(uint32_t color);
    void SetPenStyle(PenStyle style);
    uint32_t PenColor() const { return m_penColor; }
    PenStyle GetPenStyle() const { return m_penStyle; }
    void SetBrushColor(uint32_t color);
    void SetBrushStyle(BrushStyle style);
    uint32_t BrushColor() const { return m_brushColor; }
    BrushStyle GetBrushStyle() const { return m_brushStyle; }

    // Outlined with the pen and filled with the brush, as GDI draws them.
    bool Rectangle(int left, int top, int right, int bottom);
    // Corners rounded by ellipses cornerWidth x cornerHeight.
    bool RoundRectangle(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    bool Polygon(const std::vector<POINT>& points);
    // From the first point up to, not including, the second.
    bool Line(int x1, int y1, int x2, int y2);

    // Width and height of `text` on one line in the current font; line breaks
    // are not interpreted. Works before the back buffer exists.
    SIZE TextExtent(const std::wstring& text) const;
    // Text with its top-left corner at (x, y); each line break starts a new
    // line below.
    bool DrawText(int x, int y, const std::wstring& text);

    // A bitmap at (x, y), at its own size or stretched to width x height (a
    // size that is not positive means the bitmap's own). A 32-bit bitmap is
    // blended by its per-pixel alpha (premultiplied first when it is not), any
    // other depth copied; with a transparent colour >= 0 the pixels of exactly
    // that colour are left out instead.
    bool DrawBitmap(HBITMAP bitmap, int x, int y, int width = 0, int height = 0,
                    int transparentColor = kNoTransparentColor);
    // A bitmap copied as it is, alpha ignored.
    bool CopyBitmap(HBITMAP bitmap, int x, int y, int width = 0, int height = 0);

    // The whole back buffer onto another DC or surface, top-left at (x, y).
    bool CopyTo(HDC target, int x = 0, int y = 0) const;
    bool CopyTo(PainterSurface& target, int x = 0, int y = 0) const;

private:
    void ApplyPen();
    void ApplyBrush();
    void ApplyTextState();

    int m_width = 0;
    int m_height = 0;
    uint32_t* m_bits = nullptr;  // owned by m_bitmap
    uint32_t m_background = kColorButtonFace;
    uint32_t m_textColor = 0x000000;
    uint32_t m_textBackground = kColorTransparent;
    uint32_t m_penColor = 0x000000;
    PenStyle m_penStyle = PenStyle::Solid;
    uint32_t m_brushColor = 0xFFFFFF;
    BrushStyle m_brushStyle = BrushStyle::Solid;
    std::wstring m_fontText;

    UniqueFont m_font;
    HFONT m_usedFont = nullptr;  // a view: the font of UseFont
    UniquePen m_pen;
    UniqueBrush m_brush;
    UniqueBitmap m_bitmap;
    UniqueMemoryDc m_dc;
    HGDIOBJ m_originalBitmap = nullptr;
    HGDIOBJ m_originalFont = nullptr;
    HGDIOBJ m_originalPen = nullptr;
    HGDIOBJ m_originalBrush = nullptr;
};
