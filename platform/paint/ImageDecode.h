// Decoding of picture bytes (PNG, BMP and whatever else GDI+ reads) into
// 32-bit bitmaps with alpha.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "platform/system/UniqueHandle.h"

// Starts GDI+ for the process once; later calls only report whether that
// worked. The frame calls it at start; the decoders call it themselves, so
// they also work where no frame runs (tests, tools).
bool EnsureGdiplus();

// A top-down 32-bit DIB section with premultiplied alpha (what GdiAlphaBlend
// draws). Null for empty or undecodable bytes.
UniqueBitmap DecodeImage(const uint8_t* data, size_t size);

// The RCDATA resource `id` of `module` (the executable when null), decoded
// as above. Null when the resource is missing or undecodable.
UniqueBitmap DecodeImageResource(int id, HMODULE module = nullptr);
