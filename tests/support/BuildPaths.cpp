#include "tests/support/BuildPaths.h"

#include <windows.h>

#include "platform/system/BoundFunctions.h"
#include "tests/support/TextBytes.h"

namespace testsupport {

std::wstring DosPathFromUnix(const std::string& unixPath) {
    // kernel32 of Wine exports the mapping; on Windows there is none and the
    // drive letter of Wine's default "/" mapping is the best guess.
    using DosName = wchar_t* (*)(const char*);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto dosName = LookUpFunction<DosName>(kernel, "wine_get_dos_file_name");
    if (dosName) {
        if (wchar_t* mapped = dosName(unixPath.c_str())) {
            std::wstring result(mapped);
            HeapFree(GetProcessHeap(), 0, mapped);
            return result;
        }
    }
    std::wstring result = L"Z:" + FromUtf8(unixPath);
    for (wchar_t& c : result) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    return result;
}

std::wstring UnixPathFromDos(const std::wstring& dosPath) {
    using UnixName = char* (*)(const wchar_t*);
    auto unixName = LookUpFunction<UnixName>(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    if (!unixName) {
        return {};
    }
    char* mapped = unixName(dosPath.c_str());
    if (!mapped) {
        return {};
    }
    const std::wstring result = FromUtf8(mapped);
    HeapFree(GetProcessHeap(), 0, mapped);
    return result;
}

std::wstring BuildDir() {
    // Translated on the first call and kept for the rest of the process.
    static const std::wstring dir = DosPathFromUnix(KESTRUM_BUILD_DIR);
    return dir;
}

std::wstring BinPath(const std::wstring& fileName) {
    return BuildDir() + L"\\bin\\" + fileName;
}

std::wstring ArtifactPath(const std::wstring& fileName) {
    const std::wstring dir = BuildDir() + L"\\artifacts";
    // The result is ignored because the call also fails when the folder already exists. It creates
    // one level only, so the build folder must be there.
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir + L"\\" + fileName;
}

} // namespace testsupport
