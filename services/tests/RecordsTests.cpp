#include <gtest/gtest.h>

#include "services/window/FileDropRelay.h"
#include "services/window/PositionRecord.h"

using namespace rg_Orvane_MingLingJi;

namespace {

void ExpectDefaults(const rg_OrvaneWeiZhiLei& record) {
    EXPECT_EQ(record.rg_QiYong, 1);
    // The fields are listed by hand, so a new one is checked only once it is added here.
    for (int32_t value : {record.rg_ZhengShu2, record.rg_ZhengShu3, record.rg_ZhengShu4, record.rg_ZhengShu5,
                          record.rg_ZhengShu6, record.rg_ZhengShu7, record.rg_ZhengShu8, record.rg_ZhengShu9,
                          record.rg_ZhengShu10, record.rg_ZhengShu11})
        EXPECT_EQ(value, 0);
}

TEST(PositionRecord, DefaultsResetCopyAndEquality) {
    rg_OrvaneWeiZhiLei record;
    EXPECT_STREQ(record.rg_QuBenLeiXinXi().name, "rg_Orvane_MingLingJi::rg_OrvaneWeiZhiLei");
    ExpectDefaults(record);
    record.rg_QiYong = 0;
    record.rg_ZhengShu11 = 17;
    rg_OrvaneWeiZhiLei copy;
    copy.rg_FuZhi(record);
    EXPECT_TRUE(copy.rg_ShiFouXiangDeng(record));
    EXPECT_EQ(copy.rg_ZhengShu11, 17);
    copy.rg_ZhengShu6 = 1;
    EXPECT_FALSE(copy.rg_ShiFouXiangDeng(record));
    record.rg_ChongZhi();
    ExpectDefaults(record);
}

class DropListener : public Generated<DropListener, CBaseObject> {
public:
    static constexpr char kClassName[] = "RecordsTests::DropListener";
    int OnDrop(CBaseObject*, int, FileDropArgs&) { return 1; }
};

TEST(FileDropRelay, EqualByReferenceCopyKeepsTargetBinding) {
    // Declared before the relays so that it outlives b, whose event is bound to it.
    DropListener listener;
    CBaseObject referenced;
    rg_OrvaneWenJianTuoFangLei a;
    rg_OrvaneWenJianTuoFangLei b;
    EXPECT_STREQ(a.rg_QuBenLeiXinXi().name, "rg_Orvane_MingLingJi::rg_OrvaneWenJianTuoFangLei");
    a.rg_GuanLianDuiXiang = &referenced;
    b.rg_GuanLianDuiXiang = &referenced;
    EXPECT_TRUE(a.rg_ShiFouXiangDeng(b));
    b.rg_GuanLianDuiXiang = nullptr;
    EXPECT_FALSE(a.rg_ShiFouXiangDeng(b));

    // b is bound before the copy and a is not bound at all: a copy that took the event along would
    // leave b unbound, and Raise could not return the 1 from OnDrop.
    b.rg_TuoFangShiJian.Bind<&DropListener::OnDrop>(&listener);
    ASSERT_TRUE(b.rg_FuZhiZi(a));
    EXPECT_EQ(b.rg_GuanLianDuiXiang, &referenced);
    EXPECT_TRUE(b.rg_TuoFangShiJian.IsBound());
    EXPECT_FALSE(a.rg_TuoFangShiJian.IsBound());
    const std::wstring path = L"c:\\x.exe";
    EXPECT_EQ(b.rg_TuoFangShiJian.Raise(&b, FileDropArgs{1, 0, path}), 1);
}

}  // namespace
