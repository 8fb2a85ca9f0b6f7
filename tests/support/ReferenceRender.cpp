/*
 * Draws an SVG text with the external rsvg-convert program and measures how far another picture
 * lies from that drawing. The text goes out as a file, and the tool's PNG is decoded by stb_image
 * and repacked into straight-alpha pixels. The comparison expects premultiplied pixels on the
 * other side, so it premultiplies the reference before subtracting. A failed drawing is an empty
 * image, which the comparison marks as not comparable.
 */
#include "tests/support/ReferenceRender.h"

#include <windows.h>

#include <cstdlib>

#include "tests/support/BuildPaths.h"
#include "tests/support/UnixCommand.h"
#include "tests/support/TestFiles.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace testsupport {
namespace {

} // namespace

RgbaImage RenderWithRsvg(const std::string& svgText, int width, int height) {
    RgbaImage image;
    // A folder of the build tree, whose Unix path is known, shared with the
    // tool; one pair of files per call.
    static LONG counter = 0;
    // The process id keeps test programs running side by side apart, the counter the calls within
    // one: reference-1234-1, then reference-1234-2.
    const std::string name = "reference-" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(InterlockedIncrement(&counter));
    // One folder in two spellings: the Unix path goes into the command line, the DOS path to the
    // Windows file calls.
    const std::string unixFolder = std::string(KESTRUM_BUILD_DIR) + "/svg-reference";
    const std::wstring folder = DosPathFromUnix(unixFolder);
    // The result is not checked because the folder may remain from an earlier call. If it could
    // not be made, the write below fails and ends the call.
    CreateDirectoryW(folder.c_str(), nullptr);
    // Widening char by char is enough here, as the name holds only ASCII letters, digits and
    // hyphens.
    const std::wstring wideName(name.begin(), name.end());
    const std::wstring input = folder + L"\\" + wideName + L".svg";
    const std::wstring output = folder + L"\\" + wideName + L".png";
    if (!WriteFileBytes(input, svgText.data(), svgText.size())) return image;
    const std::string unixInput = unixFolder + "/" + name + ".svg";
    const std::string unixOutput = unixFolder + "/" + name + ".png";
    const std::string command = "rsvg-convert -w " + std::to_string(width) + " -h " + std::to_string(height) +
                                " -f png -o '" + unixOutput + "' '" + unixInput + "'";
    const int status = RunUnix(std::wstring(command.begin(), command.end()), 20000);
    const std::string png = status == 0 ? ReadFileBytes(output) : std::string();
    DeleteFileW(input.c_str());
    DeleteFileW(output.c_str());
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image deliver four bytes per pixel whatever the PNG holds. The 4 * i
    // step below relies on that.
    unsigned char* rgba = png.empty() ? nullptr
                                      : stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                                              static_cast<int>(png.size()), &w, &h, &channels, 4);
    if (!rgba) return image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const unsigned char* p = rgba + 4 * i;
        // The bytes arrive as R, G, B, A, so FF 80 00 40 becomes 0x40FF8000.
        image.pixels[i] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                          static_cast<uint32_t>(p[1]) << 8 | p[2];
    }
    stbi_image_free(rgba);
    return image;
}

ImageDifference CompareWithReference(const std::vector<uint32_t>& premultiplied, int width, int height,
                                     const RgbaImage& reference) {
    ImageDifference result;
    // On a mismatch mean stays 0, which would read as a perfect match, so callers must look at
    // comparable first.
    if (reference.Empty() || reference.width != width || reference.height != height ||
        premultiplied.size() != reference.pixels.size())
        return result;
    result.comparable = true;
    double total = 0;
    for (size_t i = 0; i < premultiplied.size(); ++i) {
        const uint32_t ours = premultiplied[i];
        const uint32_t theirs = reference.pixels[i];
        const uint32_t alpha = theirs >> 24;
        int worst = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint32_t expected = (theirs >> shift) & 0xFF;
            // Shift 24 is alpha itself and is compared as it is. Colours are scaled with rounding:
            // 201 at alpha 128 is 100.89 and gives 25855 / 255 = 101.
            if (shift < 24) expected = (expected * alpha + 127) / 255;
            const int difference = std::abs(static_cast<int>((ours >> shift) & 0xFF) - static_cast<int>(expected));
            total += difference;
            if (difference > worst) worst = difference;
        }
        // Judged by the worst channel, so a pixel counts once however many of its channels are
        // off.
        if (worst > 64) ++result.farPixels;
    }
    result.mean = total / (4.0 * premultiplied.size());
    return result;
}

} // namespace testsupport
