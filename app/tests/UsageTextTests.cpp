/*
 * Pins down the usage text twice: once by its structure, seven paragraphs of one line each, and
 * once in full. The structural test tells which rule a changed text breaks, where the full
 * comparison only shows that it differs.
 */
#include "app/UsageText.h"

#include <gtest/gtest.h>

#include "app/StartupClass.h"

namespace {

// A separator at the very end of the text gives an empty last part, which the test for empty
// paragraphs then reports.
std::vector<std::wstring> Paragraphs(const std::wstring& text) {
    std::vector<std::wstring> parts;
    size_t at = 0;
    for (;;) {
        const size_t next = text.find(L"\r\n\r\n", at);
        parts.push_back(text.substr(at, next == std::wstring::npos ? std::wstring::npos : next - at));
        if (next == std::wstring::npos) return parts;
        // Skips the four characters of the separator.
        at = next + 4;
    }
}

}  // namespace

TEST(UsageText, IsSevenParagraphsWithEmptyLinesBetweenAndNoLineEndAfterTheLast) {
    const std::wstring text = BuildUsageText();
    const std::vector<std::wstring> parts = Paragraphs(text);
    ASSERT_EQ(parts.size(), 7u);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_FALSE(parts[i].empty()) << i;
        EXPECT_EQ(parts[i].find(L'\r'), std::wstring::npos) << i;
        EXPECT_EQ(parts[i].find(L'\n'), std::wstring::npos) << i;
    }
    // Paragraph 0 is the unnumbered introduction, so the index equals the printed number.
    for (size_t i = 1; i < parts.size(); ++i)
        EXPECT_EQ(parts[i].substr(0, 2), std::to_wstring(i) + L"、") << i;
    EXPECT_NE(text.back(), L'\n');
}

TEST(UsageText, MatchesTheTextByteForByte) {
    const std::wstring expected =
        L"Orvane软件(www.orvane.com)出品的批量监控软件是否运行并保持运行的工具。\r\n\r\n"
        L"1、当开始监控之后，在监控列表中的软件（已勾选的），如果没有运行就会被自动运行。\r\n\r\n"
        L"2、你可以随时停止监控，或者随时取消某个软件的勾选，该软件则不会被监控。\r\n\r\n"
        L"3、表头有个勾选框，单击他可以批量勾选和取消勾选软件列表，按住Ctrl键单击时，则是批量反向勾选。\r\n\r\n"
        L"4、有些软件会遇到他自己自动升级，临时结束又自动重新运行的，该软件结束运行的时候，其实他正在升级，如果本软件"
        L"立刻运行他，会干扰他的升级进程，这种就需要本软件设置检测到未运行时等待N秒后再运行。\r\n\r\n"
        L"5、支持拖动exe文件和指向exe文件的快捷方式文件到软件。快捷方式中如果有命令行参数，将自动添加到软件。\r\n\r\n"
        L"6、如果想要添加指定程序到系统启动项，可以拖入exe文件到程序路径框，点击 添加到系统启动项 按钮（已经添加过的"
        L"再次点击就会删除启动项）";
    EXPECT_EQ(BuildUsageText(), expected);
}

TEST(SoftwareTitle, IsTheProductName) { EXPECT_EQ(std::wstring(kSoftwareTitle), L"Orvane·Kestrum"); }
