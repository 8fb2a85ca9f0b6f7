/*
 * Checks how an exception from an application's start becomes a message, and how the start wrapper
 * runs the current application. The text tests capture an exception as an exception_ptr and pass
 * it to StartGuardText. The wrapper test creates an application, runs it, deletes it and runs
 * again.
 */
#include "platform/app/AppStartGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/RuntimeException.h"
#include "platform/app/AppProgramClasses.h"

namespace apptest {

class StartsWith42 : public Generated<StartsWith42, rg_ChuangKouChengXuLei> {
public:
    static constexpr char kClassName[] = "apptest::StartsWith42";
    static inline int starts = 0;
    int rg_QiDong() override {
        ++starts;
        return 42;
    }
};

}  // namespace apptest

namespace {

// Throwing and catching gives a pointer that outlives the catch block. E is taken by value, so
// L"text" travels as a const wchar_t*.
template <class E>
std::exception_ptr Thrown(E error) {
    try {
        throw error;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

TEST(StartGuardText, NamesCodeAndDescriptionOfARuntimeException) {
    EXPECT_EQ(StartGuardText(Thrown(CRuntimeException(5, L"x"))), L"俘获到异常,代码值为: 5, 描述为: x");
    EXPECT_EQ(StartGuardText(Thrown(CRuntimeException(L"只有描述"))), L"俘获到异常,代码值为: -1, 描述为: 只有描述");
    // Written as a subtraction because 2147483648 does not fit in an int.
    EXPECT_EQ(StartGuardText(Thrown(CRuntimeException(-2147483647 - 1, L""))),
              L"俘获到异常,代码值为: -2147483648, 描述为: ");
}

TEST(StartGuardText, SaysUnmanagedForEveryOtherException) {
    const std::wstring unmanaged = L"程序在运行时抛出了未被管理的异常";
    EXPECT_EQ(StartGuardText(Thrown(std::runtime_error("boom"))), unmanaged);
    EXPECT_EQ(StartGuardText(Thrown(17)), unmanaged);
    EXPECT_EQ(StartGuardText(Thrown(L"text")), unmanaged);
    EXPECT_EQ(std::wstring(kStartGuardCaption), L"运行时异常");
}

TEST(RunWrapper, ReturnsTheStartMethodsResult) {
    CUserApp* app = CreateApplicationObject(apptest::StartsWith42::rg_QuLeiXinXi());
    ASSERT_NE(app, nullptr);
    // The counter is static, so it is zeroed before the run it measures.
    apptest::StartsWith42::starts = 0;
    EXPECT_EQ(rg_YunXingQiDongLei(), 42);
    EXPECT_EQ(apptest::StartsWith42::starts, 1);
    app->rg_ShanChu();
    EXPECT_EQ(rg_YunXingQiDongLei(), 0);  // no application object: nothing to start
}
