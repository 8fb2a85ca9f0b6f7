/*
 * Copies a rectangle of the screen into memory and writes such pictures as PNG files. Saving a
 * window chains the steps: its screen rectangle is captured, encoded in memory and written out in
 * one go. A failed capture yields an image of zero size, which SavePng refuses, so the failure
 * reaches the caller as false.
 */
#include "tests/support/Screenshot.h"

#include "tests/support/BuildPaths.h"

// Kept private to this file: components/ carries its own copy of stb.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace testsupport {
namespace {

// Called by stb_image_write with encoded output. context is the vector that SavePng passes in, and
// appending keeps the pieces in order however many arrive.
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
    // A negative height asks for a top-down bitmap. With a positive one the bottom row would come
    // first and the picture would be upside down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits per pixel the rows need no padding, so the bitmap can be copied below as one
    // block of width * height values.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib && bits) {
        HGDIOBJ old = SelectObject(memory, dib);
        // CAPTUREBLT includes layered windows in the copy.
        if (BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY | CAPTUREBLT)) {
            // GDI may still hold the copy in its batch. It must be carried out before bits is read
            // directly.
            GdiFlush();
            const auto* source = static_cast<const uint32_t*>(bits);
            image.width = width;
            image.height = height;
            image.pixels.assign(source, source + static_cast<size_t>(width) * height);
            for (uint32_t& pixel : image.pixels) {
                // The top byte carries no colour and its content is not defined. Clearing it lets
                // pixels be compared as whole numbers.
                pixel &= 0x00FFFFFF;
            }
        }
        // A bitmap cannot be deleted while it is selected into a device context, so the old object
        // goes back first.
        SelectObject(memory, old);
    }
    if (dib) {
        DeleteObject(dib);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

bool SavePng(const ScreenImage& image, const std::wstring& path) {
    if (image.width <= 0 || image.height <= 0) {
        return false;
    }
    std::vector<unsigned char> rgba;
    rgba.reserve(image.pixels.size() * 4);
    for (uint32_t pixel : image.pixels) {
        // 0x00112233 becomes the bytes 11 22 33 FF. Alpha is set to opaque because the pixel holds
        // none.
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
    RECT rect;
    if (!GetWindowRect(hwnd, &rect)) {
        return false;
    }
    // Let a window of another thread or process finish painting first.
    UpdateWindow(hwnd);
    // The pixels come from the screen and not from the window, so a window lying on top of it
    // appears in the picture.
    return SavePng(CaptureScreenRect(rect), ArtifactPath(fileName));
}

} // namespace testsupport
