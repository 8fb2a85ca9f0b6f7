// The program's information boxes and their caption.
#pragma once

#include <string>

// The caption of the program's information boxes (also of the question
// boxes that go with them).
inline constexpr wchar_t kInformationCaption[] = L"信息:";

// An information box with no owner window: OK and the information icon,
// shown through the seams.
void ShowInformation(const std::wstring& text, const std::wstring& caption = kInformationCaption);
