// Paths as polylines, and strokes as outline pieces that a nonzero fill
// joins into one shape.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/svg/SvgCanvas.h"
#include "platform/svg/SvgPath.h"
#include "platform/svg/SvgRaster.h"

namespace svg {

struct Polyline {
    std::vector<Point> points;
    // 1 where the path has a corner of its own, 0 where a curve was cut.
    std::vector<uint8_t> corners;
    bool closed = false;
};

// Curves become line segments no farther than `tolerance` from them.
std::vector<Polyline> FlattenPath(const Path& path, double tolerance);

// The stroke's outline as pieces (segment bodies, joins, caps), each wound
// the same way; filled with the nonzero rule they give the stroke. Stops
// adding pieces once `pointBudget` (lowered as it goes) runs out.
void StrokeOutline(const std::vector<Polyline>& lines, const StrokeStyle& style, double tolerance,
                   std::vector<Polygon>& out, size_t& pointBudget);

}  // namespace svg
