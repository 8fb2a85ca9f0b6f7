#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <iterator>

#include "tests/support/TestProcess.h"

namespace {

struct SplitCase {
    const wchar_t* commandLine;
    CTextArray arguments;
    bool autoMonitor;
};

const SplitCase kCases[] = {
    {L"\"C:\\k\\Kestrum.exe\"", {}, false},
    {L"\"C:\\k\\Kestrum.exe\" jk", {L"jk"}, true},
    {L"\"C:\\k\\Kestrum.exe\" \"jk\"", {L"jk"}, true},
    {L"\"C:\\k\\Kestrum.exe\" jk other", {L"jk", L"other"}, true},
    {L"\"C:\\k\\Kestrum.exe\" other jk", {L"other", L"jk"}, false},
    {L"\"C:\\k\\Kestrum.exe\" JK", {L"JK"}, false},
    {L"\"C:\\k\\Kestrum.exe\" Jk", {L"Jk"}, false},
    {L"\"C:\\k\\Kestrum.exe\" jkx", {L"jkx"}, false},
    {L"\"C:\\k\\Kestrum.exe\" jk\"word\"", {L"jk", L"word"}, true},
    {L"\"C:\\k\\Kestrum.exe\" \"\" jk", {L"", L"jk"}, false},
    {L"\"C:\\My Programs\\Kestrum.exe\" jk", {L"jk"}, true},
    {L"C:\\My Programs\\Kestrum.exe jk", {L"Programs\\Kestrum.exe", L"jk"}, false},
    // One blank after the closing quote is skipped, further ones separate.
    {L"\"C:\\k\\Kestrum.exe\"jk", {L"jk"}, true},
    {L"\"C:\\k\\Kestrum.exe\"   jk", {L"jk"}, true},
    // Leading control characters, blanks and the ideographic space go first.
    {L" \t\r\n\x3000\"C:\\k\\Kestrum.exe\" jk", {L"jk"}, true},
    {L"\x3000Kestrum.exe jk", {L"jk"}, true},
    // A tab does not end an unquoted program path.
    {L"Kestrum.exe\tjk", {}, false},
    {L"Kestrum.exe\tjk other", {L"other"}, false},
    // Every character below 33 separates after the path.
    {L"Kestrum.exe jk\tb\x01" L"c", {L"jk", L"b", L"c"}, true},
    // The ideographic space is part of a word after the path.
    {L"Kestrum.exe jk\x3000", {L"jk\x3000"}, false},
    // A quoted argument runs to the end when its quote is not closed.
    {L"Kestrum.exe \"jk", {L"jk"}, true},
    {L"Kestrum.exe \"j k\"x", {L"j k", L"x"}, false},
    {L"Kestrum.exe a\"\"b", {L"a", L"", L"b"}, false},
    // A quoted path that never closes swallows the whole line.
    {L"\"C:\\k\\Kestrum.exe jk", {}, false},
    {L"", {}, false},
    {L"   ", {}, false},
    {L"Kestrum.exe", {}, false},
    {L"Kestrum.exe ", {}, false},
};

std::string Escaped(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        if (c >= 32 && c < 127) {
            out.push_back(static_cast<char>(c));
        } else {
            char code[12];
            snprintf(code, sizeof(code), "\\x%04X", static_cast<unsigned>(c));
            out += code;
        }
    }
    return out;
}

}  // namespace

TEST(CommandLineSplitter, SplitsEveryCaseOfTheTable) {
    for (const SplitCase& c : kCases) {
        SCOPED_TRACE(Escaped(c.commandLine));
        const CTextArray arguments = SplitCommandLineArguments(c.commandLine);
        ASSERT_EQ(arguments.size(), c.arguments.size());
        for (size_t i = 0; i < arguments.size(); ++i) EXPECT_EQ(arguments[i], c.arguments[i]) << i;
        EXPECT_EQ(IsAutoMonitorCommandLine(c.commandLine), c.autoMonitor);
    }
}

namespace {

constexpr wchar_t kChildVariable[] = L"KESTRUM_COMMAND_LINE_CHILD";
constexpr wchar_t kChildArguments[] = L"jk \"two words\" --gtest_filter=CommandLineChild.*";

}  // namespace

// The child half of CommandLineSplitter.ReadsTheCommandLineTheProcessWasStartedWith.
TEST(CommandLineChild, SplitsItsOwnCommandLine) {
    if (GetEnvironmentVariableW(kChildVariable, nullptr, 0) == 0)
        GTEST_SKIP() << "runs only as the child of CommandLineSplitter.ReadsTheCommandLineTheProcessWasStartedWith";
    const std::wstring own = GetCommandLineW();
    SCOPED_TRACE(Escaped(own));
    EXPECT_EQ(SplitCommandLineArguments(own), (CTextArray{L"jk", L"two words", L"--gtest_filter=CommandLineChild.*"}));
    EXPECT_TRUE(IsAutoMonitorCommandLine(own));
}

// The line Windows builds for a started program: its quoted path, then the
// arguments as given.
TEST(CommandLineSplitter, ReadsTheCommandLineTheProcessWasStartedWith) {
    if (GetEnvironmentVariableW(kChildVariable, nullptr, 0) != 0) GTEST_SKIP();
    wchar_t self[MAX_PATH * 2];
    ASSERT_GT(GetModuleFileNameW(nullptr, self, static_cast<DWORD>(std::size(self))), 0u);
    ASSERT_TRUE(SetEnvironmentVariableW(kChildVariable, L"1"));
    testsupport::TestProcess child;
    const bool started = child.Start(self, kChildArguments);
    SetEnvironmentVariableW(kChildVariable, nullptr);
    ASSERT_TRUE(started);
    ASSERT_TRUE(child.WaitExit(60000));
    EXPECT_EQ(child.ExitCode(), 0u);
}
