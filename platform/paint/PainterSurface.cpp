/*
 * Paints through a memory DC into a DIB section, with GDI doing the drawing and m_bits giving
 * direct access to the pixels. The setters store a value and put it into the DC at once through
 * the Apply methods, so they work before there is a buffer. Drawing needs Resize first and returns
 * false while m_bits is null. Objects are swapped in one order throughout: make the new one,
 * select it, and only then free the old one, because GDI cannot properly delete an object that is
 * still selected.
 */
#include "platform/paint/PainterSurface.h"

#include <algorithm>

#include "platform/paint/FontFromText.h"
#include "platform/paint/ImagePixels.h"

// Only the exact value kColorButtonFace is special. kColorTransparent would lose its top byte and
// come out as white, 0xFFFFFF, so callers have to test for it before resolving.
COLORREF ResolveColor(uint32_t color) {
    if (color == kColorButtonFace) return GetSysColor(COLOR_BTNFACE);
    return color & 0x00FFFFFF;
}

namespace {

int GdiPenStyle(PenStyle style) {
    switch (style) {
        case PenStyle::Dash: return PS_DASH;
        case PenStyle::Dot: return PS_DOT;
        case PenStyle::DashDot: return PS_DASHDOT;
        case PenStyle::DashDotDot: return PS_DASHDOTDOT;
        case PenStyle::InsideFrame: return PS_INSIDEFRAME;
        case PenStyle::Solid: break;
    }
    return PS_SOLID;
}

// ApplyBrush handles Solid and Hollow itself, so the style that reaches the fallback is
// HatchHorizontal.
int GdiHatchStyle(BrushStyle style) {
    switch (style) {
        case BrushStyle::HatchVertical: return HS_VERTICAL;
        case BrushStyle::HatchForwardDiagonal: return HS_FDIAGONAL;
        case BrushStyle::HatchBackwardDiagonal: return HS_BDIAGONAL;
        case BrushStyle::HatchCross: return HS_CROSS;
        case BrushStyle::HatchDiagonalCross: return HS_DIAGCROSS;
        default: break;
    }
    return HS_HORIZONTAL;
}

// An opaque text call with no characters fills the rectangle in the background colour, so no brush
// has to be made. The old colour is put back because the DC also uses it behind text and must keep
// it across a Clear.
void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
    COLORREF previous = SetBkColor(dc, color);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(dc, previous);
}

// Source of a bitmap blit: the bitmap selected into a memory DC of its own.
class SelectedBitmap {
public:
    // m_dc is declared before m_previous and so is ready when the bitmap is selected. GDI allows a
    // bitmap in only one DC at a time; one that is already selected elsewhere fails here and
    // leaves m_previous null.
    explicit SelectedBitmap(HBITMAP bitmap)
        : m_dc(CreateCompatibleDC(nullptr)), m_previous(m_dc ? SelectObject(m_dc.Get(), bitmap) : nullptr) {}
    // Runs before m_dc is destroyed, so the bitmap is released from the DC and its owner can
    // delete it or select it again.
    ~SelectedBitmap() {
        if (m_previous) SelectObject(m_dc.Get(), m_previous);
    }
    SelectedBitmap(const SelectedBitmap&) = delete;
    SelectedBitmap& operator=(const SelectedBitmap&) = delete;

    // Null when either the DC or the selection failed, so callers need a single test.
    HDC Dc() const { return m_previous ? m_dc.Get() : nullptr; }

private:
    UniqueMemoryDc m_dc;
    HGDIOBJ m_previous;
};

}  // namespace

PainterSurface::PainterSurface() : m_dc(CreateCompatibleDC(nullptr)) {
    if (!m_dc) return;
    // The DC's original objects are remembered here, before ApplyPen and ApplyBrush replace the
    // pen and brush. The original bitmap is recorded later, by the first successful Resize.
    m_originalFont = SelectObject(m_dc.Get(), GetStockObject(DEFAULT_GUI_FONT));
    m_originalPen = GetCurrentObject(m_dc.Get(), OBJ_PEN);
    m_originalBrush = GetCurrentObject(m_dc.Get(), OBJ_BRUSH);
    ApplyPen();
    ApplyBrush();
    ApplyTextState();
}

// The original objects go back in first, so that the bitmap, font, pen and brush are no longer
// selected when the members that own them delete them.
PainterSurface::~PainterSurface() {
    if (!m_dc) return;
    if (m_originalBitmap) SelectObject(m_dc.Get(), m_originalBitmap);
    if (m_originalFont) SelectObject(m_dc.Get(), m_originalFont);
    if (m_originalPen) SelectObject(m_dc.Get(), m_originalPen);
    if (m_originalBrush) SelectObject(m_dc.Get(), m_originalBrush);
}

bool PainterSurface::Resize(int width, int height) {
    if (!m_dc) return false;
    // Nothing to do when the size is the same and a buffer exists, or when an unsized surface is
    // again given no size.
    if (width == m_width && height == m_height && (m_bits || width <= 0 || height <= 0)) return true;
    if (width <= 0 || height <= 0) {
        // The bitmap has to leave the DC before Reset can delete it. With m_originalBitmap null
        // again, the next Resize records it anew.
        if (m_originalBitmap) SelectObject(m_dc.Get(), m_originalBitmap);
        m_originalBitmap = nullptr;
        m_bitmap.Reset();
        m_bits = nullptr;
        m_width = m_height = 0;
        return true;
    }
    uint32_t* bits = nullptr;
    // The new buffer is made while the old one is still in place, so a failure here leaves the
    // surface as it was.
    UniqueBitmap bitmap = CreateDib32(width, height, &bits);
    if (!bitmap) return false;
    // The old bitmap stays selected in m_dc as the source of the copy, so the new one is prepared
    // in a second DC.
    UniqueMemoryDc scratch(CreateCompatibleDC(nullptr));
    HGDIOBJ scratchPrevious = scratch ? SelectObject(scratch.Get(), bitmap.Get()) : nullptr;
    if (scratchPrevious) {
        RECT all{0, 0, width, height};
        FillSolid(scratch.Get(), all, ResolveColor(m_background));
        // Copies the area both sizes share. Going from 100x50 to 80x60 copies 80x50 pixels, and
        // rows 50 to 59 keep the background colour.
        if (m_bits) BitBlt(scratch.Get(), 0, 0, std::min(width, m_width), std::min(height, m_height), m_dc.Get(), 0, 0, SRCCOPY);
        // The new bitmap must leave the scratch DC, or selecting it into m_dc below would fail.
        SelectObject(scratch.Get(), scratchPrevious);
    }
    HGDIOBJ previous = SelectObject(m_dc.Get(), bitmap.Get());
    if (!previous) return false;
    // Only the first swap hands back the DC's own bitmap; later ones return the surface's previous
    // buffer.
    if (!m_originalBitmap) m_originalBitmap = previous;
    // Frees the old buffer, which is no longer selected. m_bits pointed into it and has to be
    // replaced along with it.
    m_bitmap = std::move(bitmap);
    m_bits = bits;
    m_width = width;
    m_height = height;
    return true;
}

COLORREF PainterSurface::PixelAt(int x, int y) const {
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    // GDI may still hold drawing calls in a batch; they must reach the bitmap before its memory is
    // read directly.
    GdiFlush();
    uint32_t pixel = m_bits[static_cast<size_t>(y) * m_width + x];
    // The buffer holds red in the high colour byte and a COLORREF holds it in the low one:
    // 0x00112233 is returned as 0x00332211.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

void PainterSurface::SetBackgroundColor(uint32_t color) {
    m_background = color;
    Clear();
}

void PainterSurface::Clear() {
    if (!m_bits) return;
    RECT all{0, 0, m_width, m_height};
    FillSolid(m_dc.Get(), all, ResolveColor(m_background));
}

bool PainterSurface::SetFontText(const std::wstring& text) {
    if (!m_dc) return false;
    // The text alone is not enough to skip the work: the font made from it must also be the one
    // selected, not one given to UseFont.
    if (m_font && text == m_fontText && !m_usedFont) return true;
    UniqueFont font = CreateFontFromText(text, m_dc.Get());
    if (!font) return false;
    // Selected before the assignment below frees the previous own font, which may still be in the
    // DC.
    SelectObject(m_dc.Get(), font.Get());
    m_font = std::move(font);
    m_fontText = text;
    m_usedFont = nullptr;
    return true;
}

// Replaces an own font by a borrowed one. The own font is freed only after the other is selected,
// and its text is cleared with it.
void PainterSurface::UseFont(HFONT font) {
    if (!m_dc) return;
    HFONT selected = font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (m_usedFont == selected && !m_font) return;
    SelectObject(m_dc.Get(), selected);
    m_font.Reset();
    m_fontText.clear();
    m_usedFont = selected;
}

HFONT PainterSurface::Font() const {
    if (m_usedFont) return m_usedFont;
    return m_font ? m_font.Get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void PainterSurface::SetTextColor(uint32_t color) {
    m_textColor = color;
    ApplyTextState();
}

void PainterSurface::SetTextBackground(uint32_t color) {
    m_textBackground = color;
    ApplyTextState();
}

void PainterSurface::SetPenColor(uint32_t color) {
    m_penColor = color;
    ApplyPen();
}

void PainterSurface::SetPenStyle(PenStyle style) {
    m_penStyle = style;
    ApplyPen();
}

void PainterSurface::SetBrushColor(uint32_t color) {
    m_brushColor = color;
    ApplyBrush();
}

void PainterSurface::SetBrushStyle(BrushStyle style) {
    m_brushStyle = style;
    ApplyBrush();
}

void PainterSurface::ApplyPen() {
    if (!m_dc) return;
    // The width stays 1 because GDI draws the dashed and dotted styles only with pens that thin.
    // The button-face colour is looked up now, so a later change of the system colour shows once
    // the pen is made again.
    UniquePen pen(CreatePen(GdiPenStyle(m_penStyle), 1, ResolveColor(m_penColor)));
    if (!pen) return;
    SelectObject(m_dc.Get(), pen.Get());
    m_pen = std::move(pen);
}

void PainterSurface::ApplyBrush() {
    if (!m_dc) return;
    if (m_brushStyle == BrushStyle::Hollow) {
        // The stock brush takes the old one's place in the DC first, so the old one can be
        // deleted. Stock objects need no owner.
        SelectObject(m_dc.Get(), GetStockObject(NULL_BRUSH));
        m_brush.Reset();
        return;
    }
    COLORREF color = ResolveColor(m_brushColor);
    UniqueBrush brush(m_brushStyle == BrushStyle::Solid ? CreateSolidBrush(color)
                                                         : CreateHatchBrush(GdiHatchStyle(m_brushStyle), color));
    // On failure the previous brush stays selected and owned, though m_brushStyle and m_brushColor
    // already hold the new values.
    if (!brush) return;
    SelectObject(m_dc.Get(), brush.Get());
    m_brush = std::move(brush);
}

// GDI also uses the background mode and colour for the gaps in hatched brushes and dashed pens, so
// the text background affects shapes too.
void PainterSurface::ApplyTextState() {
    if (!m_dc) return;
    ::SetTextColor(m_dc.Get(), ResolveColor(m_textColor));
    if (m_textBackground == kColorTransparent) {
        SetBkMode(m_dc.Get(), TRANSPARENT);
    } else {
        SetBkMode(m_dc.Get(), OPAQUE);
        SetBkColor(m_dc.Get(), ResolveColor(m_textBackground));
    }
}

// GDI leaves out the right and bottom edges: (0, 0, 10, 10) covers pixels 0 to 9 each way.
bool PainterSurface::Rectangle(int left, int top, int right, int bottom) {
    return m_bits && ::Rectangle(m_dc.Get(), left, top, right, bottom);
}

bool PainterSurface::RoundRectangle(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    return m_bits && ::RoundRect(m_dc.Get(), left, top, right, bottom, cornerWidth, cornerHeight);
}

bool PainterSurface::Polygon(const std::vector<POINT>& points) {
    // GDI needs at least two points; it closes the figure itself.
    if (!m_bits || points.size() < 2) return false;
    return ::Polygon(m_dc.Get(), points.data(), static_cast<int>(points.size()));
}

bool PainterSurface::Line(int x1, int y1, int x2, int y2) {
    return m_bits && MoveToEx(m_dc.Get(), x1, y1, nullptr) && LineTo(m_dc.Get(), x2, y2);
}

SIZE PainterSurface::TextExtent(const std::wstring& text) const {
    SIZE size{0, 0};
    if (!m_dc || !GetTextExtentPoint32W(m_dc.Get(), text.c_str(), static_cast<int>(text.size()), &size))
        return SIZE{0, 0};
    return size;
}

bool PainterSurface::DrawText(int x, int y, const std::wstring& text) {
    if (!m_bits) return false;
    // No text means nothing to draw, which counts as success.
    if (text.empty()) return true;
    // DT_NOCLIP makes the rectangle a mere anchor; without DT_SINGLELINE each
    // line break starts a new line.
    RECT anchor{x, y, x + 1, y + 1};
    return ::DrawTextW(m_dc.Get(), text.c_str(), static_cast<int>(text.size()), &anchor,
                       DT_LEFT | DT_TOP | DT_NOCLIP | DT_NOPREFIX) != 0;
}

bool PainterSurface::DrawBitmap(HBITMAP bitmap, int x, int y, int width, int height, int transparentColor) {
    int ownWidth = 0, ownHeight = 0, depth = 0;
    // The source size is needed both as the default target size and as the source rectangle of the
    // blits below.
    if (!m_bits || !BitmapInfo(bitmap, ownWidth, ownHeight, depth) || ownWidth <= 0 || ownHeight <= 0) return false;
    if (width <= 0) width = ownWidth;
    if (height <= 0) height = ownHeight;
    if (transparentColor >= 0) {
        // The colour test would see a 32-bit pixel's alpha byte (Wine does), so
        // such a bitmap is matched on a copy without it.
        UniqueBitmap opaque;
        HBITMAP maskSource = bitmap;
        if (depth == 32) {
            PixelBuffer pixels = ReadPixels32(bitmap);
            // With the alpha byte cleared, 0xFFFF00FF becomes 0x00FF00FF and can equal a
            // transparent colour of 0xFF00FF.
            for (uint32_t& pixel : pixels.pixels) pixel &= 0x00FFFFFF;
            opaque = BitmapFromPixels(pixels);
            if (!opaque) return false;
            maskSource = opaque.Get();
        }
        // Declared after `opaque`, so it is destroyed first and deselects the copy before that is
        // deleted.
        SelectedBitmap source(maskSource);
        return source.Dc() && GdiTransparentBlt(m_dc.Get(), x, y, width, height, source.Dc(), 0, 0, ownWidth,
                                                ownHeight, ResolveColor(static_cast<uint32_t>(transparentColor)));
    }
    if (depth != 32) return CopyBitmap(bitmap, x, y, width, height);
    // Blending wants premultiplied pixels; decoded pictures already are, other
    // 32-bit bitmaps (straight alpha) are converted on a copy.
    PixelBuffer pixels = ReadPixels32(bitmap);
    if (pixels.IsEmpty()) return false;
    UniqueBitmap premultiplied;
    HBITMAP blendSource = bitmap;
    // One pixel with a channel above its alpha is enough to convert the whole bitmap. In
    // 0x80FF0000 red is 0xFF against alpha 0x80, so it becomes 0x80800000.
    if (!IsPremultiplied(pixels)) {
        Premultiply(pixels);
        premultiplied = BitmapFromPixels(pixels);
        if (!premultiplied) return false;
        blendSource = premultiplied.Get();
    }
    SelectedBitmap source(blendSource);
    // A constant alpha of 255 adds no fading of its own, so the per-pixel alpha alone decides.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return source.Dc() &&
           GdiAlphaBlend(m_dc.Get(), x, y, width, height, source.Dc(), 0, 0, ownWidth, ownHeight, blend);
}

bool PainterSurface::CopyBitmap(HBITMAP bitmap, int x, int y, int width, int height) {
    int ownWidth = 0, ownHeight = 0, depth = 0;
    if (!m_bits || !BitmapInfo(bitmap, ownWidth, ownHeight, depth) || ownWidth <= 0 || ownHeight <= 0) return false;
    if (width <= 0) width = ownWidth;
    if (height <= 0) height = ownHeight;
    SelectedBitmap source(bitmap);
    if (!source.Dc()) return false;
    if (width == ownWidth && height == ownHeight)
        return BitBlt(m_dc.Get(), x, y, width, height, source.Dc(), 0, 0, SRCCOPY);
    // HALFTONE averages source pixels when shrinking. GDI asks for the brush origin to be set
    // after choosing this mode, and the old mode is restored so that it does not stay in the DC.
    int previousMode = SetStretchBltMode(m_dc.Get(), HALFTONE);
    SetBrushOrgEx(m_dc.Get(), 0, 0, nullptr);
    bool done = StretchBlt(m_dc.Get(), x, y, width, height, source.Dc(), 0, 0, ownWidth, ownHeight, SRCCOPY);
    SetStretchBltMode(m_dc.Get(), previousMode);
    return done;
}

bool PainterSurface::CopyTo(HDC target, int x, int y) const {
    return m_bits && target && BitBlt(target, x, y, m_width, m_height, m_dc.Get(), 0, 0, SRCCOPY);
}

bool PainterSurface::CopyTo(PainterSurface& target, int x, int y) const {
    // Copying a surface onto itself is refused. Passing an HDC picks the other overload, which
    // checks this surface's own buffer.
    return target.m_bits && &target != this && CopyTo(target.Dc(), x, y);
}
