#include "services/processes/LogonEntry.h"

#include <windows.h>

#include <vector>

#include "platform/system/ProgramFile.h"
#include "platform/system/UniqueHandle.h"
#include "text/PathParts.h"

namespace rg_Orvane_MingLingJi {

const wchar_t kRunKeyPath[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\";

namespace {

std::wstring EntryText(const std::wstring& path, const std::wstring& arguments) {
    std::wstring text = L"\"" + path + L"\"";
    if (!arguments.empty()) text += L" " + arguments;
    return text;
}

// The whole key text split at its last backslash: key path and value name.
void SplitKeyText(const std::wstring& keyText, std::wstring& keyPath, std::wstring& valueName) {
    const size_t slash = keyText.rfind(L'\\');
    keyPath = keyText.substr(0, slash);
    valueName = keyText.substr(slash + 1);
}

bool WriteEntry(const std::wstring& keyPath, const std::wstring& valueName, const std::wstring& text) {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_WRITE, &raw) != ERROR_SUCCESS) {
        raw = nullptr;
        if (RegCreateKeyW(HKEY_CURRENT_USER, keyPath.c_str(), &raw) != ERROR_SUCCESS) return false;
    }
    UniqueRegKey key(raw);
    const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key.Get(), valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          bytes) == ERROR_SUCCESS;
}

bool RemoveEntry(const std::wstring& keyText, const std::wstring& keyPath, const std::wstring& valueName) {
    HKEY raw = nullptr;
    bool removed = false;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_WRITE, &raw) == ERROR_SUCCESS) {
        UniqueRegKey key(raw);
        removed = RegDeleteValueW(key.Get(), valueName.c_str()) == ERROR_SUCCESS;
    }
    if (removed) return true;
    return RegDeleteKeyW(HKEY_CURRENT_USER, keyText.c_str()) == ERROR_SUCCESS;
}

// The stored text; empty for a missing key or value or another type.
std::wstring ReadEntry(const std::wstring& keyPath, const std::wstring& valueName) {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) return {};
    UniqueRegKey key(raw);
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
    // Room for a terminating zero the stored data may lack.
    std::vector<wchar_t> data(bytes / sizeof(wchar_t) + 2, L'\0');
    DWORD size = static_cast<DWORD>((data.size() - 1) * sizeof(wchar_t));
    if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                         &size) != ERROR_SUCCESS)
        return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
    data[size / sizeof(wchar_t)] = L'\0';
    std::wstring text(data.data());
    if (type == REG_EXPAND_SZ) {
        const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
        if (needed == 0) return {};
        std::vector<wchar_t> expanded(needed + 1, L'\0');
        if (ExpandEnvironmentStringsW(text.c_str(), expanded.data(), needed + 1) == 0) return {};
        text = expanded.data();
    }
    return text;
}

}  // namespace

bool rg_CaoZuoXiTongQiDongXiang(int32_t mode, const std::wstring& arguments, std::wstring& path, std::wstring& name) {
    if (path.empty()) path = ProgramFilePath();
    if (name.empty()) name = rg_QuWenJianZhuMing(path);
    const std::wstring keyText = kRunKeyPath + name;
    std::wstring keyPath, valueName;
    SplitKeyText(keyText, keyPath, valueName);
    switch (mode) {
    case 1:
        return WriteEntry(keyPath, valueName, EntryText(path, arguments));
    case 0:
        return RemoveEntry(keyText, keyPath, valueName);
    default:
        return ReadEntry(keyPath, valueName) == EntryText(path, arguments);
    }
}

}  // namespace rg_Orvane_MingLingJi
