#include "components/scroll/ScrollBarGeometry.h"

#include <cmath>
#include <limits>

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

namespace {

constexpr double kInt32Max = std::numeric_limits<int32_t>::max();
constexpr double kInt32Min = std::numeric_limits<int32_t>::min();

// A finite value within the int32 range, truncated toward zero.
int32_t TruncatedInRange(double value) {
    if (std::isnan(value)) return 0;
    if (value >= kInt32Max) return std::numeric_limits<int32_t>::max();
    if (value <= kInt32Min) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

ScrollBarGeometry MeasureScrollBar(int32_t length, int32_t thickness, int32_t maximum, int32_t contentSize,
                                   int32_t unitPixels) {
    ScrollBarGeometry geometry;
    const double track = static_cast<double>(length) - 2.0 * thickness - 2.0;
    geometry.track = TruncatedInRange(track);
    double thumb = maximum < contentSize
                       ? track / contentSize * (static_cast<double>(contentSize) - maximum)
                       : track - static_cast<double>(maximum) * unitPixels;
    // A content size of 0 under a negative maximum divides by zero.
    if (!std::isfinite(thumb)) thumb = thickness;
    // Only a negative maximum makes the thumb longer than the track.
    if (thumb > track) thumb = track;
    geometry.thumbLength = TruncatedInRange(thumb);
    if (geometry.thumbLength < thickness) geometry.thumbLength = thickness;
    // A maximum of 1 or less, a thumb filling the track or a bar shorter
    // than three boxes: the thumb has nowhere to go.
    if (maximum <= 1) return geometry;
    const double perPosition = (track - geometry.thumbLength) / (static_cast<double>(maximum) - 1.0);
    geometry.pixelsPerPosition = std::isfinite(perPosition) && perPosition > 0 ? perPosition : 0;
    return geometry;
}

int32_t ClampScrollPosition(double position, int32_t maximum) {
    if (std::isnan(position) || position < 1) position = 1;
    if (position > maximum) position = maximum;
    return TruncatedInRange(position);
}

int32_t ScrollThumbStart(int32_t thickness, int32_t position, double pixelsPerPosition) {
    const double offset = (static_cast<double>(position) - 1.0) * pixelsPerPosition;
    const double magnitude = std::floor(std::fabs(offset) + 0.000001 + 0.5);
    return TruncatedInRange(thickness + 1.0 + (offset < 0 ? -magnitude : magnitude));
}

int32_t SaturatedAdd(int32_t a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
