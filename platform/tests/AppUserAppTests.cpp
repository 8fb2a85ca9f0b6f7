#include "platform/app/AppUserApp.h"

#include <gtest/gtest.h>

#include "platform/app/AppProgramClasses.h"
#include "tests/support/AppPointer.h"

namespace apptest {

class CountingApp : public Generated<CountingApp, rg_ChuangKouChengXuLei> {
public:
    static constexpr char kClassName[] = "apptest::CountingApp";
    static inline int alive = 0;
    int32_t value = 3;
    KESTRUM_MEMBERS(value)
    CountingApp() { ++alive; }
    // This constructor first sets value to its default of 3, so rg_FuZhi is what can bring over
    // the other object's value. The count goes up here too, because the destructor lowers it for
    // copies as well.
    CountingApp(const CountingApp& other) : Generated(other) { ++alive; rg_FuZhi(other); }
    ~CountingApp() override { --alive; }
};

class NotAnApp : public Generated<NotAnApp, CBaseObject> {
public:
    static constexpr char kClassName[] = "apptest::NotAnApp";
    static inline int alive = 0;
    NotAnApp() { ++alive; }
    NotAnApp(const NotAnApp& other) : Generated(other) { ++alive; }
    ~NotAnApp() override { --alive; }
};

// Named like the framework's class but unrelated to it: the kind test by name
// says yes, and the object is still no application.
class Impostor : public Generated<Impostor, CBaseObject> {
public:
    static constexpr char kClassName[] = "CUserApp";
};

}  // namespace apptest

using testsupport::AppPointer;

TEST(ApplicationObject, IsMadeThroughItsClassRecordAndBecomesTheProcessWideOne) {
    ASSERT_EQ(CUserApp::Current(), nullptr);
    AppPointer app(CreateApplicationObject(apptest::CountingApp::rg_QuLeiXinXi()));
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(CUserApp::Current(), app.get());
    EXPECT_NE(dynamic_cast<apptest::CountingApp*>(app.get()), nullptr);
    EXPECT_EQ(apptest::CountingApp::alive, 1);
    app.reset();
    EXPECT_EQ(CUserApp::Current(), nullptr);
    EXPECT_EQ(apptest::CountingApp::alive, 0);
}

TEST(ApplicationObject, IsRefusedAndDestroyedWhenTheRecordMakesNoApplication) {
    EXPECT_EQ(CreateApplicationObject(apptest::NotAnApp::rg_QuLeiXinXi()), nullptr);
    // Zero also rules out a leak: an instance that was built and then refused must have been
    // destroyed.
    EXPECT_EQ(apptest::NotAnApp::alive, 0);
    EXPECT_EQ(CreateApplicationObject(apptest::Impostor::rg_QuLeiXinXi()), nullptr);
    EXPECT_EQ(CreateApplicationObject(CBaseObject::rg_QuLeiXinXi()), nullptr);  // no create function
    EXPECT_EQ(CUserApp::Current(), nullptr);
}

TEST(ApplicationObject, ClonesAndResetsNeverReplaceTheProcessWideOne) {
    AppPointer app(CreateApplicationObject(apptest::CountingApp::rg_QuLeiXinXi()));
    ASSERT_NE(app, nullptr);
    static_cast<apptest::CountingApp*>(app.get())->value = 9;
    {
        // The clone is itself a CUserApp, so Current() is checked both while it lives and after
        // its destructor has run.
        AppPointer clone(static_cast<CUserApp*>(app->rg_KeLong()));
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(static_cast<apptest::CountingApp*>(clone.get())->value, 9);
        EXPECT_EQ(CUserApp::Current(), app.get());
    }
    EXPECT_EQ(CUserApp::Current(), app.get());
    app->rg_ChongZhi();  // builds a temporary default object
    EXPECT_EQ(static_cast<apptest::CountingApp*>(app.get())->value, 3);
    EXPECT_EQ(CUserApp::Current(), app.get());
    // The clone and the temporary made by the reset are both gone.
    EXPECT_EQ(apptest::CountingApp::alive, 1);
}

TEST(ApplicationClasses, KeepTheFrameworkDefaultsForTheirHooks) {
    rg_ChuangKouChengXuLei program;
    MSG message{};
    message.message = WM_KEYDOWN;
    EXPECT_NE(program.PreTranslateHook(message), 0);
    EXPECT_EQ(program.IdleHook(0), 0);
    EXPECT_EQ(program.rg_QiDong(), 0);
    EXPECT_EQ(program.MainWindow(), nullptr);
    EXPECT_TRUE(program.rg_ShiFouShuYu(CUserApp::rg_QuLeiXinXi()));
    EXPECT_TRUE(program.rg_ShiFouShuYu(rg_ChengXuLei::rg_QuLeiXinXi()));
    // Wrapped in std::string so that the characters are compared, not the pointers.
    EXPECT_EQ(std::string(rg_ChuangKouChengXuLei::rg_QuLeiXinXi().base->name), "rg_ChengXuLei");
    EXPECT_EQ(std::string(rg_ChengXuLei::rg_QuLeiXinXi().base->name), "CUserApp");
}
