// The JSON records the tree box carries: data only, copied with clones of
// the children and a shared file handle.
#include <gtest/gtest.h>

#include "lists/json/JsonObject.h"
#include "tests/support/ScopedTempDir.h"

using namespace rg_OrvaneJSON_package;

namespace {

TEST(TreeJsonRecords, DefaultsAndClassNames) {
    rg_OrvaneJSONLei object;
    EXPECT_EQ(object.m_number3, 10240);
    EXPECT_EQ(object.m_number1, 0);
    EXPECT_TRUE(object.m_root.m_children.Empty());
    EXPECT_FALSE(object.m_file.IsOpen());
    EXPECT_STREQ(rg_OrvaneJSONLei::rg_QuLeiXinXi().name, "rg_OrvaneJSON_package::rg_OrvaneJSONLei");
    EXPECT_STREQ(rg_OrvaneJSONJieDian::rg_QuLeiXinXi().name, "rg_OrvaneJSON_package::rg_OrvaneJSONJieDian");
    EXPECT_STREQ(rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_OrvaneWenJianDouXieLei::rg_QuLeiXinXi().name,
                 "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_OrvaneWenJianDouXieLei");
    // The file member can be used wherever a CFileReadWrite is expected.
    EXPECT_TRUE(object.m_file.rg_ShiFouShuYu(CFileReadWrite::rg_QuLeiXinXi()));
}

TEST(TreeJsonRecords, CopyClonesChildrenAndSharesTheFile) {
    // Declared before the records, so it is destroyed after them and the directory goes only when
    // the file is closed.
    testsupport::ScopedTempDir dir;
    rg_OrvaneJSONLei source;
    rg_OrvaneJSONJieDian child;
    child.m_text1 = L"child";
    rg_OrvaneJSONJieDian grandchild;
    grandchild.m_number3 = 5;
    // The grandchild is added before the child goes under the root, which makes the tree two
    // levels deep.
    child.m_children.Add(grandchild);
    source.m_root.m_children.Add(child);
    source.m_text2 = L"t";
    source.m_buffer1.Assign("ab", 2);
    ASSERT_TRUE(source.m_file.Open(dir.File(L"json.dat")));
    EXPECT_EQ(source.m_file.ShareCount(), 1);

    auto* copy = static_cast<rg_OrvaneJSONLei*>(source.rg_KeLong());
    ASSERT_NE(copy, nullptr);
    // Copying opens no second file: both records hold the same handle, and the count says how many
    // hold it.
    EXPECT_EQ(source.m_file.ShareCount(), 2);
    EXPECT_EQ(copy->m_file.Handle(), source.m_file.Handle());
    ASSERT_EQ(copy->m_root.m_children.Count(), 1);
    EXPECT_NE(copy->m_root.m_children.At(0), source.m_root.m_children.At(0));
    EXPECT_EQ(copy->m_root.m_children[0].m_text1, L"child");
    EXPECT_EQ(copy->m_root.m_children[0].m_children[0].m_number3, 5);
    // Equality goes by content, so separate child objects with the same values are equal until one
    // side changes.
    EXPECT_TRUE(copy->rg_ShiFouXiangDeng(source));
    copy->m_root.m_children[0].m_text1 = L"changed";
    EXPECT_FALSE(copy->rg_ShiFouXiangDeng(source));
    // A change in the copy must not reach the source, which shows that the children were cloned
    // and not shared.
    EXPECT_EQ(source.m_root.m_children[0].m_text1, L"child");

    // Deleting the copy gives back one share only; the source keeps the file until its own Close
    // brings the count to 0.
    copy->rg_ShanChu();
    EXPECT_EQ(source.m_file.ShareCount(), 1);
    source.m_file.Close();
    EXPECT_EQ(source.m_file.ShareCount(), 0);
}

// Resetting restores the constructor's values, including 10240, rather than clearing everything to
// zero.
TEST(TreeJsonRecords, ResetGoesBackToTheDefaults) {
    rg_OrvaneJSONLei object;
    object.m_number3 = 1;
    object.m_root.m_children.Add(rg_OrvaneJSONJieDian());
    object.rg_ChongZhi();
    EXPECT_EQ(object.m_number3, 10240);
    EXPECT_TRUE(object.m_root.m_children.Empty());
}

}  // namespace
