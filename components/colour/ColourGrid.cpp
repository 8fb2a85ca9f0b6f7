/*
 * Computes the swatch grid's layout and colours from a surface size and a gap, with no drawing of
 * its own. Drawing and pointer tests both start from Left and Top, so what is seen and what is hit
 * stay aligned.
 */
#include "components/colour/ColourGrid.h"

#include "text/Colours.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {
// The step of hue and lightness from one swatch to the next.
constexpr double kStep = 240.0 / 29.0;
}  // namespace

// Each of the 30 cells gives up one gap, and the rest is shared out as a fraction: width 310 with
// gap 2 leaves 250 / 30, about 8.33.
ColourGridGeometry::ColourGridGeometry(int width, int height, int gap)
    : m_gap(gap),
      m_swatchWidth((width - kCells * gap) / static_cast<double>(kCells)),
      m_swatchHeight((height - kCells * gap) / static_cast<double>(kCells)) {}

int ColourGridGeometry::Left(int column) const {
    // Truncating the product, not the width, stops rounding loss from adding up: column 2 of that
    // example starts at 16 + 4 + 1 = 21.
    return static_cast<int>(m_swatchWidth * column) + column * m_gap + m_gap / 2;
}

int ColourGridGeometry::Top(int row) const {
    return static_cast<int>(m_swatchHeight * row) + row * m_gap + m_gap / 2;
}

RECT ColourGridGeometry::Swatch(int row, int column, int grow) const {
    const int left = Left(column);
    const int top = Top(row);
    return RECT{left - grow, top - grow, left + static_cast<int>(m_swatchWidth) + grow,
                top + static_cast<int>(m_swatchHeight) + grow};
}

bool ColourGridGeometry::Contains(int row, int column, int x, int y) const {
    const int left = Left(column);
    const int top = Top(row);
    return left < x && x <= left + m_swatchWidth && top <= y && y <= top + m_swatchHeight;
}

int32_t ColourGridGeometry::Hue(int row) { return static_cast<int32_t>(kStep * row); }

int32_t ColourGridGeometry::Lightness(int row, int column) {
    const int32_t rising = static_cast<int32_t>(kStep * (row + column));
    // Past 240 the lightness folds back: row 10, column 20 rises to 248 and becomes 232.
    return rising < 241 ? rising : 480 - rising;
}

CIntArray ColourGridGeometry::Components(int row, int column, int32_t saturation) {
    return CIntArray{Hue(row), saturation, Lightness(row, column)};
}

int32_t ColourGridGeometry::Colour(int row, int column, int32_t saturation) {
    return rg_Orvane_MingLingJi::rg_HSLZhuanRGB(Hue(row), saturation, Lightness(row, column));
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
