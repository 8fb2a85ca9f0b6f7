/*
 * Cuts the raw command line into arguments with one index that only moves forward, first past the
 * program's own path and then through the rest. The "jk" check works on that result, so a command
 * line holding nothing but the program path never asks for monitoring.
 */
#include "app/CommandLine.h"

namespace {

constexpr wchar_t kIdeographicSpace = 0x3000;

bool IsBelow33(wchar_t c) { return c < 33; }

}  // namespace

CTextArray SplitCommandLineArguments(const std::wstring& commandLine) {
    CTextArray arguments;
    const size_t end = commandLine.size();
    size_t at = 0;
    while (at < end && ((commandLine[at] >= 1 && commandLine[at] <= 32) || commandLine[at] == kIdeographicSpace))
        ++at;

    if (at < end && commandLine[at] == L'"') {
        const size_t close = commandLine.find(L'"', at + 1);
        at = close == std::wstring::npos ? end : close + 1;
        if (at < end && commandLine[at] == L' ') ++at;
    } else {
        const size_t blank = commandLine.find(L' ', at);
        at = blank == std::wstring::npos ? end : blank;
    }

    while (at < end) {
        const wchar_t c = commandLine[at];
        if (IsBelow33(c)) {
            ++at;
        } else if (c == L'"') {
            const size_t close = commandLine.find(L'"', at + 1);
            // An unclosed quote runs to the end: for a tail of "ab with at = 0, stop is 3 and
            // substr(1, 2) gives ab.
            const size_t stop = close == std::wstring::npos ? end : close;
            arguments.push_back(commandLine.substr(at + 1, stop - at - 1));
            at = close == std::wstring::npos ? end : close + 1;
        } else {
            // The first character is neither a quote nor below 33, so stop advances and the outer
            // loop ends. a"b c"d gives a, b c and d.
            size_t stop = at;
            while (stop < end && commandLine[stop] != L'"' && commandLine[stop] > 32) ++stop;
            arguments.push_back(commandLine.substr(at, stop - at));
            at = stop;
        }
    }
    return arguments;
}

bool IsAutoMonitorCommandLine(const std::wstring& commandLine) {
    const CTextArray arguments = SplitCommandLineArguments(commandLine);
    return !arguments.empty() && arguments.front() == L"jk";
}
