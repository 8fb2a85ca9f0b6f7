// A windowless program for the process tests: it does nothing until it is
// killed. When KESTRUM_HELPER_COMMAND_LINE names a file, it first writes its
// own command line there (UTF-16), so a test can see what it was started
// with.
#include <windows.h>

#include <string>

namespace {

void WriteCommandLine(const std::wstring& path) {
    // Written beside and renamed into place: the test never reads half a line.
    const std::wstring part = path + L".part";
    HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const wchar_t* line = GetCommandLineW();
    DWORD written = 0;
    const BOOL ok = WriteFile(file, line, static_cast<DWORD>(lstrlenW(line) * sizeof(wchar_t)), &written, nullptr);
    CloseHandle(file);
    if (ok) MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t path[MAX_PATH * 2];
    const DWORD length = GetEnvironmentVariableW(L"KESTRUM_HELPER_COMMAND_LINE", path, MAX_PATH * 2);
    if (length > 0 && length < MAX_PATH * 2) WriteCommandLine(path);
    for (;;) Sleep(INFINITE);
}
