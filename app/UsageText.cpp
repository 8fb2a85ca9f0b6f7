/*
 * Builds the help text from a local array of paragraphs, putting a blank line between neighbours.
 */
#include "app/UsageText.h"

std::wstring BuildUsageText() {
    // Adjacent literals with no comma between them form one paragraph; a comma there would split
    // it in two.
    const std::wstring paragraphs[] = {
        std::wstring(L"Orvane软件(") + kMakerWebHost + L")出品的批量监控软件是否运行并保持运行的工具。",
        L"1、当开始监控之后，在监控列表中的软件（已勾选的），如果没有运行就会被自动运行。",
        L"2、你可以随时停止监控，或者随时取消某个软件的勾选，该软件则不会被监控。",
        L"3、表头有个勾选框，单击他可以批量勾选和取消勾选软件列表，按住Ctrl键单击时，则是批量反向勾选。",
        L"4、有些软件会遇到他自己自动升级，临时结束又自动重新运行的，该软件结束运行的时候，其实他正在升级，"
        L"如果本软件立刻运行他，会干扰他的升级进程，这种就需要本软件设置检测到未运行时等待N秒后再运行。",
        L"5、支持拖动exe文件和指向exe文件的快捷方式文件到软件。快捷方式中如果有命令行参数，将自动添加到软件。",
        L"6、如果想要添加指定程序到系统启动项，可以拖入exe文件到程序路径框，点击 添加到系统启动项 "
        L"按钮（已经添加过的再次点击就会删除启动项）",
    };
    std::wstring text;
    for (const std::wstring& paragraph : paragraphs) {
        // Skipped only before the first paragraph, so no separator leads or trails.
        if (!text.empty()) text += L"\r\n\r\n";
        text += paragraph;
    }
    return text;
}
