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
};

// What the screen shows in rect (screen coordinates); empty on failure.
ScreenImage CaptureScreenRect(const RECT& rect);

// Writes image as a PNG file; false on failure.
bool SavePng(const ScreenImage& image, const std::wstring& path);

// Screenshot of the window's screen rectangle, written as PNG to
// ArtifactPath(fileName).
bool SaveWindowPng(HWND hwnd, const std::wstring& fileName);

} // namespace testsupport
