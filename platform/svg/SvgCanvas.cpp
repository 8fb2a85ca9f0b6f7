/*
 * Renders paths into a stack of premultiplied pixel layers. Fill and Stroke check their input with
 * Drawable, turn the path into device polygons for a Rasterizer and let Paint blend the coverage
 * into the top layer. PopLayer merges a group downwards, and Finish merges what is left and hands
 * the pixels out. Two budgets, for outline points and for raster work, are shared by the whole
 * drawing and not refilled.
 */
#include "platform/svg/SvgCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/svg/SvgLimits.h"
#include "platform/svg/SvgRaster.h"
#include "platform/svg/SvgStroke.h"

namespace svg {

namespace {

// Device coordinates past this are no picture anyone can see; a shape that
// reaches them comes from broken input and is left out.
constexpr double kMaxDevice = 100000;
// How far a flattened curve may stray from the true one, in device pixels.
constexpr double kTolerance = 0.1;

// Adding 127 before the division rounds to the nearest value: 0x80FF8000 becomes 0x80804000, as
// 128 * 128 / 255 is about 64.
uint32_t PremultiplyArgb(uint32_t argb) {
    const uint32_t a = argb >> 24;
    auto channel = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) |
           channel(argb & 0xFF);
}

Point Apply(const Matrix& m, Point p) { return {m.a * p.x + m.c * p.y + m.e, m.b * p.x + m.d * p.y + m.f}; }

// An upper bound of how much the matrix stretches any length.
double MaxScale(const Matrix& m) { return std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d); }

}  // namespace

Canvas::Canvas(int width, int height, uint32_t background)
    : m_width(width), m_height(height), m_outlineBudget(kMaxOutlinePoints), m_workBudget(kMaxSampleCrossings) {
    // A refused size leaves no layer, so Ok is false and later drawing does nothing.
    if (width <= 0 || height <= 0 || width > kMaxCanvasSide || height > kMaxCanvasSide) return;
    m_layers.emplace_back(static_cast<size_t>(width) * height, PremultiplyArgb(background));
}

Canvas::~Canvas() = default;

bool Canvas::PushLayer() {
    // The bottom layer is in the count but not in the limit, so kMaxLayers can be pushed on top of
    // it.
    if (!Ok() || static_cast<int>(m_layers.size()) > kMaxLayers) return false;
    if ((m_layers.size() + 1) * m_width * m_height * sizeof(uint32_t) > kMaxLayerBytes) return false;
    m_layers.emplace_back(static_cast<size_t>(m_width) * m_height, 0u);
    return true;
}

void Canvas::PopLayer(double opacity) {
    // The bottom layer is the picture itself and is not popped.
    if (m_layers.size() < 2) return;
    const Layer top = std::move(m_layers.back());
    m_layers.pop_back();
    Layer& below = m_layers.back();
    const uint32_t k = static_cast<uint32_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    for (size_t i = 0; i < top.size(); ++i) {
        const uint32_t s = top[i];
        if (s == 0) continue;
        const uint32_t d = below[i];
        // Source-over on premultiplied values, with the opacity scaling alpha and colour alike.
        // Opaque red 0xFFFF0000 at opacity 0.5 gives k = 128 and sa = 128; over white the result
        // is 0xFFFF7F7F.
        const uint32_t sa = ((s >> 24) * k + 127) / 255;
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t sc = (((s >> shift) & 0xFF) * k + 127) / 255;
            const uint32_t c = sc + (((d >> shift) & 0xFF) * (255 - sa) + 127) / 255;
            out |= std::min<uint32_t>(c, 255) << shift;
        }
        below[i] = out;
    }
}

// The comparisons are written negated so that NaN fails them too. A zero determinant would flatten
// the shape to a line or point, and refusing it also keeps Stroke from dividing by a zero scale.
bool Canvas::Drawable(const Path& path, const Matrix& m, double strokeWidth) const {
    if (!Ok() || path.Empty()) return false;
    const double det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || det == 0) return false;
    if (!(strokeWidth * MaxScale(m) <= kMaxDevice)) return false;
    for (const Point& p : path.points) {
        if (!(std::fabs(p.x) <= kMaxCoordinate) || !(std::fabs(p.y) <= kMaxCoordinate)) return false;
        const Point d = Apply(m, p);
        if (!(std::fabs(d.x) <= kMaxDevice) || !(std::fabs(d.y) <= kMaxDevice)) return false;
    }
    return true;
}

void Canvas::Paint(Rasterizer& rasterizer, bool evenOdd, uint32_t argb) {
    // A shape that costs more than what is left is skipped whole, and zeroing the budget stops the
    // later ones as well.
    if (rasterizer.Work() > m_workBudget) {
        m_workBudget = 0;  // what follows would be drawn over a hole
        return;
    }
    m_workBudget -= rasterizer.Work();
    const uint32_t alpha = argb >> 24;
    const uint32_t red = (argb >> 16) & 0xFF, green = (argb >> 8) & 0xFF, blue = argb & 0xFF;
    Layer& layer = m_layers.back();
    rasterizer.Render(evenOdd, [&](int y, const float* coverage) {
        uint32_t* row = layer.data() + static_cast<size_t>(y) * m_width;
        for (int x = 0; x < m_width; ++x) {
            if (coverage[x] <= 0) continue;
            // Coverage scales the alpha before the colour is premultiplied: 0x80FF0000 on a
            // half-covered pixel gives a = 64 and the source 0x40400000.
            const uint32_t a = static_cast<uint32_t>(std::lround(alpha * coverage[x]));
            if (a == 0) continue;
            const uint32_t source = (a << 24) | (((red * a + 127) / 255) << 16) | (((green * a + 127) / 255) << 8) |
                                    ((blue * a + 127) / 255);
            const uint32_t d = row[x];
            uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const uint32_t c = ((source >> shift) & 0xFF) + (((d >> shift) & 0xFF) * (255 - a) + 127) / 255;
                out |= std::min<uint32_t>(c, 255) << shift;
            }
            row[x] = out;
        }
    });
}

void Canvas::Fill(const Path& path, const Matrix& matrix, uint32_t argb, bool evenOdd) {
    if ((argb >> 24) == 0 || !Drawable(path, matrix, 0)) return;
    Path device = path;
    // Transformed before flattening, so kTolerance is measured in device pixels.
    for (Point& p : device.points) p = Apply(matrix, p);
    Rasterizer rasterizer(m_width, m_height);
    // Open figures are filled as if closed, as SVG fills them.
    for (const Polyline& line : FlattenPath(device, kTolerance)) rasterizer.AddPolygon(line.points);
    Paint(rasterizer, evenOdd, argb);
}

void Canvas::Stroke(const Path& path, const Matrix& matrix, uint32_t argb, const StrokeStyle& style) {
    if ((argb >> 24) == 0 || style.width <= 0 || !Drawable(path, matrix, style.width)) return;
    // The outline is made in user units, so a skewed or stretched stroke
    // comes out as the transform makes it.
    const double tolerance = kTolerance / MaxScale(matrix);
    std::vector<Polygon> pieces;
    StrokeOutline(FlattenPath(path, tolerance), style, tolerance, pieces, m_outlineBudget);
    Rasterizer rasterizer(m_width, m_height);
    for (Polygon& piece : pieces) {
        for (Point& p : piece) p = Apply(matrix, p);
        rasterizer.AddPolygon(piece);
    }
    // The non-zero rule keeps places filled where pieces with the same winding overlap; even-odd
    // would cut holes there.
    Paint(rasterizer, false, argb);
}

// Layers still open are merged at full opacity. Afterwards no layer remains, so the canvas accepts
// no more drawing and a second call returns an empty buffer.
PixelBuffer Canvas::Finish() {
    PixelBuffer result;
    if (!Ok()) return result;
    while (m_layers.size() > 1) PopLayer(1);
    result.width = m_width;
    result.height = m_height;
    result.pixels = std::move(m_layers.back());
    m_layers.clear();
    return result;
}

}  // namespace svg
