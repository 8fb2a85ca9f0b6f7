/*
 * Draws small SVG texts and reads single pixels of the result, pairing points that must be painted
 * with points that must stay clear, so that a shape that is absent, misplaced or too large fails.
 * Svg32 supplies a root in which one user unit is one pixel at 32 × 32, which lets the expected
 * points be read straight from the markup. The parameterised fixtures splice the text of a case
 * into a fixed document and share one test body, while the plain tests hold checks that need their
 * own markup or several pictures. No state is shared between tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/svg/SvgRender.h"
#include "platform/tests/SvgTestHelpers.h"

namespace {

using svgtest::Alpha;
using svgtest::Draw;
using svgtest::PixelIs;

// Pixels are 0xAARRGGBB with the colour channels already multiplied by alpha, so a fully
// transparent pixel is 0 whatever its colour was.
constexpr uint32_t kClear = 0;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

// Gives a 1:1 scale only when drawn at 32 × 32; drawn at 16 × 16, as one test does, a user unit is
// half a pixel.
std::string Svg32(const std::string& body) {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)svg" + body +
           "</svg>";
}

TEST(SvgRender, RectCoversWholePixelsOnTheGrid) {
    const PixelBuffer p = Draw(R"svg(<svg width="10" height="10"><rect x="2" y="2" width="4" height="4" fill="#ff0000"/></svg>)svg", 10, 10);
    // The width is asserted first, so the pixel checks below do not run on a picture of the wrong
    // size.
    ASSERT_EQ(p.width, 10);
    // The edges lie at 2 and 6, so pixels 2 to 5 are wholly covered. Checking both the first and
    // last of them and their outer neighbours catches a shift of one pixel either way.
    EXPECT_TRUE(PixelIs(p, 2, 2, kRed));
    EXPECT_TRUE(PixelIs(p, 5, 5, kRed));
    EXPECT_TRUE(PixelIs(p, 1, 1, kClear));
    EXPECT_TRUE(PixelIs(p, 6, 6, kClear));
    EXPECT_TRUE(PixelIs(p, 6, 3, kClear));
}

TEST(SvgRender, ViewBoxIsScaledAndCentred) {
    // 10 × 10 user units onto 40 × 40 pixels: scale 4.
    const PixelBuffer p = Draw(R"svg(<svg viewBox="0 0 10 10"><rect x="5" y="0" width="5" height="5" fill="blue"/></svg>)svg", 40, 40);
    // The square from 5 to 10 across and 0 to 5 down lands on pixels 20 to 39 and 0 to 19.
    EXPECT_TRUE(PixelIs(p, 30, 10, kBlue));
    EXPECT_TRUE(PixelIs(p, 10, 10, kClear));
    EXPECT_TRUE(PixelIs(p, 30, 30, kClear));
    // A 20 × 10 box keeps its shape: scale 2, 10 pixels free above and below.
    const PixelBuffer wide = Draw(R"svg(<svg viewBox="0 0 20 10"><rect width="20" height="10" fill="blue"/></svg>)svg", 40, 40);
    // The scale is the smaller of 40/20 and 40/10. The drawing is then 20 pixels high and fills
    // rows 10 to 29, so row 29 is the last blue one.
    EXPECT_TRUE(PixelIs(wide, 20, 5, kClear));
    EXPECT_TRUE(PixelIs(wide, 20, 15, kBlue));
    EXPECT_TRUE(PixelIs(wide, 20, 29, kBlue));
    EXPECT_TRUE(PixelIs(wide, 20, 31, kClear));
    // A viewBox that starts elsewhere moves its origin to the corner.
    const PixelBuffer moved = Draw(R"svg(<svg viewBox="10 10 10 10"><rect x="10" y="10" width="5" height="5" fill="blue"/></svg>)svg", 20, 20);
    // After the origin moves, the square spans 0 to 5 units, which is pixels 0 to 9 at scale 2.
    EXPECT_TRUE(PixelIs(moved, 4, 4, kBlue));
    EXPECT_TRUE(PixelIs(moved, 14, 14, kClear));
}

TEST(SvgRender, WithoutViewBoxWidthAndHeightAreTheUserSpace) {
    const PixelBuffer p = Draw(R"svg(<svg width="8" height="8"><rect width="4" height="8" fill="blue"/></svg>)svg", 16, 16);
    // Eight units onto 16 pixels is scale 2, so the rectangle ends at x = 8, between the two
    // points.
    EXPECT_TRUE(PixelIs(p, 6, 8, kBlue));
    EXPECT_TRUE(PixelIs(p, 9, 8, kClear));
}

// The fill text goes unescaped into a double-quoted attribute, so it must not hold a double quote
// itself.
struct ColourCase {
    const char* fill;
    uint32_t expected;
};

class SvgColour : public ::testing::TestWithParam<ColourCase> {};

// The group sets a colour so that currentColor has something to inherit; the other cases must not
// be affected by it.
TEST_P(SvgColour, FillTakesTheColour) {
    const ColourCase& c = GetParam();
    const PixelBuffer p = Draw(Svg32(std::string("<g color=\"#123456\"><rect width=\"32\" height=\"32\" fill=\"") +
                                     c.fill + "\"/></g>"),
                               32, 32);
    // A tolerance of 1 allows for rounding: 50% of 255 is 127.5, which may come out as 127 or 128.
    EXPECT_TRUE(PixelIs(p, 16, 16, c.expected, 1)) << c.fill;
}

// The short form doubles each digit, so #f80 is FF8800. Mixed case is accepted in hex digits and
// names. A reference to a paint that does not exist uses the colour after it if there is one and
// otherwise paints nothing, which is why the last case expects 0 and not black.
INSTANTIATE_TEST_SUITE_P(
    Colours, SvgColour,
    ::testing::Values(ColourCase{"#f80", 0xFFFF8800}, ColourCase{"#2a7FdE", 0xFF2A7FDE},
                      ColourCase{"rgb(10, 20, 30)", 0xFF0A141E}, ColourCase{"rgb(100%, 0%, 50%)", 0xFFFF0080},
                      ColourCase{"cornflowerblue", 0xFF6495ED}, ColourCase{"DarkSlateGray", 0xFF2F4F4F},
                      ColourCase{"currentColor", 0xFF123456}, ColourCase{"none", 0},
                      // Not a colour: the fill keeps its inherited black.
                      ColourCase{"#12", 0xFF000000}, ColourCase{"url(#gradient) lime", 0xFF00FF00},
                      ColourCase{"url(#gradient)", 0}));

TEST(SvgRender, StyleAttributeWinsOverPresentationAttribute) {
    // The spaces around the colon and after the semicolon are part of the test, as is the
    // unrelated declaration in front.
    const PixelBuffer p = Draw(Svg32(R"svg(<rect width="32" height="32" fill="red" style="stroke:none; fill : blue"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(p, 16, 16, kBlue));
}

TEST(SvgRender, BackgroundShowsWhereNothingIsDrawn) {
    // RGBA 0x00FF00FF: opaque green.
    const PixelBuffer p = Draw(Svg32(R"svg(<rect width="16" height="32" fill="red"/>)svg"), 32, 32, 0x00FF00FF);
    EXPECT_TRUE(PixelIs(p, 8, 8, kRed));
    // The background argument has alpha in its lowest byte and the pixel in its highest, so
    // 0x00FF00FF going in is 0xFF00FF00 coming out.
    EXPECT_TRUE(PixelIs(p, 24, 8, 0xFF00FF00));
}

// One point must be red and the other clear. In several cases the clear point lies where the shape
// would be without its transform, so a transform that is ignored fails on both.
struct TransformCase {
    const char* name;
    const char* shape;
    int insideX, insideY, outsideX, outsideY;
};

class SvgTransform : public ::testing::TestWithParam<TransformCase> {};

TEST_P(SvgTransform, MovesTheShape) {
    const TransformCase& c = GetParam();
    const PixelBuffer p = Draw(Svg32(c.shape), 32, 32);
    EXPECT_TRUE(PixelIs(p, c.insideX, c.insideY, kRed)) << c.name;
    EXPECT_TRUE(PixelIs(p, c.outsideX, c.outsideY, kClear)) << c.name;
}

// "rotate" maps (x, y) to (-y, x): the rectangle from 4 to 8 across and -20 to -4 down lands on 4
// to 20 across and 4 to 8 down. In "list" the square covers 10 to 14 across; with the order
// reversed it would start at 20 and leave (12, 2) clear. In "broken" the valid translate is
// dropped along with the unknown function, so the square stays at the origin.
INSTANTIATE_TEST_SUITE_P(
    Forms, SvgTransform,
    ::testing::Values(
        TransformCase{"translate", R"svg(<rect width="4" height="4" fill="red" transform="translate(10, 20)"/>)svg", 12, 22, 2, 2},
        TransformCase{"translate x only", R"svg(<rect width="4" height="4" fill="red" transform="translate(10)"/>)svg", 12, 2, 2, 2},
        TransformCase{"scale", R"svg(<rect width="4" height="4" fill="red" transform="scale(3)"/>)svg", 10, 10, 13, 13},
        TransformCase{"scale x y", R"svg(<rect width="4" height="4" fill="red" transform="scale(6 1)"/>)svg", 20, 2, 20, 6},
        // 90 degrees about (16, 16): (24, 16) goes to (16, 24).
        TransformCase{"rotate about", R"svg(<rect x="20" y="14" width="8" height="4" fill="red" transform="rotate(90 16 16)"/>)svg", 16, 24, 24, 16},
        TransformCase{"rotate", R"svg(<rect x="4" y="-20" width="4" height="16" fill="red" transform="rotate(90)"/>)svg", 12, 6, 6, 12},
        // x' = x + y: the square at y 20..24 slides right by about 22.
        TransformCase{"skewX", R"svg(<rect y="20" width="4" height="4" fill="red" transform="skewX(45)"/>)svg", 24, 22, 2, 22},
        TransformCase{"skewY", R"svg(<rect x="20" width="4" height="4" fill="red" transform="skewY(45)"/>)svg", 22, 24, 22, 2},
        // x' = 30 - y, y' = x.
        TransformCase{"matrix", R"svg(<rect x="2" y="2" width="4" height="4" fill="red" transform="matrix(0 1 -1 0 30 0)"/>)svg", 26, 4, 4, 4},
        // The right-hand transform applies first: scale, then move.
        TransformCase{"list", R"svg(<rect width="2" height="2" fill="red" transform="translate(10,0) scale(2)"/>)svg", 12, 2, 2, 2},
        TransformCase{"nested groups", R"svg(<g transform="translate(8 0)"><g transform="translate(0 8)"><rect width="4" height="4" fill="red"/></g></g>)svg", 10, 10, 2, 2},
        // A transform that does not parse is ignored.
        TransformCase{"broken", R"svg(<rect width="4" height="4" fill="red" transform="translate(10, 20) bogus(1)"/>)svg", 2, 2, 12, 22}));

TEST(SvgRender, ArcSweepChoosesTheSide) {
    // A half circle of radius 12 about (16, 16), closed by its diameter.
    const PixelBuffer over = Draw(Svg32(R"svg(<path d="M4 16 A12 12 0 0 1 28 16 Z" fill="red"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(over, 16, 8, kRed));
    EXPECT_TRUE(PixelIs(over, 16, 24, kClear));
    const PixelBuffer under = Draw(Svg32(R"svg(<path d="M4 16 A12 12 0 0 0 28 16 Z" fill="red"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(under, 16, 24, kRed));
    EXPECT_TRUE(PixelIs(under, 16, 8, kClear));
    // Relative, with the flags written together; radius 12 reaching (6, 0)
    // from (10, 16): the small arc dips just below, the large one goes round.
    const PixelBuffer small = Draw(Svg32(R"svg(<path d="m10 16a12 12 0 0012 0z" fill="red"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(small, 16, 4, kClear));
    // Here the large flag is 1. The centre lies √(12² - 6²) = 10.4 below the chord, at y = 26.4,
    // so the shape fills downwards from y = 16 and leaves row 12 clear.
    const PixelBuffer large = Draw(Svg32(R"svg(<path d="m10 16a12 12 0 1012 0z" fill="red"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(large, 16, 20, kRed));
    EXPECT_TRUE(PixelIs(large, 16, 12, kClear));
    // Radii too small to span the ends grow until they do: a half circle.
    const PixelBuffer grown = Draw(Svg32(R"svg(<path d="M4 16 A1 1 0 0 1 28 16 Z" fill="red"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(grown, 16, 6, kRed));
    EXPECT_TRUE(PixelIs(grown, 16, 24, kClear));
}

TEST(SvgRender, FillRuleDecidesTheHole) {
    // Both squares run in the same direction, so the inner area has winding number 2: not zero,
    // hence filled under nonzero, but even, hence a hole under evenodd. Turning the inner square
    // round would make nonzero leave a hole as well.
    const char* rings = "M2 2h28v28h-28z M10 10h12v12h-12z";
    const PixelBuffer nonzero = Draw(Svg32(std::string("<path fill=\"red\" d=\"") + rings + "\"/>"), 32, 32);
    EXPECT_TRUE(PixelIs(nonzero, 16, 16, kRed));
    EXPECT_TRUE(PixelIs(nonzero, 5, 5, kRed));
    const PixelBuffer evenodd =
        Draw(Svg32(std::string("<path fill=\"red\" fill-rule=\"evenodd\" d=\"") + rings + "\"/>"), 32, 32);
    EXPECT_TRUE(PixelIs(evenodd, 16, 16, kClear));
    EXPECT_TRUE(PixelIs(evenodd, 5, 5, kRed));
}

// The join text is placed as it is inside the path tag, so it can be any attribute or none.
struct JoinCase {
    const char* join;
    bool tip;    // (16, 5): only a miter reaches it
    bool round;  // (16, 7): a round join or a miter covers it, a bevel not
};

class SvgJoin : public ::testing::TestWithParam<JoinCase> {};

TEST_P(SvgJoin, ShapesTheCorner) {
    // The apex is at (16, 10); the miter's tip reaches up to y = 3.3, a round
    // join to y = 7, a bevel to y = 8.7.
    const JoinCase& c = GetParam();
    // Each leg goes 12 across for 24 down, so the sine of half the corner angle is 1/√5 = 0.447.
    // With half a stroke of 3 the miter rises 3 / 0.447 = 6.7 above the apex and the bevel 3 ×
    // 0.447 = 1.3, which gives the heights above. The root is 40 high to leave room for the legs,
    // and drawing at 32 × 40 keeps the scale at 1.
    const std::string svg = R"svg(<svg width="32" height="40"><path d="M4 34 L16 10 L28 34" fill="none" stroke="red" stroke-width="6" )svg" +
                            std::string(c.join) + "/></svg>";
    const PixelBuffer p = Draw(svg, 32, 40);
    // Comparing against 200 asks for a mostly covered pixel and leaves room for antialiasing near
    // the edges. The same bound decides both ways, so a join that reaches too far fails too.
    EXPECT_EQ(Alpha(p, 16, 5) > 200, c.tip) << c.join;
    EXPECT_EQ(Alpha(p, 16, 7) > 200, c.round) << c.join;
    EXPECT_TRUE(PixelIs(p, 16, 10, kRed)) << c.join;
}

// The empty text checks the defaults, a miter join with a limit of 4, which is above the 2.24 that
// this corner needs.
INSTANTIATE_TEST_SUITE_P(Joins, SvgJoin,
                         ::testing::Values(JoinCase{"", true, true}, JoinCase{R"svg(stroke-linejoin="miter")svg", true, true},
                                           JoinCase{R"svg(stroke-linejoin="round")svg", false, true},
                                           JoinCase{R"svg(stroke-linejoin="bevel")svg", false, false},
                                           // The miter is 2.24 stroke widths long: past a limit of 2 it becomes a bevel.
                                           JoinCase{R"svg(stroke-miterlimit="2")svg", false, false}));

struct CapCase {
    const char* cap;
    bool beyond;  // (7, 16), 3 px past the end
    bool corner;  // (6, 12): only a square cap reaches the corner
};

class SvgCap : public ::testing::TestWithParam<CapCase> {};

// Half the stroke is 4, so round and square caps both reach x = 6. The centre of pixel (6, 12) is
// about 4.9 from the line's end at (10, 16): outside the round cap but inside the square one.
// Pixel (3, 16) lies beyond either cap and must always be clear.
TEST_P(SvgCap, ShapesTheEnds) {
    const CapCase& c = GetParam();
    const PixelBuffer p = Draw(Svg32(std::string(R"svg(<path d="M10 16 H26" stroke="red" stroke-width="8" )svg") + c.cap + "/>"), 32, 32);
    EXPECT_TRUE(PixelIs(p, 11, 16, kRed)) << c.cap;
    EXPECT_EQ(Alpha(p, 7, 16) > 200, c.beyond) << c.cap;
    EXPECT_EQ(Alpha(p, 6, 12) > 200, c.corner) << c.cap;
    EXPECT_TRUE(PixelIs(p, 3, 16, kClear)) << c.cap;
}

INSTANTIATE_TEST_SUITE_P(Caps, SvgCap,
                         ::testing::Values(CapCase{"", false, false}, CapCase{R"svg(stroke-linecap="butt")svg", false, false},
                                           CapCase{R"svg(stroke-linecap="round")svg", true, false},
                                           CapCase{R"svg(stroke-linecap="square")svg", true, true}));

TEST(SvgRender, StrokeWidthScalesWithTheTransform) {
    // 2 user units wide, scaled 4 times: 8 pixels, from y 12 to 20.
    const PixelBuffer p = Draw(Svg32(R"svg(<path d="M0 4 H8" stroke="red" stroke-width="2" transform="scale(4)"/>)svg"), 32, 32);
    // The line itself lands on y = 16. If only the path were scaled and not its width, the stroke
    // would cover just rows 15 and 16, and rows 12 and 19 would be clear.
    EXPECT_TRUE(PixelIs(p, 16, 12, kRed));
    EXPECT_TRUE(PixelIs(p, 16, 19, kRed));
    EXPECT_TRUE(PixelIs(p, 16, 10, kClear));
    EXPECT_TRUE(PixelIs(p, 16, 21, kClear));
}

TEST(SvgRender, OpacityOfFillStrokeAndElement) {
    // Premultiplied: half-transparent red is 0x80800000.
    const PixelBuffer fill = Draw(Svg32(R"svg(<rect width="32" height="32" fill="red" fill-opacity="0.5"/>)svg"), 32, 32);
    // Half of 255 is 127.5, so the tolerance of 2 takes in either rounding and a further small
    // error from multiplying.
    EXPECT_TRUE(PixelIs(fill, 16, 16, 0x80800000, 2));
    const PixelBuffer element = Draw(Svg32(R"svg(<rect width="32" height="32" fill="red" opacity="0.5"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(element, 16, 16, 0x80800000, 2));
    const PixelBuffer stroke = Draw(Svg32(R"svg(<path d="M0 16 H32" stroke="blue" stroke-width="8" stroke-opacity="0.25"/>)svg"), 32, 32);
    // A quarter of 255 is 63.75, or 0x40 when rounded, in both alpha and the premultiplied blue.
    EXPECT_TRUE(PixelIs(stroke, 16, 16, 0x40000040, 2));
    EXPECT_TRUE(PixelIs(stroke, 16, 4, kClear));
    // fill-opacity is inherited, opacity is not: the child's own 0.5 is not
    // multiplied again.
    const PixelBuffer inherited = Draw(Svg32(R"svg(<g fill-opacity="0.5"><rect width="32" height="32" fill="red"/></g>)svg"), 32, 32);
    // The group only hands its value down. Were it also applied to the group as a whole, alpha
    // would fall to about 0x40.
    EXPECT_TRUE(PixelIs(inherited, 16, 16, 0x80800000, 2));
}

TEST(SvgRender, GroupOpacityBlendsTheGroupAsOne) {
    // Two overlapping opaque squares in a half-transparent group: where they
    // overlap the group is as transparent as elsewhere (a layer), not twice
    // as covered (opacity per shape).
    const PixelBuffer p = Draw(Svg32(R"svg(<g opacity="0.5"><rect width="20" height="20" fill="red"/><rect x="10" y="10" width="20" height="20" fill="blue"/></g>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(p, 5, 5, 0x80800000, 2));
    // With opacity applied to each shape, alpha here would be 1 - 0.5 × 0.5 = 0.75, about 0xBF,
    // and some red would show through the blue.
    EXPECT_TRUE(PixelIs(p, 15, 15, 0x80000080, 2));
    EXPECT_TRUE(PixelIs(p, 25, 25, 0x80000080, 2));
    // Over an opaque white background.
    const PixelBuffer white = Draw(Svg32(R"svg(<g opacity="0.5"><rect width="32" height="32" fill="blue"/></g>)svg"), 32, 32, 0xFFFFFFFF);
    // White keeps half of its red and green, about 0x7F, while blue stays full and the pixel is
    // opaque.
    EXPECT_TRUE(PixelIs(white, 16, 16, 0xFF7F7FFF, 2));
}

TEST(SvgRender, BasicShapes) {
    const PixelBuffer circle = Draw(Svg32(R"svg(<circle cx="16" cy="16" r="10" fill="red"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(circle, 16, 16, kRed));
    // The circle's top is at y = 6, so row 7 lies just inside and a radius that is too small shows
    // up.
    EXPECT_TRUE(PixelIs(circle, 16, 7, kRed));
    EXPECT_TRUE(PixelIs(circle, 8, 8, kClear));  // inside the square, outside the circle
    const PixelBuffer ellipse = Draw(Svg32(R"svg(<ellipse cx="16" cy="16" rx="14" ry="4" fill="red"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(ellipse, 4, 16, kRed));
    EXPECT_TRUE(PixelIs(ellipse, 16, 22, kClear));
    const PixelBuffer rounded = Draw(Svg32(R"svg(<rect x="2" y="2" width="28" height="28" rx="8" fill="red"/>)svg"), 32, 32);
    // The corner arc has its centre at (10, 10) and radius 8, while the centre of pixel (3, 3) is
    // 9.2 away. The next check, halfway down the same side, shows that only the corner is cut.
    EXPECT_TRUE(PixelIs(rounded, 3, 3, kClear));
    EXPECT_TRUE(PixelIs(rounded, 3, 16, kRed));
    // ry alone sets rx as well.
    const PixelBuffer ryOnly = Draw(Svg32(R"svg(<rect x="2" y="2" width="28" height="28" ry="8" fill="red"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(ryOnly, 3, 3, kClear));
    // A line has no inside, so the blue fill must not appear. The stroke covers rows 14 to 17.
    const PixelBuffer line = Draw(Svg32(R"svg(<line x1="0" y1="16" x2="32" y2="16" stroke="red" stroke-width="4" fill="blue"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(line, 16, 15, kRed));
    EXPECT_TRUE(PixelIs(line, 16, 20, kClear));
    const PixelBuffer polygon = Draw(Svg32(R"svg(<polygon points="2,2 30,2 2,30" fill="red"/>)svg"), 32, 32);
    EXPECT_TRUE(PixelIs(polygon, 6, 6, kRed));
    EXPECT_TRUE(PixelIs(polygon, 26, 26, kClear));
    // An open polyline is still filled as if closed, and stroked open.
    const PixelBuffer polyline = Draw(Svg32(R"svg(<polyline points="2 2 30 2 2 30" fill="none" stroke="red" stroke-width="2"/>)svg"), 32, 32);
    // The first point lies on a drawn edge. The second lies on the side from (2, 30) back to (2,
    // 2), which would be red only if the outline had been closed.
    EXPECT_TRUE(PixelIs(polyline, 16, 2, kRed));
    EXPECT_TRUE(PixelIs(polyline, 2, 16, kClear));
}

// The path text becomes the attribute value, and the two points are pixels that must be red and
// clear.
struct PathCase {
    const char* name;
    const char* d;
    int insideX, insideY, outsideX, outsideY;
};

class SvgPathGrammar : public ::testing::TestWithParam<PathCase> {};

TEST_P(SvgPathGrammar, Draws) {
    const PathCase& c = GetParam();
    const PixelBuffer p = Draw(Svg32(std::string("<path fill=\"red\" d=\"") + c.d + "\"/>"), 32, 32);
    EXPECT_TRUE(PixelIs(p, c.insideX, c.insideY, kRed)) << c.name;
    EXPECT_TRUE(PixelIs(p, c.outsideX, c.outsideY, kClear)) << c.name;
}

// The mirrored control point of the smooth cubic is (14, 4), so its second bulge rises to y = 7;
// for the smooth quadratic it is (20, 4), with a peak at y = 10. In "draw on after close" the
// second triangle starts at (4, 4) and covers (14, 5); started from the last corner, (12, 12), it
// would miss that pixel. In "signs as separators" each minus begins a new number, so the line goes
// to (4, 28) and then (4, 4).
INSTANTIATE_TEST_SUITE_P(
    Commands, SvgPathGrammar,
    ::testing::Values(PathCase{"absolute lines", "M4 4 L28 4 L28 28 L4 28 Z", 16, 16, 2, 2},
                      PathCase{"relative lines", "m4 4 l24 0 l0 24 l-24 0 z", 16, 16, 2, 2},
                      PathCase{"H and V", "M4 4 H28 V28 H4 Z", 16, 16, 30, 30},
                      PathCase{"h and v", "M4 4 h24 v24 h-24 z", 16, 16, 30, 30},
                      PathCase{"implicit lines after M", "M4 4 28 4 28 28 4 28z", 16, 16, 2, 2},
                      PathCase{"implicit relative lines after m", "m4 4 24 0 0 24z", 24, 12, 8, 24},
                      PathCase{"commas", "M4,4L28,4,28,28,4,28z", 16, 20, 30, 2},
                      PathCase{"signs as separators", "M28 28l-24-0-0-24z", 8, 20, 24, 8},
                      // A cubic bulging down to y = 28 (at t = 1/2: 4 + 0.75 × 32 = 28).
                      PathCase{"cubic", "M4 4 C4 36 28 36 28 4 Z", 16, 24, 16, 30},
                      // The smooth cubic mirrors the last control point: a second bulge upwards.
                      PathCase{"smooth cubic", "M2 16 C2 28 14 28 14 16 S26 4 26 16 Z", 20, 11, 20, 21},
                      PathCase{"relative smooth cubic", "M2 16 c0 12 12 12 12 0 s12 -12 12 0 z", 20, 11, 20, 21},
                      // At t = 1/2 the quadratic is at y = (4 + 2 × 52 + 4) / 4 = 28.
                      PathCase{"quadratic", "M4 4 Q16 52 28 4 Z", 16, 24, 16, 30},
                      PathCase{"smooth quadratic", "M2 16 Q8 28 14 16 T26 16 Z", 20, 12, 20, 20},
                      PathCase{"relative quadratic", "M2 16 q6 12 12 0 t12 0 z", 20, 12, 20, 20},
                      // After Z a drawing command starts at the closed figure's start.
                      PathCase{"draw on after close", "M4 4 H12 V12 Z L28 4 L28 12 Z", 14, 5, 24, 20},
                      // The path is drawn up to its first error.
                      PathCase{"error ends the path", "M4 4 H28 V28 H4 Z M30 30 X 40 40", 16, 16, 2, 2}));

// The blue rectangle is the only shape outside defs, and display="none" has to hide it.
TEST(SvgRender, ElementsThatAreNotShapesDrawNothing) {
    // defs, text, image and use are not drawn; image and use never load what they name.
    const PixelBuffer p = Draw(Svg32(R"svg(<defs><rect id="r" width="32" height="32" fill="red"/></defs>)svg"
                                     R"svg(<use href="#r"/><image href="file:///C:/windows/win.ini" width="32" height="32"/>)svg"
                                     R"svg(<text x="0" y="20">A</text><rect width="4" height="4" fill="blue" display="none"/>)svg"),
                               32, 32);
    // A valid document that draws nothing still gives a picture, all transparent. An empty buffer
    // is kept for text that cannot be drawn at all.
    ASSERT_FALSE(p.IsEmpty());
    // Steps of 3 from 0 to 30 sample 121 pixels over the whole area, among them (0, 0) and (3, 3),
    // where the hidden rectangle would lie.
    for (int y = 0; y < 32; y += 3)
        for (int x = 0; x < 32; x += 3) ASSERT_TRUE(PixelIs(p, x, y, kClear));
}

TEST(SvgRender, NotADrawableSvgGivesNothing) {
    const char* cases[] = {"",
                           "not xml at all",
                           "<html><body/></html>",
                           "<svg width=\"10\" height=\"10\">",  // never closed
                           "<svg><rect></svg>",                 // mismatched
                           "<svg/><svg/>",                      // two roots
                           "<svg a=1/>"};                       // unquoted attribute
    // Each text goes through both the pixel path and the PNG path, which have to agree that there
    // is nothing to give.
    for (const char* text : cases) {
        EXPECT_TRUE(Draw(text, 16, 16).IsEmpty()) << text;
        EXPECT_TRUE(RenderSvg(text, std::string(text).size(), 16, 16, 0, kSvgPng).empty()) << text;
    }
    const std::string good = Svg32("<rect width=\"4\" height=\"4\"/>");
    // A zero width, a negative height and an output format of 3 are each refused for a text that
    // is otherwise valid.
    EXPECT_TRUE(Draw(good, 0, 16).IsEmpty());
    EXPECT_TRUE(Draw(good, 16, -1).IsEmpty());
    EXPECT_TRUE(RenderSvg(good.data(), good.size(), 16, 16, 0, 3).empty());
    // The same text at a proper size does draw, so the refusals above come from the size and
    // format arguments and not from the markup.
    EXPECT_FALSE(Draw(good, 16, 16).IsEmpty());
}

TEST(SvgRender, AcceptsWhatSvgFilesUsuallyCarry) {
    // The text opens with the UTF-8 byte order mark. The root and the rectangle use a namespace
    // prefix, the viewBox is in single quotes, and the CDATA section holds a tag that must count
    // as plain text. The fill is red only if the reference &#x72; is turned into the letter r
    // inside an attribute value.
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
                             "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
                             "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" viewBox='0 0 32 32'><title>t &amp; u</title>"
                             "<![CDATA[ <rect/> ]]><svg:rect width=\"32\" height=\"32\" fill=\"&#x72;ed\"/></svg:svg>";
    const PixelBuffer p = Draw(text, 16, 16);
    EXPECT_TRUE(PixelIs(p, 8, 8, kRed));
}

}  // namespace
