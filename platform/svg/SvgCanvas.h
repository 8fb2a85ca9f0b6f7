// The drawing surface of the renderer: shapes antialiased into 32-bit
// premultiplied pixels, with layers for group opacity.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/paint/ImagePixels.h"
#include "platform/svg/SvgPath.h"
#include "platform/svg/SvgValues.h"

namespace svg {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct StrokeStyle {
    double width = 1;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    double miterLimit = 4;
};

class Canvas {
public:
    // `background` is 0xAARRGGBB with straight alpha.
    Canvas(int width, int height, uint32_t background);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool Ok() const { return !m_layers.empty(); }
    // A transparent layer that later drawing goes into; false (nothing
    // changed) when the layer limit is reached.
    bool PushLayer();
    // Blends the top layer into the one below with the opacity.
    void PopLayer(double opacity);
    // `argb` is 0xAARRGGBB with straight alpha.
    void Fill(const Path& path, const Matrix& matrix, uint32_t argb, bool evenOdd);
    void Stroke(const Path& path, const Matrix& matrix, uint32_t argb, const StrokeStyle& style);
    // The finished picture, top row first, premultiplied 0xAARRGGBB.
    PixelBuffer Finish();

private:
    using Layer = std::vector<uint32_t>;
    bool Drawable(const Path& path, const Matrix& matrix, double strokeWidth) const;
    void Paint(class Rasterizer& rasterizer, bool evenOdd, uint32_t argb);

    int m_width;
    int m_height;
    std::vector<Layer> m_layers;
    // Outline points all strokes of the document may still add.
    size_t m_outlineBudget;
    // Drawing work the document may still take (Rasterizer::Work).
    double m_workBudget;
};

}  // namespace svg
