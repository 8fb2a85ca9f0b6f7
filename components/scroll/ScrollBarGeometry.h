// The lengths of a scroll bar's frame, worked out from its size and range.
// Every result is a finite integer: a range or size that leaves the thumb
// nowhere to move gives 0 pixels per position, which means "no movement,
// thumb at the track start".
#pragma once

#include <cstdint>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

struct ScrollBarGeometry {
    int32_t track = 0;             // length - 2 * thickness - 2: between the end boxes, a pixel gap each side
    int32_t thumbLength = 0;       // at least the thickness; longer than the track only when that is shorter
    double pixelsPerPosition = 0;  // finite and positive, or 0
};

// unitPixels is the unit length already DPI-scaled.
ScrollBarGeometry MeasureScrollBar(int32_t length, int32_t thickness, int32_t maximum, int32_t contentSize,
                                   int32_t unitPixels);

// The frame's clamp, worked in double so that no value is out of range
// before it becomes an integer: below 1 becomes 1, then above the maximum
// becomes the maximum (a maximum below 1 thus wins).
int32_t ClampScrollPosition(double position, int32_t maximum);

// thickness + 1 + (position - 1) * pixelsPerPosition, rounded to the nearest
// integer with halves away from zero after adding 0.000001 to the
// magnitude.
int32_t ScrollThumbStart(int32_t thickness, int32_t position, double pixelsPerPosition);

// a + b without wrapping: beyond the int32 range the nearest end.
int32_t SaturatedAdd(int32_t a, int64_t b);

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
