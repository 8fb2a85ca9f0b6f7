// What a drop of files from Explorer hands a window: a DROPFILES block with
// the wide paths after it, each ended by a zero, and one more zero.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// The block's bytes, for writing into another process.
std::vector<unsigned char> DropFilesBlock(const std::vector<std::wstring>& paths);

// The block in movable global memory, as WM_DROPFILES carries it; the
// receiver's DragFinish frees it.
HDROP MakeDrop(const std::vector<std::wstring>& paths);

} // namespace testsupport
