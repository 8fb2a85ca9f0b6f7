// Digests of byte blocks through CryptoAPI (the functions bound by name).
#pragma once

#include <cstdint>
#include <string>

#include "base/ByteBuffer.h"

namespace rg_Orvane_MingLingJi {

// Two upper-case hexadecimal digits per digest byte; empty on any failure.
std::wstring rg_QuShuJuZhaiYao(const CByteBuffer& bytes, uint32_t algorithm, int32_t digestLength);
// 40 lower-case hexadecimal digits; empty on failure.
std::wstring rg_QuSHA1(const CByteBuffer& bytes);

}  // namespace rg_Orvane_MingLingJi
