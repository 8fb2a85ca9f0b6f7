/*
 * Loads a whole file into memory and turns it into UTF-16 text. The text reader calls the byte
 * reader, which loads the raw bytes, settles the character set and the length of a leading mark,
 * and has the bytes converted in place. The charset argument works both ways: a given name decides
 * which mark is looked for, and an empty one is filled by detection.
 */
#include "text/TextFileReader.h"

#include <windows.h>

#include "text/Charset.h"
#include "text/CodePageTable.h"

namespace rg_Orvane_MingLingJi {

bool ReadFileBytes(const std::wstring& path, CByteBuffer& bytes) {
    bytes.Clear();
    if (path.empty()) return false;
    // Sharing read, write and delete lets the file be opened while another process holds it open
    // for writing.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    // The limit is checked before the 64-bit size is cast to size_t, which may be only 32 bits
    // wide. An empty file passes and counts as a success.
    bool ok = GetFileSizeEx(file, &size) != 0 && size.QuadPart >= 0 &&
              static_cast<unsigned long long>(size.QuadPart) <= SIZE_MAX / 2;
    if (ok && size.QuadPart > 0) {
        bytes.SetSize(static_cast<size_t>(size.QuadPart));
        size_t done = 0;
        while (ok && done < bytes.Size()) {
            const size_t left = bytes.Size() - done;
            // ReadFile takes a 32-bit count, so large files are read in pieces of at most 1 GiB;
            // 2.5 GiB needs at least three reads.
            const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
            DWORD read = 0;
            ok = ReadFile(file, bytes.Data() + done, chunk, &read, nullptr) != 0;
            if (ok && read == 0) break;  // the file shrank meanwhile
            done += read;
        }
        if (ok) bytes.SetSize(done);
    }
    CloseHandle(file);
    if (!ok) bytes.Clear();
    return ok;
}

CByteBuffer rg_DuRuWenBenZiJie(const std::wstring& path, std::wstring& charset, bool* markPresent,
                               CByteBuffer* rawBytes, const std::wstring& defaultName) {
    std::wstring fallback = defaultName;
    if (fallback == L"系统默认" || fallback == L"默认") fallback.clear();

    CByteBuffer bytes;
    if (!path.empty()) {
        ReadFileBytes(path, bytes);
        // The copy has to be taken before the conversion below, which rewrites bytes; it still
        // contains any mark.
        if (!IsOmitted(rawBytes)) *rawBytes = bytes;
    }

    int32_t drop = 0;
    if (!charset.empty()) {
        const std::wstring upper = UpperAscii(charset);
        const uint8_t* b = bytes.Data();
        const size_t n = bytes.Size();
        if (upper == L"UTF-8") {
            // With a given set only that set's own mark is dropped; other leading bytes are
            // converted as content.
            if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) drop = 3;
        } else if (upper == L"UTF-16" || upper == L"UTF-16LE") {
            if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) drop = 2;
        } else if (upper == L"UTF-16BE") {
            if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) drop = 2;
        }
    } else {
        charset = rg_JianCeBianMa(bytes, drop, fallback);
    }
    if (markPresent) *markPresent = drop != 0;

    std::wstring target = L"UTF-16";
    rg_ZhuanHuanBianMa(bytes, charset, target, drop, fallback);
    return bytes;
}

std::wstring rg_DuRuWenBenWenJian(const std::wstring& path, std::wstring& charset, bool* markPresent,
                                  const std::wstring& defaultName) {
    const CByteBuffer bytes = rg_DuRuWenBenZiJie(path, charset, markPresent, nullptr, defaultName);
    std::wstring text;
    const uint8_t* b = bytes.Data();
    text.reserve(bytes.Size() / 2);
    for (size_t i = 0; i + 1 < bytes.Size(); i += 2) {
        // The low byte comes first: 2D 4E becomes 0x4E2D. The loop condition leaves out an odd
        // last byte.
        const wchar_t unit = static_cast<wchar_t>(b[i] | b[i + 1] << 8);
        if (unit == 0) break;
        text.push_back(unit);
    }
    return text;
}

}  // namespace rg_Orvane_MingLingJi
