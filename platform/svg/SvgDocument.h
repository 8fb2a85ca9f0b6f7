// Draws a parsed SVG document onto a canvas.
#pragma once

#include "platform/svg/SvgCanvas.h"
#include "platform/svg/SvgXml.h"

namespace svg {

// The viewBox (or, without one, the width and height) is fitted into the
// canvas as preserveAspectRatio="xMidYMid meet" does. False when the root is
// no svg element.
bool DrawDocument(const XmlElement& root, int width, int height, Canvas& canvas);

}  // namespace svg
