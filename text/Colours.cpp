/*
 * Works on colours with red in the lowest byte, then green, then blue. The two
 * hue-saturation-lightness functions undo each other up to the loss from truncating, and the two
 * text functions do the same for "#" texts. The numeric results go through Truncate, so a
 * different order of multiplying or dividing can change a last digit. No state is kept between
 * calls.
 */
#include "text/Colours.h"

#include <cmath>

namespace rg_Orvane_MingLingJi {

namespace {

int32_t Truncate(double value) { return static_cast<int32_t>(value); }

// Masks instead of clamping: 1.0 gives 255 and 0.5 gives 127, but a channel that reaches 256 wraps
// to 0.
uint32_t ChannelByte(double channel) { return static_cast<uint32_t>(Truncate(channel * 255.0)) & 0xFFu; }

uint32_t HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return static_cast<uint32_t>(c - L'0');
    if (c >= L'A' && c <= L'F') return static_cast<uint32_t>(c - L'A' + 10);
    if (c >= L'a' && c <= L'f') return static_cast<uint32_t>(c - L'a' + 10);
    return 255;
}

}  // namespace

CIntArray rg_RGBZhuanHSL(int32_t colour) {
    const uint32_t value = static_cast<uint32_t>(colour);
    const double r = static_cast<double>(value & 0xFFu) / 255.0;
    const double g = static_cast<double>((value >> 8) & 0xFFu) / 255.0;
    const double b = static_cast<double>((value >> 16) & 0xFFu) / 255.0;
    double max = r;
    if (g > max) max = g;
    if (b > max) max = b;
    double min = r;
    if (g < min) min = g;
    if (b < min) min = b;
    const double delta = max - min;
    const double l = (min + max) * 0.5;
    double h = 0.0;
    double s = 0.0;
    // Greys skip this block and keep hue and saturation 0, because a zero delta would be a divisor
    // below. One step of a byte is about 0.0039, far above the limit.
    if (std::fabs(delta) >= 0.000001) {
        s = l <= 0.5 ? delta / (max + min) : delta / (2.0 - max - min);
        const double dr = (max - r) / delta;
        const double dg = (max - g) / delta;
        const double db = (max - b) / delta;
        // Comparing exactly works because max is a copy of one of the three channels; on a tie red
        // goes before green.
        if (r == max)
            h = db - dg;
        else if (g == max)
            h = dr + 2.0 - db;
        else
            h = dg + 4.0 - dr;
        // Magenta has dg 1 and db 0, so h is -1 here, becomes 5 and ends as hue 200.
        if (h < 0) h = h + 6.0;
    }
    return CIntArray{Truncate(h * 40.0), Truncate(s * 240.0), Truncate(l * 240.0)};
}

int32_t rg_HSLZhuanRGB(double hue, double saturation, double lightness) {
    const double l = lightness / 240.0;
    const double s = saturation / 240.0;
    const double q = l <= 0.5 ? (s + 1.0) * l : (s + l) - s * l;
    double red = l;
    double green = l;
    double blue = l;
    // q is the largest channel and p the smallest. Black gives q 0, which must not reach the
    // division by q, so the channels stay at l. Hue has to be below 240: at 240 the sector is 6,
    // no case takes it and the result is grey.
    if (q > 0) {
        const double h6 = (hue / 240.0) * 6.0;
        const int32_t sector = Truncate(h6);
        const double f = h6 - sector;
        const double p = (l + l) - q;
        const double v = ((q - p) / q) * q * f;
        const double up = v + p;
        const double down = q - v;
        switch (sector) {
            case 0: red = q; green = up; blue = p; break;
            case 1: red = down; green = q; blue = p; break;
            case 2: red = p; green = q; blue = up; break;
            case 3: red = p; green = down; blue = q; break;
            case 4: red = up; green = p; blue = q; break;
            case 5: red = q; green = p; blue = down; break;
            default: break;
        }
    }
    return static_cast<int32_t>(ChannelByte(red) | (ChannelByte(green) << 8) | (ChannelByte(blue) << 16));
}

std::wstring rg_YanSeZhuanShiLiuJinZhi(int32_t colour) {
    if (colour == -1) return std::wstring();
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    const uint32_t value = static_cast<uint32_t>(colour);
    std::wstring text = L"#";
    // Red is the low byte and is written first, so 0x00332211 gives "#112233".
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t byte = (value >> shift) & 0xFFu;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

int32_t rg_ShiLiuJinZhiZhuanYanSe(const std::wstring& text) {
    const size_t hash = text.find(L'#');
    std::wstring digits;
    if (hash != std::wstring::npos)
        digits = text.substr(hash + 1);
    else
        digits = text.size() > 6 ? text.substr(text.size() - 6) : text;
    uint32_t value = 0;
    // Stops after four pairs, which keeps the shift at 24 or less; a single digit left at the end
    // is dropped.
    for (size_t i = 0; i + 1 < digits.size() && i / 2 < 4; i += 2) {
        // The mask cuts what a bad digit adds: "G1" is 255 * 16 + 1 = 4081, which leaves 0xF1.
        const uint32_t byte = (HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1])) & 0xFFu;
        value |= byte << (8 * (i / 2));
    }
    return static_cast<int32_t>(value);
}

}  // namespace rg_Orvane_MingLingJi
