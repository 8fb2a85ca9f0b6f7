/*
 * Hands a web address to the shell and, if that fails, starts the program registered for .htm
 * files itself. The fallback reads two registry values, the program id of .htm and then that id's
 * open command, puts the quoted address into the command and passes the result to CreateProcessW.
 * An empty string from any of these steps means there is nothing to start and makes OpenWebAddress
 * return false.
 */
#include "platform/win/WinWebAddress.h"

#include <vector>

#include "platform/system/Seams.h"
#include "platform/system/UniqueHandle.h"

namespace {

// One argument in double quotes; backslashes before the closing quote are
// doubled so that they stay backslashes.
std::wstring QuotedArgument(const std::wstring& text) {
    size_t trailing = 0;
    while (trailing < text.size() && text[text.size() - 1 - trailing] == L'\\') ++trailing;
    return L"\"" + text + std::wstring(trailing, L'\\') + L"\"";
}

bool ReplaceFirst(std::wstring& text, const std::wstring& what, const std::wstring& with) {
    const size_t at = text.find(what);
    if (at == std::wstring::npos) return false;
    text.replace(at, what.size(), with);
    return true;
}

// The default value of a key under HKEY_CLASSES_ROOT (the user's classes
// first), environment strings expanded; empty when missing.
std::wstring ClassesText(const std::wstring& subKey) {
    // REG_EXPAND_SZ values come back expanded, typed as REG_SZ.
    const DWORD kFlags = RRF_RT_REG_SZ;
    DWORD bytes = 0;
    // The first call only asks for the size in bytes; the second fetches the text.
    if (RegGetValueW(HKEY_CLASSES_ROOT, subKey.c_str(), nullptr, kFlags, nullptr, nullptr, &bytes) != ERROR_SUCCESS ||
        bytes < sizeof(wchar_t))
        return {};
    std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CLASSES_ROOT, subKey.c_str(), nullptr, kFlags, nullptr, buffer.data(), &bytes) !=
        ERROR_SUCCESS)
        return {};
    return std::wstring(buffer.data());
}

}  // namespace

std::wstring BrowserCommandLine(const std::wstring& registeredCommand, const std::wstring& address) {
    if (registeredCommand.empty() || address.empty() || address.find(L'"') != std::wstring::npos) return {};
    const std::wstring argument = QuotedArgument(address);
    std::wstring command = registeredCommand;
    // Quoted forms come first, since the argument brings its own quotes: "%1" matched as plain %1
    // would end up in two pairs. Returning after the first replacement also leaves a %1 inside the
    // address untouched.
    for (const wchar_t* placeholder : {L"\"%1\"", L"\"%L\"", L"\"%l\"", L"%1", L"%L", L"%l"})
        if (ReplaceFirst(command, placeholder, argument)) return command;
    return command + L" " + argument;
}

std::wstring RegisteredHtmCommand() {
    const std::wstring progId = ClassesText(L".htm");
    if (progId.empty()) return {};
    return ClassesText(progId + L"\\shell\\open\\command");
}

bool OpenWebAddress(const std::wstring& address, int show) {
    // ShellExecuteW reports success with a value above 32.
    if (Seams().ShellExecuteW(nullptr, L"open", address, L"", L"", show) > 32) return true;
    std::wstring command = BrowserCommandLine(RegisteredHtmCommand(), address);
    if (command.empty()) return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, hence the non-const string.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    UniqueKernelHandle thread(process.hThread);
    UniqueKernelHandle processHandle(process.hProcess);
    return true;
}
