/*
 * Reads a small subset of XML into a tree of elements with their attributes; text content,
 * comments and instructions are passed over. ParseXml runs a Reader, whose Document handles what
 * surrounds the root and whose Element calls itself for children. All methods share one position,
 * m_pos, which moves forward through the text, and the first error ends the whole parse. Limits on
 * size, depth, elements and attributes bound the work and the memory.
 */
#include "platform/svg/SvgXml.h"

#include <cstdint>

#include "platform/svg/SvgLimits.h"

namespace svg {

// Gives the first attribute of that name, or null. The pointer leads into this element and lasts
// as long as its attributes are left unchanged.
const std::string* XmlElement::Find(std::string_view attributeName) const {
    for (const XmlAttribute& attribute : attributes)
        if (attribute.name == attributeName) return &attribute.value;
    return nullptr;
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Bytes from 0x80 up are taken as they are, so names in UTF-8 pass without decoding. The first
// character gets no stricter test than the rest.
bool IsNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':';
}

// Expects a code up to 0x10FFFF, which DecodeReference ensures. 0x20AC takes the third branch and
// becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// A character reference ("#65", "#x41") or one of the five predefined
// entities. Anything else is left in the text as written: declared entities
// are never looked up, so no text can grow by expansion.
bool DecodeReference(std::string_view name, std::string& out) {
    if (name == "lt") return out.push_back('<'), true;
    if (name == "gt") return out.push_back('>'), true;
    if (name == "amp") return out.push_back('&'), true;
    if (name == "quot") return out.push_back('"'), true;
    if (name == "apos") return out.push_back('\''), true;
    if (name.size() < 2 || name[0] != '#') return false;
    uint32_t code = 0;
    const bool hex = name[1] == 'x';
    const size_t start = hex ? 2 : 1;
    // Eight digits at most, so the code fits in 32 bits even when all of them are hex.
    if (start >= name.size() || name.size() - start > 8) return false;
    for (size_t i = start; i < name.size(); ++i) {
        const char c = name[i];
        uint32_t digit;
        if (c >= '0' && c <= '9') digit = static_cast<uint32_t>(c - '0');
        else if (hex && c >= 'a' && c <= 'f') digit = static_cast<uint32_t>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F') digit = static_cast<uint32_t>(c - 'A' + 10);
        else return false;
        code = code * (hex ? 16 : 10) + digit;
    }
    // Zero, surrogates and values past the end of Unicode are not characters, so the reference
    // stays as text.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    AppendUtf8(out, code);
    return true;
}

// Each reading method expects m_pos at the start of its item and leaves it just behind on success.
// After a failure the position means nothing useful, as the callers give up too. The text is a
// view, so it must outlive the Reader.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool Document(XmlElement& root) {
        if (m_text.size() > kMaxSvgBytes) return false;
        // Skips the UTF-8 byte order mark, which would otherwise fail the test for '<'.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
        bool haveRoot = false;
        while (true) {
            SkipSpace();
            if (m_pos >= m_text.size()) return haveRoot;
            if (m_text[m_pos] != '<') return false;
            // The longer openings must be tested before "<!" and before the plain element, since
            // those would match them as well.
            if (StartsWith("<?")) {
                if (!SkipPast("?>")) return false;
            } else if (StartsWith("<!--")) {
                if (!SkipPast("-->")) return false;
            } else if (StartsWith("<!")) {
                // A declaration may come before the root but not after it.
                if (haveRoot || !SkipDeclaration()) return false;
            } else {
                if (haveRoot) return false;
                if (!Element(root, 1)) return false;
                haveRoot = true;
            }
        }
    }

private:
    bool StartsWith(std::string_view prefix) const { return m_text.substr(m_pos, prefix.size()) == prefix; }

    void SkipSpace() {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) ++m_pos;
    }

    bool SkipPast(std::string_view end) {
        const size_t at = m_text.find(end, m_pos);
        if (at == std::string_view::npos) return false;
        m_pos = at + end.size();
        return true;
    }

    // "<!DOCTYPE ...>" with an optional internal subset: passed over whole,
    // nothing in it is read.
    bool SkipDeclaration() {
        int bracket = 0;
        char quote = 0;
        // A '>' ends the declaration just outside quotes and brackets: in <!DOCTYPE svg [<!ENTITY
        // a "b">]> the first one is inside the bracket, so the second one counts.
        for (m_pos += 2; m_pos < m_text.size(); ++m_pos) {
            const char c = m_text[m_pos];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++bracket;
            } else if (c == ']') {
                --bracket;
            } else if (c == '>' && bracket <= 0) {
                ++m_pos;
                return true;
            }
        }
        return false;
    }

    bool Name(std::string& out) {
        const size_t start = m_pos;
        while (m_pos < m_text.size() && IsNameChar(m_text[m_pos])) ++m_pos;
        if (m_pos == start) return false;
        out.assign(m_text.substr(start, m_pos - start));
        return true;
    }

    // Takes either quote mark; the other kind may then stand inside the value.
    bool AttributeValue(std::string& out) {
        if (m_pos >= m_text.size()) return false;
        const char quote = m_text[m_pos];
        if (quote != '"' && quote != '\'') return false;
        const size_t end = m_text.find(quote, ++m_pos);
        if (end == std::string_view::npos) return false;
        const std::string_view raw = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        out.clear();
        out.reserve(raw.size());
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '<') return false;
            if (raw[i] == '&') {
                const size_t semicolon = raw.find(';', i);
                // The distance limit keeps a stray '&' from pairing with a semicolon far away; the
                // longest reference that DecodeReference accepts fits well within it.
                if (semicolon != std::string_view::npos && semicolon - i <= 12 &&
                    DecodeReference(raw.substr(i + 1, semicolon - i - 1), out)) {
                    // Jumps behind the reference, so decoded text is not read again: "&amp;lt;"
                    // gives "&lt;" and not "<".
                    i = semicolon;
                    continue;
                }
            }
            out.push_back(raw[i]);
        }
        return true;
    }

    // Drops the namespace prefix, so "svg:rect" and "rect" give the same element name. Attribute
    // names keep theirs.
    static std::string LocalName(const std::string& name) {
        const size_t colon = name.rfind(':');
        return colon == std::string::npos ? name : name.substr(colon + 1);
    }

    bool Element(XmlElement& element, int depth) {
        // The depth limit bounds the recursion and with it the stack; m_elements counts over the
        // whole document, not per parent.
        if (depth > kMaxDepth || ++m_elements > kMaxElements) return false;
        ++m_pos;  // '<'
        std::string qualified;
        if (!Name(qualified)) return false;
        element.name = LocalName(qualified);
        while (true) {
            // Remembered to tell whether any blanks came before the next attribute, so a="1"b="2"
            // is refused.
            const size_t before = m_pos;
            SkipSpace();
            if (m_pos >= m_text.size()) return false;
            if (StartsWith("/>")) {
                m_pos += 2;
                return true;
            }
            if (m_text[m_pos] == '>') {
                ++m_pos;
                break;
            }
            if (m_pos == before) return false;  // attributes need blanks between them
            XmlAttribute attribute;
            if (!Name(attribute.name)) return false;
            SkipSpace();
            if (m_pos >= m_text.size() || m_text[m_pos] != '=') return false;
            ++m_pos;
            SkipSpace();
            if (!AttributeValue(attribute.value)) return false;
            if (element.attributes.size() >= kMaxAttributesPerElement) return false;
            element.attributes.push_back(std::move(attribute));
        }
        // Content: child elements; text, comments, CDATA and instructions are
        // passed over.
        while (true) {
            // Jumping to the next '<' is what skips the text. Running out of input here means that
            // the element was not closed.
            const size_t open = m_text.find('<', m_pos);
            if (open == std::string_view::npos) return false;
            m_pos = open;
            if (StartsWith("</")) {
                m_pos += 2;
                std::string closing;
                // Compared with the prefix included, so <a:g> is not closed by </b:g>.
                if (!Name(closing) || closing != qualified) return false;
                SkipSpace();
                if (m_pos >= m_text.size() || m_text[m_pos] != '>') return false;
                ++m_pos;
                return true;
            }
            if (StartsWith("<!--")) {
                if (!SkipPast("-->")) return false;
            } else if (StartsWith("<![CDATA[")) {
                if (!SkipPast("]]>")) return false;
            } else if (StartsWith("<?")) {
                if (!SkipPast("?>")) return false;
            } else if (StartsWith("<!")) {
                // A declaration is not allowed inside an element.
                return false;
            } else {
                // The child is filled in place. The reference stays valid during the call, because
                // the recursion adds to the child's own list and not to this one.
                element.children.emplace_back();
                if (!Element(element.children.back(), depth + 1)) return false;
            }
        }
    }

    std::string_view m_text;
    // Index of the next byte to read.
    size_t m_pos = 0;
    size_t m_elements = 0;
};

}  // namespace

// Clears whatever `root` held before. When this returns false, `root` may hold part of the tree
// and should not be used.
bool ParseXml(std::string_view text, XmlElement& root) {
    root = XmlElement();
    Reader reader(text);
    return reader.Document(root);
}

}  // namespace svg
