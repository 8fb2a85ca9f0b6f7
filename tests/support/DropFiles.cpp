/*
 * Lays out file paths as a drop block and, for a window in this process, copies that block into
 * global memory.
 */
#include "tests/support/DropFiles.h"

#include <shlobj.h>

#include <cstring>

namespace testsupport {

std::vector<unsigned char> DropFilesBlock(const std::vector<std::wstring>& paths) {
    // Two closing zeros, then each path with its own: "C:\\a" and "C:\\bc" need 2 + 5 + 6 = 13.
    // The zero-filled block already holds every terminator.
    size_t chars = 2;
    for (const auto& path : paths) chars += path.size() + 1;
    std::vector<unsigned char> block(sizeof(DROPFILES) + chars * sizeof(wchar_t), 0);
    auto* drop = reinterpret_cast<DROPFILES*>(block.data());
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    auto* out = reinterpret_cast<wchar_t*>(block.data() + sizeof(DROPFILES));
    for (const auto& path : paths) {
        wmemcpy(out, path.c_str(), path.size());
        out += path.size() + 1;
    }
    return block;
}

HDROP MakeDrop(const std::vector<std::wstring>& paths) {
    const std::vector<unsigned char> block = DropFilesBlock(paths);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, block.size());
    if (!memory) return nullptr;
    std::memcpy(GlobalLock(memory), block.data(), block.size());
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

} // namespace testsupport
