/*
 * Turns path verbs into polylines and polylines into closed polygons that together cover a stroke.
 * FlattenPath cuts curves into segments and marks which points are real corners; StrokeOutline
 * hands each polyline to an Outliner, which emits bodies, joins and caps as separate overlapping
 * pieces. Every piece passes through Emit, which gives all of them one winding and charges their
 * points to the caller's budget, so overlaps add up under a nonzero fill instead of cancelling.
 */
#include "platform/svg/SvgStroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace svg {

namespace {

Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point Mul(Point a, double k) { return {a.x * k, a.y * k}; }
double Length(Point a) { return std::hypot(a.x, a.y); }
// The vector turned a quarter, same length: (1, 0) gives (0, 1). Callers scale it themselves.
Point Normal(Point d) { return {-d.y, d.x}; }

// Shoelace formula; the sign tells the winding. The square (0,0), (1,0), (1,1), (0,1) gives +1,
// and the same points reversed give -1.
double SignedArea(const Polygon& polygon) {
    double area = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Holds references to the style, the output and the budget, so these must outlive it. The budget
// is the caller's own variable and carries over from one polyline to the next.
class Outliner {
public:
    Outliner(const StrokeStyle& style, double tolerance, std::vector<Polygon>& out, size_t& budget)
        : m_style(style), m_half(style.width / 2), m_tolerance(tolerance), m_out(out), m_budget(budget) {}

    void Line(const Polyline& source) {
        // Points closer than 1e-9 to the last one kept are merged, because Segment, Join and Cap
        // divide by the distance between neighbours. A merged point is a corner if either one was.
        std::vector<Point> p;
        std::vector<uint8_t> corner;
        for (size_t i = 0; i < source.points.size(); ++i) {
            if (!p.empty() && Length(Sub(source.points[i], p.back())) < 1e-9) {
                corner.back() |= source.corners[i];
                continue;
            }
            p.push_back(source.points[i]);
            corner.push_back(source.corners[i]);
        }
        bool closed = source.closed;
        // A closed path often repeats its start as its last point; the closing segment would then
        // have no length.
        if (closed && p.size() > 1 && Length(Sub(p.front(), p.back())) < 1e-9) {
            p.pop_back();
            corner.pop_back();
        }
        if (p.empty()) return;
        if (p.size() == 1) {
            // A subpath of no length shows its caps only.
            if (m_style.cap == LineCap::Round) Circle(p[0]);
            if (m_style.cap == LineCap::Square)
                Emit({{p[0].x - m_half, p[0].y - m_half}, {p[0].x + m_half, p[0].y - m_half},
                      {p[0].x + m_half, p[0].y + m_half}, {p[0].x - m_half, p[0].y + m_half}});
            return;
        }
        // From here on the line counts as open, so it gets caps at both ends and no joins.
        if (p.size() == 2) closed = false;  // a closed line is the segment twice
        const size_t n = p.size();
        const size_t segments = closed ? n : n - 1;
        for (size_t i = 0; i < segments; ++i) Segment(p[i], p[(i + 1) % n]);
        // A closed line has a join at each point, an open one just at its inner points. Adding n
        // before subtracting 1 keeps the unsigned index from wrapping below zero at i = 0.
        for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i)
            Join(p[(i + n - 1) % n], p[i], p[(i + 1) % n], corner[i] != 0);
        if (!closed) {
            Cap(p[0], p[1]);
            Cap(p[n - 1], p[n - 2]);
        }
    }

private:
    // Takes a piece whole or not at all. One that does not fit sets the budget to 0, which also
    // shuts out smaller pieces after it: with 10 points left, two quads fit, and the third finds 2
    // and ends the output.
    void Emit(Polygon polygon) {
        if (polygon.size() > m_budget) {
            m_budget = 0;
            return;
        }
        m_budget -= polygon.size();
        // Pieces overlap at joins and caps; with opposite windings their counts would cancel there
        // and leave holes under the nonzero rule.
        if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
        m_out.push_back(std::move(polygon));
    }

    void Segment(Point a, Point b) {
        const Point d = Sub(b, a);
        // Scaled to half the stroke width, so the quad reaches that far to each side of the
        // segment.
        const Point n = Mul(Normal(d), m_half / Length(d));
        Emit({Add(a, n), Add(b, n), Sub(b, n), Sub(a, n)});
    }

    void Circle(Point c) {
        int steps = 8;
        if (m_half > m_tolerance) {
            // The angle whose chord strays from the arc by at most the tolerance. With a half
            // width of 10 and a tolerance of 0.1 it is about 0.283 radians, which makes 23 steps.
            // The test above keeps the acos argument between 0 and 1.
            const double step = 2 * std::acos(1 - m_tolerance / m_half);
            steps = std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi / step)), 8, 256);
        }
        Polygon circle;
        circle.reserve(steps);
        for (int i = 0; i < steps; ++i) {
            const double angle = 2 * std::numbers::pi * i / steps;
            circle.push_back({c.x + m_half * std::cos(angle), c.y + m_half * std::sin(angle)});
        }
        Emit(std::move(circle));
    }

    // Fills the wedge left open on the outer side where two segment bodies meet; on the inner side
    // they already overlap. The neighbours must differ from `at`, which the merging in Line
    // ensures.
    void Join(Point before, Point at, Point after, bool corner) {
        const Point d1 = Mul(Sub(at, before), 1 / Length(Sub(at, before)));
        const Point d2 = Mul(Sub(after, at), 1 / Length(Sub(after, at)));
        const double cross = d1.x * d2.y - d1.y * d2.x;
        const double dot = d1.x * d2.x + d1.y * d2.y;
        if (std::fabs(cross) < 1e-12 && dot > 0) return;  // straight on
        // Points where a curve was cut get a plain bevel whatever the style says, as the turn
        // there is normally slight.
        const LineJoin join = corner ? m_style.join : LineJoin::Bevel;
        if (join == LineJoin::Round) {
            Circle(at);
            return;
        }
        const double side = cross > 0 ? -1 : 1;  // towards the outside of the turn
        const Point n1 = Mul(Normal(d1), side);
        const Point n2 = Mul(Normal(d2), side);
        const Point o1 = Add(at, Mul(n1, m_half));
        const Point o2 = Add(at, Mul(n2, m_half));
        // Half-angle formula; the max guards against a dot a hair below -1 from rounding.
        const double cosHalf = std::sqrt(std::max(0.0, (1 + dot) / 2));
        // 1 / cosHalf is the miter length over the stroke width: 1.414 for a right angle, growing
        // without bound as the line doubles back. Past the limit the join falls through to the
        // bevel, and the 1e-9 test keeps a full reversal from dividing by zero.
        if (join == LineJoin::Miter && cosHalf > 1e-9 && 1 / cosHalf <= m_style.miterLimit) {
            const Point bisector = Add(n1, n2);
            // The tip lies m_half / cosHalf from the point. For a right angle and a half width of
            // 2 the bisector is (±1, ±1), so the tip is 2 away along both axes.
            const Point tip = Add(at, Mul(bisector, m_half / (cosHalf * Length(bisector))));
            Emit({at, o1, tip, o2});
            return;
        }
        Emit({at, o1, o2});
    }

    void Cap(Point end, Point neighbour) {
        if (m_style.cap == LineCap::Round) {
            Circle(end);
        } else if (m_style.cap == LineCap::Square) {
            // Points outwards from the line and is half a width long, so the square cap extends
            // the stroke by that much.
            const Point d = Mul(Sub(end, neighbour), m_half / Length(Sub(end, neighbour)));
            const Point n = Normal(d);
            Emit({Add(end, n), Add(Add(end, n), d), Add(Sub(end, n), d), Sub(end, n)});
        }
    }

    const StrokeStyle& m_style;
    double m_half;
    double m_tolerance;
    std::vector<Polygon>& m_out;
    size_t& m_budget;
};

}  // namespace

std::vector<Polyline> FlattenPath(const Path& path, double tolerance) {
    std::vector<Polyline> lines;
    size_t at = 0;
    Point current;
    auto finish = [&lines]() {
        if (!lines.empty() && lines.back().points.size() < 1) lines.pop_back();
    };
    for (Verb verb : path.verbs) {
        switch (verb) {
            case Verb::Move:
                finish();
                current = path.points[at++];
                lines.push_back({{current}, {1}, false});
                break;
            case Verb::Line:
                // A path that draws before any Move starts at the default point.
                if (lines.empty()) lines.push_back({{current}, {1}, false});
                current = path.points[at++];
                lines.back().points.push_back(current);
                lines.back().corners.push_back(1);
                break;
            case Verb::Cubic: {
                if (lines.empty()) lines.push_back({{current}, {1}, false});
                const Point p0 = current, p1 = path.points[at], p2 = path.points[at + 1], p3 = path.points[at + 2];
                at += 3;
                // Wang's formula: segments enough to stay within the tolerance.
                const double ddx = std::max(std::fabs(p0.x - 2 * p1.x + p2.x), std::fabs(p1.x - 2 * p2.x + p3.x));
                const double ddy = std::max(std::fabs(p0.y - 2 * p1.y + p2.y), std::fabs(p1.y - 2 * p2.y + p3.y));
                const double dd = std::hypot(ddx, ddy);
                // Steps grow with the square root of the bend: dd = 8 and a tolerance of 0.1 give
                // sqrt(60), so 8 steps. A straight, evenly spaced cubic gives 0, which the clamp
                // lifts to 1 so that its end point is still added.
                int steps = static_cast<int>(std::ceil(std::sqrt(0.75 * dd / tolerance)));
                steps = std::clamp(steps, 1, 100);
                for (int i = 1; i <= steps; ++i) {
                    const double t = static_cast<double>(i) / steps, u = 1 - t;
                    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                    lines.back().points.push_back(
                        {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
                    // Just the curve's end is a corner of the path; the cuts before it are marked
                    // 0 so that Join bevels them.
                    lines.back().corners.push_back(i == steps ? 1 : 0);
                }
                current = p3;
                break;
            }
            case Verb::Close:
                if (!lines.empty()) lines.back().closed = true;
                break;
        }
    }
    finish();
    return lines;
}

void StrokeOutline(const std::vector<Polyline>& lines, const StrokeStyle& style, double tolerance,
                   std::vector<Polygon>& out, size_t& pointBudget) {
    if (style.width <= 0) return;
    Outliner outliner(style, tolerance, out, pointBudget);
    for (const Polyline& line : lines) {
        // Emit sets the budget to 0 once a piece does not fit, so the remaining lines could add
        // nothing.
        if (pointBudget == 0) return;
        outliner.Line(line);
    }
}

}  // namespace svg
