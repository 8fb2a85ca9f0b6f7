/*
 * Turns polygons into coverage values, one pixel row at a time. AddPolygon collects edges and adds
 * up what they will cost to draw. RenderRows sorts the edges by their top and keeps a list of
 * those that meet the current sample row. It fills the spans between their crossings by the chosen
 * winding rule, and hands each touched row to the callback. The coverage buffer is reused from row
 * to row, so a callback must use or copy it before returning.
 */
#include "platform/svg/SvgRaster.h"

#include <algorithm>
#include <cmath>

namespace svg {

namespace {

struct Crossing {
    double x;
    int winding;
};

}  // namespace

void Rasterizer::AddPolygon(const Polygon& polygon) {
    const size_t n = polygon.size();
    if (n < 3) return;
    for (size_t i = 0; i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        // A horizontal edge has no height to interpolate over, and leaving it out keeps the
        // division by y1 - y0 from dividing by zero.
        if (a.y == b.y) continue;
        // Edges are stored pointing down; the winding remembers which way they ran.
        if (a.y < b.y) m_edges.push_back({a.x, a.y, b.x, b.y, 1});
        else m_edges.push_back({b.x, b.y, a.x, a.y, -1});
        const Edge& e = m_edges.back();
        // Only rows on the surface count: from y = -4 to 10 on a height of 8 gives 8 rows, or 128
        // crossings.
        const double rows = std::min(e.y1, static_cast<double>(m_height)) - std::max(e.y0, 0.0);
        if (rows > 0) m_work += rows * kSamplesPerRow;
    }
}

void Rasterizer::RenderRows(bool evenOdd, RowCallback callback, void* context) {
    if (m_edges.empty() || m_width <= 0 || m_height <= 0) return;
    std::sort(m_edges.begin(), m_edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    double top = m_edges.front().y0;
    double bottom = top;
    for (const Edge& e : m_edges) bottom = std::max(bottom, e.y1);
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(m_height - 1, static_cast<int>(std::ceil(bottom)));
    // Partial coverage per pixel, and whole-pixel runs as differences.
    std::vector<float> partial(static_cast<size_t>(m_width) + 1);
    // The extra slot takes the end of a run that reaches the right border.
    std::vector<float> runs(static_cast<size_t>(m_width) + 1);
    std::vector<float> coverage(static_cast<size_t>(m_width));
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    size_t next = 0;
    const float weight = 1.0f / kSamplesPerRow;
    auto addSpan = [&](double a, double b) {
        a = std::max(a, 0.0);
        b = std::min(b, static_cast<double>(m_width));
        if (b <= a) return;
        const int ia = static_cast<int>(a);
        const int ib = static_cast<int>(b);
        if (ia == ib) {
            partial[ia] += static_cast<float>(b - a) * weight;
            return;
        }
        // A span from 1.25 to 3.5 adds 0.75 of a sample to pixel 1 and 0.5 to pixel 3. The run
        // covers pixel 2, starting at runs[2] and ending at runs[3].
        partial[ia] += static_cast<float>(ia + 1 - a) * weight;
        runs[ia + 1] += weight;
        runs[ib] -= weight;
        if (ib < m_width) partial[ib] += static_cast<float>(b - ib) * weight;
    };
    for (int row = firstRow; row <= lastRow; ++row) {
        bool touched = false;
        for (int s = 0; s < kSamplesPerRow; ++s) {
            const double y = row + (s + 0.5) / kSamplesPerRow;
            while (next < m_edges.size() && m_edges[next].y0 <= y) active.push_back(&m_edges[next++]);
            // An edge counts from its top up to but not including its bottom, so a vertex shared
            // by two stacked edges is crossed once.
            active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->y1 <= y; }),
                         active.end());
            crossings.clear();
            for (const Edge* e : active) {
                if (e->y0 > y) continue;
                const double t = (y - e->y0) / (e->y1 - e->y0);
                crossings.push_back({e->x0 + t * (e->x1 - e->x0), e->winding});
            }
            if (crossings.size() < 2) continue;
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].winding;
                const bool inside = evenOdd ? (winding & 1) != 0 : winding != 0;
                if (inside) {
                    addSpan(crossings[i].x, crossings[i + 1].x);
                    touched = true;
                }
            }
        }
        if (!touched) continue;
        float run = 0;
        for (int x = 0; x < m_width; ++x) {
            run += runs[x];
            // Rounding in the float sums could lift a full pixel slightly above 1.
            coverage[x] = std::min(1.0f, partial[x] + run);
        }
        callback(context, row, coverage.data());
        std::fill(partial.begin(), partial.end(), 0.0f);
        std::fill(runs.begin(), runs.end(), 0.0f);
    }
}

}  // namespace svg
