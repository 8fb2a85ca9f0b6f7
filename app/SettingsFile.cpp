#include "app/SettingsFile.h"

#include <windows.h>

#include <vector>

#include "services/ProgramSettings.h"

namespace {

constexpr DWORD kModuleNameRoom = 260;

std::wstring ExecutablePath() {
    // Room for 260 characters covers ordinary paths; a longer one would come
    // back cut and name another folder, so it gets the room it needs.
    std::vector<wchar_t> buffer(kModuleNameRoom);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return std::wstring();
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        if (buffer.size() >= 32768) return std::wstring();
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::wstring SettingsFilePath() {
    const std::wstring exe = ExecutablePath();
    const size_t slash = exe.rfind(L'\\');
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : exe.substr(0, slash + 1);
    return folder + kSettingsFileName;
}

void LoadProgramSettings(const std::wstring& path) {
    // Conversion off: the file is taken as UTF-16LE. A missing or unreadable
    // file leaves the store empty, which is no failure.
    rg_Orvane_MingLingJi::rg_QuanJuPeiZhi.rg_CongWenJianJiaZai(path, 0);
}
