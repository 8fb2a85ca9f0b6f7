#pragma once

#include <string>

namespace testsupport {

// A fresh folder under the Windows temp folder, removed with all it holds
// when the object goes. Path() is empty when it could not be made.
class ScopedTempDir {
public:
    ScopedTempDir();
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::wstring& Path() const { return path_; }
    std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }

private:
    std::wstring path_;
};

// Deletes a folder and everything in it; false when something stayed.
bool RemoveTree(const std::wstring& dir);

} // namespace testsupport
