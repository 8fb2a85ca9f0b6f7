// Seams giving a fixed DPI scale, as a person's screen setting would;
// everything else is the real system.
#pragma once

#include "platform/system/Seams.h"

namespace testsupport {

class ScaleSeams : public RealSeams {
public:
    explicit ScaleSeams(double scale = 1.0) : scale(scale) {}
    double DpiScale() override { return scale; }

    double scale;
};

} // namespace testsupport
