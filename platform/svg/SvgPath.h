// Shapes as move, line, cubic and close commands in user units: the path
// grammar (arcs and quadratic curves become cubic segments) and the basic
// shapes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace svg {

struct Point {
    double x = 0;
    double y = 0;
};

enum class Verb : uint8_t { Move, Line, Cubic, Close };

struct Path {
    std::vector<Verb> verbs;
    std::vector<Point> points;  // one per Move and Line, three per Cubic

    bool Empty() const { return verbs.empty(); }
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CubicTo(double x1, double y1, double x2, double y2, double x, double y);
    void Close();
    // An elliptical arc from the current point, as the path grammar's "A".
    void ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, double x, double y);
};

// The path grammar. On an error the path holds what came before it, as SVG
// renders a path up to its first error. `pointBudget` is how many points the
// document may still add; it is lowered by what this path takes, and the
// path stops growing when it runs out.
Path ParsePathData(std::string_view data, size_t& pointBudget);

Path RectPath(double x, double y, double width, double height, double rx, double ry);
Path EllipsePath(double cx, double cy, double rx, double ry);
Path LinePath(double x1, double y1, double x2, double y2);
Path PolyPath(const std::vector<double>& coordinates, bool closed);

}  // namespace svg
