// The input box's instruction texts: the marker, splitting into instructions,
// and the own instructions' stored form under "自定义".
#include "banner/inputbox/InstructionText.h"

#include <gtest/gtest.h>

#include <string>

#include "services/settings/ProgramSettings.h"

using namespace rg_Orvane_MingLingJi;

namespace {

struct MarkerCase {
    const wchar_t* text;
    const wchar_t* expected;
};

TEST(InputBoxInstructionText, MarkerRemovalTable) {
    const MarkerCase cases[] = {
        {L"【自定义】打开记事本", L"打开记事本"},
        {L"打开记事本", L"打开记事本"},
        {L"", L""},
        {L"【】x", L"x"},
        {L"x【词】y", L"y"},               // begins at 1: removed with what stands before it
        {L"xyz【词】y", L"y"},             // begins at 3, the last place that counts
        {L"wxyz【词】y", L"wxyz【词】y"},  // begins at 4: stays
        {L"【自定义", L"【自定义"},        // no closing bracket
        {L"ab】【c】d", L"d"},             // a closing bracket before the opening one does not count
        {L"【自定义】【自定义】x", L"【自定义】x"},
        {L"a【b】c【d】e", L"c【d】e"},
        {L"\U0001F600【a】b", L"b"},           // a surrogate pair is two code units: begins at 2
        {L"\U0001F600\U0001F600【a】b", L"\U0001F600\U0001F600【a】b"},  // begins at 4
        {L"[自定义]x", L"[自定义]x"},      // ASCII brackets are no marker
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(RemoveInstructionMarker(c.text), c.expected);
    }
}

struct SplitCase {
    const wchar_t* text;
    CTextArray expected;
};

TEST(InputBoxInstructionText, SplittingIntoInstructions) {
    const SplitCase cases[] = {
        {L"", {}},
        {L"\r\n\r\n", {}},
        {L"  第一条  \r\n\r\n\t第二条\u3000", {L"第一条", L"第二条"}},
        {L"a\rb\nc\r\n", {L"a", L"b", L"c"}},
        {L"\u3000\u3000 \u3000", {}},
        {L"a b", {L"a b"}},
        {L"\x01" L"a\x20", {L"a"}},
        {L"\x21x", {L"\x21x"}},                        // U+0021 is no blank
        {L"\u00A0x\u00A0", {L"\u00A0x\u00A0"}},        // nor is the no-break space
        {L"only", {L"only"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(SplitInstructionLines(c.text), c.expected);
    }
}

struct JoinCase {
    CTextArray items;
    int ownCount;
    const wchar_t* expected;
};

TEST(InputBoxInstructionText, StoredFormOfTheOwnInstructions) {
    const JoinCase cases[] = {
        {{L"【自定义】a", L"【自定义】b", L"[-]", L"ready"}, 2, L"a\r\nb"},
        {{L"【自定义】a", L"[-]"}, 1, L"a"},
        {{L"【自定义】a", L"[-]"}, 0, L""},
        {{L"ready"}, -1, L""},
        // The line break goes only after text gathered so far.
        {{L"【自定义】", L"【自定义】b"}, 2, L"b"},
        {{L"【自定义】a", L"【自定义】"}, 2, L"a\r\n"},
        // Items that lost their marker are stored as they are.
        {{L"plain", L"x【y】z"}, 2, L"plain\r\nz"},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(JoinOwnInstructions(c.items, c.ownCount), c.expected);
    }
}

class OwnInstructionsStore : public testing::Test {
protected:
    static constexpr wchar_t kSection[] = L"输入框测试指令";
    void SetUp() override { rg_QuanJuPeiZhi.rg_ShanChuPeiZhiXiang(kSection, L""); }
    void TearDown() override {
        rg_QuanJuPeiZhi.rg_ShanChuPeiZhiXiang(kSection, L"");
        rg_QuanJuPeiZhi.rg_DangQianJie.clear();
    }
};

TEST_F(OwnInstructionsStore, AreKeptUnderTheKeyWithLineBreaksAsRecordSeparators) {
    WriteOwnInstructions(rg_QuanJuPeiZhi, kSection, L"第一条\r\n第二条");
    EXPECT_EQ(rg_QuanJuPeiZhi.rg_DangQianJie, kSection);
    EXPECT_EQ(rg_QuanJuPeiZhi.rg_QuPeiZhiXiang(kSection, L"自定义", L"-"), L"第一条\x1E第二条");
    rg_QuanJuPeiZhi.rg_DangQianJie = L"elsewhere";
    EXPECT_EQ(ReadOwnInstructions(rg_QuanJuPeiZhi, kSection), L"第一条\r\n第二条");
    EXPECT_EQ(rg_QuanJuPeiZhi.rg_DangQianJie, kSection);
}

TEST_F(OwnInstructionsStore, AMissingSectionOrKeyReadsEmpty) {
    EXPECT_EQ(ReadOwnInstructions(rg_QuanJuPeiZhi, kSection), L"");
    rg_QuanJuPeiZhi.rg_ZhiPeiZhiXiang(kSection, L"other", L"x");
    EXPECT_EQ(ReadOwnInstructions(rg_QuanJuPeiZhi, kSection), L"");
}

}  // namespace
