// Reading a whole file, and a text file in a given or detected character set.
#pragma once

#include <string>

#include "base/ByteBuffer.h"

namespace rg_Orvane_MingLingJi {

// The whole file into `bytes`; false (and no bytes) when it cannot be opened
// or read.
bool ReadFileBytes(const std::wstring& path, CByteBuffer& bytes);

// The file's content as UTF-16LE bytes without a mark. An empty `charset`
// is detected (with `defaultName`) and comes back holding the detected name.
CByteBuffer rg_DuRuWenBenZiJie(const std::wstring& path, std::wstring& charset, bool* markPresent = nullptr,
                               CByteBuffer* rawBytes = nullptr, const std::wstring& defaultName = std::wstring());
// The same as a text, ending at the first zero code unit.
std::wstring rg_DuRuWenBenWenJian(const std::wstring& path, std::wstring& charset, bool* markPresent = nullptr,
                                  const std::wstring& defaultName = std::wstring());

}  // namespace rg_Orvane_MingLingJi
