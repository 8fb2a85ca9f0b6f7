/*
 * Wraps a decoded or given bitmap in a shared block that also keeps its size. Both factories go
 * through the constructor, so a failed decode ends as an empty picture whose handle is null and
 * whose size is 0.
 */
#include "platform/paint/Picture.h"

#include "platform/paint/ImageDecode.h"
#include "platform/paint/ImagePixels.h"

struct CPicture::Shared {
    UniqueBitmap bitmap;
    int width = 0;
    int height = 0;
};

// On the early return the parameter still owns the bitmap and frees it. The block is filled first
// and then stored as const.
CPicture::CPicture(UniqueBitmap bitmap) {
    int width = 0, height = 0, depth = 0;
    if (!bitmap || !BitmapInfo(bitmap.Get(), width, height, depth)) return;
    auto shared = std::make_shared<Shared>();
    shared->bitmap = std::move(bitmap);
    shared->width = width;
    shared->height = height;
    m_bitmap = std::move(shared);
}

CPicture CPicture::FromBytes(const uint8_t* data, size_t size) { return CPicture(DecodeImage(data, size)); }

CPicture CPicture::FromResource(int id) { return CPicture(DecodeImageResource(id)); }

HBITMAP CPicture::Handle() const { return m_bitmap ? m_bitmap->bitmap.Get() : nullptr; }

int CPicture::Width() const { return m_bitmap ? m_bitmap->width : 0; }

int CPicture::Height() const { return m_bitmap ? m_bitmap->height : 0; }
