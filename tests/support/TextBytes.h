// Text as bytes and back, by the system's own converter: UTF-8 for files,
// logs and failure messages, a code page where a test needs one. For the
// tests, the benchmarks and the probes alike (no GoogleTest in it).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace testsupport {

std::string Utf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

// What a code page (CP_ACP for the system's) makes of a text, and back.
std::string InCodePage(std::wstring_view text, UINT codePage);
std::wstring FromCodePage(std::string_view bytes, UINT codePage);

} // namespace testsupport
