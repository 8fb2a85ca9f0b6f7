#include "services/window/InformationBox.h"

#include <windows.h>

#include "platform/system/Seams.h"

void ShowInformation(const std::wstring& text, const std::wstring& caption) {
    Seams().MessageBoxW(nullptr, text, caption, MB_OK | MB_ICONINFORMATION);
}
