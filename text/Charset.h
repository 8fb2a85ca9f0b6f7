// Byte conversions between the system code page, UTF-8 and UTF-16, the UTF-8
// test, byte-order marks, character-set detection and named conversions.
#pragma once

#include <cstdint>
#include <string>

#include "base/ByteBuffer.h"

namespace rg_Orvane_MingLingJi {

// In-place converters; results never end in a terminating zero.
void rg_ANSIZhuanUTF16(CByteBuffer& bytes);
void rg_UTF8ZhuanUTF16(CByteBuffer& bytes);
void rg_UTF16ZhuanANSI(CByteBuffer& bytes);
void rg_UTF16ZhuanUTF8(CByteBuffer& bytes);
// Swaps the bytes of every pair; a last byte without partner becomes 0.
void rg_JiaoHuanZiJieXu(CByteBuffer& bytes);

bool rg_ShiFouUTF8(const CByteBuffer& bytes);
CByteBuffer rg_QuBianMaBOM(const std::wstring& name);
// True when `text` equals one of the items of `list` split at any of
// `separatorChars`, each trimmed of code units up to 32 and U+3000.
bool rg_WenBenZaiLieBiaoZhong(const std::wstring& text, const std::wstring& list, const std::wstring& separatorChars);
// Never empty. `markLength` becomes 3 or 2 for a byte-order mark; callers
// set it to 0 beforehand.
std::wstring rg_JianCeBianMa(const CByteBuffer& bytes, int32_t& markLength, const std::wstring& defaultName);
// Converts `bytes` from `source` to `target` after dropping `dropCount`
// leading bytes. "ANSI" and "UTF8" in either name are rewritten in place.
void rg_ZhuanHuanBianMa(CByteBuffer& bytes, std::wstring& source, std::wstring& target, int32_t dropCount,
                        const std::wstring& ansiName);

// The system code page's name from the code-page table (upper case), or empty.
std::wstring SystemCodePageName();

}  // namespace rg_Orvane_MingLingJi
