// Code page 936 cases need a Chinese Unix locale for the Wine process (Wine
// takes GetACP from LANG): they run in a child copy of this executable.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tests/support/BuildPaths.h"
#include "tests/support/UnixCommand.h"
#include "text/Charset.h"

using namespace rg_Orvane_MingLingJi;

namespace {

constexpr wchar_t kChildFlag[] = L"KESTRUM_CP936_CHILD";
constexpr DWORD kSkipExit = 77;

bool IsChild() { return GetEnvironmentVariableW(kChildFlag, nullptr, 0) != 0; }

}  // namespace

TEST(Cp936Child, SystemCodePageCases) {
    if (!IsChild()) GTEST_SKIP() << "runs only as the child of Cp936.InChineseLocale";
    if (GetACP() != 936) ExitProcess(kSkipExit);
    int32_t mark = 5;
    EXPECT_EQ(L"GBK", rg_JianCeBianMa(CByteBuffer(), mark, L""));
    EXPECT_EQ(0, mark);
    CByteBuffer bytes("\xD6\xD0\xCE\xC4", 4);
    std::wstring source = L"ansi", target = L"UTF-16";
    rg_ZhuanHuanBianMa(bytes, source, target, 0, L"");
    EXPECT_EQ(L"GBK", source);
    ASSERT_EQ(4u, bytes.Size());
    EXPECT_EQ(std::wstring(L"\u4E2D\u6587"), std::wstring(reinterpret_cast<const wchar_t*>(bytes.Data()), 2));
    rg_UTF16ZhuanANSI(bytes);
    EXPECT_EQ(std::string("\xD6\xD0\xCE\xC4"), std::string(reinterpret_cast<const char*>(bytes.Data()), bytes.Size()));
}

// Wine takes the code page from the Unix locale of the process it starts,
// not from the Windows environment, so the child is started from the Unix
// side with a Chinese locale.
TEST(Cp936, InChineseLocale) {
    if (IsChild()) GTEST_SKIP();
    if (testsupport::UnixPathFromDos(L"C:\\").empty()) GTEST_SKIP() << "not running under Wine";
    std::string output;
    const int status = testsupport::RunSelfUnderWine(L"LC_ALL= LANG=zh_CN.UTF-8 " + std::wstring(kChildFlag) + L"=1",
                                                     L"Cp936Child.*", 60000, &output);
    if (status == static_cast<int>(kSkipExit)) GTEST_SKIP() << "no zh_CN.UTF-8 locale: the child's code page is not 936";
    EXPECT_EQ(0, status) << output;
}
