/*
 * Builds paths as a list of verbs with a parallel list of points, from path data or from the
 * measures of a basic shape. ParsePathData runs one command per turn of its loop, keeping the
 * current point, the start of the figure and the last control point in absolute coordinates, and
 * appends through the Path methods. Quadratic curves and arcs are turned into cubics on the way,
 * so whoever reads a Path meets just the four verbs. Verbs and points must stay in step: a Move or
 * Line owns one point, a Cubic three, a Close none.
 */
#include "platform/svg/SvgPath.h"

#include <cmath>
#include <numbers>

#include "platform/svg/SvgValues.h"

namespace svg {

namespace {

constexpr double kKappa = 0.5522847498307936;  // 4/3 (sqrt 2 - 1): a quarter circle as one cubic

bool IsCommand(char c) {
    switch (c) {
        case 'M': case 'm': case 'L': case 'l': case 'H': case 'h': case 'V': case 'v':
        case 'C': case 'c': case 'S': case 's': case 'Q': case 'q': case 'T': case 't':
        case 'A': case 'a': case 'Z': case 'z':
            return true;
        default:
            return false;
    }
}

// The cursor moves only when all the numbers were read. On failure p stays put, though out may
// already hold the first few values.
bool ReadNumbers(const char*& p, const char* end, double* out, int count) {
    const char* s = p;
    for (int i = 0; i < count; ++i)
        if (!ReadNumber(s, end, out[i])) return false;
    p = s;
    return true;
}

}  // namespace

void Path::MoveTo(double x, double y) {
    // A move right after a move only replaces its point.
    if (!verbs.empty() && verbs.back() == Verb::Move) {
        // Overwriting the point without adding a verb keeps both lists in step.
        points.back() = {x, y};
        return;
    }
    verbs.push_back(Verb::Move);
    points.push_back({x, y});
}

void Path::LineTo(double x, double y) {
    verbs.push_back(Verb::Line);
    points.push_back({x, y});
}

void Path::CubicTo(double x1, double y1, double x2, double y2, double x, double y) {
    verbs.push_back(Verb::Cubic);
    points.push_back({x1, y1});
    points.push_back({x2, y2});
    points.push_back({x, y});
}

void Path::Close() {
    // Closing an empty or already closed path adds nothing, so repeated "Z" commands leave a
    // single Close.
    if (!verbs.empty() && verbs.back() != Verb::Close) verbs.push_back(Verb::Close);
}

void Path::ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, double x, double y) {
    // Needs a current point, so a MoveTo must come before it; the parser sees to that by refusing
    // other commands on an empty path.
    const Point start = points.back();
    // With equal ends there is no chord to place a centre by, so nothing is drawn. A full circle
    // needs at least two arcs.
    if (start.x == x && start.y == y) return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        LineTo(x, y);
        return;
    }
    const double phi = rotationDegrees * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double dx = (start.x - x) / 2, dy = (start.y - y) / 2;
    // Half the chord, turned into the ellipse's own axes with the chord's midpoint as origin. The
    // centre is worked out in this frame and turned back further down.
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    // Radii too small to reach the end point grow just enough.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Lambda is the square of the growth needed. Radii of 10 for ends 40 apart give 20² / 10² = 4,
    // so both radii double to 20 and just span the chord.
    if (lambda > 1) {
        const double grow = std::sqrt(lambda);
        rx *= grow;
        ry *= grow;
    }
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
    double root = denominator > 0 ? (rx2 * ry2 - denominator) / denominator : 0;
    // For radii that only just reach, rounding can push the quotient slightly below zero, and the
    // square root would then be NaN.
    root = root > 0 ? std::sqrt(root) : 0;
    // Two ellipses of these radii pass through both ends, with centres on opposite sides of the
    // chord. The two flags together pick the side.
    if (largeArc == sweep) root = -root;
    const double cx1 = root * rx * y1 / ry;
    const double cy1 = -root * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (start.x + x) / 2;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (start.y + y) / 2;
    const double theta1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    const double theta2 = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
    double delta = theta2 - theta1;
    // The difference of two atan2 results can have the wrong sign for the direction asked for, and
    // a full turn corrects it. From 135° to -135° the difference is -270°; with sweep set it
    // becomes 90°.
    if (sweep && delta < 0) delta += 2 * std::numbers::pi;
    if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
    // Squares of extreme radii can overflow or vanish and leave no usable centre; a straight line
    // still reaches the end point.
    if (!std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)) {
        LineTo(x, y);
        return;
    }
    // One cubic for each started quarter turn, so four at most. The small subtraction keeps a
    // rounding error from splitting an exact quarter in two.
    const int segments = static_cast<int>(std::ceil(std::fabs(delta) / (std::numbers::pi / 2) - 1e-9));
    const double step = delta / (segments > 0 ? segments : 1);
    // Handle length for this angle on the unit circle. A quarter turn gives 4/3 tan(22.5°) =
    // 0.5523, the same as kKappa; a negative step gives a negative length, which points the
    // handles the other way.
    const double t = 4.0 / 3.0 * std::tan(step / 4);
    // Takes a point of the unit circle to the ellipse: scaled by the radii, rotated, then moved to
    // the centre.
    auto map = [&](double ux, double uy) {
        return Point{cx + rx * cosPhi * ux - ry * sinPhi * uy, cy + rx * sinPhi * ux + ry * cosPhi * uy};
    };
    double angle = theta1;
    for (int i = 0; i < segments; ++i) {
        const double next = angle + step;
        const double c0 = std::cos(angle), s0 = std::sin(angle);
        const double c3 = std::cos(next), s3 = std::sin(next);
        const Point p1 = map(c0 - t * s0, s0 + t * c0);
        const Point p2 = map(c3 + t * s3, s3 - t * c3);
        // The last piece ends on the exact coordinates given, so rounding in the angles leaves no
        // gap before the next segment.
        const Point p3 = i + 1 == segments ? Point{x, y} : map(c3, s3);
        CubicTo(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
        angle = next;
    }
}

Path ParsePathData(std::string_view data, size_t& pointBudget) {
    Path path;
    const char* p = data.data();
    const char* end = p + data.size();
    char command = 0;
    double curX = 0, curY = 0, startX = 0, startY = 0;
    double lastCtrlX = 0, lastCtrlY = 0;  // second control point of the last cubic or the quadratic's control
    char lastKind = 0;                    // 'C' or 'Q' when the last segment was one
    bool closed = false;
    while (true) {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\f')) ++p;
        // The budget is checked between commands, so the last command may overshoot it by a few
        // points. The subtraction at the end allows for that.
        if (p >= end || path.points.size() >= pointBudget) break;
        if (IsCommand(*p)) {
            command = *p++;
        } else if (command == 0 || command == 'Z' || command == 'z') {
            break;  // numbers without a command: an error
        } else if (command == 'M') {
            // More pairs after a move are lines: "M0 0 10 0 10 10" is one move and two lines.
            // Other commands simply repeat.
            command = 'L';
        } else if (command == 'm') {
            command = 'l';
        }
        // Path data has to open with a move; anything else leaves the path empty.
        if (path.Empty() && command != 'M' && command != 'm') break;
        // In ASCII the small letters follow the capitals, so this picks out the relative commands.
        const bool relative = command >= 'a';
        const double baseX = relative ? curX : 0, baseY = relative ? curY : 0;
        if (closed && command != 'M' && command != 'm') {
            path.MoveTo(curX, curY);  // drawing on after "Z" starts at the closed figure's start
        }
        closed = false;
        double v[7];
        char kind = 0;
        switch (command) {
            case 'M': case 'm':
                if (!ReadNumbers(p, end, v, 2)) goto done;
                curX = baseX + v[0];
                curY = baseY + v[1];
                startX = curX;
                startY = curY;
                path.MoveTo(curX, curY);
                break;
            case 'L': case 'l':
                if (!ReadNumbers(p, end, v, 2)) goto done;
                curX = baseX + v[0];
                curY = baseY + v[1];
                path.LineTo(curX, curY);
                break;
            case 'H': case 'h':
                if (!ReadNumbers(p, end, v, 1)) goto done;
                curX = baseX + v[0];
                path.LineTo(curX, curY);
                break;
            case 'V': case 'v':
                if (!ReadNumbers(p, end, v, 1)) goto done;
                curY = baseY + v[0];
                path.LineTo(curX, curY);
                break;
            case 'C': case 'c':
                if (!ReadNumbers(p, end, v, 6)) goto done;
                path.CubicTo(baseX + v[0], baseY + v[1], baseX + v[2], baseY + v[3], baseX + v[4], baseY + v[5]);
                lastCtrlX = baseX + v[2];
                lastCtrlY = baseY + v[3];
                curX = baseX + v[4];
                curY = baseY + v[5];
                kind = 'C';
                break;
            case 'S': case 's': {
                if (!ReadNumbers(p, end, v, 4)) goto done;
                // The first control point mirrors the previous one about the current point: with
                // the last control at x = 10 and the current point at 30 it lands at 50. Without a
                // cubic before it, it is the current point itself.
                const double x1 = lastKind == 'C' ? 2 * curX - lastCtrlX : curX;
                const double y1 = lastKind == 'C' ? 2 * curY - lastCtrlY : curY;
                path.CubicTo(x1, y1, baseX + v[0], baseY + v[1], baseX + v[2], baseY + v[3]);
                lastCtrlX = baseX + v[0];
                lastCtrlY = baseY + v[1];
                curX = baseX + v[2];
                curY = baseY + v[3];
                kind = 'C';
                break;
            }
            case 'Q': case 'q': case 'T': case 't': {
                double qx, qy, x, y;
                if (command == 'Q' || command == 'q') {
                    if (!ReadNumbers(p, end, v, 4)) goto done;
                    qx = baseX + v[0];
                    qy = baseY + v[1];
                    x = baseX + v[2];
                    y = baseY + v[3];
                } else {
                    if (!ReadNumbers(p, end, v, 2)) goto done;
                    // The mirrored point is stored again below, so a chain of "T" commands keeps
                    // mirroring from one to the next.
                    qx = lastKind == 'Q' ? 2 * curX - lastCtrlX : curX;
                    qy = lastKind == 'Q' ? 2 * curY - lastCtrlY : curY;
                    x = baseX + v[0];
                    y = baseY + v[1];
                }
                // This conversion is exact: each cubic handle goes two thirds of the way to the
                // quadratic control. From 0 to 30 with the control at 15, the handles lie at 10
                // and 20.
                path.CubicTo(curX + 2.0 / 3.0 * (qx - curX), curY + 2.0 / 3.0 * (qy - curY),
                             x + 2.0 / 3.0 * (qx - x), y + 2.0 / 3.0 * (qy - y), x, y);
                // The quadratic's own control is kept, not a cubic handle, since that is what a
                // following "T" mirrors.
                lastCtrlX = qx;
                lastCtrlY = qy;
                curX = x;
                curY = y;
                kind = 'Q';
                break;
            }
            case 'A': case 'a': {
                bool large, sweep;
                // A separate cursor, so that p moves on only once all seven arguments have been
                // read.
                const char* s = p;
                if (!ReadNumbers(s, end, v, 3) || !ReadFlag(s, end, large) || !ReadFlag(s, end, sweep) ||
                    !ReadNumbers(s, end, v + 3, 2))
                    goto done;
                p = s;
                path.ArcTo(v[0], v[1], v[2], large, sweep, baseX + v[3], baseY + v[4]);
                curX = baseX + v[3];
                curY = baseY + v[4];
                break;
            }
            case 'Z': case 'z':
                path.Close();
                // The current point returns to the figure's start, so a relative command after "Z"
                // is measured from there.
                curX = startX;
                curY = startY;
                closed = true;
                break;
            default:
                goto done;
        }
        // Moves, lines, arcs and closes leave 0 here, which stops a later "S" or "T" from
        // mirroring an outdated control point.
        lastKind = kind;
    }
done:
    // A path that only moves draws nothing.
    if (path.verbs.size() == 1) path = Path();
    pointBudget = path.points.size() >= pointBudget ? 0 : pointBudget - path.points.size();
    return path;
}

Path RectPath(double x, double y, double width, double height, double rx, double ry) {
    Path path;
    // Radii stop at half the side: on a rectangle 10 wide, an rx of 8 becomes 5 and the two corner
    // curves meet in the middle.
    if (rx > width / 2) rx = width / 2;
    if (ry > height / 2) ry = height / 2;
    // One radius of zero is enough to make all corners square.
    if (rx <= 0 || ry <= 0) {
        path.MoveTo(x, y);
        path.LineTo(x + width, y);
        path.LineTo(x + width, y + height);
        path.LineTo(x, y + height);
        path.Close();
        return path;
    }
    const double kx = rx * kKappa, ky = ry * kKappa;
    const double r = x + width, b = y + height;
    path.MoveTo(x + rx, y);
    path.LineTo(r - rx, y);
    path.CubicTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    path.LineTo(r, b - ry);
    path.CubicTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    path.LineTo(x + rx, b);
    path.CubicTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    path.LineTo(x, y + ry);
    path.CubicTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
    path.Close();
    return path;
}

Path EllipsePath(double cx, double cy, double rx, double ry) {
    Path path;
    // Four quarter curves starting at the right end and passing through larger y first. The last
    // one ends on the starting point.
    const double kx = rx * kKappa, ky = ry * kKappa;
    path.MoveTo(cx + rx, cy);
    path.CubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    path.CubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    path.CubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    path.CubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    path.Close();
    return path;
}

Path LinePath(double x1, double y1, double x2, double y2) {
    Path path;
    path.MoveTo(x1, y1);
    path.LineTo(x2, y2);
    return path;
}

Path PolyPath(const std::vector<double>& coordinates, bool closed) {
    Path path;
    const size_t pairs = coordinates.size() / 2;
    // An odd last number is dropped, so five numbers make two points. A single point gives an
    // empty path.
    if (pairs < 2) return path;
    path.MoveTo(coordinates[0], coordinates[1]);
    for (size_t i = 1; i < pairs; ++i) path.LineTo(coordinates[2 * i], coordinates[2 * i + 1]);
    if (closed) path.Close();
    return path;
}

}  // namespace svg
