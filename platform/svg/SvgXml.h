// A small XML reader for SVG text: elements and attributes only. It never
// reads a DTD, never expands an entity beyond the five predefined ones and
// character references, and keeps within the limits of SvgLimits.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace svg {

struct XmlAttribute {
    std::string name;
    std::string value;
};

struct XmlElement {
    // Local name: a namespace prefix ("svg:") is dropped.
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;

    // The value of the named attribute; null when it is missing.
    const std::string* Find(std::string_view attributeName) const;
};

// Parses the whole text into its root element. False for text that is not
// well-formed, too large, too deep or holds too many elements.
bool ParseXml(std::string_view text, XmlElement& root);

}  // namespace svg
