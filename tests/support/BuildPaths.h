#pragma once

#include <string>

namespace testsupport {

// The Windows form of a Unix path (Wine's own mapping, "Z:\..." for "/...").
std::wstring DosPathFromUnix(const std::string& unixPath);

// The Unix form of a Windows path under Wine; empty when not running under
// Wine or when the path has no Unix form.
std::wstring UnixPathFromDos(const std::wstring& dosPath);

// The build tree this test executable belongs to, as a Windows path.
std::wstring BuildDir();

// A file in the build tree's bin folder, where Kestrum.exe and the test
// executables are written.
std::wstring BinPath(const std::wstring& fileName);

// A file in the build tree's artifacts folder (screenshots and other output
// worth looking at after a run); the folder is created when missing.
std::wstring ArtifactPath(const std::wstring& fileName);

} // namespace testsupport
