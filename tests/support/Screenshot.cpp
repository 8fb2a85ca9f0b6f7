/*
 * Copies pixels off the screen into memory, looks up and counts colours in them, and writes them
 * out as PNG. Every screen read goes through CaptureScreenRect, whose failure is an image of zero
 * width and height; later steps take that as their own failure sign, so SavePng refuses it and
 * colour lookups give CLR_INVALID. A WindowShot keeps the window's screen rectangle beside the
 * pixels, so client points can be turned into image points long after the capture, and many can be
 * read from one picture.
 */
#include "tests/support/Screenshot.h"

#include "tests/support/BuildPaths.h"

#include <algorithm>

// Kept private to this file: components/ carries its own copy of stb.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace testsupport {
namespace {

// The context is the vector handed to stbi_write_png_to_func; appending keeps the bytes in order
// however many pieces arrive.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

ScreenImage CaptureScreenRect(const RECT& rect) {
    ScreenImage image;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) {
        return image;
    }
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so its first row is the top one, as ScreenImage
    // wants. At 32 bits a pixel the rows carry no padding, which lets the pixels be copied as one
    // block.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib && bits) {
        HGDIOBJ old = SelectObject(memory, dib);
        // CAPTUREBLT takes in layered windows lying over the rectangle. The image gets its size
        // only after the copy worked, so a failed one stays empty.
        if (BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY | CAPTUREBLT)) {
            // GDI may batch its calls; the flush makes sure the copy is done before the bits are
            // read directly.
            GdiFlush();
            const auto* source = static_cast<const uint32_t*>(bits);
            image.width = width;
            image.height = height;
            image.pixels.assign(source, source + static_cast<size_t>(width) * height);
            for (uint32_t& pixel : image.pixels) {
                // The top byte of a BI_RGB pixel has no defined value, so it is cleared to keep
                // equal colours equal as numbers.
                pixel &= 0x00FFFFFF;
            }
        }
        // A bitmap cannot be deleted properly while selected, so the old one goes back first.
        SelectObject(memory, old);
    }
    if (dib) {
        DeleteObject(dib);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

int CountNear(const ScreenImage& image, const RECT& rect, COLORREF colour, int tolerance) {
    const auto within = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    int count = 0;
    // Clamping keeps the lookups inside the pixel vector: a rect from -5 to 10 over an image 8
    // wide visits columns 0 to 7.
    for (int y = std::max<int>(rect.top, 0); y < std::min<int>(rect.bottom, image.height); ++y) {
        for (int x = std::max<int>(rect.left, 0); x < std::min<int>(rect.right, image.width); ++x) {
            const COLORREF pixel = image.ColourAt(x, y);
            count += within(GetRValue(pixel), GetRValue(colour)) && within(GetGValue(pixel), GetGValue(colour)) &&
                within(GetBValue(pixel), GetBValue(colour));
        }
    }
    return count;
}

COLORREF ScreenColourAt(HWND window, int x, int y) {
    POINT point{x, y};
    if (!ClientToScreen(window, &point)) {
        return CLR_INVALID;
    }
    const ScreenImage image = CaptureScreenRect(RECT{point.x, point.y, point.x + 1, point.y + 1});
    return image.width == 1 && image.height == 1 ? image.ColourAt(0, 0) : CLR_INVALID;
}

COLORREF WindowShot::At(HWND window, int x, int y) const {
    POINT point{x, y};
    if (!ClientToScreen(window, &point)) {
        return CLR_INVALID;
    }
    // From screen to image coordinates: with the shot's corner at (100, 100) and the client point
    // at (108, 130) on the screen, the pixel is (8, 30).
    point.x -= rect.left;
    point.y -= rect.top;
    if (point.x < 0 || point.y < 0 || point.x >= image.width || point.y >= image.height) {
        return CLR_INVALID;
    }
    return image.ColourAt(point.x, point.y);
}

int WindowShot::CountNear(HWND window, RECT clientRect, COLORREF colour, int tolerance) const {
    POINT origin{0, 0};
    if (!ClientToScreen(window, &origin)) {
        return 0;
    }
    // clientRect is a copy, so the caller's rectangle stays as it was. Parts outside the shot are
    // clipped by the free CountNear.
    OffsetRect(&clientRect, origin.x - rect.left, origin.y - rect.top);
    return testsupport::CountNear(image, clientRect, colour, tolerance);
}

WindowShot ShootWindow(HWND window) {
    WindowShot shot;
    if (GetWindowRect(window, &shot.rect)) {
        UpdateWindow(window);
        shot.image = CaptureScreenRect(shot.rect);
    }
    return shot;
}

bool SavePng(const ScreenImage& image, const std::wstring& path) {
    if (image.width <= 0 || image.height <= 0) {
        return false;
    }
    std::vector<unsigned char> rgba;
    rgba.reserve(image.pixels.size() * 4);
    for (uint32_t pixel : image.pixels) {
        // PNG wants red, green, blue, alpha in byte order: 0x00123456 becomes 12 34 56 FF. Alpha
        // is set to opaque, since the capture cleared that byte.
        rgba.push_back(static_cast<unsigned char>(pixel >> 16));
        rgba.push_back(static_cast<unsigned char>(pixel >> 8));
        rgba.push_back(static_cast<unsigned char>(pixel));
        rgba.push_back(0xFF);
    }
    std::vector<unsigned char> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, rgba.data(),
            image.width * 4)) {
        return false;
    }
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const BOOL ok = WriteFile(file, png.data(), static_cast<DWORD>(png.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == png.size();
}

bool SaveWindowPng(HWND hwnd, const std::wstring& fileName) {
    return SavePng(ShootWindow(hwnd).image, ArtifactPath(fileName));
}

} // namespace testsupport
