// Attribute values of SVG: numbers, lengths, colours, transforms and
// viewBox, parsed strictly; a value that does not parse is reported, and the
// caller keeps what the property had.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace svg {

// x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // This mapping first, then `outer`.
    Matrix Then(const Matrix& outer) const;
    static Matrix Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix Scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix Rotate(double degrees);
};

// Reads one number at `p` (leading blanks and one comma allowed before it),
// moving `p` past it. False, `p` unchanged, when none is there or it is not
// finite.
bool ReadNumber(const char*& p, const char* end, double& out);
// Reads a path or arc flag: '0' or '1', with the same separators.
bool ReadFlag(const char*& p, const char* end, bool& out);
void SkipSeparators(const char*& p, const char* end);

// A whole number or a length in px (or no unit), pt, pc, mm, cm or in,
// in user units. Percentages and font-relative units are not lengths here.
bool ParseLength(std::string_view text, double& out);
bool ParseNumberText(std::string_view text, double& out);
// A list of numbers, as in points="" and viewBox="".
bool ParseNumberList(std::string_view text, std::vector<double>& out);

enum class PaintKind { None, Color, CurrentColor };
struct Paint {
    PaintKind kind = PaintKind::None;
    uint32_t rgb = 0;  // 0x00RRGGBB
};
// #rgb, #rrggbb, rgb(r, g, b) with numbers or percentages, the named
// colours, "none", "currentColor"; "url(#x) fallback" gives the fallback or
// none.
bool ParsePaint(std::string_view text, Paint& out);
// A colour alone (the "color" property).
bool ParseColor(std::string_view text, uint32_t& rgb);

// The transform list: matrix, translate, scale, rotate, skewX, skewY.
bool ParseTransform(std::string_view text, Matrix& out);

std::string_view Trim(std::string_view text);

}  // namespace svg
