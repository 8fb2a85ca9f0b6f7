/*
 * Checks how a comma-separated font text becomes a LOGFONTW and then a GDI font. A table runs
 * FontLogFromText at a fixed resolution and compares the fields with the case or, where the case
 * holds a null or a 0, with the GUI font. The other tests cover the length limit of the face name
 * and the real font made for a device context.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/paint/FontFromText.h"

namespace {

// Since 0 and null stand for the GUI font's value, a case cannot ask for a literal height or
// weight of 0.
struct FontCase {
    const wchar_t* text;
    const wchar_t* face;  // null: the GUI font's
    int points;           // 0: the GUI font's height
    int weight;           // 0: the GUI font's
    bool italic, underline, strikeout;
    int angle;
};

constexpr int kDpi = 120;

TEST(FontFromText, FollowsTheWindowLayersRule) {
    const LOGFONTW gui = GuiFontLog();
    const FontCase cases[] = {
        {L"微软雅黑, 11, 0, 0, 0, 0, 0", L"微软雅黑", 11, 400, false, false, false, 0},
        {L"  Arial  ,  20  ,  1 , 1 , 1 , 1 , 450 ", L"Arial", 20, 700, true, true, true, 450},
        // Only exactly "1" sets a flag.
        {L"Arial, 12, true, TRUE, 真, 01, 0", L"Arial", 12, 400, false, false, false, 0},
        // Missing fields keep the GUI font's values.
        {L"Tahoma", L"Tahoma", 0, 0, false, false, false, 0},
        {L"", nullptr, 0, 0, false, false, false, 0},
        {L", 14", nullptr, 14, 0, false, false, false, 0},
        // A size that is not positive keeps the GUI font's height.
        {L"Arial, 0, 1", L"Arial", 0, 700, false, false, false, 0},
        {L"Arial, -9", L"Arial", 0, 0, false, false, false, 0},
        {L"Arial, big", L"Arial", 0, 0, false, false, false, 0},
        // The angle is taken modulo 3600.
        {L"Arial, 10, 0, 0, 0, 0, 3700", L"Arial", 10, 400, false, false, false, 100},
        {L"Arial, 10, 0, 0, 0, 0, 7200", L"Arial", 10, 400, false, false, false, 0},
        // Fields beyond the seventh are ignored.
        {L"Arial, 10, 0, 0, 0, 0, 90, 1, 1", L"Arial", 10, 400, false, false, false, 90},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(std::wstring(c.text)));
        LOGFONTW log = FontLogFromText(c.text, kDpi);
        EXPECT_EQ(std::wstring(log.lfFaceName), std::wstring(c.face ? c.face : gui.lfFaceName));
        // A negative height asks for the character height without the internal leading. At 120
        // pixels per inch 12 points give -20, and 11 points give 18.33, rounded to -18.
        EXPECT_EQ(log.lfHeight, c.points ? -MulDiv(c.points, kDpi, 72) : gui.lfHeight);
        // A third field of "0" means weight 400, while a missing third field leaves the GUI font's
        // weight alone. That is why "Arial, 12, true" expects 400 and "Arial, -9" expects the GUI
        // font's.
        EXPECT_EQ(log.lfWeight, c.weight ? c.weight : gui.lfWeight);
        EXPECT_EQ(log.lfItalic != 0, c.italic);
        EXPECT_EQ(log.lfUnderline != 0, c.underline);
        EXPECT_EQ(log.lfStrikeOut != 0, c.strikeout);
        EXPECT_EQ(log.lfEscapement, c.angle);
        EXPECT_EQ(log.lfOrientation, c.angle);
    }
}

TEST(FontFromText, CutsTheFaceTo31Characters) {
    std::wstring longFace(40, L'x');
    // The letters run through the alphabet, so a cut at a wrong place or a shifted copy shows up.
    // lfFaceName has room for 32 characters, the last of which is the terminating null.
    for (int i = 0; i < 40; ++i) longFace[i] = static_cast<wchar_t>(L'a' + i % 26);
    LOGFONTW log = FontLogFromText(longFace + L", 10", 96);
    EXPECT_EQ(std::wstring(log.lfFaceName), longFace.substr(0, 31));
    LOGFONTW exact = FontLogFromText(longFace.substr(0, 31), 96);
    EXPECT_EQ(std::wstring(exact.lfFaceName), longFace.substr(0, 31));
}

TEST(FontFromText, CreatedFontUsesTheDcsPixelsPerInch) {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    UniqueFont font = CreateFontFromText(L"Arial, 30, 1", screen);
    // The screen context is released before the first ASSERT, which would leave the test early and
    // leak it.
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(font);
    LOGFONTW log{};
    // GetObjectW returns the number of bytes it wrote, so a full LOGFONTW proves that the handle
    // is a font.
    ASSERT_EQ(GetObjectW(font.Get(), sizeof(log), &log), static_cast<int>(sizeof(log)));
    EXPECT_EQ(log.lfHeight, -MulDiv(30, dpi, 72));
    EXPECT_EQ(log.lfWeight, 700);
}

}  // namespace
