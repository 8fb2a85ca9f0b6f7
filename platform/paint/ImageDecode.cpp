#include "platform/paint/ImageDecode.h"

#include <objidl.h>
#include <shlwapi.h>
// GDI+'s headers want the COM and stream declarations above.
#include <gdiplus.h>

#include <mutex>

#include "platform/paint/ImagePixels.h"
#include "platform/system/ResourceBytes.h"

namespace {

// IStream from SHCreateMemStream; released with the scope.
class StreamRef {
public:
    explicit StreamRef(IStream* stream) : m_stream(stream) {}
    ~StreamRef() {
        if (m_stream) m_stream->Release();
    }
    StreamRef(const StreamRef&) = delete;
    StreamRef& operator=(const StreamRef&) = delete;
    IStream* Get() const { return m_stream; }

private:
    IStream* m_stream;
};

// Straight alpha to premultiplied. A BMP whose alpha bytes are all 0 has
// none (a 32-bit BMP stores 0 where it carries no alpha): opaque.
void PremultiplyOrMakeOpaque(uint32_t* pixels, size_t count, bool bmp) {
    bool anyAlpha = !bmp;
    for (size_t i = 0; i < count && !anyAlpha; ++i) anyAlpha = (pixels[i] >> 24) != 0;
    if (anyAlpha) {
        PremultiplyPixels(pixels, count);
        return;
    }
    for (size_t i = 0; i < count; ++i) pixels[i] |= 0xFF000000u;
}

}  // namespace

bool EnsureGdiplus() {
    // Never shut down: bitmaps may be decoded until the process ends, and GDI+
    // must not be stopped from a static destructor.
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] {
        Gdiplus::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        started = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    });
    return started;
}

UniqueBitmap DecodeImage(const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > 0x7FFFFFFF || !EnsureGdiplus()) return UniqueBitmap();
    StreamRef stream(SHCreateMemStream(data, static_cast<UINT>(size)));
    if (!stream.Get()) return UniqueBitmap();
    Gdiplus::Bitmap image(stream.Get());
    if (image.GetLastStatus() != Gdiplus::Ok) return UniqueBitmap();
    UINT width = image.GetWidth();
    UINT height = image.GetHeight();
    if (width == 0 || height == 0 || width > 0x7FFF || height > 0x7FFF) return UniqueBitmap();
    uint32_t* bits = nullptr;
    UniqueBitmap bitmap = CreateDib32(static_cast<int>(width), static_cast<int>(height), &bits);
    if (!bitmap) return bitmap;
    // GDI+ writes the pixels straight into the DIB section, with straight
    // alpha, so a BMP without alpha can be told from a transparent picture.
    Gdiplus::BitmapData locked{};
    locked.Width = width;
    locked.Height = height;
    locked.Stride = static_cast<INT>(width * 4);
    locked.PixelFormat = PixelFormat32bppARGB;
    locked.Scan0 = bits;
    Gdiplus::Rect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    if (image.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                       PixelFormat32bppARGB, &locked) != Gdiplus::Ok)
        return UniqueBitmap();
    if (image.UnlockBits(&locked) != Gdiplus::Ok) return UniqueBitmap();
    GUID format{};
    const bool bmp = image.GetRawFormat(&format) == Gdiplus::Ok && IsEqualGUID(format, Gdiplus::ImageFormatBMP);
    PremultiplyOrMakeOpaque(bits, static_cast<size_t>(width) * height, bmp);
    return bitmap;
}

UniqueBitmap DecodeImageResource(int id, HMODULE module) {
    const uint8_t* data = nullptr;
    size_t size = 0;
    if (!FindResourceBytes(id, data, size, module)) return UniqueBitmap();
    return DecodeImage(data, size);
}
