// The painting properties an element gets from its parent, its presentation
// attributes and its style attribute (which wins over the attributes).
#pragma once

#include <string_view>

#include "platform/svg/SvgCanvas.h"
#include "platform/svg/SvgValues.h"
#include "platform/svg/SvgXml.h"

namespace svg {

// Inherited properties.
struct Style {
    Paint fill{PaintKind::Color, 0};
    Paint stroke{PaintKind::None, 0};
    double fillOpacity = 1;
    double strokeOpacity = 1;
    StrokeStyle strokeStyle;
    bool evenOdd = false;
    uint32_t color = 0;  // what currentColor stands for
};

// Properties that belong to the element alone.
struct OwnProperties {
    double opacity = 1;
    bool displayNone = false;
};

// Applies the element's presentation attributes, then the declarations of
// its style attribute, to `style` (which starts as the parent's).
void ApplyElementStyle(const XmlElement& element, Style& style, OwnProperties& own);

// The paint as 0xAARRGGBB with the opacity; alpha 0 for none.
uint32_t ResolvePaint(const Paint& paint, uint32_t currentColor, double opacity);

}  // namespace svg
