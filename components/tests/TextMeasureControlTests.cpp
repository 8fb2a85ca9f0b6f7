/*
 * Measures with a real font and window to set two kinds of lookup against each other.
 * rg_QuWenBenKuanDu and rg_QuWenBenGaoDu answer from a cache keyed by text and font description,
 * while rg_GuJiWenBenKuanDu measures these short texts anew with the font the control has at the
 * moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "components/TextFit.h"
#include "components/TextMeasure.h"
#include "platform/win/WinControl.h"

using namespace rg_Orvane_MingLingJi;

namespace {

// Measuring on a real window with a real font.
class TextMeasureControl : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(control.SetFontText(L"Tahoma, 10"));
        ASSERT_TRUE(control.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 200, 60, 0));
    }
    void TearDown() override { control.DestroyNativeWindow(); }

    CWinControl control;
};

TEST_F(TextMeasureControl, ACachedSizeOutlivesAFontChange) {
    // Only a key here: the control's font comes from SetUp, not from this text. It is not const
    // because the width lookup fills in an empty description.
    std::wstring font = L"Control test, Tahoma 10";
    const std::wstring text = L"Kestrum keeps programs running";
    const int32_t width = rg_QuWenBenKuanDu(control, text, font);
    const int32_t height = rg_QuWenBenGaoDu(control, text, font);
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    EXPECT_EQ(rg_GuJiWenBenKuanDu(control, text, 10), width);

    ASSERT_TRUE(control.SetFontText(L"Tahoma, 30"));
    // The control now draws the text far wider and taller ...
    EXPECT_GT(rg_GuJiWenBenKuanDu(control, text, 30), width * 2);
    EXPECT_GT(MeasureTextExtent(control, text).cy, height * 2);
    // ... but the description still names what was measured under it.
    EXPECT_EQ(rg_QuWenBenKuanDu(control, text, font), width);
    EXPECT_EQ(rg_QuWenBenGaoDu(control, text, font), height);
}

TEST_F(TextMeasureControl, ZerosMeasuredWithoutAWindowAreRemembered) {
    CWinControl windowless;
    std::wstring font = L"Windowless test";
    const std::wstring text = L"measured before the window";
    EXPECT_EQ(rg_QuWenBenKuanDu(windowless, text, font), 0);
    EXPECT_EQ(rg_QuWenBenGaoDu(windowless, text, font), 0);
    // The same key on a control with a window still answers the zeros.
    EXPECT_EQ(rg_QuWenBenKuanDu(control, text, font), 0);
    EXPECT_GT(rg_GuJiWenBenKuanDu(control, text, 10), 0);
}

TEST_F(TextMeasureControl, AnEmptyTextIsZeroWide) {
    std::wstring font = L"Empty text test";
    EXPECT_EQ(rg_QuWenBenKuanDu(control, L"", font), 0);
    EXPECT_EQ(rg_GuJiWenBenKuanDu(control, L"", 10), 0);
}

TEST_F(TextMeasureControl, ShortenedTextFitsTheRoom) {
    std::wstring text = L"A rather long program path that cannot fit";
    // Half of the full width, so the text has to be cut. The 0 passed below asks for the two dots
    // to be measured.
    const int32_t room = rg_GuJiWenBenKuanDu(control, text, 10) / 2;
    ASSERT_TRUE(rg_WenBenShiYingKuanDu(control, text, room, 0, 10));
    // Has to end the test on failure, since size() - 2 would wrap for a shorter text and substr
    // would throw.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), L"..");
    EXPECT_LE(rg_GuJiWenBenKuanDu(control, text, 10), room);
}

}  // namespace
