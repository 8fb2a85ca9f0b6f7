/*
 * Takes SVG bytes to a finished picture in two stages. RasterizeSvg checks the limits, parses the
 * text, draws it on a Canvas and returns premultiplied pixels. RenderSvg calls it, turns those
 * pixels back into straight alpha and encodes them: PNG goes straight to memory, BMP and TGA
 * through a temporary file that is read back. Failure at any stage comes out as an empty result,
 * so callers have one thing to test.
 */
#include "platform/svg/SvgRender.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/svg/SvgCanvas.h"
#include "platform/svg/SvgDocument.h"
#include "platform/svg/SvgLimits.h"
#include "platform/svg/SvgXml.h"

// Our own copy of the encoder, private to this file. File names reach it as
// UTF-8 and it opens them with the wide API.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

// Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
uint32_t ArgbFromRgba(uint32_t rgba) { return (rgba << 24) | (rgba >> 8); }

// Straight-alpha bytes, top row first: RGBA, or RGB when `channels` is 3.
std::vector<uint8_t> StraightBytes(const PixelBuffer& picture, int channels) {
    std::vector<uint8_t> out;
    out.reserve(picture.pixels.size() * channels);
    for (uint32_t p : picture.pixels) {
        const uint32_t a = p >> 24;
        auto channel = [a](uint32_t c) -> uint8_t {
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // be a division by zero.
            if (a == 0) return 0;
            // Undoes the premultiplication, rounding to nearest: a channel of 64 at alpha 128
            // gives (16320 + 64) / 128 = 128.
            const uint32_t v = (c * 255 + a / 2) / a;
            return static_cast<uint8_t>(v > 255 ? 255 : v);
        };
        out.push_back(channel((p >> 16) & 0xFF));
        out.push_back(channel((p >> 8) & 0xFF));
        out.push_back(channel(p & 0xFF));
        if (channels == 4) out.push_back(static_cast<uint8_t>(a));
    }
    return out;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The encoder may deliver its output in several pieces, so each is added at the end.
    out->insert(out->end(), bytes, bytes + size);
}

std::string Utf8(const std::wstring& text) {
    // The first call only measures. The length is passed explicitly, so no terminating zero is
    // counted or written.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr,
                            nullptr);
    return out;
}

bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& out) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    // The upper bound also keeps the size within the DWORD that ReadFile takes. An empty file
    // counts as a failure.
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < 0x40000000;
    if (ok) {
        out.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        ok = ReadFile(file, out.data(), static_cast<DWORD>(out.size()), &read, nullptr) && read == out.size();
    }
    CloseHandle(file);
    return ok;
}

// BMP and TGA go through a file of their own in the temporary folder, made
// with a unique name and deleted again whatever happens.
std::vector<uint8_t> EncodeThroughFile(const PixelBuffer& picture, int format) {
    std::vector<uint8_t> result;
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    // With 0 as its number, GetTempFileNameW creates the file as well as naming it. From here on
    // the function must run down to DeleteFileW and not return early.
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"ksv", 0, name) == 0) return result;
    const std::wstring path = name;
    const std::string utf8 = Utf8(path);
    bool written;
    if (format == kSvgBmp) {
        const std::vector<uint8_t> rgb = StraightBytes(picture, 3);
        written = stbi_write_bmp(utf8.c_str(), picture.width, picture.height, 3, rgb.data()) != 0;
    } else {
        const std::vector<uint8_t> rgba = StraightBytes(picture, 4);
        // A global switch of the encoder that is on by default; 0 makes it write uncompressed
        // pixels.
        stbi_write_tga_with_rle = 0;
        written = stbi_write_tga(utf8.c_str(), picture.width, picture.height, 4, rgba.data()) != 0;
    }
    // A failed read can leave a buffer already sized but not fully filled, hence the clearing.
    if (!written || !ReadWholeFile(path, result)) result.clear();
    DeleteFileW(path.c_str());
    return result;
}

}  // namespace

PixelBuffer RasterizeSvg(const void* data, size_t size, int width, int height, uint32_t backgroundRgba) {
    // These checks come before parsing and before the canvas is made, so oversized input costs
    // next to nothing.
    if (!data || size == 0 || size > svg::kMaxSvgBytes) return PixelBuffer();
    if (width <= 0 || height <= 0 || width > svg::kMaxCanvasSide || height > svg::kMaxCanvasSide)
        return PixelBuffer();
    svg::XmlElement root;
    if (!svg::ParseXml(std::string_view(static_cast<const char*>(data), size), root)) return PixelBuffer();
    if (root.name != "svg") return PixelBuffer();
    svg::Canvas canvas(width, height, ArgbFromRgba(backgroundRgba));
    if (!canvas.Ok() || !svg::DrawDocument(root, width, height, canvas)) return PixelBuffer();
    return canvas.Finish();
}

std::vector<uint8_t> RenderSvg(const void* data, size_t size, int width, int height, uint32_t backgroundRgba,
                               int format) {
    // An unknown format is turned away before any drawing is done.
    if (format != kSvgPng && format != kSvgBmp && format != kSvgTga) return {};
    // Only a background of exactly 0 is replaced; any other value is passed on unchanged.
    if (format == kSvgBmp && backgroundRgba == 0) backgroundRgba = kOpaqueWhite;
    const PixelBuffer picture = RasterizeSvg(data, size, width, height, backgroundRgba);
    if (picture.IsEmpty()) return {};
    if (format != kSvgPng) return EncodeThroughFile(picture, format);
    std::vector<uint8_t> png;
    const std::vector<uint8_t> rgba = StraightBytes(picture, 4);
    // The last argument is the row stride in bytes, four for each pixel with no padding. If
    // encoding fails, whatever was collected is dropped.
    if (!stbi_write_png_to_func(AppendBytes, &png, picture.width, picture.height, 4, rgba.data(), picture.width * 4))
        png.clear();
    return png;
}
