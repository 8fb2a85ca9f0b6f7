/*
 * Parses SVG attribute text into numbers, lengths, colours, paints and matrices. The low-level
 * readers move a cursor `p` towards `end` and leave it in place on failure, so that callers can
 * try something else there. The whole-value parsers build on them and also demand that nothing but
 * blanks is left over. Most work on local values and write the result once the text has proved
 * good, which lets a caller ignore a failure and keep its old value.
 */
#include "platform/svg/SvgValues.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/svg/SvgColorNames.h"

namespace svg {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Folds ASCII letters alone, so the result does not depend on the locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The number grammar without separators; `p` is left after the number.
bool ReadPlainNumber(const char*& p, const char* end, double& out) {
    const char* s = p;
    bool negative = false;
    if (s < end && (*s == '+' || *s == '-')) negative = *s++ == '-';
    uint64_t mantissa = 0;
    int exponent = 0;
    int digits = 0;
    bool any = false;
    while (s < end && IsDigit(*s)) {
        any = true;
        // Nineteen digits are the most that surely fit in 64 bits. Leading zeros do not count
        // towards them; further integer digits just raise the exponent, and further decimals are
        // dropped.
        if (digits < 19) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(*s - '0');
            if (mantissa) ++digits;
        } else {
            ++exponent;
        }
        ++s;
    }
    // A point is taken here if a digit follows, so ".5" is a number and "1.5.5" reads as 1.5 and
    // then .5.
    if (s < end && *s == '.' && s + 1 < end && IsDigit(s[1])) {
        ++s;
        while (s < end && IsDigit(*s)) {
            any = true;
            if (digits < 19) {
                mantissa = mantissa * 10 + static_cast<uint64_t>(*s - '0');
                if (mantissa) ++digits;
                --exponent;
            }
            ++s;
        }
    } else if (s < end && *s == '.' && any) {
        ++s;  // "5." is five
    }
    if (!any) return false;
    if (s < end && (*s == 'e' || *s == 'E')) {
        const char* e = s + 1;
        bool expNegative = false;
        if (e < end && (*e == '+' || *e == '-')) expNegative = *e++ == '-';
        // Without a digit after it the "e" is not part of the number: "2em" reads as 2 and leaves
        // "em" for the caller.
        if (e < end && IsDigit(*e)) {
            int value = 0;
            while (e < end && IsDigit(*e)) {
                // Stops growing at six digits, so a long exponent cannot overflow the int.
                if (value < 100000) value = value * 10 + (*e - '0');
                ++e;
            }
            exponent += expNegative ? -value : value;
            s = e;
        }
    }
    // Far beyond the range of a double on either side, so clamping changes no result: a nonzero
    // mantissa still ends as infinity, and is refused, or as zero.
    if (exponent > 400) exponent = 400;
    if (exponent < -400) exponent = -400;
    double value = static_cast<double>(mantissa);
    // Zero is kept away from pow, since zero times infinity is not a number and "0e999" would be
    // refused.
    if (mantissa != 0) value *= std::pow(10.0, exponent);
    if (!std::isfinite(value)) return false;
    out = negative ? -value : value;
    p = s;
    return true;
}

// May be empty. '%' counts as a letter here so that ParseLength sees it as a unit and refuses it.
std::string_view Word(const char*& p, const char* end) {
    const char* s = p;
    while (p < end && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || *p == '%')) ++p;
    return std::string_view(s, static_cast<size_t>(p - s));
}

bool IsAllSpace(const char* p, const char* end) {
    for (; p < end; ++p)
        if (!IsSpace(*p)) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseRgbFunction(std::string_view text, uint32_t& rgb) {
    // "rgb(" already checked by the caller; text is what lies inside.
    const char* p = text.data();
    const char* end = p + text.size();
    uint32_t result = 0;
    // Each component may be a number or a percentage on its own, with exactly one comma between
    // components.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            while (p < end && IsSpace(*p)) ++p;
            if (p >= end || *p != ',') return false;
            ++p;
        }
        while (p < end && IsSpace(*p)) ++p;
        double value;
        if (!ReadPlainNumber(p, end, value)) return false;
        if (p < end && *p == '%') {
            ++p;
            value = value * 255.0 / 100.0;
        }
        // Clamped before the shift so that each component fits its byte; 50% is 127.5 and rounds
        // to 128.
        value = value < 0 ? 0 : (value > 255 ? 255 : value);
        result = (result << 8) | static_cast<uint32_t>(std::lround(value));
    }
    if (!IsAllSpace(p, end)) return false;
    rgb = result;
    return true;
}

}  // namespace

// Order matters: Translate(1, 0).Then(Scale(2, 2)) sends the origin to (2, 0), the other way round
// to (1, 0).
Matrix Matrix::Then(const Matrix& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * e + o.c * f + o.e, o.b * e + o.d * f + o.f};
}

// 90 degrees sends (1, 0) to (0, 1), which is clockwise on a canvas whose y axis points down.
Matrix Matrix::Rotate(double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes one comma at most, so "1,,2" stops at the second one instead of reading as two numbers.
void SkipSeparators(const char*& p, const char* end) {
    while (p < end && IsSpace(*p)) ++p;
    if (p < end && *p == ',') {
        ++p;
        while (p < end && IsSpace(*p)) ++p;
    }
}

bool ReadNumber(const char*& p, const char* end, double& out) {
    // Works on a copy so that `p` stays before the separators when no number follows.
    const char* s = p;
    SkipSeparators(s, end);
    if (!ReadPlainNumber(s, end, out)) return false;
    p = s;
    return true;
}

bool ReadFlag(const char*& p, const char* end, bool& out) {
    const char* s = p;
    SkipSeparators(s, end);
    if (s >= end || (*s != '0' && *s != '1')) return false;
    out = *s == '1';
    // Takes a single character, so flags may run together with what follows: "0150" is flag 0,
    // flag 1 and the number 50.
    p = s + 1;
    return true;
}

bool ParseNumberText(std::string_view text, double& out) {
    text = Trim(text);
    const char* p = text.data();
    const char* end = p + text.size();
    double value;
    if (!ReadPlainNumber(p, end, value) || p != end) return false;
    out = value;
    return true;
}

bool ParseLength(std::string_view text, double& out) {
    text = Trim(text);
    const char* p = text.data();
    const char* end = p + text.size();
    double value;
    if (!ReadPlainNumber(p, end, value)) return false;
    // The unit must follow the number directly and in lower case: "12pt" gives 16, while "12 pt"
    // and "12PT" are refused.
    const std::string_view unit = Word(p, end);
    if (p != end) return false;
    double factor;
    if (unit.empty() || unit == "px") factor = 1;
    else if (unit == "pt") factor = 96.0 / 72.0;
    else if (unit == "pc") factor = 16;
    else if (unit == "in") factor = 96;
    else if (unit == "cm") factor = 96.0 / 2.54;
    else if (unit == "mm") factor = 96.0 / 25.4;
    else return false;
    out = value * factor;
    return true;
}

bool ParseNumberList(std::string_view text, std::vector<double>& out) {
    out.clear();
    const char* p = text.data();
    const char* end = p + text.size();
    double value;
    while (ReadNumber(p, end, value)) out.push_back(value);
    // Leftovers such as a trailing comma make the list fail, but `out` still holds the numbers
    // read before them.
    return IsAllSpace(p, end);
}

bool ParseColor(std::string_view text, uint32_t& rgb) {
    text = Trim(text);
    if (text.empty()) return false;
    if (text[0] == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 3 && hex.size() != 6) return false;
        uint32_t value = 0;
        for (char c : hex) {
            const int digit = HexDigit(c);
            if (digit < 0) return false;
            value = (value << 4) | static_cast<uint32_t>(digit);
            // The short form doubles each digit: "#fa0" becomes 0xFFAA00.
            if (hex.size() == 3) value = (value << 4) | static_cast<uint32_t>(digit);
        }
        rgb = value;
        return true;
    }
    // The length test makes sure that the closing parenthesis is not the opening text itself, so
    // size - 5 cannot go below zero.
    if (text.size() > 4 && EqualsNoCase(text.substr(0, 4), "rgb(") && text.back() == ')')
        return ParseRgbFunction(text.substr(4, text.size() - 5), rgb);
    return LookUpColorName(text, rgb);
}

bool ParsePaint(std::string_view text, Paint& out) {
    text = Trim(text);
    if (EqualsNoCase(text, "none")) {
        out = {PaintKind::None, 0};
        return true;
    }
    if (EqualsNoCase(text, "currentColor")) {
        out = {PaintKind::CurrentColor, 0};
        return true;
    }
    if (text.substr(0, 4) == "url(") {
        // Paint servers (gradients, patterns) are not drawn; the fallback
        // colour after the reference stands in, else nothing is painted.
        const size_t close = text.find(')');
        if (close == std::string_view::npos) return false;
        const std::string_view fallback = Trim(text.substr(close + 1));
        if (fallback.empty()) {
            out = {PaintKind::None, 0};
            return true;
        }
        // The fallback is shorter than the text, so the recursion ends. "url(#a) #f00" gives the
        // colour 0xFF0000.
        return ParsePaint(fallback, out);
    }
    uint32_t rgb;
    if (!ParseColor(text, rgb)) return false;
    out = {PaintKind::Color, rgb};
    return true;
}

bool ParseTransform(std::string_view text, Matrix& out) {
    const char* p = text.data();
    const char* end = p + text.size();
    // Starts as the identity, which is also the result for an empty list.
    Matrix total;
    while (true) {
        while (p < end && (IsSpace(*p) || *p == ',')) ++p;
        if (p >= end) break;
        const std::string_view name = Word(p, end);
        while (p < end && IsSpace(*p)) ++p;
        if (name.empty() || p >= end || *p != '(') return false;
        ++p;
        double v[6];
        int count = 0;
        while (count < 6 && ReadNumber(p, end, v[count])) ++count;
        while (p < end && IsSpace(*p)) ++p;
        if (p >= end || *p != ')') return false;
        ++p;
        Matrix m;
        if (name == "matrix" && count == 6) {
            m = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && (count == 1 || count == 2)) {
            m = Matrix::Translate(v[0], count == 2 ? v[1] : 0);
        } else if (name == "scale" && (count == 1 || count == 2)) {
            m = Matrix::Scale(v[0], count == 2 ? v[1] : v[0]);
        } else if (name == "rotate" && (count == 1 || count == 3)) {
            m = Matrix::Rotate(v[0]);
            if (count == 3)
                m = Matrix::Translate(-v[1], -v[2]).Then(m).Then(Matrix::Translate(v[1], v[2]));
        } else if (name == "skewX" && count == 1) {
            m = {1, 0, std::tan(v[0] * std::numbers::pi / 180.0), 1, 0, 0};
        } else if (name == "skewY" && count == 1) {
            m = {1, std::tan(v[0] * std::numbers::pi / 180.0), 0, 1, 0, 0};
        } else {
            return false;
        }
        // The list reads left to right as outer to inner: the rightmost
        // transform is applied to the points first.
        total = m.Then(total);
    }
    // Each number read is finite, but their products can still overflow.
    for (double x : {total.a, total.b, total.c, total.d, total.e, total.f})
        if (!std::isfinite(x)) return false;
    out = total;
    return true;
}

}  // namespace svg
