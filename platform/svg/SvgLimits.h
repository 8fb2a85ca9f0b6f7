// Bounds on what one SVG text may cost. SVG arrives from the network (the
// news picture), so parsing and drawing must stay small in time, memory and
// nesting whatever the bytes are.
#pragma once

#include <cstddef>

namespace svg {

constexpr size_t kMaxSvgBytes = 2 * 1024 * 1024;
constexpr int kMaxDepth = 64;
constexpr size_t kMaxElements = 20000;
constexpr size_t kMaxAttributesPerElement = 256;
// Points of all shapes of one document together, after arcs and curves
// became cubic segments.
constexpr size_t kMaxPoints = 100000;
// Points of all stroke outlines of one document together.
constexpr size_t kMaxOutlinePoints = 500000;
// Edge crossings of all sample rows of one document together: what drawing
// costs. A shape that would pass the rest is left out.
constexpr double kMaxSampleCrossings = 4000000;
// Opacity layers open at once; deeper groups draw into the layer above.
constexpr int kMaxLayers = 8;
// Memory of all layers of a large picture together.
constexpr size_t kMaxLayerBytes = 64 * 1024 * 1024;
constexpr int kMaxCanvasSide = 4096;
// User coordinates beyond this are treated as broken input.
constexpr double kMaxCoordinate = 1e7;

}  // namespace svg
