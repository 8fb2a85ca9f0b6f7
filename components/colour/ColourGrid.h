// The colour chooser's swatch grid without a window: where each of the 30 x 30
// swatches lies on a surface of a given size and gap, which swatch a point
// falls on, and each swatch's hue, lightness and colour. Rows run down the
// hue, and lightness grows along each row and down the rows, folding back
// after its top.
#pragma once

#include <windows.h>

#include <cstdint>

#include "base/Containers.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

class ColourGridGeometry {
public:
    static constexpr int kCells = 30;

    ColourGridGeometry(int width, int height, int gap);

    int Gap() const { return m_gap; }
    // Fractional sizes: the swatch positions add up the fractions.
    double SwatchWidth() const { return m_swatchWidth; }
    double SwatchHeight() const { return m_swatchHeight; }
    int Left(int column) const;
    int Top(int row) const;
    // The rectangle a swatch is drawn in; `grow` pixels larger on every side.
    RECT Swatch(int row, int column, int grow = 0) const;
    // The pointer rule: left edge excluded, the others included.
    bool Contains(int row, int column, int x, int y) const;

    static int32_t Hue(int row);
    static int32_t Lightness(int row, int column);
    // [hue, saturation, lightness] of a swatch.
    static CIntArray Components(int row, int column, int32_t saturation);
    // Row 29's hue lies outside the conversion's sectors: that row is grey.
    static int32_t Colour(int row, int column, int32_t saturation);

private:
    int m_gap;
    double m_swatchWidth;
    double m_swatchHeight;
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
