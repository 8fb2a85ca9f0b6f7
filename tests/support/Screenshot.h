#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Screen pixels, top row first, each 0x00RRGGBB.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // The same pixel as a COLORREF (0x00BBGGRR), the form our drawing code
    // gives its colours in.
    COLORREF ColourAt(int x, int y) const {
        const uint32_t rgb = At(x, y);
        return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
};

// How many pixels of image inside rect (image coordinates; the part outside
// the image counts nothing) are within tolerance of colour (a COLORREF) in
// each of red, green and blue.
int CountNear(const ScreenImage& image, const RECT& rect, COLORREF colour, int tolerance = 0);

// A tolerance that counts antialiased text by its solid middle: glyph
// pixels within it of the text colour, not the edges blended into the
// background.
constexpr int kInkTolerance = 0x40;

// What the screen shows in rect (screen coordinates); empty on failure.
ScreenImage CaptureScreenRect(const RECT& rect);

// The colour (a COLORREF) the screen shows at a client point of a window;
// CLR_INVALID when it cannot be read.
COLORREF ScreenColourAt(HWND window, int x, int y);

// What the screen shows of a window's rectangle, read back at the client
// points of that window or of any window it shows.
struct WindowShot {
    RECT rect{};  // on the screen
    ScreenImage image;

    // The colour at a client point of window; CLR_INVALID where the shot
    // does not reach.
    COLORREF At(HWND window, int x, int y) const;
    // CountNear over a rectangle in window's client coordinates.
    int CountNear(HWND window, RECT clientRect, COLORREF colour, int tolerance = 0) const;
};

// The screen over the window, once a window of another thread or process
// has finished painting; an empty image on failure.
WindowShot ShootWindow(HWND window);

// Writes image as a PNG file; false on failure.
bool SavePng(const ScreenImage& image, const std::wstring& path);

// Screenshot of the window's screen rectangle, written as PNG to
// ArtifactPath(fileName).
bool SaveWindowPng(HWND hwnd, const std::wstring& fileName);

} // namespace testsupport
