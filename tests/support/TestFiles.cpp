/*
 * Writes and reads whole files through Win32 handles, and makes shortcuts through COM. The string
 * and vector forms of WriteFileBytes end in the pointer form, as does WriteUtf16TextFile once
 * Utf16FileBytes has encoded the text. ReadFileBytes reads until the file ends without asking for
 * its size, while ReadUtf16TextFile asks first and reads once. A reader that cannot open its file
 * returns an empty result, just as it does for an empty file.
 */
#include "tests/support/TestFiles.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <vector>

namespace testsupport {

bool MakeShellShortcut(const std::wstring& file, const std::wstring& target, const std::wstring& arguments) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
            reinterpret_cast<void**>(&link)))) {
        return false;
    }
    link->SetPath(target.c_str());
    link->SetArguments(arguments.c_str());
    IPersistFile* persist = nullptr;
    // The link object holds the target and arguments, but saving goes through its IPersistFile
    // interface. That is a second reference, released apart from link.
    bool ok = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)));
    if (ok) {
        ok = SUCCEEDED(persist->Save(file.c_str(), TRUE));
        persist->Release();
    }
    link->Release();
    return ok;
}

bool WriteFileBytes(const std::wstring& path, const void* data, size_t size) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    // CREATE_ALWAYS has already emptied an existing file, so a failed or short write does not
    // bring the old content back.
    const bool ok = WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
    CloseHandle(file);
    return ok;
}

bool WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    return WriteFileBytes(path, bytes.data(), bytes.size());
}

bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    return WriteFileBytes(path, bytes.data(), bytes.size());
}

std::string ReadFileBytes(const std::wstring& path) {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return bytes;
    }
    char chunk[65536];
    DWORD read = 0;
    // At the end of a file ReadFile succeeds with zero bytes, so the count ends the loop; a short
    // read merely goes round again.
    while (ReadFile(file, chunk, sizeof(chunk), &read, nullptr) && read > 0) {
        bytes.append(chunk, read);
    }
    CloseHandle(file);
    return bytes;
}

std::vector<uint8_t> ReadFileByteVector(const std::wstring& path) {
    const std::string bytes = ReadFileBytes(path);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<uint8_t> Utf16FileBytes(const std::wstring& text) {
    // The mark 0xFEFF, low byte first. Each unit follows the same way: L'A' (0x0041) becomes 41
    // 00.
    std::vector<uint8_t> bytes{0xFF, 0xFE};
    for (wchar_t unit : text) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

bool WriteUtf16TextFile(const std::wstring& path, const std::wstring& text) {
    return WriteFileBytes(path, Utf16FileBytes(text));
}

std::wstring ReadUtf16TextFile(const std::wstring& path) {
    std::wstring text;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return text;
    }
    LARGE_INTEGER size{};
    // At least the two bytes of the mark, and under 16 MiB (1 << 24), which bounds the buffer.
    if (GetFileSizeEx(file, &size) && size.QuadPart >= 2 && size.QuadPart < (1 << 24)) {
        std::vector<wchar_t> data(static_cast<size_t>(size.QuadPart) / 2);
        DWORD read = 0;
        if (ReadFile(file, data.data(), static_cast<DWORD>(data.size() * 2), &read, nullptr) && read >= 2 &&
            data[0] == 0xFEFF) {
            // read counts bytes, so 6 bytes read are 3 units: the mark, skipped, and two
            // characters.
            text.assign(data.begin() + 1, data.begin() + read / 2);
        }
    }
    CloseHandle(file);
    return text;
}

} // namespace testsupport
