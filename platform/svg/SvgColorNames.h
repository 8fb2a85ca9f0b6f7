#pragma once

#include <cstdint>
#include <string_view>

namespace svg {

// The 147 colour keywords of SVG and CSS (letter case ignored).
bool LookUpColorName(std::string_view name, uint32_t& rgb);

}  // namespace svg
