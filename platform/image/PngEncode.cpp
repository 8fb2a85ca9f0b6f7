/*
 * Repacks a pixel buffer into R, G, B, A byte order and has stb_image_write encode it in memory.
 * The encoder hands its output to AppendBytes, which gathers it in the vector that EncodePng
 * returns.
 */
#include "platform/image/PngEncode.h"

// Static, so that another part of the program that builds its own copy of
// the encoder links beside this one.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

// `context` must be the vector EncodePng passes in; appending keeps the result right however many
// pieces arrive.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodePng(const PixelBuffer& image) {
    if (image.IsEmpty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height) return {};
    // The row stride handed to the encoder, width * 4, is an int and must not overflow.
    if (image.width > 0x7FFFFFFF / 4) return {};
    std::vector<uint8_t> rgba;
    rgba.reserve(image.pixels.size() * 4);
    for (uint32_t pixel : image.pixels) {
        rgba.push_back(static_cast<uint8_t>(pixel >> 16));
        rgba.push_back(static_cast<uint8_t>(pixel >> 8));
        rgba.push_back(static_cast<uint8_t>(pixel));
        rgba.push_back(static_cast<uint8_t>(pixel >> 24));
    }
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, rgba.data(), image.width * 4))
        return {};
    return png;
}
