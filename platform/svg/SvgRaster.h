// Scanline coverage of polygons, antialiased: kSamplesPerRow sample rows per
// pixel row, exact coverage across each row. GDI+ under Wine fills and strokes paths
// without antialiasing (and draws round joins as bevels), so the renderer
// works out coverage itself and only hands finished pixels on.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/svg/SvgPath.h"

namespace svg {

// A closed polygon in device pixels.
using Polygon = std::vector<Point>;

constexpr int kSamplesPerRow = 16;

class Rasterizer {
public:
    Rasterizer(int width, int height) : m_width(width), m_height(height) {}

    void AddPolygon(const Polygon& polygon);
    size_t EdgeCount() const { return m_edges.size(); }
    // Edge crossings of all sample rows inside the surface: the cost of Render.
    double Work() const { return m_work; }
    // Calls row(y, coverage) for each pixel row that anything covers;
    // coverage holds `width` values from 0 to 1.
    template <class RowFunction>
    void Render(bool evenOdd, RowFunction row) {
        RenderRows(evenOdd, [](void* context, int y, const float* coverage) {
            (*static_cast<RowFunction*>(context))(y, coverage);
        }, &row);
    }

private:
    struct Edge {
        double x0, y0, x1, y1;  // y0 < y1
        int winding;
    };
    using RowCallback = void (*)(void* context, int y, const float* coverage);
    void RenderRows(bool evenOdd, RowCallback callback, void* context);

    int m_width;
    int m_height;
    std::vector<Edge> m_edges;
    double m_work = 0;
};

}  // namespace svg
