// The bytes of an RCDATA resource (SVG texts, pictures) of a module.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "base/ByteBuffer.h"

// A view of resource `id`'s bytes in `module` (the program's own file when
// null); false, with nothing set, when there is no such resource. The bytes
// live as long as the module.
bool FindResourceBytes(int id, const uint8_t*& data, size_t& size, HMODULE module = nullptr);

// A copy of them; empty when there is no such resource.
CByteBuffer ResourceBytes(int id, HMODULE module = nullptr);
