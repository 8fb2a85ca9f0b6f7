// Our renderer next to the host's rsvg-convert: each feature drawn by both,
// compared pixel by pixel within a tolerance that antialiasing needs.
#include <gtest/gtest.h>

#include <string>

#include "platform/svg/SvgRender.h"
#include "tests/support/ReferenceRender.h"

namespace {

// The body is either markup to be placed inside a standard 32 × 32 root or a complete document
// with its own root. The name serves only to label failures.
struct ReferenceCase {
    const char* name;
    const char* body;
};

class SvgAgainstReference : public ::testing::TestWithParam<ReferenceCase> {};

// The same text goes to both renderers at the same size with a transparent background, and the two
// pictures are compared. Both sizes run for each case, but a failed ASSERT ends the case there.
TEST_P(SvgAgainstReference, DrawsAsTheReferenceDoes) {
    const ReferenceCase& c = GetParam();
    // A body that is a whole document stands as it is.
    const std::string body = c.body;
    // The search with start 0 matches only at the very front, so a body counts as a document only
    // if it begins with "<svg"; leading space would get it wrapped. The two cases about viewBox
    // and size use this to bring their own root.
    const std::string text =
        body.rfind("<svg", 0) == 0
            ? body
            : R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)svg" + body + "</svg>";
    // At 32 a user unit is one pixel. At 48 the scale is 1.5, so an edge at x = 3 falls on 4.5,
    // and whole coordinates also test partly covered pixels.
    for (int size : {32, 48}) {
        const PixelBuffer ours = RasterizeSvg(text.data(), text.size(), size, size, 0);
        // Checked before the comparison, which reads the pixels.
        ASSERT_FALSE(ours.IsEmpty()) << c.name;
        const testsupport::RgbaImage reference = testsupport::RenderWithRsvg(text, size, size);
        const testsupport::ImageDifference difference =
            testsupport::CompareWithReference(ours.pixels, size, size, reference);
        // A picture that cannot be compared fails the test and does not skip it, so a host without
        // the tool cannot pass unnoticed.
        ASSERT_TRUE(difference.comparable) << c.name << ": no reference picture (is rsvg-convert installed?)";
        // Both limits have to hold. An average over 1024 pixels, or 2304 at the larger size, can
        // hide a few that are badly off, which a count does not.
        EXPECT_LT(difference.mean, 1.0) << c.name << " at " << size;
        EXPECT_LE(difference.farPixels, 2) << c.name << " at " << size;
    }
}

// Each case keeps to one feature, so a failure points at it. "evenodd" and "nonzero" draw the same
// self-crossing star and differ only in the fill rule. No name generator is given, so the test
// names carry the position in this list, and a case put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Features, SvgAgainstReference,
    ::testing::Values(
        ReferenceCase{"arcs", R"svg(<path d="M4 16 A12 12 0 0 1 28 16 Z" fill="#c33"/><path d="M6 20 a6 4 30 1 0 12 4" stroke="#33c" stroke-width="2" fill="none"/>)svg"},
        ReferenceCase{"translate", R"svg(<rect width="10" height="6" fill="#393" transform="translate(7.5 11.25)"/>)svg"},
        ReferenceCase{"scale", R"svg(<circle cx="4" cy="4" r="3" fill="#393" transform="scale(3 2)"/>)svg"},
        ReferenceCase{"rotate", R"svg(<rect x="8" y="12" width="16" height="8" fill="#393" transform="rotate(33 16 16)"/>)svg"},
        ReferenceCase{"skewX", R"svg(<rect x="4" y="6" width="12" height="18" fill="#393" transform="skewX(25)"/>)svg"},
        ReferenceCase{"skewY", R"svg(<rect x="4" y="2" width="18" height="12" fill="#393" transform="skewY(-20) translate(0 10)"/>)svg"},
        ReferenceCase{"matrix", R"svg(<path d="M2 2 H14 V10 Z" fill="#393" transform="matrix(1.5 0.4 -0.3 1.2 6 5)"/>)svg"},
        ReferenceCase{"evenodd", R"svg(<path fill-rule="evenodd" fill="#936" d="M16 2 L29 28 L3 10 H29 L3 28 Z"/>)svg"},
        ReferenceCase{"nonzero", R"svg(<path fill="#936" d="M16 2 L29 28 L3 10 H29 L3 28 Z"/>)svg"},
        ReferenceCase{"joins", R"svg(<g fill="none" stroke="#246" stroke-width="3"><path d="M3 12 L8 4 L13 12"/><path d="M12 28 L17 20 L22 28" stroke-linejoin="round"/><path d="M19 12 L24 4 L29 12" stroke-linejoin="bevel"/></g>)svg"},
        ReferenceCase{"miter limit", R"svg(<path d="M4 28 L16 4 L28 28" fill="none" stroke="#246" stroke-width="4" stroke-miterlimit="1.5"/>)svg"},
        ReferenceCase{"caps", R"svg(<g stroke="#246" stroke-width="4"><path d="M6 6 H26"/><path d="M6 16 H26" stroke-linecap="round"/><path d="M6 26 H26" stroke-linecap="square"/></g>)svg"},
        ReferenceCase{"opacity", R"svg(<g opacity="0.6"><rect x="3" y="3" width="18" height="18" fill="#c00"/><rect x="11" y="11" width="18" height="18" fill="#00c"/></g><circle cx="16" cy="16" r="6" fill="#0a0" fill-opacity="0.5" stroke="#000" stroke-opacity="0.3" stroke-width="3"/>)svg"},
        ReferenceCase{"curves", R"svg(<path d="M2 16 C2 28 14 28 14 16 S26 4 26 16 Q28 30 16 30 T2 16" fill="#c83" stroke="#333" stroke-width="1.5"/>)svg"},
        ReferenceCase{"shapes", R"svg(<rect x="2" y="2" width="14" height="10" rx="3" fill="#388"/><ellipse cx="24" cy="8" rx="6" ry="4" fill="#838"/><polyline points="2 30 8 18 14 30" fill="none" stroke="#883" stroke-width="2"/><polygon points="18 18 30 18 24 30" fill="#338"/><line x1="2" y1="15" x2="30" y2="15" stroke="#000"/>)svg"},
        ReferenceCase{"viewBox offset", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 10 10 10"><circle cx="15" cy="15" r="4" fill="#a50"/></svg>)svg"},
        ReferenceCase{"size without viewBox", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect x="2" y="2" width="8" height="5" fill="#05a"/></svg>)svg"},
        ReferenceCase{"colours", R"svg(<g color="#a0a"><rect width="8" height="32" fill="currentColor"/><rect x="8" width="8" height="32" fill="rgb(20%, 60%, 10%)"/><rect x="16" width="8" height="32" fill="#f80"/><rect x="24" width="8" height="32" style="fill: teal"/></g>)svg"},
        ReferenceCase{"thin lines", R"svg(<g stroke="#000" stroke-width="0.5" fill="none"><path d="M2 2 L30 9"/><circle cx="16" cy="20" r="8"/></g>)svg"}));

}  // namespace
