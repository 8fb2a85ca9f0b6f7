/*
 * Opens a file into a newly made shared owner, so reopening one object leaves its copies on the
 * file they already hold.
 */
#include "platform/system/FileReadWrite.h"

bool CFileReadWrite::Open(const std::wstring& path) {
    Close();
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    m_file = std::make_shared<UniqueHandle<FileTraits>>(file);
    return true;
}

void CFileReadWrite::Close() { m_file.reset(); }
