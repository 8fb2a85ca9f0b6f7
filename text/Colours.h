// Colour conversions between 0x00BBGGRR values, hue-saturation-lightness on a
// 0 to 240 scale and "#RRGGBB" texts. Double precision, every step to an
// integer truncating; the order of the steps decides some last digits.
#pragma once

#include <cstdint>
#include <string>

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

// [hue 0-239, saturation 0-240, lightness 0-240] of the three low bytes.
CIntArray rg_RGBZhuanHSL(int32_t colour);
int32_t rg_HSLZhuanRGB(double hue, double saturation, double lightness);
// "#RRGGBB" in upper case; empty for -1.
std::wstring rg_YanSeZhuanShiLiuJinZhi(int32_t colour);
// The pairs after the first "#" (or the last six characters) as little-endian
// bytes; a character that is not a hexadecimal digit counts 255. Never fails.
int32_t rg_ShiLiuJinZhiZhuanYanSe(const std::wstring& text);

}  // namespace rg_Orvane_MingLingJi
