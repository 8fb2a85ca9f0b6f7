// Where the program's settings file lives, and the start method's one call
// that loads it into the program-wide settings store.
#pragma once

#include <string>

inline constexpr wchar_t kSettingsFileName[] = L"软件配置.ini";

// The running executable's folder, with its trailing backslash, followed by
// the settings file's name; independent of the working directory.
std::wstring SettingsFilePath();

// Loads the program-wide settings store from path: a file that begins with
// the UTF-16LE mark FF FE as UTF-16LE, any other through character-set
// detection; a missing file leaves the store empty.
void LoadProgramSettings(const std::wstring& path);
