/*
 * Turns a parsed SVG tree into Fill and Stroke calls on a Canvas. DrawDocument works out one scale
 * and offset that fit the viewBox into the canvas, then a Walker goes down the tree in document
 * order. Each element starts from a copy of its parent's style, applies its own properties, and
 * hands style and matrix on to its children, so nothing has to be restored on the way back up. The
 * point budget is the exception: one counter serves all shapes, so early shapes can use up what
 * later ones need.
 */
#include "platform/svg/SvgDocument.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "platform/svg/SvgLimits.h"
#include "platform/svg/SvgPath.h"
#include "platform/svg/SvgStyle.h"
#include "platform/svg/SvgValues.h"

namespace svg {

namespace {

bool IsContainer(const std::string& name) { return name == "g" || name == "svg"; }

bool IsShape(const std::string& name) {
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
           name == "polyline" || name == "polygon";
}

// A missing attribute and one that does not parse both give the fallback, so callers cannot tell
// them apart.
double LengthAttribute(const XmlElement& element, std::string_view name, double fallback) {
    const std::string* text = element.Find(name);
    double value;
    return text && ParseLength(*text, value) ? value : fallback;
}

class Walker {
public:
    explicit Walker(Canvas& canvas) : m_canvas(canvas) {}

    void Element(const XmlElement& element, const Style& parent, const Matrix& ctm, bool root) {
        Style style = parent;
        OwnProperties own;
        ApplyElementStyle(element, style, own);
        // Leaving here drops the whole subtree, because children are reached only through this
        // call.
        if (own.displayNone || own.opacity <= 0) return;
        Matrix matrix = ctm;
        // The root's transform belongs to a later SVG; icons never use it.
        if (const std::string* transform = element.Find("transform"); transform && !root) {
            Matrix local;
            // The element's own transform acts first and the inherited matrix after it. One that
            // fails to parse leaves the inherited matrix in force.
            if (ParseTransform(*transform, local)) matrix = local.Then(ctm);
        }
        bool layer = false;
        if (own.opacity < 1) {
            layer = m_canvas.PushLayer();
            // Past the layer limit, opacity falls on the element's paints.
            if (!layer) {
                // An opacity of 0.5 on a fill opacity of 0.8 leaves 0.4. Children start from this
                // style, so the reduction reaches them too.
                style.fillOpacity *= own.opacity;
                style.strokeOpacity *= own.opacity;
            }
        }
        if (IsContainer(element.name)) {
            for (const XmlElement& child : element.children)
                if (IsContainer(child.name) || IsShape(child.name)) Element(child, style, matrix, false);
        } else {
            Shape(element, style, matrix);
        }
        // Popped only if the push succeeded, which keeps pushes and pops paired through the
        // recursion.
        if (layer) m_canvas.PopLayer(own.opacity);
    }

private:
    void Shape(const XmlElement& element, const Style& style, const Matrix& matrix) {
        const Path path = BuildShape(element);
        if (path.Empty()) return;
        const uint32_t fill = ResolvePaint(style.fill, style.color, style.fillOpacity);
        if (element.name != "line") m_canvas.Fill(path, matrix, fill, style.evenOdd);
        const uint32_t stroke = ResolvePaint(style.stroke, style.color, style.strokeOpacity);
        m_canvas.Stroke(path, matrix, stroke, style.strokeStyle);
    }

    Path BuildShape(const XmlElement& e) {
        const std::string& name = e.name;
        if (name == "path") {
            const std::string* data = e.Find("d");
            // ParsePathData lowers the budget itself, so this return must bypass the subtraction
            // at the end.
            return data ? ParsePathData(*data, m_pointBudget) : Path();
        }
        // Enough for the fixed shapes: a rounded rectangle takes 17 points, an ellipse 13.
        if (m_pointBudget < 64) return Path();
        Path path;
        if (name == "rect") {
            const double w = LengthAttribute(e, "width", 0), h = LengthAttribute(e, "height", 0);
            double rx = LengthAttribute(e, "rx", -1), ry = LengthAttribute(e, "ry", -1);
            // A negative radius stands for a missing one and takes the other's value: rx="4" alone
            // rounds by 4 both ways. With both missing the corners are square.
            if (rx < 0) rx = ry;
            if (ry < 0) ry = rx;
            if (w > 0 && h > 0)
                path = RectPath(LengthAttribute(e, "x", 0), LengthAttribute(e, "y", 0), w, h, rx < 0 ? 0 : rx,
                                ry < 0 ? 0 : ry);
        } else if (name == "circle") {
            const double r = LengthAttribute(e, "r", 0);
            if (r > 0) path = EllipsePath(LengthAttribute(e, "cx", 0), LengthAttribute(e, "cy", 0), r, r);
        } else if (name == "ellipse") {
            const double rx = LengthAttribute(e, "rx", 0), ry = LengthAttribute(e, "ry", 0);
            if (rx > 0 && ry > 0) path = EllipsePath(LengthAttribute(e, "cx", 0), LengthAttribute(e, "cy", 0), rx, ry);
        } else if (name == "line") {
            path = LinePath(LengthAttribute(e, "x1", 0), LengthAttribute(e, "y1", 0), LengthAttribute(e, "x2", 0),
                            LengthAttribute(e, "y2", 0));
        } else if (name == "polyline" || name == "polygon") {
            std::vector<double> coordinates;
            const std::string* points = e.Find("points");
            // A list that breaks off is drawn up to the break.
            if (points) ParseNumberList(*points, coordinates);
            if (coordinates.size() / 2 > m_pointBudget) coordinates.resize(m_pointBudget * 2);
            path = PolyPath(coordinates, name == "polygon");
        }
        m_pointBudget = path.points.size() >= m_pointBudget ? 0 : m_pointBudget - path.points.size();
        return path;
    }

    Canvas& m_canvas;
    size_t m_pointBudget = kMaxPoints;
};

}  // namespace

bool DrawDocument(const XmlElement& root, int width, int height, Canvas& canvas) {
    if (root.name != "svg") return false;
    double viewX = 0, viewY = 0, viewW = 0, viewH = 0;
    std::vector<double> box;
    if (const std::string* text = root.Find("viewBox"); text && ParseNumberList(*text, box) && box.size() == 4) {
        viewX = box[0];
        viewY = box[1];
        viewW = box[2];
        viewH = box[3];
        // A viewBox of no width or height shows nothing.
        if (viewW == 0 || viewH == 0) return true;
    }
    // Also reached with a negative viewBox size, so the origin is reset as well.
    if (!(viewW > 0 && viewH > 0)) {
        viewX = viewY = 0;
        viewW = LengthAttribute(root, "width", width);
        viewH = LengthAttribute(root, "height", height);
        if (!(viewW > 0 && viewH > 0)) return true;
    }
    // The smaller ratio lets the whole box fit. A 100 x 50 box on a 200 x 200 canvas gets min(2,
    // 4) = 2 and is moved down by (200 - 100) / 2 = 50.
    const double scale = std::fmin(width / viewW, height / viewH);
    if (!std::isfinite(scale) || scale <= 0) return true;
    const Matrix fit{scale, 0, 0, scale, (width - viewW * scale) / 2 - viewX * scale,
                     (height - viewH * scale) / 2 - viewY * scale};
    Walker walker(canvas);
    walker.Element(root, Style(), fit, true);
    return true;
}

}  // namespace svg
