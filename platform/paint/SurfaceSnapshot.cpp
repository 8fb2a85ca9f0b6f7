/*
 * Copies a surface's buffer into a new bitmap through a temporary DC and hands that bitmap to a
 * picture.
 */
#include "platform/paint/SurfaceSnapshot.h"

#include "platform/paint/ImagePixels.h"

CPicture SnapshotOfSurface(const PainterSurface& surface) {
    if (!surface.HasBuffer()) return CPicture();
    UniqueBitmap bitmap = CreateDib32(surface.Width(), surface.Height());
    UniqueMemoryDc dc{CreateCompatibleDC(surface.Dc())};
    if (!bitmap || !dc) return CPicture();
    HGDIOBJ previous = SelectObject(dc.Get(), bitmap.Get());
    const bool copied = BitBlt(dc.Get(), 0, 0, surface.Width(), surface.Height(), surface.Dc(), 0, 0, SRCCOPY) != FALSE;
    // Deselected before the picture takes it, so it can be selected into another DC.
    SelectObject(dc.Get(), previous);
    return copied ? CPicture(std::move(bitmap)) : CPicture();
}
