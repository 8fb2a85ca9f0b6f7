// The file read/write object: one open file handle shared by every copy of
// the object and closed with the last of them. A new object holds no file.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "base/Object.h"
#include "platform/system/UniqueHandle.h"

class CFileReadWrite : public Generated<CFileReadWrite, CBaseObject> {
public:
    static constexpr char kClassName[] = "CFileReadWrite";

    // Opens the file for reading and writing (created when missing), shared
    // with other readers and writers; false (nothing held) on failure. A file
    // held before is let go first.
    bool Open(const std::wstring& path);
    // Lets go of this object's share of the file.
    void Close();
    bool IsOpen() const { return m_file != nullptr; }
    // How many objects share the handle; 0 when none is held.
    long ShareCount() const { return m_file ? m_file.use_count() : 0; }

    // The shared handle, a view; null when none is held.
    HANDLE Handle() const { return m_file ? m_file->Get() : nullptr; }

    // Copies share the handle; equal when they hold the same one (or none).
    KESTRUM_MEMBERS(m_file)

private:
    std::shared_ptr<UniqueHandle<FileTraits>> m_file;
};
