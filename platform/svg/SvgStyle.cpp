/*
 * Applies an element's attributes and style declarations to a Style that starts as a copy of the
 * parent's, and turns the resulting paints into pixel colours. Both sources end in ApplyProperty,
 * which parses by property name and leaves a field alone when its value is not understood.
 * Inherited properties go to Style, while opacity and display go to OwnProperties.
 */
#include "platform/svg/SvgStyle.h"

#include <cmath>
#include <string>

namespace svg {

namespace {

double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Unknown names and bad values are passed over without a report, so the field keeps its earlier
// value.
void ApplyProperty(std::string_view name, std::string_view value, Style& style, OwnProperties& own) {
    value = Trim(value);
    if (value.empty() || value == "inherit") return;
    // Numbers are parsed into a local first, so that the range checks run before the style
    // changes.
    double number;
    if (name == "fill") {
        ParsePaint(value, style.fill);
    } else if (name == "stroke") {
        ParsePaint(value, style.stroke);
    } else if (name == "color") {
        ParseColor(value, style.color);
    } else if (name == "fill-opacity") {
        if (ParseNumberText(value, number)) style.fillOpacity = Clamp01(number);
    } else if (name == "stroke-opacity") {
        if (ParseNumberText(value, number)) style.strokeOpacity = Clamp01(number);
    } else if (name == "opacity") {
        if (ParseNumberText(value, number)) own.opacity = Clamp01(number);
    } else if (name == "stroke-width") {
        // Zero is accepted and makes StrokeOutline draw nothing; a negative width is ignored.
        if (ParseLength(value, number) && number >= 0) style.strokeStyle.width = number;
    } else if (name == "stroke-miterlimit") {
        // A miter is at least as long as the stroke is wide, so limits below 1 are ignored.
        if (ParseNumberText(value, number) && number >= 1) style.strokeStyle.miterLimit = number;
    } else if (name == "stroke-linecap") {
        if (value == "butt") style.strokeStyle.cap = LineCap::Butt;
        else if (value == "round") style.strokeStyle.cap = LineCap::Round;
        else if (value == "square") style.strokeStyle.cap = LineCap::Square;
    } else if (name == "stroke-linejoin") {
        if (value == "miter") style.strokeStyle.join = LineJoin::Miter;
        else if (value == "round") style.strokeStyle.join = LineJoin::Round;
        else if (value == "bevel") style.strokeStyle.join = LineJoin::Bevel;
    } else if (name == "fill-rule") {
        if (value == "nonzero") style.evenOdd = false;
        else if (value == "evenodd") style.evenOdd = true;
    } else if (name == "display") {
        // Any other value turns the element back on, so a style of "display: inline" undoes
        // display="none".
        own.displayNone = value == "none";
    }
}

// "a: b; c: d" declarations; "!important" is dropped.
void ApplyDeclarations(std::string_view text, Style& style, OwnProperties& own) {
    while (!text.empty()) {
        const size_t semicolon = text.find(';');
        const std::string_view declaration = text.substr(0, semicolon);
        // The last declaration may lack its semicolon; the empty view then ends the loop. Moving
        // on before the colon test lets `continue` skip a malformed piece without looping on it.
        text = semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
        const size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) continue;
        // Copied because the lower-casing below needs text it can change. Names in a style
        // attribute match in any case, while attribute names are compared as written.
        std::string name(Trim(declaration.substr(0, colon)));
        for (char& c : name)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        std::string_view value = Trim(declaration.substr(colon + 1));
        const size_t important = value.find('!');
        if (important != std::string_view::npos) value = Trim(value.substr(0, important));
        ApplyProperty(name, value, style, own);
    }
}

}  // namespace

void ApplyElementStyle(const XmlElement& element, Style& style, OwnProperties& own) {
    // Held back until the loop is done, so the style attribute wins wherever it stands among the
    // attributes.
    const std::string* declarations = nullptr;
    for (const XmlAttribute& attribute : element.attributes) {
        if (attribute.name == "style") declarations = &attribute.value;
        else ApplyProperty(attribute.name, attribute.value, style, own);
    }
    if (declarations) ApplyDeclarations(*declarations, style, own);
}

uint32_t ResolvePaint(const Paint& paint, uint32_t currentColor, double opacity) {
    if (paint.kind == PaintKind::None) return 0;
    const uint32_t rgb = paint.kind == PaintKind::CurrentColor ? currentColor : paint.rgb;
    // Rounded to the nearest step: opacity 0.5 gives 127.5, so alpha 128, and red becomes
    // 0x80FF0000.
    const auto alpha = static_cast<uint32_t>(std::lround(Clamp01(opacity) * 255));
    return (alpha << 24) | (rgb & 0xFFFFFF);
}

}  // namespace svg
